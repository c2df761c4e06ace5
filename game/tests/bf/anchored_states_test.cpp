// The anchored circling and patrol states: the first frame takes the centre
// or home from the start position (circling places the sprite in the same
// frame, patrol does not move), the angle's wrap and steps 0 and $8000, and
// the sub-state 1 branches with the caller's frame handed on.
#include "state_routine_fixture.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_support.h"
#include "wram/sprite_tables.h"

namespace {

using namespace state_test;

class AnchoredStatesTest : public StateRoutineTest {
protected:
    void SetUp() override {
        StateRoutineTest::SetUp();
        rom_listings({lbl::CODE_BFF62A, lbl::CODE_BFF636, lbl::CODE_BFF64D, lbl::CODE_BFF67A, lbl::CODE_BFF686});
        stub(lbl::CODE_BFF719, StubReturn::kRts);
        stub(lbl::CODE_BFF6A6, StubReturn::kRts);
        slot_word(wram::SpriteXPos, 0x0250);
        slot_word(wram::SpriteYPos, 0x00C0);
        slot_word(wram::SpriteXTargetSpeed, 0x0180);
        slot_word(wram::SpriteYTargetSpeed, 0xFE80);
    }
};

TEST_F(AnchoredStatesTest, CirclingFirstFrameAnchorsAndSteps) {
    slot_word(kP13E9, 0x1000);
    Outcome o = run_differential(lbl::CODE_BFF62A, state_entry());
    EXPECT_EQ(slot(o, kP1375), 0x0250);
    EXPECT_EQ(slot(o, kP14F9), 0x00C0);
    EXPECT_EQ(slot(o, wram::SpriteXSpeed), 0x0180);
    EXPECT_EQ(slot(o, wram::SpriteSubState), 1);
    EXPECT_EQ(slot(o, kP13E9), 0x1180); // advanced in the same frame
    ASSERT_EQ(call_names(o), std::vector<std::string>{"CODE_BFF719"});
    EXPECT_EQ(o.calls[0].x, kSlot);
    EXPECT_EQ(o.calls[0].s, 0x01FB); // its JSR above the caller's frame
    EXPECT_EQ(o.cpu.s, 0x01FF);
    expect_every_yield_resumes(lbl::CODE_BFF62A, state_entry());
}

TEST_F(AnchoredStatesTest, CirclingAngleSteps) {
    const struct {
        uint16_t angle, step, after;
    } rows[] = {{0xFFC0, 0x0080, 0x0040}, {0x1234, 0x0000, 0x1234}, {0x1234, 0x8000, 0x9234}, {0x0100, 0xFF00, 0x0000}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.angle);
        slot_word(wram::SpriteSubState, 1);
        slot_word(kP13E9, r.angle);
        slot_word(wram::SpriteXSpeed, r.step);
        slot_word(kP1375, 0x0010);
        Outcome o = run_differential(lbl::CODE_BFF62A, state_entry());
        EXPECT_EQ(slot(o, kP13E9), r.after);
        EXPECT_EQ(slot(o, kP1375), 0x0010); // the centre stays
        EXPECT_EQ(call_names(o), std::vector<std::string>{"CODE_BFF719"}); // placed every frame
    }
    expect_every_yield_resumes(lbl::CODE_BFF62A, state_entry());
}

TEST_F(AnchoredStatesTest, PatrolFirstFrameCopiesTheSpeedsAndDoesNotMove) {
    slot_word(wram::SpriteXSpeed, 0x0001);
    slot_word(wram::SpriteYSpeed, 0x0002);
    Outcome o = run_differential(lbl::CODE_BFF67A, state_entry());
    EXPECT_EQ(slot(o, kP1375), 0x0250);
    EXPECT_EQ(slot(o, kP14F9), 0x00C0);
    EXPECT_EQ(slot(o, wram::SpriteXSpeed), 0x0180);
    EXPECT_EQ(slot(o, wram::SpriteWorkWord), 0x0180);
    EXPECT_EQ(slot(o, wram::SpriteYSpeed), 0xFE80);
    EXPECT_EQ(slot(o, wram::SpriteSubState), 1);
    EXPECT_EQ(slot(o, wram::SpriteXPos), 0x0250);
    EXPECT_EQ(slot(o, wram::SpriteYPos), 0x00C0);
    EXPECT_TRUE(o.calls.empty());
    EXPECT_EQ(o.cpu.a, 0xFE80);
    EXPECT_EQ(o.cpu.x, kSlot);
    EXPECT_EQ(o.cpu.y, kSlot);
    expect_every_yield_resumes(lbl::CODE_BFF67A, state_entry());
    slot_word(wram::SpriteSubState, 1);
    o = run_differential(lbl::CODE_BFF67A, state_entry());
    ASSERT_EQ(call_names(o), std::vector<std::string>{"CODE_BFF6A6"});
    EXPECT_EQ(o.calls[0].s, 0x01FD);
    EXPECT_EQ(o.calls[0].a, 2);
    expect_every_yield_resumes(lbl::CODE_BFF67A, state_entry());
}

} // namespace
