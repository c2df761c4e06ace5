// The fade channel tables' cores (CODE_80AC54, CODE_80AEF8), the fade
// set-ups of the fade state machine (CODE_80ABCF, CODE_80AB92, CODE_80AB3A,
// CODE_80A9DF, CODE_80AAF9, CODE_80AC0B and their ROM loader CODE_80ABDA)
// and the level-entry set-ups (CODE_80AA42, CODE_80A992): differential runs
// on the listed bytes, the documented steps and greys, forced yields.
#include "routine_harness.h"
#include "wram/fades.h"

#include <cstdint>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;

// Only the low 16 bits of the address survive, so $7F:0200 becomes index 0x10200. Bank $7E words
// such as FadeCurrentPosition are read without this helper.
uint32_t off(uint32_t long_addr) { return 0x10000u + (long_addr & 0xFFFF); } // bank $7F in Outcome::wram
// An entry is three words, red, green and blue, hence 6 bytes an entry and 2 a channel: blue of
// entry 16 lies 6 * 16 + 4 = 100 bytes into the table.
uint16_t value(const Outcome& o, int n, int ch) { return word(o, off(wram::FadeChannelValues) + 6 * n + 2 * ch); }
uint16_t step(const Outcome& o, int n, int ch) { return word(o, off(wram::FadeChannelSteps) + 6 * n + 2 * ch); }
uint16_t target(const Outcome& o, int n, int ch) { return word(o, off(wram::FadeChannelTargets) + 6 * n + 2 * ch); }

// Deadlines spread over a run, for routines whose loops make thousands of
// yield points.
std::vector<uint64_t> spread(const Outcome& whole, int n) {
    std::vector<uint64_t> d;
    // Dividing by n + 1 keeps the last deadline short of the run's end: n = 3 and an end clock of
    // 1000 give 250, 500 and 750.
    for (int i = 1; i <= n; ++i) d.push_back(whole.cpu.master_clock * static_cast<uint64_t>(i) / (n + 1));
    return d;
}

Entry long_call() {
    Entry e;
    e.jsl = true;
    // The data bank starts as something other than $80, so the tests' checks for $80 on return can
    // fail.
    e.db = 0x7E;
    return e;
}

class FadeSetupTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_80AC54, lbl::CODE_80AEF8, lbl::CODE_80ABDA, lbl::CODE_80ABCF, lbl::CODE_80AB92,
                      lbl::CODE_80AB3A, lbl::CODE_80A9DF, lbl::CODE_80AAF9, lbl::CODE_80AC0B, lbl::CODE_80A992});
    }
    void value_in(int n, uint16_t r, uint16_t g, uint16_t b) {
        wram_word(wram::FadeChannelValues + 6 * n, r);
        wram_word(wram::FadeChannelValues + 6 * n + 2, g);
        wram_word(wram::FadeChannelValues + 6 * n + 4, b);
    }
    void target_in(int n, uint16_t r, uint16_t g, uint16_t b) {
        wram_word(wram::FadeChannelTargets + 6 * n, r);
        wram_word(wram::FadeChannelTargets + 6 * n + 2, g);
        wram_word(wram::FadeChannelTargets + 6 * n + 4, b);
    }
    // Colours are one word each, so entry 31 is at $B9:9B5A. The four words just below the table
    // are the ones CODE_80AC0B takes.
    void palette(int n, uint16_t c) { rom_word(0xB99B1Cu + 2u * static_cast<uint32_t>(n), c); }
    // The factors put v at each channel's lowest whole bit: 8 for red, 5 for green, 10 for blue.
    // Grey 29 is $1D00, $03A0, $7400. The match is exact, so stray fraction bits fail it.
    static void expect_grey(const Outcome& o, int n, int v) {
        SCOPED_TRACE(n);
        EXPECT_EQ(target(o, n, 0), v * 256);
        EXPECT_EQ(target(o, n, 1), v * 32);
        EXPECT_EQ(target(o, n, 2), v * 1024);
    }
};

TEST_F(FadeSetupTest, CoreStepsAreThirtySecondsTruncatedTowardZero) {
    struct Case {
        uint16_t value, target, step;
    };
    // The difference is a signed 16-bit number: $1000 to 0 is -4096 / 32 = -128 = $FF80, and 0 to
    // $8000 counts as -32768, giving -1024 = $FC00. $0201 to $0200 and $0021 to 0 tell truncation
    // from an arithmetic shift, which would give -1 and -2 where 0 and -1 are expected.
    const Case cases[] = {
        {0x1000, 0x0000, 0xFF80}, {0x0000, 0x7C00, 0x03E0}, {0x0201, 0x0200, 0x0000}, {0x0000, 0x001F, 0x0000},
        {0x0020, 0x0000, 0xFFFF}, {0x0021, 0x0000, 0xFFFF}, {0x0000, 0x8000, 0xFC00}, {0x001F, 0x0000, 0x0000},
        {0x1234, 0x1234, 0x0000},
    };
    // The index counts channel words, not entries: nine cases fill entries 0 to 2.
    for (int i = 0; i < 9; ++i) {
        wram_word(wram::FadeChannelValues + 2 * i, cases[i].value);
        wram_word(wram::FadeChannelTargets + 2 * i, cases[i].target);
    }
    wram_word(wram::FadeChannelSteps + 6 * 128, 0xBEEF); // outside CODE_80AC54's range
    wram_word(wram::FadeChannelSteps + 6 * 371 + 4, 0xBEEF);
    // 7 and 9 differ from the 32 a core writes, so each run shows which pair of positions its core
    // sets and which it leaves alone.
    wram_word(wram::FadeRequestedPosition, 7);
    wram_word(wram::FlashRequestedPosition, 9);
    wram_word(wram::FlashCurrentPosition, 9);

    Outcome o = run_differential(lbl::CODE_80AC54, long_call());
    for (int i = 0; i < 9; ++i) EXPECT_EQ(word(o, off(wram::FadeChannelSteps) + 2 * i), cases[i].step) << i;
    EXPECT_EQ(step(o, 128, 0), 0xBEEF);
    EXPECT_EQ(word(o, wram::FadeCurrentPosition), 32);
    EXPECT_EQ(word(o, wram::FadeRequestedPosition), 32);
    EXPECT_EQ(word(o, wram::FlashRequestedPosition), 9);
    EXPECT_EQ(o.cpu.a, 0x0020);
    // X ends at the table offset where the loop stops: $0300 = 6 * 128 entries.
    EXPECT_EQ(o.cpu.x, 0x0300);
    expect_yields_resume_at(lbl::CODE_80AC54, long_call(), spread(o, 24));

    // This run starts from the memory seeded above, not from the first outcome:
    // FadeRequestedPosition is 7 again below, although the first core had set it to 32.
    Outcome all = run_differential(lbl::CODE_80AEF8, long_call());
    for (int i = 0; i < 9; ++i) EXPECT_EQ(word(all, off(wram::FadeChannelSteps) + 2 * i), cases[i].step) << i;
    // Value and target are both zero here, so the marker can become 0 only if this core reaches
    // the entry. Entry 371's blue is the last word of the table.
    EXPECT_EQ(step(all, 128, 0), 0);
    EXPECT_EQ(step(all, 371, 2), 0);
    EXPECT_EQ(word(all, wram::FlashRequestedPosition), 32);
    EXPECT_EQ(word(all, wram::FlashCurrentPosition), 32);
    EXPECT_EQ(word(all, wram::FadeRequestedPosition), 7);
    // $08B8 = 6 * 372, the end of the full table.
    EXPECT_EQ(all.cpu.x, 0x08B8);
}

TEST_F(FadeSetupTest, RomPaletteTargetsAndTheirHalves) {
    palette(0, 0x7FFF);
    palette(1, 0x8421); // bit 15 set: intensities 1, 1, 1
    palette(2, 0x0421);
    palette(31, 0x001F);
    palette(32, 0x7C00); // not read: only entries 0-31
    // These words have fraction bits set, which no colour from the palette produces, so an
    // overwritten entry 32 would show.
    target_in(32, 0x1111, 0x2222, 0x3333);

    Outcome o = run_differential(lbl::CODE_80ABCF, long_call());
    EXPECT_EQ(o.cpu.db, 0x80);
    EXPECT_EQ(target(o, 0, 0), 0x1F00);
    EXPECT_EQ(target(o, 0, 1), 0x03E0);
    EXPECT_EQ(target(o, 0, 2), 0x7C00);
    // The two colours differ in bit 15 alone, so equal targets mean it was dropped.
    for (int ch = 0; ch < 3; ++ch) EXPECT_EQ(target(o, 1, ch), target(o, 2, ch)) << ch;
    EXPECT_EQ(target(o, 31, 0), 0x1F00);
    EXPECT_EQ(target(o, 32, 0), 0x1111);
    EXPECT_EQ(step(o, 0, 0), 0x00F8); // value 0: ($1F00 - 0) / 32
    EXPECT_EQ(word(o, wram::FadeRequestedPosition), 32);
    // The loader is entered directly here, so the test supplies the palette's data bank $B9
    // itself.
    expect_every_yield_resumes(lbl::CODE_80ABDA, Entry{.db = 0xB9});

    Outcome half = run_differential(lbl::CODE_80AB92, long_call());
    EXPECT_EQ(half.cpu.db, 0x80);
    EXPECT_EQ(target(half, 0, 0), 0x0F00); // 31 -> 15
    EXPECT_EQ(target(half, 0, 1), 0x01E0);
    // Halving must not leave a fraction: $7C00 >> 1 is $3E00, and its half step is cleared to give
    // $3C00.
    EXPECT_EQ(target(half, 0, 2), 0x3C00);
    for (int ch = 0; ch < 3; ++ch) EXPECT_EQ(target(half, 2, ch), 0) << ch; // 1 -> 0
    expect_yields_resume_at(lbl::CODE_80AB92, long_call(), spread(half, 24));
}

TEST_F(FadeSetupTest, GreysFromValuesFromRomAndFlat) {
    value_in(0, 0x1F00, 0x03E0, 0x7C00); // white
    value_in(1, 0x0000, 0x0000, 0x0000); // black
    value_in(31, 0x1FFF, 0x03FF, 0x7FFF); // white with fractions
    value_in(3, 0x0A00, 0x0140, 0x2800); // 10, 10, 10: (30 >> 2) + 6 = 13
    // Black by the rule for the other entries would give 6. The 24 expected below shows that entry
    // 16 gets a grey of its own.
    value_in(16, 0x0000, 0x0000, 0x0000);
    palette(0, 0x7FFF);
    palette(1, 0x0000);
    palette(2, 0x294A); // 10, 10, 10: halves 5 each, (15 >> 2) + 6 = 9

    Outcome v = run_differential(lbl::CODE_80A9DF, long_call());
    // White sums to 93, and (93 >> 2) + 6 = 29. Entry 31 must give the same, since fraction bits
    // do not enter the sum.
    expect_grey(v, 0, 29);
    expect_grey(v, 1, 6);
    expect_grey(v, 31, 29);
    expect_grey(v, 3, 13);
    expect_grey(v, 16, 24);
    EXPECT_EQ(v.cpu.db, 0x80);
    expect_yields_resume_at(lbl::CODE_80A9DF, long_call(), spread(v, 24));

    Outcome r = run_differential(lbl::CODE_80AB3A, long_call());
    // Each channel is halved before summing: 15 * 3 = 45, and (45 >> 2) + 6 = 17, not the 29 that
    // whole channels give.
    expect_grey(r, 0, 17);
    expect_grey(r, 1, 6);
    expect_grey(r, 2, 9);
    expect_yields_resume_at(lbl::CODE_80AB3A, long_call(), spread(r, 24));

    Outcome f = run_differential(lbl::CODE_80AAF9, long_call());
    expect_grey(f, 0, 16);
    expect_grey(f, 31, 16);
    expect_grey(f, 16, 28);
    EXPECT_EQ(step(f, 16, 0), 0x00E0); // from black to 28
    expect_yields_resume_at(lbl::CODE_80AAF9, long_call(), spread(f, 16));
}

TEST_F(FadeSetupTest, FourRomColoursKeepTheRedLowByte) {
    // The low byte $34 of red is the mark to follow: only red's high byte is replaced, while green
    // and blue are replaced as whole words.
    for (int n = 0; n < 32; ++n) target_in(n, 0x1234, 0x5678, 0x1ABC);
    rom_word(0xB99B14, 0x8005); // red 5, bit 15 set
    rom_word(0xB99B16, 0x03E0);
    rom_word(0xB99B18, 0x7C00);
    rom_word(0xB99B1A, 0x7FFF);
    // This equals the target expected for red 5 over the kept $34. Were the low byte cleared, the
    // difference would be -$34 and the step -1 instead of 0.
    value_in(0, 0x0534, 0x0000, 0x0000);

    Outcome o = run_differential(lbl::CODE_80AC0B, long_call());
    EXPECT_EQ(target(o, 0, 0), 0x0534);
    EXPECT_EQ(target(o, 0, 1), 0x0000);
    EXPECT_EQ(target(o, 1, 0), 0x0034);
    EXPECT_EQ(target(o, 1, 1), 0x03E0);
    EXPECT_EQ(target(o, 2, 2), 0x7C00);
    EXPECT_EQ(target(o, 3, 0), 0x1F34);
    EXPECT_EQ(target(o, 4, 0), 0x1234); // entries 4-31 keep theirs
    EXPECT_EQ(target(o, 31, 2), 0x1ABC);
    // Entry 38 lies outside the 32 targets seeded above, so its grey comes from the routine alone.
    expect_grey(o, 38, 28);
    EXPECT_EQ(step(o, 0, 0), 0); // value equals target
    EXPECT_EQ(o.cpu.db, 0x80);
    expect_yields_resume_at(lbl::CODE_80AC0B, long_call(), spread(o, 16));
}

class LevelEntryFadeTest : public FadeSetupTest {
protected:
    void SetUp() override {
        FadeSetupTest::SetUp();
        rom_listing(lbl::CODE_80A992);
        // The same white and black stand at entries 0 and 1 and again at 40 and 41, because the
        // two places follow different target rules: half, and half plus 5.
        palette(0, 0x7FFF);
        palette(1, 0x0000);
        palette(40, 0x7FFF);
        palette(41, 0x0000);
        palette(42, 0xFFFF);
        palette(127, 0x4210); // 16, 16, 16
    }
};

TEST_F(LevelEntryFadeTest, RomPaletteHalvesAndHalfPlusFive) {
    Entry e = long_call();
    e.db = 0xB9;
    Outcome o = run_differential(lbl::CODE_80AA42, e);
    const uint16_t white[3] = {0x1F00, 0x03E0, 0x7C00};
    for (int ch = 0; ch < 3; ++ch) {
        EXPECT_EQ(value(o, 0, ch), white[ch]);
        // The mask removes the bit that halving pushes into the fraction: $1F00 >> 1 = $0F80, kept
        // as $0F00.
        EXPECT_EQ(target(o, 0, ch), (white[ch] >> 1) & (ch == 0 ? 0x1F00 : ch == 1 ? 0x03E0 : 0x7C00));
        EXPECT_EQ(value(o, 42, ch), white[ch]); // bit 15 ignored
    }
    // 31 halves to 15, plus 5 is 20: $1400, $0280 and $5000. Black at entry 41 gets the bare 5.
    EXPECT_EQ(target(o, 40, 0), 0x1400);
    EXPECT_EQ(target(o, 40, 1), 0x0280);
    EXPECT_EQ(target(o, 40, 2), 0x5000);
    EXPECT_EQ(target(o, 41, 0), 0x0500);
    EXPECT_EQ(target(o, 41, 1), 0x00A0);
    EXPECT_EQ(target(o, 41, 2), 0x1400);
    EXPECT_EQ(target(o, 1, 0), 0);
    EXPECT_EQ(target(o, 127, 0), 0x0D00); // 16 -> 8 + 5
    // From value 0 to $0500 is 1280, and 1280 / 32 = 40 = $28.
    EXPECT_EQ(step(o, 41, 0), 0x0028);
    EXPECT_EQ(o.cpu.db, 0x80);
    EXPECT_EQ(o.cpu.s, 0x01FF);
    EXPECT_EQ(word(o, wram::FadeCurrentPosition), 32);
    expect_yields_resume_at(lbl::CODE_80AA42, e, spread(o, 24));

    // The entrance of CODE_B98AE2: flat grey 16 over it, entry 16 at 28.
    Entry next = routine_test::continuing(o);
    next.jsl = true;
    // The first set-up left the data bank at $80, so it is put back to $B9 for this entry.
    next.db = 0xB9;
    Outcome g = run_differential(lbl::CODE_80A992, next);
    for (int ch = 0; ch < 3; ++ch) {
        EXPECT_EQ(value(g, 0, ch), (ch == 0 ? 0x1000 : ch == 1 ? 0x0200 : 0x4000));
        EXPECT_EQ(target(g, 0, ch), target(o, 0, ch)); // targets kept
        EXPECT_EQ(value(g, 16, ch), target(g, 16, ch));
        // The steps are worked out again after the values change: entry 16 already stands at its
        // target, so nothing is left to fade.
        EXPECT_EQ(step(g, 16, ch), 0);
        // The flat grey stops short of entry 40, which keeps the value the first set-up gave it.
        EXPECT_EQ(value(g, 40, ch), value(o, 40, ch));
    }
    EXPECT_EQ(value(g, 16, 0), 0x1C00);
    EXPECT_EQ(g.cpu.db, 0x80);
    expect_yields_resume_at(lbl::CODE_80A992, next, spread(g, 16));
}

} // namespace
