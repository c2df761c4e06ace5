// The line-guided platform's helpers: the rider history, the drop-off push,
// the landing offsets, the despawn far behind the hero, the 120-call pause,
// the fuel gauge (levels, burn, falls with their sounds, the rise delay),
// the platform without fuel, the palette loader and the held step.
#include "line_platform_fixture.h"

namespace {

using namespace line_platform_test;
using namespace wram;
using namespace wram::line_platform;
using routine_test::word;

class PlatformHelpersTest : public LinePlatformTest {
protected:
    Outcome near(const KitLabel& l) { return run_translated(l, near_entry()); }
    // Continues from the Outcome of the call before, so that counters changed by the routine carry
    // over. The form above starts from the values written with wram_word, which suits the tables
    // of independent rows.
    Outcome near(const KitLabel& l, const Outcome& prev) { return run_translated(l, next(prev, false)); }
};

TEST_F(PlatformHelpersTest, RiderHistoryAges) {
    // The top three bits move one place down while bits 12 to 0 stay. In 0xA005 bit 15 becomes bit
    // 14, bit 13 drops out and the low 0x005 is kept, which gives 0x4005. 0xE000 gives 0x6000 and
    // not 0x7000, so the old bit 13 must not spill into bit 12.
    const struct {
        uint16_t in, out;
    } cases[] = {{0xA005, 0x4005}, {0xE000, 0x6000}, {0x9FFF, 0x5FFF}, {0x2000, 0x0000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        wram_word(RiderHistory + kSlot, c.in);
        Outcome o = near(lbl::CODE_B6AE58);
        EXPECT_EQ(slot(o, RiderHistory), c.out);
        EXPECT_EQ(word(o, HistoryScratch), c.in);
        EXPECT_EQ(o.cpu.x, kSlot);
    }
}

TEST_F(PlatformHelpersTest, DropOffPush) {
    // The pushed rows fit 0x0100 plus four times the hero's speed, held at 0x0400: 0x0040 gives
    // 0x0200, 0x00BF gives 0x03FC, and 0x0100 would give 0x0500 and is cut. The platform's own
    // speed is 0x0100 here too.
    wram_word(SpriteXSpeed + kSlot, 0x0100);
    // A lockout still at 3 marks a row where the routine did nothing.
    wram_word(HeroLockout + kSlot, 0x0003);
    // The push needs history bit 14 without bit 15, and is refused when the flags 0x0010 and
    // 0x1000 are both set; either one alone lets it through. The rows "moving left" and "not
    // falling" still set the lockout to 8 while the speed stays, so the two results have separate
    // conditions.
    const struct {
        const char* what;
        uint16_t history, flags, y_speed, x_speed;
        uint16_t new_x_speed, lockout;
    } cases[] = {
        {"speed 0", 0x4000, 0x0010, 0xFF00, 0x0000, 0x0100, 8},
        {"speed $40", 0x6000, 0x0000, 0xFF00, 0x0040, 0x0200, 8},
        {"speed $BF", 0x4000, 0x1000, 0x8000, 0x00BF, 0x03FC, 8},
        {"speed $C0 capped", 0x4000, 0x0000, 0xFF00, 0x00C0, 0x0400, 8},
        {"speed $100 capped", 0x4000, 0x0000, 0xFF00, 0x0100, 0x0400, 8},
        {"moving left", 0x4000, 0x0000, 0xFF00, 0xFF80, 0xFF80, 8},
        {"not falling", 0x4000, 0x0000, 0x0000, 0x0040, 0x0040, 8},
        {"riding on and before", 0x4000, 0x1010, 0xFF00, 0x0040, 0x0040, 3},
        {"rides now", 0xC000, 0x0000, 0xFF00, 0x0040, 0x0040, 3},
        {"arrived", 0x8000, 0x0000, 0xFF00, 0x0040, 0x0040, 3},
        {"nobody", 0x0000, 0x0000, 0xFF00, 0x0040, 0x0040, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        wram_word(RiderHistory + kSlot, c.history);
        wram_word(SpriteCollisionFlags + kHero, c.flags);
        wram_word(SpriteYSpeed + kHero, c.y_speed);
        wram_word(SpriteXSpeed + kHero, c.x_speed);
        Outcome o = near(lbl::CODE_B6AE72);
        EXPECT_EQ(word(o, SpriteXSpeed + kHero), c.new_x_speed);
        EXPECT_EQ(slot(o, HeroLockout), c.lockout);
        EXPECT_EQ(o.cpu.x, kSlot);
    }
}

TEST_F(PlatformHelpersTest, LandingStartConditions) {
    // A landing starts from index 0 when the top digit of the history is exactly 8, hence 0x8FFF
    // passes while 0x9000 and 0xC000 fail. Speeds 0 and 0xFF00 pass but 0x8000 does not, which
    // fits a sign test on the speed minus 1: 0x8000 - 1 is 0x7FFF, positive. Index 6 shows that a
    // running sequence is not restarted.
    const struct {
        uint16_t index, y_speed, history, out;
    } cases[] = {
        {0, 0x0000, 0x8000, 2}, {0, 0xFF00, 0x8FFF, 2}, {0, 0x0001, 0x8000, 0}, {0, 0x8000, 0x8000, 0},
        {0, 0x0000, 0x9000, 0}, {0, 0x0000, 0xC000, 0}, {6, 0x0000, 0x8000, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.y_speed * 0x10000 + c.history);
        wram_word(LandingIndex + kSlot, c.index);
        wram_word(SpriteYSpeed + kSlot, c.y_speed);
        wram_word(RiderHistory + kSlot, c.history);
        EXPECT_EQ(slot(near(lbl::CODE_B6AEDF), LandingIndex), c.out);
    }
}

TEST_F(PlatformHelpersTest, LandingSequenceTakesEveryOffsetBack) {
    // Table 0, 1, 3, 2, -1, end: each frame takes the last offset off and
    // adds the next one.
    wram_word(SpriteYPos + kSlot, 0x0200);
    // The index counts bytes, two per table word, so 2 stands on the entry 1. The first frame
    // gives 0x0200 - 1 + 3 = 0x0202, the second 0x0202 - 3 + 2 = 0x0201, the third 0x0201 - 2 - 1
    // = 0x01FE. The fourth takes the -1 back, meets the end and resets the index; the fifth finds
    // index 0 and moves nothing.
    wram_word(LandingIndex + kSlot, 2);
    const uint16_t ys[] = {0x0202, 0x0201, 0x01FE, 0x01FF, 0x01FF};
    const uint16_t index[] = {4, 6, 8, 0, 0};
    Outcome o = near(lbl::CODE_B6AEAE);
    for (int f = 0; f < 5; ++f) {
        SCOPED_TRACE(f);
        if (f > 0) o = near(lbl::CODE_B6AEAE, o);
        EXPECT_EQ(o.cpu.db, 0xB6);
        o = near(lbl::CODE_B6AEBE, o);
        EXPECT_EQ(slot(o, SpriteYPos), ys[f]);
        EXPECT_EQ(slot(o, LandingIndex), index[f]);
        EXPECT_EQ(o.cpu.db, 0xB6);
    }
}

TEST_F(PlatformHelpersTest, DespawnFarBehindTheHero) {
    const struct {
        uint16_t platform, hero;
        bool gone;
    } cases[] = {{0x1000, 0x11FF, false}, {0x1000, 0x1200, true}, {0x1000, 0x0100, false}, {0xF000, 0x0000, false}};
    // The limit is a lead of 0x0200. In the last row the 16-bit difference from 0xF000 to 0x0000
    // wraps to 0x1000, yet the platform stays, because a hero with the smaller x counts as behind
    // it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hero);
        wram_word(SpriteXPos + kSlot, c.platform);
        wram_word(SpriteXPos + kHero, c.hero);
        Entry e = near_entry();
        // A junk X on entry shows that the routine finds its slot without help from the caller.
        e.x = 0x7777;
        Outcome o = run_translated(lbl::CODE_B6AF1A, e);
        EXPECT_EQ(o.cpu.flag_c != 0, c.gone);
        EXPECT_EQ(count(o, "Sprite_Despawn"), c.gone ? 1 : 0);
        EXPECT_EQ(o.cpu.x, kSlot);
    }
}

TEST_F(PlatformHelpersTest, PauseLasts120Calls) {
    wram_word(GameStateFlags, 0x0001);
    Outcome o = near(lbl::CODE_B6AF34);           // arms: the copy has bit 0
    EXPECT_TRUE(o.cpu.flag_c);
    EXPECT_EQ(slot(o, FlagsCopy), 0x0001);
    set(o, GameStateFlags, 0x0000);                // the flag drops
    set(o, HeroLockout + kSlot, 5);
    int held = 0;
    // The bound lies above the expected 121 calls, so a pause that never ends shows up as a wrong
    // count instead of a hang.
    for (int i = 0; i < 125; ++i) {
        o = near(lbl::CODE_B6AF34, o);
        if (o.cpu.flag_c) break;
        ++held;
        EXPECT_EQ(slot(o, HeroLockout), 0);
    }
    EXPECT_EQ(held, 120);
    // 120 held calls and the releasing one: that last call runs the held step too before it
    // returns with carry set.
    EXPECT_EQ(steps_, 121);                        // the held step in every paused call
    EXPECT_EQ(slot(o, FlagsCopy), 0x0000);
    EXPECT_EQ(slot(o, PauseCountdown), 0x0078);
    // The flag stays clear: no new pause.
    for (int i = 0; i < 3; ++i) {
        o = near(lbl::CODE_B6AF34, o);
        EXPECT_TRUE(o.cpu.flag_c);
    }
}

TEST_F(PlatformHelpersTest, ABoardingHeroEndsThePause) {
    wram_word(GameStateFlags, 0x0000);
    // A copy with bit 0 set against a clear game flag starts the test inside the pause, without
    // the arming call.
    wram_word(FlagsCopy + kSlot, 0x0001);
    wram_word(PauseCountdown + kSlot, 0x0078);
    Outcome o = near(lbl::CODE_B6AF34);
    for (int i = 2; i <= 5; ++i) {
        EXPECT_FALSE(o.cpu.flag_c) << i;
        // Calls 1 to 4 must hold. The rider appears just before call 5, which releases at once and
        // reloads the countdown to its full 0x0078 for the next pause.
        if (i == 5) rider_ = true;
        o = near(lbl::CODE_B6AF34, o);
    }
    EXPECT_TRUE(o.cpu.flag_c);
    EXPECT_EQ(slot(o, PauseCountdown), 0x0078);
}

// ---- Fuel gauge -----------------------------------------------------------

class GaugeTest : public PlatformHelpersTest {
protected:
    void SetUp() override {
        PlatformHelpersTest::SetUp();
        wram_word(FuelUse + kSlot, 0x0001);
    }
};

TEST_F(GaugeTest, TargetLevelsOfTheFuel) {
    // With the shown level at the target nothing moves: no sound, no palette.
    const struct {
        uint16_t fuel, level;
    } cases[] = {{0x0027, 0}, {0x0028, 1}, {0x4000, 2}, {0x4028, 3}, {0x8027, 4}, {0x8028, 5}, {0xA000, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fuel);
        // The burn of 1 comes before the level is worked out, so the counter is seeded one higher:
        // 0x0029 becomes 0x0028 and must show level 1.
        wram_word(FuelCounter, static_cast<uint16_t>(c.fuel + 1));
        wram_word(GaugeLevel + kSlot, c.level);
        Outcome o = near(lbl::CODE_B6AF9C);
        EXPECT_EQ(word(o, FuelCounter), c.fuel);
        EXPECT_EQ(slot(o, GaugeLevel), c.level);
        EXPECT_EQ(call_names(o), Names{});
        EXPECT_EQ(slot(o, SpriteFrame), 0x2184 + 4 * c.level);
        // The results for the caller: A is the level, Z is set when it is 0, and a clear carry
        // says that no blink is running.
        EXPECT_EQ(o.cpu.a, c.level);
        EXPECT_EQ(o.cpu.flag_z != 0, c.level == 0);
        EXPECT_FALSE(o.cpu.flag_c);
    }
}

TEST_F(GaugeTest, BurnStopsAtZero) {
    wram_word(FuelUse + kSlot, 0x0010);
    // Taking 0x10 from 5 must stop at 0; a wrap to 0xFFF5 would read as a nearly full counter.
    for (uint16_t fuel : {0x0000, 0x0005}) {
        wram_word(FuelCounter, fuel);
        EXPECT_EQ(word(near(lbl::CODE_B6AF9C), FuelCounter), 0);
    }
}

TEST_F(GaugeTest, FallsOneLevelPerCallWithItsSound) {
    wram_word(FuelCounter, 0x0001);
    wram_word(GaugeLevel + kSlot, 3);
    Outcome o = near(lbl::CODE_B6AF9C);
    // The frame still shows 3 although the level is already 2 after this call.
    EXPECT_EQ(slot(o, SpriteFrame), 0x2190);   // the fresh blink shows level 3
    for (uint16_t level : {2, 1, 0}) {
        if (level != 2) o = near(lbl::CODE_B6AF9C, o);
        SCOPED_TRACE(level);
        EXPECT_EQ(slot(o, GaugeLevel), level);
        EXPECT_EQ(slot(o, GaugeBlink), 0x26);
        EXPECT_EQ(slot(o, GaugeRiseDelay), 0);
        EXPECT_TRUE(o.cpu.flag_c);
        // The fall's sound, and at level 0 the alarm of the blink as well.
        EXPECT_EQ(count(o, "CODE_BFFB3A"), level == 0 ? 2 : 1);
        ASSERT_GE(o.calls.size(), 1u);
        EXPECT_EQ(o.calls[0].a, 0x002C);
    }
    // The blink to its end: 21 alarms in all at level 0, carry clear at the end.
    int alarms = 2;
    // Each fall reloads the blink with 0x26, which is 38, so the 38th call after the last fall is
    // the first with carry clear. The total of 21 includes the fall's own sound, since the count
    // cannot tell them apart: 2 from the falling call and 19 from these 38.
    for (int i = 1; i < 39; ++i) {
        o = near(lbl::CODE_B6AF9C, o);
        alarms += count(o, "CODE_BFFB3A");
        EXPECT_EQ(o.cpu.flag_c != 0, i < 38) << i;
        EXPECT_EQ(count(o, "CODE_BDF254"), i >= 36 ? 1 : 0) << i;
    }
    EXPECT_EQ(alarms, 21);
    EXPECT_TRUE(o.cpu.flag_z);
}

TEST_F(GaugeTest, RisesOncePer16Calls) {
    wram_word(FuelCounter, 0x8000);
    wram_word(GaugeLevel + kSlot, 2);
    Outcome o = near(lbl::CODE_B6AF9C);
    EXPECT_EQ(slot(o, GaugeLevel), 3);
    EXPECT_EQ(count(o, "CODE_BDF254"), 1);
    EXPECT_FALSE(o.cpu.flag_c);
    // The first rise comes at once, on call 1. The next waits 16 calls and lands on call 17, and
    // each rise loads the palette once without starting a blink.
    for (int i = 2; i <= 17; ++i) {
        o = near(lbl::CODE_B6AF9C, o);
        EXPECT_EQ(slot(o, GaugeLevel), i == 17 ? 4 : 3) << i;
        EXPECT_EQ(count(o, "CODE_BDF254"), i == 17 ? 1 : 0) << i;
        EXPECT_FALSE(o.cpu.flag_c);
    }
}

TEST_F(GaugeTest, WithoutFuelUseItAnimatesWhileMoving) {
    wram_word(FuelUse + kSlot, 0);
    wram_word(FuelCounter, 0x1234);
    wram_word(SpriteFrame + kSlot, 0x0042);
    Outcome still = near(lbl::CODE_B6AF9C);
    // A platform that uses no fuel reports 1 with Z clear, so a caller testing for an empty gauge
    // sees it as supplied.
    EXPECT_EQ(still.cpu.a, 1);
    EXPECT_FALSE(still.cpu.flag_z);
    EXPECT_EQ(word(still, FuelCounter), 0x1234);
    EXPECT_EQ(slot(still, SpriteFrame), 0x0042);
    EXPECT_EQ(call_names(still), Names{});
    wram_word(SpriteYSpeed + kSlot, 0xFF00);
    Outcome moving = near(lbl::CODE_B6AF9C);
    EXPECT_EQ(call_names(moving), Names{"Anim_Advance"});
    EXPECT_EQ(moving.cpu.a, 1);
}

TEST_F(GaugeTest, PaletteLoaderKeepsAAndX) {
    wram_word(GaugeLevel + kSlot, 4);
    Entry e = near_entry();
    e.a = 0x5A5A;
    Outcome o = run_translated(lbl::CODE_B6B035, e);
    ASSERT_EQ(call_names(o), Names{"CODE_BDF254"});
    // The palette argument is 0x0100 plus the level, here 4.
    EXPECT_EQ(o.calls[0].a, 0x0104);
    EXPECT_EQ(o.calls[0].x, kSlot);
    EXPECT_EQ(o.cpu.a, 0x5A5A);
    EXPECT_EQ(o.cpu.x, kSlot);
    EXPECT_EQ(o.cpu.db, 0xB6);
    EXPECT_EQ(o.cpu.s, 0x01FF);
}

TEST_F(GaugeTest, HeldStepPutsTheSpeedsBack) {
    stub(lbl::CODE_BFEAA8, StubReturn::kRtl, [](RecompCpu* cpu) {
        const uint16_t x = rd16(cpu, CurrentSpriteSlot);
        EXPECT_EQ(rd16(cpu, SpriteXSpeed + x), 0);
        EXPECT_EQ(rd16(cpu, SpriteYSpeed + x), 0);
        // Junk speeds from the callee prove that the old values come back from a saved copy and
        // are not merely left alone.
        wr16(cpu, SpriteXSpeed + x, 0x5555);
        wr16(cpu, SpriteYSpeed + x, 0x6666);
        cpu->x = x;
    });
    wram_word(SpriteXSpeed + kSlot, 0x0180);
    wram_word(SpriteYSpeed + kSlot, 0xFE00);
    Outcome o = near(lbl::CODE_B6AF71);
    EXPECT_EQ(slot(o, SpriteXSpeed), 0x0180);
    EXPECT_EQ(slot(o, SpriteYSpeed), 0xFE00);
    EXPECT_EQ(o.cpu.s, 0x01FF);
}

} // namespace
