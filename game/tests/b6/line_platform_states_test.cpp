// The line-guided platform's main routine and its five states, run through
// the state dispatch as the sprite pass reaches them: the start distance,
// duplicate platforms, the fuel set-up, boarding, the path end, the empty
// gauge, paused frames, the shaking accumulator and amplitudes, the final
// state's hero event, and the camera routine's boundaries; the effect
// form's entry-only yields, barrier and call sites.
#include "line_platform_fixture.h"
#include "wram/hero.h"
#include "wram/minigame.h"

namespace {

using namespace line_platform_test;
using namespace wram;
using namespace wram::line_platform;
using minigame::HeroStateRequest;
using routine_test::word;

constexpr uint16_t kX = 0x1000;  // the platform's x

class PlatformStatesTest : public LinePlatformTest {
protected:
    // The hero stands 0x0100 to the right: near enough to start state 0, and inside the 0x0200
    // lead at which the other states despawn the platform.
    void SetUp() override {
        LinePlatformTest::SetUp();
        wram_word(SpriteXPos + kSlot, kX);
        wram_word(SpriteYPos + kSlot, 0x0200);
        hero_x(kX + 0x0100);
    }
    void hero_x(uint16_t x) { wram_word(SpriteXPos + kHero, x); }
    void state(uint16_t s) { wram_word(SpriteState + kSlot, s); }
    Outcome frame() { return run_translated(lbl::CODE_B6AC0F, main_entry()); }
    // Carries the memory of the previous frame on, so a test can follow one platform over several
    // frames.
    Outcome frame(const Outcome& prev) { return run_translated(lbl::CODE_B6AC0F, next(prev)); }
};

// ---- State 0 --------------------------------------------------------------

TEST_F(PlatformStatesTest, StartsWhenTheHeroIsNear) {
    // The distance is one-sided. A hero 0x0100 to the left is too far and 0x00FF is near enough,
    // while to the right even 0x3000 starts the platform, so the despawn distance does not apply
    // in state 0.
    const struct {
        uint16_t hero;
        uint16_t state;
    } cases[] = {{kX - 0x0100, 0}, {kX - 0x00FF, 1}, {kX, 1}, {kX + 0x3000, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hero);
        state(0);
        hero_x(c.hero);
        // A marker speed: starting clears it, and waiting must leave it alone.
        wram_word(SpriteXSpeed + kSlot, 0x0123);
        Outcome o = frame();
        EXPECT_EQ(slot(o, SpriteState), c.state);
        EXPECT_EQ(slot(o, SpriteXSpeed), c.state ? 0 : 0x0123);
    }
}

TEST_F(PlatformStatesTest, DespawnsTheFirstOtherPlatformOnly) {
    const struct {
        const char* what;
        std::vector<uint16_t> others;
        uint16_t gone;  // 0: none
    } cases[] = {
        {"two others", {0x0006, 0x0008}, 0x0006},
        {"above its own slot", {0x0020, 0x0030}, 0x0020},
        {"at $34", {0x0034}, 0x0034},
        {"the heroes' offsets are not searched", {0x0004}, 0},
        {"none", {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        state(0);
        hero_x(kX);
        // Resets the candidate slots to another type, so that a platform placed by an earlier row
        // is not found again.
        for (uint16_t s : {0x0004, 0x0006, 0x0008, 0x0020, 0x0030, 0x0034}) wram_word(SpriteType + s, 0x0001);
        for (uint16_t s : c.others) wram_word(SpriteType + s, 0x0058);
        Outcome o = frame();
        EXPECT_EQ(count(o, "Sprite_Despawn"), c.gone ? 1 : 0);
        if (c.gone) {
            ASSERT_GE(o.calls.size(), 2u);
            EXPECT_EQ(o.calls[1].x, kSlot);  // pushed X survives; $82 held the other slot
            EXPECT_EQ(word(o, SpriteType + c.gone), 0);
        }
        for (uint16_t s : c.others) {
            if (s != c.gone) {
                EXPECT_EQ(word(o, SpriteType + s), 0x0058) << s;
            }
        }
        // The despawn works with the other platform's slot as the current one. Unless it is put
        // back, the rest of the frame would run on the wrong sprite.
        EXPECT_EQ(word(o, CurrentSpriteSlot), kSlot);
        EXPECT_EQ(o.cpu.x, kSlot);
    }
}

TEST_F(PlatformStatesTest, FuelSetUpOnlyWithFuelUse) {
    for (uint16_t use : {0x0000, 0x0010}) {
        SCOPED_TRACE(use);
        state(0);
        hero_x(kX);
        wram_word(FuelUse + kSlot, use);
        // The values 0x1111 and 0x7777 are markers that must survive when the platform uses no
        // fuel. The landing index and the flags copy are set up in both cases.
        wram_word(FuelCounter, 0x1111);
        wram_word(GaugeLevel + kSlot, 0x7777);
        wram_word(LandingIndex + kSlot, 6);
        wram_word(GameStateFlags, 0x0041);
        Outcome o = frame();
        EXPECT_EQ(word(o, FuelCounter), use ? 0x4000 : 0x1111);
        // The gauge starts at 3, one above the level 2 that a counter of 0x4000 gives in the
        // helper tests, so it can fall once the burning starts.
        EXPECT_EQ(slot(o, GaugeLevel), use ? 3 : 0x7777);
        if (use) {
            EXPECT_EQ(slot(o, GaugeRiseDelay), 0);
            EXPECT_EQ(slot(o, GaugeBlink), 1);
            ASSERT_EQ(call_names(o), (Names{"Player_GetIndexOffset_Far", "CODE_BDF254"}));
            EXPECT_EQ(o.calls[1].a, 0x0103);  // the palette of level 3
        }
        EXPECT_EQ(slot(o, LandingIndex), 0);
        EXPECT_EQ(slot(o, FlagsCopy), 0x0041);
    }
}

// ---- State 1 --------------------------------------------------------------

TEST_F(PlatformStatesTest, WaitsForARiderThenBoards) {
    state(1);
    // Waiting clears the top bits outright: 0x8123 becomes 0x0123, where ageing would leave
    // 0x4123. With no old rider bits left, the hero who boards in the next frame counts as a fresh
    // arrival and starts the landing at index 2.
    wram_word(RiderHistory + kSlot, 0x8123);
    wram_word(GameStateFlags, 0x0001);
    wram_word(FuelUse + kSlot, 0x0010);
    wram_word(GaugeLevel + kSlot, 2);
    Outcome wait = frame();
    EXPECT_EQ(slot(wait, SpriteState), 1);
    EXPECT_EQ(slot(wait, RiderHistory), 0x0123);
    EXPECT_EQ(slot(wait, FlagsCopy), 0x0001);
    EXPECT_EQ(steps_, 1);
    rider_ = true;
    Outcome board = frame(wait);
    EXPECT_EQ(slot(board, SpriteState), 2);
    EXPECT_EQ(word(board, FuelCounter), 0x4000 - 0x0010);  // one gauge step
    EXPECT_EQ(slot(board, SpriteFrame), 0x2184 + 4 * 2);  // $3FF0: level 2 kept
    EXPECT_EQ(slot(board, LandingIndex), 2);                // a rider arrived
    EXPECT_EQ(slot(board, SpriteXSpeed), 0);                // no move toward the path
}

TEST_F(PlatformStatesTest, HeroFarAheadDespawnsIt) {
    // The distance check comes ahead of the state's own work, so the platform step does not run
    // and the calls are just the hero lookup and the despawn. A lead of 0x0200 is enough; 0x01FF
    // is not.
    for (uint16_t st : {1, 2, 4}) {
        SCOPED_TRACE(st);
        state(st);
        hero_x(kX + 0x0200);
        Outcome o = frame();
        EXPECT_EQ(call_names(o), (Names{"Player_GetIndexOffset_Far", "Sprite_Despawn"}));
        EXPECT_EQ(slot(o, SpriteType), 0);
        EXPECT_EQ(steps_, 0);
    }
    state(1);
    hero_x(kX + 0x01FF);
    EXPECT_EQ(slot(frame(), SpriteType), 0x0058);
}

// ---- State 2 --------------------------------------------------------------

class TravelTest : public PlatformStatesTest {
protected:
    // Fuel, level and path are set so that an ordinary frame burns 0x10 and moves one pixel. The
    // second path entry sits at byte 8 because the first takes four words.
    void SetUp() override {
        PlatformStatesTest::SetUp();
        state(2);
        wram_word(FuelUse + kSlot, 0x0010);
        wram_word(FuelCounter, 0x4000);
        wram_word(GaugeLevel + kSlot, 2);
        wram_word(PathPointer + kSlot, path_addr(0));
        wram_word(PathMode + kSlot, 0);
        path(0, {0xFFFE, 0x8100, 16, 0});  // 16 pixels right at 1 pixel per frame
        path(8, {0xFFFF, 0});
    }
};

TEST_F(TravelTest, MovesAlongThePathBurningFuel) {
    Outcome o = frame();
    // Speeds count 0x0100 to the pixel, so this speed moves x by exactly 1 in the frame.
    EXPECT_EQ(slot(o, SpriteXSpeed), 0x0100);
    EXPECT_EQ(slot(o, SpriteXPos), kX + 1);
    EXPECT_EQ(word(o, FuelCounter), 0x4000 - 0x10);
    EXPECT_EQ(slot(o, SpriteState), 2);
    EXPECT_EQ(steps_, 1);
}

TEST_F(TravelTest, PathEndStopsTheJourney) {
    // A path pointer of 0 means the path is over. The frame goes to state 4 and empties the
    // counter even for a platform without fuel use, and it leaves before the gauge and the
    // platform step.
    for (uint16_t use : {0x0000, 0x0010}) {
        wram_word(FuelUse + kSlot, use);
        wram_word(PathPointer + kSlot, 0);
        Outcome o = frame();
        EXPECT_EQ(slot(o, SpriteState), 4);
        EXPECT_EQ(word(o, FuelCounter), 0);
        EXPECT_EQ(slot(o, SpriteFrame), 0);  // no gauge step
        EXPECT_EQ(steps_, 0);
    }
}

TEST_F(TravelTest, EmptyGaugeShakesOnlyAfterTheBlink) {
    wram_word(FuelCounter, 0);
    wram_word(GaugeLevel + kSlot, 0);
    // The blink has run out: state 3 at once, without moving.
    Outcome empty = frame();
    EXPECT_EQ(slot(empty, SpriteState), 3);
    EXPECT_EQ(slot(empty, ShakeCounter), 0x0100);
    EXPECT_EQ(steps_, 0);
    // Still blinking: the platform moves on.
    wram_word(GaugeBlink + kSlot, 5);
    // With 5 calls of the blink left, the gauge returns level 0 but with carry set. Both an empty
    // level and a clear carry are needed to enter state 3.
    Outcome blink = frame();
    EXPECT_EQ(slot(blink, SpriteState), 2);
    EXPECT_EQ(steps_, 1);
    EXPECT_EQ(slot(blink, SpriteXPos), kX + 1);
}

TEST_F(TravelTest, PausedFrameAndTheDoubleStepWhenAHoldEnds) {
    wram_word(GameStateFlags, 0x0000);
    wram_word(FlagsCopy + kSlot, 0x0001);
    wram_word(PauseCountdown + kSlot, 50);
    // Without the hold this speed would move the platform 3 pixels, so an unchanged x shows that
    // the step ran with the speeds at zero.
    wram_word(SpriteXSpeed + kSlot, 0x0300);
    Outcome held = frame();
    EXPECT_EQ(steps_, 1);                               // the held step only
    EXPECT_EQ(word(held, FuelCounter), 0x4000);         // no fuel taken
    EXPECT_EQ(slot(held, SpriteXPos), kX);              // speeds held at 0
    EXPECT_EQ(slot(held, SpriteXSpeed), 0x0300);        // and put back
    EXPECT_EQ(slot(held, PauseCountdown), 49);
    // A hero boards during the hold: the hold ends, and the frame runs on.
    steps_ = 0;
    rider_ = true;
    Outcome ends = frame(held);
    // The releasing call runs its held step first, then the normal frame adds its own, while fuel
    // is taken once.
    EXPECT_EQ(steps_, 2);
    EXPECT_EQ(slot(ends, PauseCountdown), 0x0078);
    EXPECT_EQ(word(ends, FuelCounter), 0x4000 - 0x10);
}

// ---- State 3 --------------------------------------------------------------

class ShakeTest : public PlatformStatesTest {
protected:
    // With fuel and level at 0 the gauge step keeps reporting empty, so the shaking goes on unless
    // a test adds fuel.
    void SetUp() override {
        PlatformStatesTest::SetUp();
        state(3);
        wram_word(FuelUse + kSlot, 0x0010);
        wram_word(FuelCounter, 0);
        wram_word(GaugeLevel + kSlot, 0);
    }
};

TEST_F(ShakeTest, AmplitudesAndSigns) {
    const struct {
        uint16_t counter, frame_counter;
        int16_t dx;
    } cases[] = {{0x0200, 4, 2}, {0x0200, 5, 2}, {0x0200, 6, -2}, {0x0200, 7, -2},
                 {0x0100, 0, 1}, {0x03F0, 2, -3}, {0x0460, 1, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.counter * 16 + c.frame_counter);
        wram_word(ShakeCounter + kSlot, c.counter);
        wram_word(FrameCounter, c.frame_counter);
        Outcome o = frame();
        EXPECT_EQ(slot(o, SpriteXPos), static_cast<uint16_t>(kX + c.dx));
        EXPECT_EQ(slot(o, ShakeCounter), c.counter + 0x10);
        EXPECT_EQ(slot(o, SpriteState), 3);
        EXPECT_EQ(slot(o, SpriteFrame), 0x2184);   // the gauge step ran
    }
}

TEST_F(ShakeTest, TheAccumulatorsEnd) {
    // The next sum, 0x0480, is the end value and is not stored, so the counter stays at 0x0470.
    // The last shake of 4 pixels is still applied. From 0x0100 this takes 55 additions and one
    // ending frame, 56 in all.
    wram_word(ShakeCounter + kSlot, 0x0470);
    Outcome o = frame();
    EXPECT_EQ(slot(o, SpriteState), 4);
    EXPECT_EQ(slot(o, ShakeCounter), 0x0470);
    EXPECT_EQ(slot(o, SpriteFrame), 0);            // no gauge step
    EXPECT_EQ(slot(o, SpriteXPos), kX + 4);
}

TEST_F(ShakeTest, FuelInTimeGoesBackToTravel) {
    wram_word(ShakeCounter + kSlot, 0x0300);
    // The gauge step lifts the level from 0 to 1, and a level other than 0 sends the platform back
    // to state 2. The shake comes earlier in the frame, so the counter still grows by 0x10.
    wram_word(FuelCounter, 0x4000);
    Outcome o = frame();
    EXPECT_EQ(slot(o, SpriteState), 2);
    EXPECT_EQ(slot(o, GaugeLevel), 1);
    EXPECT_EQ(slot(o, ShakeCounter), 0x0310);
}

TEST_F(ShakeTest, HeldFrameChangesNothing) {
    wram_word(ShakeCounter + kSlot, 0x0300);
    wram_word(GameStateFlags, 0x0000);
    wram_word(FlagsCopy + kSlot, 0x0001);
    // The countdown is far from its end, so this frame is held: no shake, no addition, no change
    // of state.
    wram_word(PauseCountdown + kSlot, 50);
    Outcome o = frame();
    EXPECT_EQ(slot(o, SpriteXPos), kX);
    EXPECT_EQ(slot(o, ShakeCounter), 0x0300);
    EXPECT_EQ(slot(o, SpriteState), 3);
}

TEST_F(ShakeTest, WithoutFuelUseItIsTheFinalState) {
    // Without fuel use the shaking is skipped. The state word stays 3 and the counter is
    // untouched, yet the frame does the work of state 4.
    wram_word(FuelUse + kSlot, 0);
    wram_word(ShakeCounter + kSlot, 0x0300);
    Outcome o = frame();
    EXPECT_EQ(slot(o, MotionRoutine), 0x0069);
    EXPECT_EQ(slot(o, MotionSubState), 8);
    EXPECT_EQ(slot(o, SpriteState), 3);
    EXPECT_EQ(slot(o, ShakeCounter), 0x0300);
    EXPECT_EQ(count(o, "CODE_BDF4EE"), 1);
}

// ---- State 4 --------------------------------------------------------------

TEST_F(PlatformStatesTest, FinalStateHeroEventByEntranceAndX) {
    const uint16_t platform = 0xF000;  // the hero is never 512 pixels to its right
    const struct {
        uint16_t entrance, x;
        bool event;
    } cases[] = {
        {0x30, 0x2D7F, false}, {0x30, 0x2D80, true},  {0x30, 0xA9AF, true},  {0x30, 0xA9B0, false},
        {0x30, 0xAD7F, false}, {0x30, 0xAD80, true},  {0x30, 0xC3FF, true},  {0x30, 0xC400, false},
        {0x30, 0xC51F, false}, {0x30, 0xC520, true},  {0x30, 0xC5BF, true},  {0x30, 0xC5C0, false},
        {0x3A, 0x5000, true},  {0x8B, 0xC530, true},  {0x31, 0x5000, false}, {0x31, 0xC520, false},
    };
    // The hero event is raised when the platform leaves the screen, so without this no row would
    // request it.
    offscreen_ = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entrance * 0x10000 + c.x);
        state(4);
        wram_word(SpriteXPos + kSlot, platform);
        wram_word(EntranceNumber, c.entrance);
        hero_x(c.x);
        Outcome o = frame();
        EXPECT_EQ(word(o, HeroStateRequest), c.event ? 2 : 0);
        EXPECT_EQ(slot(o, MotionRoutine), 0x0069);
        EXPECT_EQ(slot(o, SpriteType), 0);
    }
}

TEST_F(PlatformStatesTest, FinalStateStaysWhileOnScreen) {
    state(4);
    wram_word(EntranceNumber, 0x30);
    // Entrance and x would both allow the event; being on screen is what holds it back.
    hero_x(0x5000);
    wram_word(SpriteXPos + kSlot, 0xF000);
    Outcome o = frame();
    EXPECT_EQ(word(o, HeroStateRequest), 0);
    EXPECT_EQ(slot(o, SpriteState), 4);
    EXPECT_EQ(slot(o, MotionSubState), 8);
    EXPECT_EQ(steps_, 1);
    // Despawned by the hero far ahead: no event even in entrance $30.
    offscreen_ = true;
    wram_word(SpriteXPos + kSlot, 0x4000);
    hero_x(0x5000);
    // The hero leads by 0x1000, so the distance check removes the platform before the final
    // state's own work, and the off-screen test is not reached.
    Outcome gone = frame();
    EXPECT_EQ(word(gone, HeroStateRequest), 0);
    EXPECT_EQ(count(gone, "CODE_BDF4EE"), 0);
}

// ---- Camera ---------------------------------------------------------------

TEST_F(PlatformStatesTest, CameraDistanceAndSpeedBoundaries) {
    const struct {
        uint16_t hero, speed;
        bool writes;
        uint16_t offset;
    } cases[] = {
        {kX + 63, 0x0100, true, 0x0050}, {kX - 63, 0x0100, true, 0x0050}, {kX + 64, 0x0100, false, 0},
        {kX - 64, 0x0100, false, 0},     {kX, 15, true, 0},                {kX, 0xFFF1, true, 0},
        {kX, 0x0010, true, 0x0050},      {kX, 0xFFF0, true, 0x0050},       {kX, 0x8000, true, 0x0050},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hero * 0x10000 + c.speed);
        hero_x(c.hero);
        wram_word(SpriteXSpeed + kSlot, c.speed);
        // 0x7777 tells an untouched word from a written 0.
        wram_word(CameraTargetSlot, 0x7777);
        wram_word(CameraOffsetX, 0x7777);
        Outcome o = run_translated(lbl::CODE_B6AD1E, near_entry());
        EXPECT_EQ(word(o, CameraTargetSlot), c.writes ? kSlot : 0x7777);
        EXPECT_EQ(word(o, CameraOffsetX), c.writes ? c.offset : 0x7777);
        EXPECT_EQ(o.cpu.x, kSlot);
        EXPECT_EQ(o.cpu.y, kHero);
    }
}

// ---- Effect form ----------------------------------------------------------

TEST_F(TravelTest, ResumesFromEveryBlockThroughTranslatedStates) {
    const auto points = yield_points(lbl::CODE_B6AC0F, main_entry());
    // The dispatcher's block, then the travelling state's entry (that state keeps its effect
    // body, so the interpreter cannot resume inside it: the walk stops are checked, not resumed).
    ASSERT_GT(points.size(), 1u);
    EXPECT_EQ(points[0].block, 0xB6AC0Fu);
    EXPECT_EQ(points[1].block, 0xB6ACBCu);
    const auto helper = yield_points(lbl::CODE_B6AE72, near_entry());
    ASSERT_FALSE(helper.empty());
    EXPECT_EQ(helper[0].block, 0xB6AE72u);
    // The drop-off helper can be resumed inside, so it is tested from each of its yields.
    expect_every_yield_resumes(lbl::CODE_B6AE72, near_entry());
}

// The 65816 pushes the address of the last byte of the call instruction. A three-byte JSR at
// 0xACC1 therefore leaves 0xACC3, and a four-byte JSL at 0xACDF leaves 0xACE2 with its bank.
TEST_F(TravelTest, CalleesSeeTheReturnAddressesOfTheirSites) {
    std::vector<uint32_t> rets;
    stub(lbl::CODE_BFEAA8, StubReturn::kRtl, [&rets, this](RecompCpu* cpu) {
        rets.push_back(pushed_return(cpu, true));
        cpu->x = kSlot;
    });
    stub(lbl::CODE_B6AF34, StubReturn::kRts, [&rets, this](RecompCpu* cpu) {
        rets.push_back(pushed_return(cpu, false));
        // Carry set means not paused. With carry clear the frame would end here and the platform
        // step would not be recorded.
        cpu->flag_c = 1;
        cpu->x = kSlot;
    });
    frame();
    // The pause check from $B6:ACC1, the platform step from $B6:ACDF.
    EXPECT_EQ(rets, (std::vector<uint32_t>{0xACC3, 0xB6ACE2}));
}

TEST_F(PlatformStatesTest, AnUnknownStateWordGoesToTheInterpreter) {
    state(5);
    // The table starts at 0xB6AC19 with two bytes per state, so state 5 reads the word at offset
    // 10, just after the entry of state 4.
    rom_word(0xB6AC19 + 10, 0xFD00);   // past the table: a word of the next routine
    rom(0xB6FD00, {0xA9, 0x55, 0x55, 0x8D, 0x00, 0x03, 0x6B});  // LDA #$5555; STA $0300; RTL
    Outcome o = run_translated(lbl::CODE_B6AC0F, main_entry());
    EXPECT_EQ(word(o, 0x0300), 0x5555);
    // The stack pointer is back at its start value, so the jump into interpreted code and its RTL
    // stay balanced.
    EXPECT_EQ(o.cpu.s, 0x01FF);
}

} // namespace
