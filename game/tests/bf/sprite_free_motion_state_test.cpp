// The free-motion states: the fly-on state's first run (speed and $145D
// from the target, moved in the same frame) and later runs, the light fall's
// gravity sum and $F800 floor (y speeds 0, $F850, $F820, $F800, $0060,
// $0050, $8000), the bare move by the speeds, the call sites and the yield
// policy.
#include "sprite_states_ii_fixture.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_states.h"
#include "wram/sprite_tables.h"

namespace {

using namespace sprite_states_ii;
using namespace wram;
using namespace wram::sprite_states;

class SpriteFreeMotionStateTest : public SpriteStatesIiTest {
protected:
    void SetUp() override {
        SpriteStatesIiTest::SetUp();
        slot_word(SpriteXPos, 0x0100);
        slot_word(SpriteYPos, 0x0080);
        slot_word(SpriteXTargetSpeed, 0x0200);
        slot_word(SpriteXSpeed, 0x0040);
        // The rate step behind the x-speed approach reads a rate table that
        // the fixture cartridge does not hold.
        stub(lbl::CODE_BFB191, StubReturn::kRtl);
    }
};

TEST_F(SpriteFreeMotionStateTest, FlyOnTakesTheTargetOnceAndMovesAtOnce) {
    Outcome first = run(lbl::CODE_BFF900, state_entry());
    EXPECT_EQ(slot(first, SpriteXSpeed), 0x0200);
    EXPECT_EQ(slot(first, TypeParam145D), 0x0200);
    EXPECT_EQ(slot(first, SpriteSubState), 1);
    EXPECT_EQ(slot(first, SpriteXPos), 0x0102);
    EXPECT_EQ(first.cpu.x, kSlot);

    slot_word(SpriteSubState, 7);
    slot_word(TypeParam145D, 0x1111);
    Outcome later = run(lbl::CODE_BFF900, state_entry());
    EXPECT_EQ(slot(later, SpriteXSpeed), 0x0040);
    EXPECT_EQ(slot(later, TypeParam145D), 0x1111);
    EXPECT_EQ(slot(later, SpriteSubState), 7);
    EXPECT_EQ(slot(later, SpriteXPos), 0x0100);
    EXPECT_EQ(slot(later, SpriteXFraction), 0x4000);
}

TEST_F(SpriteFreeMotionStateTest, LightFallAddsFFB0WithTheF800Floor) {
    callee(lbl::CODE_BFB18C, StubReturn::kRtl, [](RecompCpu* cpu) { cpu->x = 0x0F0F; });
    callee(lbl::Sprite_ApplyVelocity, StubReturn::kRts, [](RecompCpu* cpu) { cpu->x = cpu->wram[0x82]; });
    const struct {
        uint16_t in, out;
    } cases[] = {{0x0000, 0xFFB0}, {0xF850, 0xF800}, {0xF820, 0xF800}, {0xF800, 0xF800},
                 {0x0060, 0x0010}, {0x0050, 0x0000}, {0x8000, 0x7FB0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        slot_word(SpriteYSpeed, c.in);
        Outcome o = run(lbl::CODE_BFF919, state_entry());
        EXPECT_EQ(slot(o, SpriteYSpeed), c.out);
        ASSERT_EQ(call_names(o), (Names{"CODE_BFB18C", "Sprite_ApplyVelocity"}));
        EXPECT_EQ(pushed(0), 0xF932);
        EXPECT_EQ(pushed_bank(0), 0xBF);
        EXPECT_EQ(pushed(1), 0xF935);
        EXPECT_EQ(o.cpu.x, kSlot);
    }
}

TEST_F(SpriteFreeMotionStateTest, BareMoveChangesOnlyThePositions) {
    slot_word(SpriteYSpeed, 0xFF80);
    Outcome o = run(lbl::CODE_BFF964, state_entry());
    EXPECT_EQ(slot(o, SpriteXPos), 0x0100);
    EXPECT_EQ(slot(o, SpriteXFraction), 0x4000);
    EXPECT_EQ(slot(o, SpriteYPos), 0x007F);
    EXPECT_EQ(slot(o, SpriteYFraction), 0x8000);
    EXPECT_EQ(slot(o, SpriteXSpeed), 0x0040);
    EXPECT_EQ(slot(o, SpriteSubState), 0);
    EXPECT_EQ(o.cpu.x, kSlot);
    EXPECT_EQ(o.cpu.a, 0x007F);
    EXPECT_EQ(o.cpu.s, 0x01FF);
}

TEST_F(SpriteFreeMotionStateTest, FlyOnCallSiteAndResumeFromEveryYield) {
    callee(lbl::Sprite_ApplyVelocity, StubReturn::kRts);
    Outcome o = run(lbl::CODE_BFF900, state_entry());
    ASSERT_EQ(call_names(o), Names{"Sprite_ApplyVelocity"});
    EXPECT_EQ(pushed(0), 0xF915);
    expect_every_yield_resumes(lbl::CODE_BFF900, state_entry());
    expect_every_yield_resumes(lbl::CODE_BFF919, state_entry());
    expect_every_yield_resumes(lbl::CODE_BFF964, state_entry());
}

} // namespace
