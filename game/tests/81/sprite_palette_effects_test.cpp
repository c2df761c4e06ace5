// The sprite palette effect buffer and its five transforms (CODE_8198B9,
// CODE_81992F, CODE_8198D8, CODE_819A07, CODE_819A72) with their shared
// copy and fixed entries (CODE_8199A9, CODE_8199B9), on a fixture table of
// 1784 colours: every word against the transform's formulas, the worked
// colours, the stated cycle totals and yields in the middle of the runs.
#include "hdma_effects_support.h"
#include "routine_harness.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;

constexpr uint32_t kTable = 0xBC81CC;  // SpritePaletteTable
constexpr uint32_t kBuffer = 0x7F2779; // SpritePaletteEffectBuffer
// Colours 0-74 form the head run, 75-1733 the main run and 1734-1783 the tail, whose 50 colours
// the transforms with a tail case copy unchanged. The whole table is 1784 x 2 = $0DF0 bytes.
constexpr int kColours = 1784, kHead = 75, kTail = 1734;

// The fixed entries: colour number and value.
const std::pair<int, uint16_t> kFixed[17] = {
    {373, 0x6318}, {313, 0x6318}, {1078, 0x6318}, {1033, 0x6318}, {733, 0x6318}, {298, 0x6318},
    {433, 0x6318}, {448, 0x6318}, {463, 0x6318},  {493, 0x6318},  {763, 0x6318}, {658, 0x6318},
    {1108, 0x6318}, {1513, 0x6318}, {1543, 0x6318}, {1768, 0x7FFF}, {1497, 0x001F}};

// Worked sources, placed at the start of each run (colours 0, 100 and 1740 on).
const uint16_t kWorked[] = {0x0000, 0x7FFF, 0x001F, 0x03E0, 0x7C00, 0x0320, 0x6318, 0x03FF,
                            0x6000, 0x6400, 0x5400, 0x5800, 0xFFFF, 0x8320, 0x0340, 0x8000};
// One start lies in each run. The 16 colours from each start miss the fixed entries, which would
// otherwise replace a worked result.
constexpr int kWorkedAt[3] = {0, 100, 1740};

// Channels are not masked here: a value above 31 would spill into the next channel, so each
// formula has to keep its results within five bits.
uint16_t rgb(unsigned r, unsigned g, unsigned b) { return static_cast<uint16_t>(r | g << 5 | b << 10); }
unsigned red(uint16_t c) { return c & 0x1F; }
unsigned green(uint16_t c) { return (c >> 5) & 0x1F; }
// Bit 15 is masked off, so a formula built only on the three channel readers ignores it.
unsigned blue(uint16_t c) { return (c >> 10) & 0x1F; }

// The transforms' formulas, per colour (n: colour number, c: source word).
uint16_t channel(int n, uint16_t c) {
    // The tail returns the whole word, so bit 15 survives there.
    if (n >= kTail) return c;
    if (n < kHead) {
        // The scaled green keeps only four bits and also replaces blue in the head. Green 25 gives
        // 125 / 8 = 15, but green 26 gives 16, which wraps to 0.
        const unsigned g = (5 * green(c) / 8) % 16;
        return rgb(5 * red(c) / 16, g, g);
    }
    // Half the green is added to half the blue; the largest sum is 15 + 15 = 30, so no clamp is
    // needed.
    return rgb(red(c) >> 1, green(c) >> 1, (blue(c) >> 1) + (green(c) >> 1));
}
// Head and main share one formula. Only blue can overflow: 24 gives 30, 25 gives 31, and 26 would
// give 32 and is held at 31.
uint16_t warm(int n, uint16_t c) {
    if (n >= kTail) return c;
    const unsigned b = 5 * blue(c) / 4;
    return rgb((red(c) + red(c) / 2) / 2, 5 * green(c) / 8, b > 31 ? 31 : b);
}
// Shared by the heads of the two transforms below. The source blue is dropped and half the green
// takes its place: $7FFF gives (7, 15, 15), or $3DE7.
uint16_t first_pass(uint16_t c) { return rgb(red(c) / 4, green(c) / 2, green(c) / 2); }
uint16_t dim(int n, uint16_t c) {
    if (n >= kTail) return c;
    if (n < kHead) return first_pass(c);
    const unsigned h = c >> 1;
    // Blue is computed on the whole word and then masked to three bits, so bit 15 and carries from
    // lower channels can reach it. $5400 becomes $2A00 + $1500 = $3F00, halved to $1F80, and
    // leaves blue 7; $5800 reaches $2100 and leaves 0.
    return rgb(red(c) / 2, 3 * green(c) / 8, ((((h >> 1) + h) >> 1) & 0x1C00) >> 10);
}
uint16_t lift(int n, uint16_t c) {
    if (n >= kTail) return c;
    if (n < kHead) return first_pass(c);
    const unsigned t = red(c) >> 1;
    // The added constants lift black to (4, 3, 3), while white falls to (22, 22, 22), so the range
    // narrows at both ends and no channel overflows.
    return rgb(t + (t >> 2) + 4, (20 * green(c) + 96) >> 5, (640 * blue(c) + 3072) >> 10);
}

class SpritePaletteEffectsTest : public hdma_effects::EffectsTest {
protected:
    void SetUp() override {
        EffectsTest::SetUp();
        // The shared copy and fixed-entry routines are loaded with the five transforms, because
        // the transforms run through them.
        rom_listings({lbl::CODE_8199A9, lbl::CODE_8199B9, lbl::CODE_8198B9, lbl::CODE_81992F, lbl::CODE_8198D8,
                      lbl::CODE_819A07, lbl::CODE_819A72});
        // The seed is constant, so the pseudo-random colours, and the cycle counts that depend on
        // them, are the same in each run.
        uint32_t seed = 0x1234567;
        for (int n = 0; n < kColours; ++n) {
            seed = seed * 1103515245u + 12345u;
            source_.push_back(static_cast<uint16_t>(seed >> 8));
        }
        // The worked colours must go in before the bytes are built, so that source_ and the table
        // in ROM agree.
        for (int at : kWorkedAt)
            for (size_t i = 0; i < std::size(kWorked); ++i) source_[at + i] = kWorked[i];
        std::vector<uint8_t> bytes;
        for (uint16_t c : source_) {
            bytes.push_back(static_cast<uint8_t>(c));
            bytes.push_back(static_cast<uint8_t>(c >> 8));
        }
        rom(kTable, bytes);
        // Each buffer word starts with a value tied to its colour number, so a word the routine
        // failed to write or wrote in the wrong place stands out.
        for (int n = 0; n < kColours; ++n) wram_word(kBuffer + 2 * n, static_cast<uint16_t>(0xA5A5 ^ n));
    }
    static Entry far_call() {
        Entry e;
        e.jsl = true;
        // An arbitrary marker: expect_run checks that Y comes back unchanged.
        e.y = 0x1357;
        return e;
    }
    static uint16_t colour(const Outcome& o, int n) { return word(o, kBuffer + 2 * n); }
    // The buffer a transform gives: the formula per colour, then the fixed entries.
    std::vector<uint16_t> expected(const std::function<uint16_t(int, uint16_t)>& f) const {
        std::vector<uint16_t> v;
        for (int n = 0; n < kColours; ++n) v.push_back(f(n, source_[n]));
        // The fixed entries go in last and replace the formula's result, even in the tail, where
        // colour 1768 becomes $7FFF.
        for (auto [n, value] : kFixed) v[n] = value;
        return v;
    }
    static std::vector<uint16_t> buffer(const Outcome& o) {
        std::vector<uint16_t> v;
        for (int n = 0; n < kColours; ++n) v.push_back(colour(o, n));
        return v;
    }
    void expect_run(const KitLabel& label, const std::vector<uint16_t>& want) {
        Outcome o = run_differential(label, far_call());
        EXPECT_EQ(buffer(o), want);
        // X ends one word past the last colour, 2 x 1784 = $0DF0.
        EXPECT_EQ(o.cpu.x, 0x0DF0);
        EXPECT_EQ(o.cpu.y, 0x1357);
        EXPECT_FALSE(o.cpu.flag_m);
        EXPECT_FALSE(o.cpu.flag_x);
    }
    std::vector<uint16_t> source_;
};

TEST_F(SpritePaletteEffectsTest, ChannelTransform) {
    expect_run(lbl::CODE_81992F, expected(channel));
    // The worked colours of the head, main and tail runs.
    const struct {
        uint16_t source, head, main;
    } worked[] = {
        {0x0000, rgb(0, 0, 0), rgb(0, 0, 0)},      {0x7FFF, rgb(9, 3, 3), rgb(15, 15, 30)},
        {0x001F, rgb(9, 0, 0), rgb(15, 0, 0)},     {0x03E0, rgb(0, 3, 3), rgb(0, 15, 15)},
        {0x7C00, rgb(0, 0, 0), rgb(0, 0, 15)},     {0x0320, rgb(0, 15, 15), rgb(0, 12, 12)},
        {0x6318, rgb(7, 15, 15), rgb(12, 12, 24)}, {0x8320, rgb(0, 15, 15), rgb(0, 12, 12)}, // bit 15 ignored
        {0x0340, rgb(0, 0, 0), rgb(0, 13, 13)},                                              // green 26 wraps
    };
    Outcome o = run_direct(CODE_81992F_M0X0, lbl::CODE_81992F, far_call());
    for (const auto& w : worked) {
        // The source must be one of the worked colours: its index there is its offset from each
        // run's start. $03E0 has index 3, so it is read at colours 3, 103 and 1743.
        const size_t i = std::find(std::begin(kWorked), std::end(kWorked), w.source) - std::begin(kWorked);
        EXPECT_EQ(colour(o, kWorkedAt[0] + static_cast<int>(i)), w.head) << std::hex << w.source;
        EXPECT_EQ(colour(o, kWorkedAt[1] + static_cast<int>(i)), w.main) << std::hex << w.source;
        EXPECT_EQ(colour(o, kWorkedAt[2] + static_cast<int>(i)), w.source) << std::hex << w.source;
    }
    // A still holds the value of the last fixed entry, colour 1497.
    EXPECT_EQ(o.cpu.a, 0x001F);
    const uint16_t last = source_[1733];
    // The scratch words keep the halves computed for colour 1733, the last of the main run; the
    // tail copy and the fixed entries leave them alone.
    EXPECT_EQ(word(o, 0x4C), (last & 0x1F) >> 1 | ((green(last) >> 1) << 5));
    EXPECT_EQ(word(o, 0x4E), (green(last) >> 1) << 10);
    EXPECT_EQ(o.clocks, 148472u * 6); // the stated total, both subroutines included
}

TEST_F(SpritePaletteEffectsTest, InversionTransform) {
    std::vector<uint16_t> want = expected([](int, uint16_t c) { return c; });
    // The inversion comes after the fixed entries are written, so they are inverted too, and so is
    // bit 15 of each word.
    for (uint16_t& c : want) c = static_cast<uint16_t>(c ^ 0xFFFF);
    expect_run(lbl::CODE_8198B9, want);
    Outcome o = run_direct(CODE_8198B9_M0X0, lbl::CODE_8198B9, far_call());
    EXPECT_EQ(colour(o, 373), 0x9CE7);  // grey becomes (7, 7, 7) with bit 15
    EXPECT_EQ(colour(o, 1768), 0x8000); // white (0, 0, 0)
    EXPECT_EQ(colour(o, 1497), 0xFFE0); // red (0, 31, 31)
    EXPECT_EQ(colour(o, 0), 0xFFFF);    // black
    EXPECT_EQ(colour(o, 12), 0x0000);   // $FFFF: bit 15 cleared
    // 9 + 39253 for copying all 1784 colours + 6 + 117 for the fixed entries + 3 + 1784 x 24 +
    // 1783 taken branches + 6 = 83993.
    EXPECT_EQ(o.clocks, 83993u * 6);
}

TEST_F(SpritePaletteEffectsTest, TransformsOfTheSecondGroup) {
    expect_run(lbl::CODE_8198D8, expected(warm));
    expect_run(lbl::CODE_819A07, expected(dim));
    expect_run(lbl::CODE_819A72, expected(lift));
    // The worked colours: black and white, the blue clamp, the first-pass masks, the blue bits.
    const struct {
        const KitLabel* label;
        int at;
        uint16_t source, want;
    } worked[] = {
        {&lbl::CODE_8198D8, 100, 0x0000, 0x0000}, {&lbl::CODE_8198D8, 100, 0x7FFF, 0x7E77},
        {&lbl::CODE_8198D8, 100, 0x6000, 0x7800}, {&lbl::CODE_8198D8, 0, 0x6400, 0x7C00},
        {&lbl::CODE_8198D8, 0, 0x001F, 0x0017},   {&lbl::CODE_8198D8, 0, 0x03E0, 0x0260},
        {&lbl::CODE_819A07, 0, 0x0000, 0x0000},   {&lbl::CODE_819A07, 100, 0x0000, 0x0000},
        {&lbl::CODE_819A07, 0, 0x7FFF, 0x3DE7},   {&lbl::CODE_819A07, 0, 0x03FF, 0x3DE7},
        {&lbl::CODE_819A07, 0, 0x7C00, 0x0000},   {&lbl::CODE_819A07, 100, 0x7FFF, 0x0D6F},
        {&lbl::CODE_819A07, 100, 0x5400, 0x1C00}, {&lbl::CODE_819A07, 100, 0x5800, 0x0000},
        {&lbl::CODE_819A07, 100, 0x7C00, 0x0C00}, {&lbl::CODE_819A07, 100, 0xFFFF, 0x1D6F},
        {&lbl::CODE_819A72, 0, 0x0000, 0x0000},   {&lbl::CODE_819A72, 100, 0x0000, 0x0C64},
        {&lbl::CODE_819A72, 0, 0x7FFF, 0x3DE7},   {&lbl::CODE_819A72, 100, 0x7FFF, 0x5AD6},
        {&lbl::CODE_819A72, 1740, 0xFFFF, 0xFFFF},
    };
    const KitLabel* last = nullptr;
    Outcome o;
    for (const auto& w : worked) {
        // The routine runs again only when the label changes, so rows for one routine must stay
        // together.
        if (w.label != last) {
            last = w.label;
            o = run_translated(*w.label, far_call());
        }
        const size_t i = std::find(std::begin(kWorked), std::end(kWorked), w.source) - std::begin(kWorked);
        EXPECT_EQ(colour(o, w.at + static_cast<int>(i)), w.want)
            << w.label->name << " colour " << w.at + i << " from " << std::hex << w.source;
    }
}

TEST_F(SpritePaletteEffectsTest, ClocksFollowTheBlockCounts) {
    // The tail copy takes 21 cycles for each of 50 colours, 49 taken branches and 6 to return:
    // 1105.
    const uint64_t tail = 50 * 21 + 49 + 6, fixed = 117;
    uint64_t clamps = 0;
    for (int n = 0; n < kTail; ++n) {
        const unsigned b = source_[n] & 0x7C00;
        // The comparison works on blue in place, before any clamp. Blue 24 gives $6000 + $1800 =
        // $7800 and skips the block; blue 25 gives $7D00 and enters it, though its result is 31
        // either way.
        clamps += (b >> 2) + b >= 0x7C00 ? 3 : 1; // the clamp block, or the taken branch past it
    }
    EXPECT_EQ(run_direct(CODE_8198D8_M0X0, lbl::CODE_8198D8, far_call()).clocks,
              (6 + kTail * (90 + 22) + clamps + (kTail - 1) + 6 + tail + 6 + fixed + 6) * 6u);
    // No term here depends on the colours: the total is fixed by the run lengths, with one taken
    // branch fewer than passes in each loop.
    EXPECT_EQ(run_direct(CODE_819A07_M0X0, lbl::CODE_819A07, far_call()).clocks,
              (3 + kHead * 64 + (kHead - 1) + (kTail - kHead) * 94 + (kTail - kHead - 1) + 6 + tail + 6 + fixed + 6) *
                  6u);
    EXPECT_EQ(run_direct(CODE_819A72_M0X0, lbl::CODE_819A72, far_call()).clocks,
              (3 + kHead * 64 + (kHead - 1) + (kTail - kHead) * 124 + (kTail - kHead - 1) + 6 + tail + 6 + fixed + 6) *
                  6u);
}

TEST_F(SpritePaletteEffectsTest, TheCopyAndTheFixedEntries) {
    Entry e;
    // The copy starts at the offset in X and runs to the table's end; $0DEE is 2 x 1783, so only
    // the last colour is copied and colour 1782 keeps its preset value.
    e.x = 0x0DEE;
    Outcome o = run_differential(lbl::CODE_8199A9, e);
    EXPECT_EQ(colour(o, 1783), source_[1783]);
    EXPECT_EQ(colour(o, 1782), static_cast<uint16_t>(0xA5A5 ^ 1782));
    EXPECT_EQ(o.cpu.x, 0x0DF0);
    EXPECT_EQ(o.cpu.a, source_[1783]);
    // One pass of 21 cycles with no taken branch, then 6 for the return.
    EXPECT_EQ(run_direct(CODE_8199A9_M0X0, lbl::CODE_8199A9, e).clocks, (21 + 6) * 6u);
    expect_every_yield_resumes(lbl::CODE_8199A9, e);

    e.x = 0x4321;
    o = run_differential(lbl::CODE_8199B9, e);
    for (int n = 0; n < kColours; ++n) {
        uint16_t want = static_cast<uint16_t>(0xA5A5 ^ n);
        for (auto [f, value] : kFixed)
            if (f == n) want = value;
        ASSERT_EQ(colour(o, n), want) << "colour " << n;
    }
    EXPECT_EQ(o.cpu.a, 0x001F);
    // The fixed entries are stored without using X, so the caller's value survives.
    EXPECT_EQ(o.cpu.x, 0x4321);
    EXPECT_EQ(run_direct(CODE_8199B9_M0X0, lbl::CODE_8199B9, e).clocks, 117 * 6u);
    expect_every_yield_resumes(lbl::CODE_8199B9, e);
}

// Yields at every block, in the middle of the long loops, and resumed by the interpreter over the bytes:
// each ends with the buffer of the uninterrupted run.
TEST_F(SpritePaletteEffectsTest, YieldsResumeInTheMiddleOfTheRuns) {
    // The cycles that follow the main loop in the transforms that end with the copy and the fixed
    // entries: 1240 in all. For CODE_81992F, 148472 - 1240 = 147232 is where the last main pass
    // ends.
    const uint64_t copy_and_fixed = 6 + 50 * 21 + 49 + 6 + 6 + 117 + 6;
    const struct {
        const KitLabel* label;
        uint64_t head_end, main_end; // cycles from the entry to the last head pass and the last main pass
        std::vector<uint32_t> blocks;
    } cases[] = {
        {&lbl::CODE_81992F, 3 + 74 * 105, 3 + 75 * 104 + 74 + 1658 * 84,
         {0x81992F, 0x819932, 0x81996F, 0x8199A2, 0x8199A5, 0x8199A8, 0x8199A9, 0x8199B8, 0x8199B9}},
        {&lbl::CODE_819A72, 3 + 74 * 65, 3 + 75 * 64 + 74 + 1658 * 125,
         {0x819A72, 0x819A75, 0x819A9C, 0x819AEB, 0x819AEE, 0x819AF1, 0x8199A9, 0x8199B8, 0x8199B9}},
        {&lbl::CODE_819A07, 3 + 74 * 65, 3 + 75 * 64 + 74 + 1658 * 95,
         {0x819A07, 0x819A0A, 0x819A31, 0x819A6B, 0x819A6E, 0x819A71}},
        {&lbl::CODE_8198D8, 6 + 60 * 113, 6 + 1733 * 113, {0x8198D8, 0x8198DE, 0x819915, 0x819918, 0x819928, 0x81992B,
                                                           0x81992E}},
        {&lbl::CODE_8198B9, 9 + 1783 * 22, 9 + 39253 + 6 + 117 + 3 + 1783 * 25,
         {0x8198B9, 0x8198BF, 0x8198C2, 0x8198C5, 0x8198D7, 0x8199A9, 0x8199B8, 0x8199B9}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label->name);
        const Outcome whole = run_translated(*c.label, far_call());
        // The clock at entry is subtracted because master_clock is absolute; dividing by 6 turns
        // clocks into the cycles used for the window positions.
        const uint64_t end = (whole.cpu.master_clock - entry_clock(*c.label, far_call())) / 6;
        // The windows sit where control changes blocks: the entry, the ends of the head and main
        // loops, the way into the tail copy and the way from the copy to the fixed entries. The
        // points at a third and a half of the run fall inside long loops.
        auto points = windows_at(*c.label, far_call(), 10,
                                 {0, c.head_end - 4, c.main_end - 4, end - copy_and_fixed - 70, end - 170, end / 3,
                                  end / 2});
        const auto stops = expect_yields_resume_at(*c.label, far_call(), deadlines(points));
        const auto seen = hdma_effects::heads(points);
        // This proves that the windows really reached the listed blocks; without it a shifted
        // window could leave a block untested and the case would still pass.
        for (uint32_t b : c.blocks) EXPECT_EQ(seen.count(b), 1u) << std::hex << "block $" << b;
        // Each chosen point must produce its own stop, so none is skipped or merged with another.
        EXPECT_EQ(stops.size(), points.size());
    }
}

} // namespace
