// The vertical approach state: the first run (home height from the y
// position $0040, speeds from the targets $0100 and $FF80, no move), the
// later runs (the vertical patrol step before the horizontal move, from
// their sites), and the yield policy.
#include "sprite_states_ii_fixture.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_states.h"
#include "wram/sprite_support.h"
#include "wram/sprite_tables.h"

namespace {

using namespace sprite_states_ii;
using namespace wram;
using namespace wram::sprite_states;

class SpriteVerticalApproachStateTest : public SpriteStatesIiTest {
protected:
    void SetUp() override {
        SpriteStatesIiTest::SetUp();
        table(0xBFF93F, {0xF943, 0xF95D});
        callee(lbl::CODE_BFF577, StubReturn::kRts);
        callee(lbl::CODE_BFAF9B, StubReturn::kRts);
        slot_word(SpriteXPos, 0x0100);
        slot_word(SpriteYPos, 0x0040);
        slot_word(SpriteXTargetSpeed, 0x0100);
        slot_word(SpriteYTargetSpeed, 0xFF80);
    }
};

TEST_F(SpriteVerticalApproachStateTest, FirstRunRecordsTheHomeHeightAndSpeeds) {
    Outcome o = run(lbl::CODE_BFF937, state_entry());
    EXPECT_EQ(slot(o, TypeParam14F9), 0x0040);
    EXPECT_EQ(slot(o, SpriteXSpeed), 0x0100);
    EXPECT_EQ(slot(o, TypeParam145D), 0x0100);
    EXPECT_EQ(slot(o, SpriteYSpeed), 0xFF80);
    EXPECT_EQ(slot(o, SpriteSubState), 1);
    EXPECT_EQ(slot(o, SpriteXPos), 0x0100);
    EXPECT_EQ(slot(o, SpriteYPos), 0x0040);
    EXPECT_EQ(o.cpu.a, 0xFF80);
    EXPECT_EQ(o.cpu.x, kSlot);
    EXPECT_TRUE(o.calls.empty());
}

TEST_F(SpriteVerticalApproachStateTest, LaterRunsPatrolThenMove) {
    slot_word(SpriteSubState, 1);
    Outcome o = run(lbl::CODE_BFF937, state_entry());
    ASSERT_EQ(call_names(o), (Names{"CODE_BFF577", "CODE_BFAF9B"}));
    EXPECT_EQ(o.calls[0].y, kSlot);
    EXPECT_EQ(pushed(0), 0xF95F);
    EXPECT_EQ(pushed(1), 0xF962);
    EXPECT_EQ(slot(o, SpriteSubState), 1);
    EXPECT_EQ(o.cpu.s, 0x01FF);
}

TEST_F(SpriteVerticalApproachStateTest, ResumesFromEveryYield) {
    expect_every_yield_resumes(lbl::CODE_BFF937, state_entry());
    slot_word(SpriteSubState, 1);
    expect_every_yield_resumes(lbl::CODE_BFF937, state_entry());
}

} // namespace
