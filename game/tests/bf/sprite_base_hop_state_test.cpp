// The hopping state over a fixed base height: the first frame (no move, the
// hop speed and base recorded), the landing test (a y speed of 0 at the base
// lands, $8000 and 1 count as rising, a position $8000 below the base counts
// as above it), the landing itself with the gravity step acting in the same
// frame, the call sites and the yield policy. The gravity step and the move
// by the speeds run for real.
#include "sprite_states_ii_fixture.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_states.h"
#include "wram/sprite_tables.h"

namespace {

using namespace sprite_states_ii;
using namespace wram;
using namespace wram::sprite_states;

class SpriteBaseHopStateTest : public SpriteStatesIiTest {
protected:
    void SetUp() override {
        SpriteStatesIiTest::SetUp();
        table(0xBFF794, {0xF798, 0xF7A9});
        slot_word(SpriteXPos, 0x0100);
        slot_word(SpriteYPos, 0x0080);
        slot_word(SpriteXTargetSpeed, 0x0180);
        slot_word(SpriteXSpeed, 0x0040);
        slot_word(TypeParam1375, 0x0300); // hop speed
    }
};

TEST_F(SpriteBaseHopStateTest, FirstFrameRecordsWithoutMoving) {
    Outcome o = run(lbl::CODE_BFF78C, state_entry());
    EXPECT_EQ(slot(o, TypeParam145D), 0x0180);
    EXPECT_EQ(slot(o, TypeParam14F9), 0x0080);
    EXPECT_EQ(slot(o, SpriteSubState), 1);
    EXPECT_EQ(slot(o, SpriteXSpeed), 0x0040);
    EXPECT_EQ(slot(o, SpriteXPos), 0x0100);
    EXPECT_EQ(slot(o, SpriteYPos), 0x0080);
    EXPECT_EQ(o.cpu.a, 0x0080);
    EXPECT_EQ(o.cpu.x, kSlot);
    EXPECT_EQ(o.cpu.y, kSlot);
    EXPECT_EQ(o.calls.size(), 0u);
}

TEST_F(SpriteBaseHopStateTest, LandsWhenNotRisingAndNotAboveTheBase) {
    const struct {
        const char* what;
        uint16_t y_speed, y, base;
        bool lands;
    } cases[] = {
        {"at the base with speed 0", 0x0000, 0x0080, 0x0080, true},
        {"below the base, falling", 0xFF00, 0x007F, 0x0080, true},
        {"above the base, falling", 0xFF00, 0x0081, 0x0080, false},
        {"$8000 counts as rising", 0x8000, 0x0070, 0x0080, false},
        {"speed 1 below the base is rising", 0x0001, 0x0070, 0x0080, false},
        {"$8000 below the base counts as above", 0xFF00, 0x0100, 0x8100, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        slot_word(SpriteSubState, 1);
        slot_word(SpriteYSpeed, c.y_speed);
        slot_word(SpriteYPos, c.y);
        slot_word(SpriteYFraction, 0);
        slot_word(TypeParam14F9, c.base);
        slot_word(TypeParam145D, 0x0180);
        Outcome o = run(lbl::CODE_BFF78C, state_entry());
        if (c.lands) {
            // On the base, turned, launched: gravity leaves $0300 - $30 and the move takes it up 2.
            EXPECT_EQ(slot(o, TypeParam145D), 0xFE80);
            EXPECT_EQ(slot(o, SpriteXTargetSpeed), 0xFE80);
            EXPECT_EQ(slot(o, SpriteYSpeed), 0x02D0);
            EXPECT_EQ(slot(o, SpriteYPos), c.base + 2);
            EXPECT_EQ(slot(o, SpriteXPos), 0x00FE); // moved by the new x speed $FE80
        } else {
            EXPECT_EQ(slot(o, TypeParam145D), 0x0180);
            EXPECT_EQ(slot(o, SpriteXTargetSpeed), 0x0180);
            EXPECT_EQ(slot(o, SpriteXPos), 0x0100); // x speed $0040 moves only the fraction
        }
        EXPECT_EQ(o.cpu.x, kSlot);
    }
}

TEST_F(SpriteBaseHopStateTest, GravityThenMoveFromTheirSites) {
    callee(lbl::CODE_BFB142, StubReturn::kRts);
    callee(lbl::Sprite_ApplyVelocity, StubReturn::kRts);
    slot_word(SpriteSubState, 1);
    slot_word(TypeParam14F9, 0x0080);
    Outcome o = run(lbl::CODE_BFF78C, state_entry());
    ASSERT_EQ(call_names(o), (Names{"CODE_BFB142", "Sprite_ApplyVelocity"}));
    EXPECT_EQ(pushed(0), 0xF7D3);
    EXPECT_EQ(pushed(1), 0xF7D6);
    EXPECT_EQ(o.calls[0].x, kSlot); // TYX of the landing
}

TEST_F(SpriteBaseHopStateTest, ResumeFromEveryYield) {
    expect_every_yield_resumes(lbl::CODE_BFF78C, state_entry());
    slot_word(SpriteSubState, 1);
    slot_word(TypeParam14F9, 0x0080);
    expect_every_yield_resumes(lbl::CODE_BFF78C, state_entry());
}

} // namespace
