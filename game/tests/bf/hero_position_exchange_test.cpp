// The position exchange of the two heroes and its companion state: the
// set-up speeds by side and distance (the multiplier's product beyond 255
// pixels), a timer of 0 that wraps, the target-height clamp, the companion
// that waits on a negative word, and the whole exchange over its frames
// through the hero state dispatcher, ending in states 0 and 2 with the
// trail rebuilt. The gravity, the moves, the targets and the state of the
// other hero run for real; the animation services and the trail rebuild
// are recording stubs.
#include "listing_check.h"
#include "routine_harness.h"
#include "wram/hero.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;

constexpr uint16_t kSpeedY = 0x0EF1, kTimer = 0x1375, kDisplay = 0x0B8D;
constexpr uint32_t kStateTable = 0xBF84C5;
constexpr uint16_t kExchangeState = 3, kCompanionState = 4;

class HeroPositionExchangeTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_BF8AC8, lbl::CODE_BF8AEE, lbl::CODE_BF8B47, lbl::CODE_BF8B8E, lbl::CODE_BF8B97,
                      lbl::CODE_BF8BB8, lbl::CODE_BF8BCC, lbl::CODE_BF8BE4, lbl::CODE_BFC0D0, lbl::CODE_BFAF38,
                      lbl::CODE_BFAF9B, lbl::CODE_BFAFC9, lbl::CODE_BFA02C, lbl::QVR1_NorSpr02_PipSimia_Main,
                      lbl::QVR1_NorSpr01_BurlySimia_Main, lbl::CODE_BF84A8});
        rom_word(kStateTable + 2 * kExchangeState, 0x8AC8);
        rom_word(kStateTable + 2 * kCompanionState, 0x8BCC);
        stub(lbl::Player_SetAnimation, StubReturn::kRtl);
        stub(lbl::Anim_Advance, StubReturn::kRtl);
        stub(lbl::CODE_BCB872, StubReturn::kRtl);
        wram_word(wram::CurrentSpriteSlot, 2);
        wram_word(wram::HeroIndex, 0);
        place(2, 0x0300, 0x0180);
        place(4, 0x0328, 0x0140); // 40 pixels to the right
        wram_word(kDisplay + 2, 0x00AA);
        wram_word(kDisplay + 4, 0x00BB);
        wram_word(wram::SpriteState + 2, kExchangeState);
        wram_word(wram::SpriteState + 4, kCompanionState);
        wram_word(kTimer + 2, 0xFFFF);
        wram_word(kTimer + 4, 0xFFFF);
        wram_word(wram::HeroFlags, 0x000C);
        wram_word(wram::HeroAction, 0x1234);
        wram_word(wram::HeroAction + 2, 0x5678);
        wram_word(wram::SpritePassFlags, 0x0003);
    }
    void place(uint16_t slot, uint16_t x, uint16_t y) {
        wram_word(wram::SpriteXPos + slot, x);
        wram_word(wram::SpriteYPos + slot, y);
    }
    static Entry from_dispatcher() {
        Entry e;
        e.jsl = true;
        e.tail_jump = true;
        return e;
    }
    static Entry from_sprite_pass(const Outcome& previous) {
        Entry e = routine_test::continuing(previous);
        e.jsl = true;
        e.tail_jump = true;
        return e;
    }
};

TEST_F(HeroPositionExchangeTest, FixtureHoldsTheListedBytes) {
    routine_test::expect_rom_holds_listings({"CODE_BF8AC8", "CODE_BF8AEE", "CODE_BF8B47", "CODE_BF8B8E", "CODE_BF8B97",
                                             "CODE_BF8BB8", "CODE_BF8BCC", "CODE_BF8BE4", "CODE_BF84A8"},
                                            [this](uint32_t a) { return rom_byte(a); });
}

TEST_F(HeroPositionExchangeTest, SetUpSpeedsBySideAndDistance) {
    const struct {
        const char* name;
        uint16_t x2, x4, speed2, speed4;
    } rows[] = {
        {"second hero 40 to the right", 0x0300, 0x0328, 0x0140, 0xFEC0},
        {"second hero 40 to the left", 0x0328, 0x0300, 0xFEC0, 0x0140},
        {"same x", 0x0300, 0x0300, 0x0000, 0x0000},
        {"$0123 apart: $23 x 9", 0x0100, 0x0223, 0x013B, 0xFEC5},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        place(2, r.x2, 0x0180);
        place(4, r.x4, 0x0140);
        Outcome o = run_differential(lbl::CODE_BF8AC8, from_dispatcher());
        EXPECT_EQ(word(o, wram::SpriteXSpeed + 2), r.speed2);
        EXPECT_EQ(word(o, wram::SpriteXSpeed + 4), r.speed4);
        for (uint16_t slot : {2, 4}) {
            EXPECT_EQ(word(o, kSpeedY + slot), 0x00FF);
            EXPECT_EQ(word(o, kTimer + slot), 0x0020);
        }
        EXPECT_EQ(word(o, wram::HeroTargetX), r.x4); // the first hero's target: the second hero
        EXPECT_EQ(word(o, wram::HeroTargetX + 2), r.x2);
        EXPECT_EQ(word(o, wram::SpriteXPos + 2), r.x2); // no move in the set-up frame
        EXPECT_TRUE(o.calls.empty());
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
    expect_every_yield_resumes(lbl::CODE_BF8AC8, from_dispatcher());
}

TEST_F(HeroPositionExchangeTest, TimerOfZeroWrapsAndMovesOnce) {
    wram_word(kTimer + 2, 0x0000);
    wram_word(wram::SpriteXSpeed + 2, 0x0100);
    Outcome o = run_differential(lbl::CODE_BF8AC8, from_dispatcher());
    EXPECT_EQ(word(o, kTimer + 2), 0xFFFF);
    EXPECT_EQ(word(o, wram::SpriteXPos + 2), 0x0301);
    EXPECT_EQ(word(o, wram::SpriteState + 2), kExchangeState);
    EXPECT_EQ(call_names(o), std::vector<std::string>{"Anim_Advance"});
    expect_every_yield_resumes(lbl::CODE_BF8AC8, from_dispatcher());
}

TEST_F(HeroPositionExchangeTest, TargetHeightClamp) {
    const struct {
        const char* name;
        uint16_t speed_y, y, target_y, y_after;
    } rows[] = {
        {"falling below the target", 0xFF00, 0x0130, 0x0140, 0x0140},
        {"falling at the target", 0xFF00, 0x0140, 0x0140, 0x0140},
        {"falling above the target", 0xFF00, 0x0150, 0x0140, 0x0150},
        {"at rest below the target", 0x0000, 0x0130, 0x0140, 0x0130},
        {"rising below the target", 0x0100, 0x0130, 0x0140, 0x0130},
    };
    wram_word(wram::CurrentSpriteSlot, 4);
    wram_word(wram::HeroIndex, 2);
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        wram_word(kSpeedY + 4, r.speed_y);
        wram_word(wram::SpriteYPos + 4, r.y);
        wram_word(wram::HeroTargetY + 2, r.target_y);
        Outcome o = run_differential(lbl::CODE_BF8BE4, Entry{});
        EXPECT_EQ(word(o, wram::SpriteYPos + 4), r.y_after);
        EXPECT_EQ(word(o, kSpeedY + 4), r.speed_y);
        expect_every_yield_resumes(lbl::CODE_BF8BE4, Entry{});
    }
}

TEST_F(HeroPositionExchangeTest, CompanionWaitsOnANegativeWord) {
    wram_word(wram::CurrentSpriteSlot, 4);
    wram_word(wram::HeroIndex, 2);
    wram_word(wram::SpriteXSpeed + 4, 0x0200);
    Outcome waiting = run_differential(lbl::CODE_BF8BCC, from_dispatcher());
    EXPECT_TRUE(waiting.calls.empty());
    EXPECT_EQ(word(waiting, wram::SpriteXPos + 4), 0x0328);
    EXPECT_EQ(word(waiting, kSpeedY + 4), 0);
    expect_every_yield_resumes(lbl::CODE_BF8BCC, from_dispatcher());

    wram_word(kTimer + 4, 0x0020);
    Outcome moving = run_differential(lbl::CODE_BF8BCC, from_dispatcher());
    EXPECT_EQ(call_names(moving), std::vector<std::string>{"Anim_Advance"});
    EXPECT_EQ(word(moving, wram::SpriteXPos + 4), 0x032A);
    EXPECT_EQ(word(moving, kSpeedY + 4), 0xFF90); // the default gravity
    EXPECT_EQ(word(moving, kTimer + 4), 0x0020);  // only read
    expect_every_yield_resumes(lbl::CODE_BF8BCC, from_dispatcher());
}

// Both heroes dispatched each frame, the first in the exchange and the
// second in the companion state: the set-up frame, 31 frames of motion with
// an animation step, and the end in the 33rd frame of the first hero.
TEST_F(HeroPositionExchangeTest, WholeExchangeThroughTheDispatcher) {
    std::vector<Outcome> runs;
    runs.reserve(66);
    runs.push_back(run_differential(lbl::QVR1_NorSpr01_BurlySimia_Main, from_dispatcher()));
    EXPECT_EQ(word(runs.back(), kTimer + 4), 0x0020);
    for (int frame = 0; frame <= 32; ++frame) {
        SCOPED_TRACE(frame);
        if (frame > 0) {
            runs.back().wram[wram::CurrentSpriteSlot] = 2;
            runs.push_back(run_differential(lbl::QVR1_NorSpr01_BurlySimia_Main, from_sprite_pass(runs.back())));
            EXPECT_EQ(word(runs.back(), kTimer + 2), 0x0020 - frame);
        }
        if (frame == 32) break;
        EXPECT_EQ(word(runs.back(), wram::SpriteState + 2), kExchangeState);
        runs.back().wram[wram::CurrentSpriteSlot] = 4;
        runs.push_back(run_differential(lbl::QVR1_NorSpr02_PipSimia_Main, from_sprite_pass(runs.back())));
        EXPECT_EQ(call_names(runs.back()), std::vector<std::string>{"Anim_Advance"});
    }
    const Outcome& end = runs.back();
    EXPECT_EQ(word(end, wram::SpriteState + 2), 0);
    EXPECT_EQ(word(end, wram::SpriteState + 4), 2);
    EXPECT_EQ(word(end, wram::SpriteXPos + 2), 0x0328);
    EXPECT_EQ(word(end, wram::SpriteYPos + 2), 0x0140);
    EXPECT_EQ(word(end, wram::SpriteXPos + 4), 0x0300);
    EXPECT_EQ(word(end, wram::SpriteYPos + 4), 0x0180);
    for (uint16_t slot : {2, 4}) {
        EXPECT_EQ(word(end, wram::SpriteXSpeed + slot), 0) << slot;
        EXPECT_EQ(word(end, kSpeedY + slot), 0) << slot;
    }
    EXPECT_EQ(word(end, kDisplay + 2), 0x00BB);
    EXPECT_EQ(word(end, kDisplay + 4), 0x00AA);
    EXPECT_EQ(word(end, wram::SpritePassFlags), 0);
    EXPECT_EQ(word(end, wram::HeroFlags), 0x0004);
    EXPECT_EQ(word(end, wram::HeroAction), 0);
    EXPECT_EQ(word(end, wram::HeroAction + 2), 0);
    EXPECT_EQ(word(end, kTimer + 4), 0x0020); // the other hero's timer is not written
    EXPECT_EQ(word(end, wram::CurrentSpriteSlot), 2);
    EXPECT_EQ(word(end, wram::HeroIndex), 0);
    ASSERT_EQ(call_names(end), (std::vector<std::string>{"Player_SetAnimation", "Player_SetAnimation", "CODE_BCB872"}));
    EXPECT_EQ(end.calls[0].a, 1);
    EXPECT_EQ(end.calls[1].a, 1);
    EXPECT_EQ(end.cpu.s, 0x01FF);
    expect_every_yield_resumes(lbl::QVR1_NorSpr01_BurlySimia_Main, from_sprite_pass(runs[runs.size() - 2]));
}

} // namespace
