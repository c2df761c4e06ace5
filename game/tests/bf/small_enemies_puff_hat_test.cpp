// The smoke puff (type $0F) and the second hero's hat (type $07): the puff
// moves by exactly its two speeds and animates, and is never freed by its
// own routine; the hat's table dispatch, its first frame recording the
// start height, the light gravity with its fall limit, the height test
// (equal frees it, one above lets it step), its vertical-only move, the
// ground state that never frees it, and the yield policy. The move by the
// speeds, the vertical move and the gravity step run for real; the
// animation, terrain, window and despawn callees are recording stubs.
#include "small_enemies_fixture.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_slots.h"
#include "wram/sprite_tables.h"

namespace {

using namespace small_enemies;
using namespace wram;

constexpr uint32_t kHatTable = 0xBFEF75;

class PuffHatTest : public SmallEnemiesTest {
protected:
    void SetUp() override {
        SmallEnemiesTest::SetUp();
        table(kHatTable, {0xEF7B, 0xEF87, 0xEFB5}); // entry, rise and fall, ground
        callee(lbl::Anim_Advance, StubReturn::kRtl);
        callee(lbl::CODE_BDF421, StubReturn::kRtl);
        callee(lbl::Sprite_Despawn, StubReturn::kRtl);
        callee(lbl::Sprite_TerrainCollisionB, StubReturn::kRts);
        slot_word(SpriteXPos, 0x0200);
        slot_word(SpriteYPos, 0x0100);
        slot_word(SpriteXSpeed, 0x0180);
        wram_word(sprite_slots::CameraX, 0x7000); // far off screen
    }
    Outcome hat(uint16_t state) {
        slot_word(SpriteState, state);
        return run(lbl::QVR1_NorSpr07_PipsHat_Main, main_entry(0x07));
    }
    Outcome next_hat(const Outcome& previous) {
        return run(lbl::QVR1_NorSpr07_PipsHat_Main, next_frame(previous, 0x07));
    }
};

TEST_F(PuffHatTest, PuffMovesByItsSpeedsAndAnimatesOnly) {
    slot_word(SpriteXSpeed, 0x0180);
    slot_word(SpriteYSpeed, 0xFE80);
    slot_word(SpriteXFraction, 0x8000);
    slot_word(SpriteYFraction, 0x0000);
    Outcome o = run(lbl::QVR1_NorSpr0F_SmokePuff_Main, main_entry(0x0F));
    EXPECT_EQ(slot(o, SpriteXPos), 0x0202);      // $200.80 + $1.80
    EXPECT_EQ(slot(o, SpriteXFraction), 0x0000);
    EXPECT_EQ(slot(o, SpriteYPos), 0x00FE);      // $100.00 - $1.80
    EXPECT_EQ(slot(o, SpriteYFraction), 0x8000);
    EXPECT_EQ(seen_names(), Names{"Anim_Advance"}); // no gravity, no off-screen test, far off screen
    EXPECT_EQ(o.cpu.s, 0x01FF);
}

TEST_F(PuffHatTest, HatTableLeadsToEachStateAndAnUnknownWordToTheInterpreter) {
    const KitLabel* states[] = {&lbl::CODE_BFEF7B, &lbl::CODE_BFEF87, &lbl::CODE_BFEFB5};
    for (const KitLabel* s : states) stub(*s, StubReturn::kRtl);
    for (uint16_t state = 0; state < 3; ++state) {
        SCOPED_TRACE(state);
        slot_word(SpriteState, state);
        Outcome o = run_translated(lbl::QVR1_NorSpr07_PipsHat_Main, main_entry(0x07));
        ASSERT_EQ(o.calls.size(), 1u);
        EXPECT_EQ(o.calls[0].target, states[state]->addr);
        EXPECT_EQ(o.calls[0].y, kSlot);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
    unknown_target(kHatTable + 2);
    Outcome o = hat(1);
    EXPECT_TRUE(ran_unknown_target(o));
    EXPECT_EQ(o.cpu.s, 0x01FF);
}

TEST_F(PuffHatTest, FirstTwoFramesByTheSpawnSpeed) {
    const struct {
        uint16_t speed;
        uint16_t y1;
        bool freed;
    } cases[] = {
        {0x0000, 0x00FF, true},  // $FFE0 takes it below the start
        {0x0020, 0x0100, true},  // speed 0: y unchanged
        {0x0110, 0x0100, true},  // $00F0 moves only the fraction
        {0x0120, 0x0101, false}, // $0100 lifts it one pixel
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.speed);
        slot_word(SpriteYSpeed, c.speed);
        slot_word(SpriteYFraction, 0);
        Outcome first = hat(0);
        EXPECT_EQ(slot(first, SpriteListWord), 0x0100);
        EXPECT_EQ(slot(first, SpriteState), 1);
        EXPECT_EQ(slot(first, SpriteYPos), c.y1);
        EXPECT_EQ(slot(first, SpriteYSpeed), static_cast<uint16_t>(c.speed - 0x20));
        EXPECT_EQ(slot(first, SpriteXPos), 0x0200); // the airborne step moves only vertically
        EXPECT_EQ(seen_names(), (Names{"Anim_Advance", "CODE_BDF421"}));
        Outcome second = next_hat(first);
        EXPECT_EQ(seen_names(), (c.freed ? Names{"Sprite_Despawn"} : Names{"Anim_Advance", "CODE_BDF421"}));
        if (c.freed) {
            EXPECT_EQ(slot(second, SpriteYPos), c.y1); // neither moved
            EXPECT_EQ(slot(second, SpriteYSpeed), slot(first, SpriteYSpeed));
        }
        EXPECT_EQ(second.cpu.s, 0x01FF);
    }
}

TEST_F(PuffHatTest, RiseAndFallHeightTestAndFallLimit) {
    slot_word(SpriteListWord, 0x0100);
    {
        SCOPED_TRACE("at the start height: freed before any step");
        slot_word(SpriteYPos, 0x0100);
        slot_word(SpriteYSpeed, 0x0400);
        Outcome o = hat(1);
        EXPECT_EQ(seen_names(), Names{"Sprite_Despawn"});
        EXPECT_EQ(slot(o, SpriteYSpeed), 0x0400);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
    const struct {
        uint16_t speed, after;
    } cases[] = {{0xFB10, 0xFB00}, {0xFB20, 0xFB00}, {0xFB00, 0xFB00}, {0x0010, 0xFFF0}, {0x8000, 0x7FE0} /* the sum wraps to positive */,
                 {0x7FF0, 0x7FD0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.speed);
        slot_word(SpriteYPos, 0x0140); // well above the start
        slot_word(SpriteYSpeed, c.speed);
        Outcome o = hat(1);
        EXPECT_EQ(slot(o, SpriteYSpeed), c.after);
        EXPECT_EQ(seen_names(), (Names{"Anim_Advance", "CODE_BDF421"}));
    }
    {
        SCOPED_TRACE("one above the start height: steps");
        slot_word(SpriteYPos, 0x0101);
        slot_word(SpriteYSpeed, 0x0000);
        Outcome o = hat(1);
        EXPECT_EQ(seen_names(), (Names{"Anim_Advance", "CODE_BDF421"}));
        EXPECT_EQ(slot(o, SpriteYPos), 0x0100);
        EXPECT_EQ(slot(o, SpriteXPos), 0x0200);
    }
}

TEST_F(PuffHatTest, GroundStateIsNeverFreedByItself) {
    for (int k = 0; k < 2; ++k) {
        Outcome o = hat(2);
        EXPECT_EQ(seen_names(), (Names{"Sprite_TerrainCollisionB", "Anim_Advance"}));
        EXPECT_EQ(seen_[0].dp82, kSlot);
        EXPECT_EQ(slot(o, SpriteState), 2);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

TEST_F(PuffHatTest, YieldsOnlyAtTheEntry) {
    slot_word(SpriteYSpeed, 0x0200);
    expect_every_yield_resumes(lbl::QVR1_NorSpr0F_SmokePuff_Main, main_entry(0x0F));
    for (uint16_t state : {0, 1, 2}) {
        SCOPED_TRACE(state);
        slot_word(SpriteState, state);
        expect_every_yield_resumes(lbl::QVR1_NorSpr07_PipsHat_Main, main_entry(0x07));
    }
}

} // namespace
