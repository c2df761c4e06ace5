// The hero's animation rate: the selector (CODE_BFAA82) with its scene-mode
// path (CODE_BFAA17), default path (CODE_BFAAB5) and jump (CODE_BFAAE5),
// the speed-based formulas (CODE_BFAAE8, CODE_BFAB49, CODE_BFAB66,
// CODE_BFAB82, CODE_BFABAF) and the per-animation routines (CODE_BFAB04,
// CODE_BFAB25, CODE_BFABCB, CODE_BFABE3). Every routine of the chain runs
// for real.
#include "routine_harness.h"
#include "wram/animation.h"
#include "wram/hero.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_tables.h"

namespace {

using routine_test::Entry;
using routine_test::Outcome;

// Seeds one hero's slot, animation number and speeds in work RAM, runs a rate routine and compares
// the AnimRate word it leaves with fixed tables. SetUp() and hero() lay out the memory, rate_for()
// adds the X speed and runs, and the tests read the rate, the scratch words and the registers from
// the outcome. Runs start from the fixture's memory and not from the previous outcome, so cases do
// not build on each other. The formulas are entered directly with X preset; the selector is then
// judged by the rates its routes produce.
constexpr uint16_t kRope = 0x0020;            // the slot whose offset $1B01 holds
constexpr uint16_t kRopeSlotWord = 0x1B01;
// Base of the table read at the slot found in $1B01: with $0020 there, the word is at $14E5.
// CODE_BFAB82 subtracts it from the hero's Y speed.
constexpr uint16_t kRopeYSpeedWord = 0x14C5;
constexpr uint16_t kScratch2 = wram::ScratchPosition + 2; // dp $78

class AnimRateTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_BFAA82, lbl::CODE_BFAA17, lbl::CODE_BFAAB5, lbl::CODE_BFAAE5, lbl::CODE_BFAAE8,
                      lbl::CODE_BFAB04, lbl::CODE_BFAB25, lbl::CODE_BFAB49, lbl::CODE_BFAB66, lbl::CODE_BFAB82,
                      lbl::CODE_BFABAF, lbl::CODE_BFABCB, lbl::CODE_BFABE3});
        hero(2, 0x0010);
        wram_word(wram::SceneMode, 1);
        wram_word(kRopeSlotWord, kRope);
        wram_word(kRopeYSpeedWord + kRope, 0);
        // The two markers spell their own direct-page addresses, $76 and $78. A test that still
        // finds one after a run knows that the routine left that word alone.
        wram_word(wram::ScratchPosition, 0x7676);
        wram_word(kScratch2, 0x7878);
        // None of these is a slot, so the selector has to load X itself. Tests that enter a
        // formula directly set entry.x to 2 first.
        entry.a = 0x5555;
        entry.x = 0x0F0F;
        entry.y = 0x0E0E;
    }
    // The hero in slot 2 or 4 showing its own animation number `anim`.
    void hero(uint16_t slot, uint16_t anim) {
        wram_word(wram::CurrentSpriteSlot, slot);
        // Slot 2 goes with index 0 and slot 4 with index 2. HeroAnimation is indexed by this
        // value, the sprite tables by the slot, so the two must change together.
        wram_word(wram::HeroIndex, slot - 2);
        wram_word(wram::HeroAnimation + slot - 2, anim);
        // The second hero's sprite numbers lie $68 higher: animation $03 in slot 4 is $6B here,
        // while HeroAnimation keeps $03.
        wram_word(wram::AnimNumber + slot, slot == 2 ? anim : anim + 0x68);
        // No formula case expects $0123, so finding it after a run means that no rate was written.
        wram_word(wram::AnimRate + slot, 0x0123);
        // With the rope's Y speed at 0 from SetUp(), this makes CODE_BFAB82 give $0300 whatever
        // the X speed is.
        wram_word(wram::SpriteYSpeed + slot, 0x0400);
        this->slot = slot;
    }
    // Writes the X speed at the slot hero() chose last, so a change of slot has to go through
    // hero(). The whole outcome goes to out when a test also needs registers or scratch words.
    uint16_t rate_for(const KitLabel& routine, uint16_t x_speed, Outcome* out = nullptr) {
        wram_word(wram::SpriteXSpeed + slot, x_speed);
        Outcome o = run_differential(routine, entry);
        if (out) *out = o;
        return word(o, wram::AnimRate + slot);
    }
    uint16_t slot = 2;
    Entry entry;
};

// The per-animation routines and the formulas, entered with X = the slot
// (the selector loads it before it jumps).
TEST_F(AnimRateTest, PerAnimationRatesFollowTheirTables) {
    entry.x = 2;
    struct Case {
        uint16_t speed, r04, r25, rcb, re3;
    };
    // The columns follow from the speed's magnitude, each shift truncated before the sum. r04 is
    // 1/4 + 1/8 less $20 and r25 is 1/8 + 1/16 + 1/32, both at least $60; rcb is 1/2 and re3 is
    // 1/4 + 1/8, both at least $0100. For r04, $0158 gives $56 + $2B - $20 = $61, but $0157 gives
    // $55 + $2A - $20 = $5F, raised to $60.
    const Case cases[] = {
        {0x0000, 0x0060, 0x0060, 0x0100, 0x0100}, {0xFFFF, 0x0060, 0x0060, 0x0100, 0x0100},
        {0x0200, 0x00A0, 0x0070, 0x0100, 0x0100}, {0x0300, 0x0100, 0x00A8, 0x0180, 0x0120},
        {0xFD00, 0x0100, 0x00A8, 0x0180, 0x0120}, {0x0800, 0x02E0, 0x01C0, 0x0400, 0x0300},
        {0x7FFF, 0x2FDE, 0x1BFD, 0x3FFF, 0x2FFE}, {0x8000, 0x2FE0, 0x1C00, 0x4000, 0x3000},
        {0x8001, 0x2FDE, 0x1BFD, 0x3FFF, 0x2FFE},
        // the floors at their edges
        {0x0057, 0x0060, 0x0060, 0x0100, 0x0100}, {0x0058, 0x0060, 0x0060, 0x0100, 0x0100},
        {0x0157, 0x0060, 0x0060, 0x0100, 0x0100}, {0x0158, 0x0061, 0x0060, 0x0100, 0x0100},
        {0x01BF, 0x0086, 0x0060, 0x0100, 0x0100}, {0x01C0, 0x0088, 0x0062, 0x0100, 0x0100},
        {0x0201, 0x00A0, 0x0070, 0x0100, 0x0100}, {0x0202, 0x00A0, 0x0070, 0x0101, 0x0100},
        {0x02AF, 0x00E0, 0x0094, 0x0157, 0x0100}, {0x02B0, 0x00E2, 0x0096, 0x0158, 0x0102},
    };
    // Negating $8000 in 16 bits gives $8000 again, and unsigned shifts then take it as 32768: r04
    // is $2000 + $1000 - $20 = $2FE0.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "X speed " << c.speed);
        EXPECT_EQ(rate_for(lbl::CODE_BFAB04, c.speed), c.r04);
        EXPECT_EQ(rate_for(lbl::CODE_BFAB25, c.speed), c.r25);
        EXPECT_EQ(rate_for(lbl::CODE_BFABCB, c.speed), c.rcb);
        EXPECT_EQ(rate_for(lbl::CODE_BFABE3, c.speed), c.re3);
    }
    Outcome o;
    EXPECT_EQ(rate_for(lbl::CODE_BFAB25, 0x0400, &o), 0x00E0);
    // The partial terms stay behind: $0400 / 8 = $80 here and $0400 / 16 = $40 in the next word.
    // The last term, $20, brings the sum to $E0.
    EXPECT_EQ(word(o, wram::ScratchPosition), 0x0080);
    EXPECT_EQ(word(o, kScratch2), 0x0040);
    EXPECT_EQ(o.cpu.a, 0x00E0);
    EXPECT_EQ(o.cpu.x, 2);
    EXPECT_EQ(o.cpu.y, 0x0E0E);
    EXPECT_EQ(rate_for(lbl::CODE_BFAB04, 0x0400, &o), 0x0160);
    EXPECT_EQ(word(o, wram::ScratchPosition), 0x0100);
    // The CODE_BFAB25 run above left $40 in this word. The marker is back because each run starts
    // from the fixture's memory, and CODE_BFAB04 does not write it.
    EXPECT_EQ(word(o, kScratch2), 0x7878);
    expect_every_yield_resumes(lbl::CODE_BFAB04, entry);
}

TEST_F(AnimRateTest, PerAnimationCycleTotals) {
    entry.x = 2;
    struct Case {
        RecompVariant variant;
        const KitLabel& label;
        uint16_t speed;
        uint64_t cycles;
    };
    // For CODE_BFAB04, a negative speed costs 4 cycles more than the same positive one (51 against
    // 47), and a rate raised to the floor costs 2 more (49).
    const Case cases[] = {
        {CODE_BFAB04_M0X0, lbl::CODE_BFAB04, 0x0300, 47}, {CODE_BFAB04_M0X0, lbl::CODE_BFAB04, 0xFD00, 51},
        {CODE_BFAB04_M0X0, lbl::CODE_BFAB04, 0x0100, 49}, {CODE_BFAB25_M0X0, lbl::CODE_BFAB25, 0x0800, 56},
        {CODE_BFABCB_M0X0, lbl::CODE_BFABCB, 0x0800, 32}, {CODE_BFABE3_M0X0, lbl::CODE_BFABE3, 0x0800, 42},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label.name);
        wram_word(wram::SpriteXSpeed + 2, c.speed);
        entry.fastrom = true;
        // Every cycle is charged alike, 6 clocks with fastrom set and 8 without: 47 cycles are 282
        // or 376 clocks.
        EXPECT_EQ(run_direct(c.variant, c.label, entry).clocks, c.cycles * 6);
        entry.fastrom = false;
        EXPECT_EQ(run_direct(c.variant, c.label, entry).clocks, c.cycles * 8);
    }
}

TEST_F(AnimRateTest, SpeedFormulasFollowTheirTables) {
    entry.x = 2;
    struct Case {
        uint16_t speed, re8, r49, r66, raf;
    };
    // re8 and raf are 1/2 + 1/4 of the magnitude with floors $C0 and $0100, r49 is 1/4 + 1/8 with
    // floor $60, and r66 is the whole plus 1/4 with floor $A0. The floor test goes by the sign of
    // the difference, which shows in r66: $66E6 + $19B9 = $809F, less $A0 is $7FFF and is kept;
    // $66E7 gives $80A0, less $A0 is $8000, negative, so the floor replaces it.
    const Case cases[] = {
        {0x0000, 0x00C0, 0x0060, 0x00A0, 0x0100}, {0x0200, 0x0180, 0x00C0, 0x0280, 0x0180},
        {0xFE00, 0x0180, 0x00C0, 0x0280, 0x0180}, {0x0207, 0x0184, 0x00C1, 0x0288, 0x0184},
        {0x0157, 0x0100, 0x007F, 0x01AC, 0x0100}, {0x0158, 0x0102, 0x0081, 0x01AE, 0x0102},
        {0x8000, 0x6000, 0x3000, 0x00A0, 0x6000}, {0x66E6, 0x4D2C, 0x2695, 0x809F, 0x4D2C},
        {0x66E7, 0x4D2C, 0x2695, 0x00A0, 0x4D2C},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "X speed " << c.speed);
        EXPECT_EQ(rate_for(lbl::CODE_BFAAE8, c.speed), c.re8);
        EXPECT_EQ(rate_for(lbl::CODE_BFAB49, c.speed), c.r49);
        EXPECT_EQ(rate_for(lbl::CODE_BFAB66, c.speed), c.r66);
        EXPECT_EQ(rate_for(lbl::CODE_BFABAF, c.speed), c.raf);
    }
    Outcome o;
    rate_for(lbl::CODE_BFAB66, 0x0200, &o);
    EXPECT_EQ(word(o, wram::ScratchPosition), 0x0200);
    rate_for(lbl::CODE_BFAAE8, 0x0200, &o);
    EXPECT_EQ(word(o, wram::ScratchPosition), 0x0100);
    rate_for(lbl::CODE_BFAB49, 0x0200, &o);
    EXPECT_EQ(word(o, wram::ScratchPosition), 0x0080);
}

TEST_F(AnimRateTest, RopeRateFromTheYSpeedRelativeToTheHeldSprite) {
    entry.x = 2;
    struct Case {
        uint16_t y_speed, other, rate, scratch;
    };
    // A positive difference gives 1/2 + 1/4 of itself, with the half left in scratch. A negative
    // one is negated and halved first: 0 - $0400 becomes $0200, then $0100 + $80 = $0180. The
    // floor is $70, seen where both speeds are equal.
    const Case cases[] = {
        {0x0400, 0x0000, 0x0300, 0x0200}, {0x0000, 0x0400, 0x0180, 0x0100}, {0x1234, 0x1234, 0x0070, 0x0000},
        {0x8000, 0x0000, 0x3000, 0x2000}, {0x7FFF, 0x0000, 0x5FFE, 0x3FFF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Y speed " << c.y_speed << " less " << c.other);
        wram_word(wram::SpriteYSpeed + 2, c.y_speed);
        wram_word(kRopeYSpeedWord + kRope, c.other);
        Outcome o = run_differential(lbl::CODE_BFAB82, entry);
        EXPECT_EQ(word(o, wram::AnimRate + 2), c.rate);
        EXPECT_EQ(word(o, wram::ScratchPointer), c.scratch);
        EXPECT_EQ(o.cpu.y, kRope);
        EXPECT_EQ(word(o, wram::ScratchPosition), 0x7676);
    }
    wram_word(wram::SpriteYSpeed + 2, 0x0000);
    wram_word(kRopeYSpeedWord + kRope, 0x0400);
    expect_every_yield_resumes(lbl::CODE_BFAB82, entry);
}

// The selector: which routine writes the rate, told by the rates two X
// speeds give ($0100 and $0300): each route has its own pair.
TEST_F(AnimRateTest, SelectorRoutesByModeSlotAnimationAndHeroAnimation) {
    struct Route {
        uint16_t slow, fast;
    };
    const Route k04{0x0060, 0x0100}, k25{0x0060, 0x00A8}, kCB{0x0100, 0x0180}, kE3{0x0100, 0x0120},
        k49{0x0060, 0x0120}, kE8{0x00C0, 0x0240}, kAF{0x0100, 0x0240}, k66{0x0140, 0x03C0},
        k82{0x0300, 0x0300}, kScene2{0x0100, 0x0100}, kScene3{0x0100, 0x0240}, kNone{0x0123, 0x0123};
    struct Case {
        uint16_t scene, slot, anim;
        Route route;
    };
    // Scene modes 4 and 9 take the scene-mode path, where the slot no longer matters for
    // animations $02, $03 and $49. The row with $0104 shows that the whole word is compared: its
    // low byte is 4, yet it takes the default route.
    const Case cases[] = {
        {1, 2, 0x02, k25},      {1, 2, 0x03, k04},      {1, 2, 0x49, k49},      {1, 4, 0x02, kE3},
        {1, 4, 0x03, kCB},      {1, 4, 0x49, kNone},    {1, 2, 0x10, kNone},    {0x0104, 2, 0x02, k25},
        {0, 2, 0x03, k04},      {4, 2, 0x02, kScene2},  {9, 4, 0x02, kScene2},  {4, 4, 0x03, kScene3},
        {9, 2, 0x49, kScene3},  {4, 2, 0x10, kNone},
    };
    const uint16_t table3[] = {0x26, 0x27, 0x56, 0x5A, 0x5C, 0x5D};
    const Route table3_routes[] = {kE8, kAF, k66, k66, k82, k82};
    std::vector<Case> all(std::begin(cases), std::end(cases));
    // These six animations keep their route in every listed mode and for both heroes, which adds
    // 36 cases to the 14 above.
    for (uint16_t scene : {1, 4, 9})
        for (uint16_t s : {2, 4})
            for (size_t i = 0; i < 6; ++i) all.push_back({scene, s, table3[i], table3_routes[i]});
    for (const Case& c : all) {
        SCOPED_TRACE(testing::Message() << "scene " << c.scene << " slot " << c.slot << " animation " << c.anim);
        wram_word(wram::SceneMode, c.scene);
        hero(c.slot, c.anim);
        Outcome o;
        EXPECT_EQ(rate_for(lbl::CODE_BFAA82, 0x0100, &o), c.route.slow);
        EXPECT_EQ(o.cpu.x, c.slot);
        if (c.route.slow == 0x0123) {
            EXPECT_EQ(o.cpu.a, c.anim); // nothing written: A = the hero's animation
        }
        EXPECT_EQ(rate_for(lbl::CODE_BFAA82, 0x0300), c.route.fast);
    }
}

TEST_F(AnimRateTest, SceneModePathRates) {
    wram_word(wram::SceneMode, 4);
    struct Case {
        uint16_t anim, speed, rate, scratch;
    };
    // Animation $02 takes 1/4 of the magnitude and leaves the scratch word alone. $03 and $49 take
    // 1/2 + 1/4 and leave the half there. All have the floor $0100: $0155 gives $AA + $55 = $FF
    // and is raised, $0156 gives $AB + $55 = $0100 exactly.
    const Case cases[] = {
        {0x02, 0x03FF, 0x0100, 0x7676}, {0x02, 0x0400, 0x0100, 0x7676}, {0x02, 0x0404, 0x0101, 0x7676},
        {0x02, 0xFA00, 0x0180, 0x7676}, {0x02, 0x8000, 0x2000, 0x7676}, {0x03, 0x0200, 0x0180, 0x0100},
        {0x03, 0x0155, 0x0100, 0x00AA}, {0x49, 0x0156, 0x0100, 0x00AB}, {0x49, 0x0207, 0x0184, 0x0103},
        {0x03, 0x8000, 0x6000, 0x4000}, {0x49, 0x0000, 0x0100, 0x0000}, {0x49, 0xFDF9, 0x0184, 0x0103},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "animation " << c.anim << " speed " << c.speed);
        hero(2, c.anim);
        Outcome o;
        EXPECT_EQ(rate_for(lbl::CODE_BFAA82, c.speed, &o), c.rate);
        EXPECT_EQ(word(o, wram::ScratchPosition), c.scratch);
        EXPECT_EQ(o.cpu.y, 0);
    }
    hero(4, 0x03);
    wram_word(wram::SpriteXSpeed + 4, 0xFE00);
    expect_every_yield_resumes(lbl::CODE_BFAA82, entry);
}

TEST_F(AnimRateTest, SelectorChainsCycleTotals) {
    // Scene mode 1, first hero, animation 3, X speed $0300: $AA82, $AA89
    // (taken), $AA97, $AAA1, $AAA6, $AAAB (taken into CODE_BFAB04), then
    // 47 cycles in CODE_BFAB04.
    hero(2, 0x03);
    wram_word(wram::SpriteXSpeed + 2, 0x0300);
    // The terms add up to 92 cycles, 552 clocks. The 47 is the figure PerAnimationCycleTotals
    // holds for the same speed, so both places change together. entry.fastrom keeps its default,
    // which the factor 6 relies on.
    EXPECT_EQ(run_direct(CODE_BFAA82_M0X0, lbl::CODE_BFAA82, entry).clocks,
              (9u + 5 + 1 + 14 + 5 + 5 + 5 + 1 + 47) * 6);
    // An unknown animation runs through every test into CODE_BFAAB5's RTS.
    hero(2, 0x10);
    EXPECT_EQ(run_direct(CODE_BFAA82_M0X0, lbl::CODE_BFAA82, entry).clocks,
              (9u + 5 + 1 + 14 + 5 + 5 + 5 + 5 + 14 + 5 * 5 + 6) * 6);
    expect_every_yield_resumes(lbl::CODE_BFAA82, entry);
    // Animation $49 through the one-jump routine into CODE_BFAB49.
    hero(2, 0x49);
    Outcome o = run_differential(lbl::CODE_BFAA82, entry);
    EXPECT_EQ(word(o, wram::AnimRate + 2), 0x0120);
    expect_every_yield_resumes(lbl::CODE_BFAA82, entry);
}

} // namespace
