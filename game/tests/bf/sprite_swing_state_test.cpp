// The swing state (pendulum about the point where it began) and the
// two-axis patrol step: the first frame takes the centre and places the
// sprite on its circle at once, the limit tests (unsigned, whole angle word
// against limit x 256) with the angle at and one unit beyond each limit,
// targets 0 and $8000, the wrapped angle $FFF0, the easing selector handed
// to CODE_BFB21F, Y left $FFFF or 0, the call sites, and the yield policy.
// The easing step is a stub that sets the speed to the target (what a
// selector of 9 or more does), so that each frame's angle is known; it
// records the speed it finds, so that the first frame's copy of the target
// into the speed shows under it.
#include "sprite_states_ii_fixture.h"
#include "wram/sprite_states.h"
#include "wram/sprite_tables.h"

namespace {

using namespace sprite_states_ii;
using namespace wram;
using namespace wram::sprite_states;

class SpriteSwingStateTest : public SpriteStatesIiTest {
protected:
    void SetUp() override {
        SpriteStatesIiTest::SetUp();
        table(0xBFF6B5, {0xF6B9, 0xF6D0});
        for (int i = 0; i < 256; ++i) rom_word(0xBCBCF0 + 2 * i, static_cast<uint16_t>(i));
        callee(lbl::CODE_BFB21F, StubReturn::kRts, [this](RecompCpu* cpu) {
            const uint16_t s = cpu->wram[0x82];
            speed_at_easing_ = static_cast<uint16_t>(cpu->wram[SpriteXSpeed + s] | cpu->wram[SpriteXSpeed + s + 1] << 8);
            cpu->wram[SpriteXSpeed + s] = cpu->wram[SpriteXTargetSpeed + s];
            cpu->wram[SpriteXSpeed + s + 1] = cpu->wram[SpriteXTargetSpeed + s + 1];
            cpu->y = s;
        });
        slot_word(SpriteXPos, 0x0100);
        slot_word(SpriteYPos, 0x0080);
        slot_word(TypeParam1491, 0x8009); // radius 128, selector 9
        slot_word(TypeParam14C5, 0x0000);
    }
    // The angular speed $0E89 as the easing step found it (the stub then
    // sets it to the target).
    uint16_t speed_at_easing_ = 0;
};

TEST_F(SpriteSwingStateTest, FirstFrameTakesTheCentreAndPlacesTheSprite) {
    for (uint16_t radius : {0x8009, 0x0009}) {
        SCOPED_TRACE(radius);
        slot_word(TypeParam1491, radius);
        slot_word(TypeParam14C5, 0x00FF);
        slot_word(SpriteXTargetSpeed, 0x0100);
        slot_word(SpriteXSpeed, 0x0777);
        slot_word(SpriteXSpeed + 2, 0x0555); // the next slot's speed
        slot_word(TypeParam13E9, 0x4000);
        Outcome o = run(lbl::CODE_BFF6AD, state_entry());
        EXPECT_EQ(slot(o, SpriteSubState), 1);
        EXPECT_EQ(slot(o, TypeParam1375), 0x0100);
        EXPECT_EQ(slot(o, TypeParam14F9), 0x0080);
        EXPECT_EQ(speed_at_easing_, 0x0100) << "the first frame copies the target into the speed before the easing";
        EXPECT_EQ(slot(o, SpriteXSpeed), 0x0100);
        EXPECT_EQ(slot(o, SpriteXSpeed + 2), 0x0555) << "the next slot's speed is not this sprite's";
        EXPECT_EQ(slot(o, TypeParam13E9), 0x4100);
        // Step $41: x offset $41 x 128 / 256, y offset $81 x 128 / 256.
        EXPECT_EQ(slot(o, SpriteXPos), radius == 0x8009 ? 0x0120 : 0x0100);
        EXPECT_EQ(slot(o, SpriteYPos), radius == 0x8009 ? 0x00C0 : 0x0080);
        EXPECT_EQ(o.cpu.x, kSlot);
        EXPECT_EQ(o.cpu.db, 0xBF);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

TEST_F(SpriteSwingStateTest, TargetTurnsAtTheLimitOfItsDirection) {
    const struct {
        const char* what;
        uint16_t target, limits, angle;
        uint16_t target_after, angle_after, y;
    } cases[] = {
        {"lower limit exactly: reverses", 0xFF00, 0x1080, 0x1000, 0x0100, 0x1100, 0x0000},
        {"above the lower limit: goes on", 0xFF00, 0x1080, 0x1001, 0xFF00, 0x0F01, 0xFFFF},
        {"upper limit exactly: goes on", 0x0100, 0x1020, 0x2000, 0x0100, 0x2100, 0x0000},
        {"one unit beyond the upper: reverses", 0x0100, 0x1020, 0x2001, 0xFF00, 0x1F01, 0xFFFF},
        {"target 0 counts as positive", 0x0000, 0x1020, 0x2001, 0x0000, 0x2001, 0x0000},
        {"$8000 stays $8000", 0x8000, 0x1020, 0x0F00, 0x8000, 0x8F00, 0xFFFF},
        {"wrapped angle $FFF0 is above the lower limit", 0xFFF0, 0x1020, 0xFFF0, 0xFFF0, 0xFFE0, 0xFFFF},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        slot_word(SpriteSubState, 1);
        slot_word(SpriteXTargetSpeed, c.target);
        slot_word(TypeParam14C5, c.limits);
        slot_word(TypeParam13E9, c.angle);
        Outcome o = run(lbl::CODE_BFF6AD, state_entry());
        EXPECT_EQ(slot(o, SpriteXTargetSpeed), c.target_after);
        EXPECT_EQ(slot(o, SpriteXSpeed), c.target_after); // eased after the reversal
        EXPECT_EQ(slot(o, TypeParam13E9), c.angle_after);
        EXPECT_EQ(o.cpu.y, c.y);
        EXPECT_EQ(slot(o, SpriteSubState), 1);
    }
}

TEST_F(SpriteSwingStateTest, EasingSelectorAndCallSites) {
    callee(lbl::CODE_BFF719, StubReturn::kRts);
    slot_word(SpriteSubState, 1);
    slot_word(TypeParam1491, 0x80FB);
    slot_word(TypeParam14C5, 0x00FF);
    slot_word(SpriteXTargetSpeed, 0x0040);
    Outcome o = run(lbl::CODE_BFF6AD, state_entry());
    ASSERT_EQ(call_names(o), (Names{"CODE_BFB21F", "CODE_BFF719"}));
    EXPECT_EQ(o.calls[0].a, 0x000B); // bits 0-3 of $1491
    EXPECT_EQ(o.calls[0].x, kSlot);
    EXPECT_EQ(pushed(0), 0xF702);
    EXPECT_EQ(o.calls[1].x, kSlot);
    EXPECT_EQ(pushed(1), 0xF717);
}

TEST_F(SpriteSwingStateTest, TwoAxisPatrolRunsBothStepsInOrder) {
    callee(lbl::CODE_BFF5CF, StubReturn::kRts);
    callee(lbl::CODE_BFF577, StubReturn::kRts, [](RecompCpu* cpu) {
        cpu->a = 0x1234;
        cpu->x = 0x0042;
    });
    Entry e = state_entry();
    Outcome o = run(lbl::CODE_BFF6A6, e);
    ASSERT_EQ(call_names(o), (Names{"CODE_BFF5CF", "CODE_BFF577"}));
    EXPECT_EQ(pushed(0), 0xF6A8);
    EXPECT_EQ(pushed(1), 0xF6AB);
    EXPECT_EQ(o.cpu.a, 0x1234);
    EXPECT_EQ(o.cpu.x, 0x0042);
    EXPECT_EQ(o.cpu.s, 0x01FF);
}

TEST_F(SpriteSwingStateTest, ResumeFromEveryYield) {
    expect_every_yield_resumes(lbl::CODE_BFF6AD, state_entry());
    slot_word(SpriteSubState, 1);
    slot_word(TypeParam13E9, 0x2001);
    slot_word(TypeParam14C5, 0x1020);
    slot_word(SpriteXTargetSpeed, 0x0100);
    expect_every_yield_resumes(lbl::CODE_BFF6AD, state_entry());
    callee(lbl::CODE_BFF5CF, StubReturn::kRts);
    callee(lbl::CODE_BFF577, StubReturn::kRts);
    expect_every_yield_resumes(lbl::CODE_BFF6A6, state_entry());
}

} // namespace
