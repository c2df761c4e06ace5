// The three per-frame raster effects of the raster-effect screen: the BG1
// line stretch with its brightness bands, and the two rising BG1 bands, over
// ScrollLineTable ($0687: 224 entries of a count byte and a BG1VOFS word).
#include "routine_harness.h"
#include "wram/raster_effects.h"
#include "wram/shared.h"

#include <cstdint>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::IoWrite;
using routine_test::Outcome;

constexpr uint16_t kScrollLines = wram::LoadHdmaTables; // ScrollLineTable on this screen
constexpr uint32_t kStepTable = 0x80DC54;
constexpr uint32_t kSplitTable = 0x80DD7B;
constexpr uint32_t kRowTable = 0xBCF0AC;
constexpr uint16_t kUntouched = 0x5A5A;

uint16_t line_value(const Outcome& o, int k) { return word(o, static_cast<uint32_t>(kScrollLines + 1 + 3 * k)); }

// The A1T3 word the run wrote ($4332/$4333), or -1.
int a1t3(const Outcome& o) {
    int lo = -1, hi = -1;
    for (const IoWrite& w : o.io) {
        if (w.addr == 0x4332) lo = w.value;
        if (w.addr == 0x4333) hi = w.value;
    }
    return lo < 0 || hi < 0 ? -1 : lo | hi << 8;
}

class RasterEffectTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_80DB85, lbl::CODE_80DC94, lbl::CODE_80DD04});
        // Count bytes $01, value words marked, the end mark, a guard word after it.
        for (int k = 0; k < 224; ++k) {
            wram_byte(static_cast<uint32_t>(kScrollLines + 3 * k), 0x01);
            wram_word(static_cast<uint32_t>(kScrollLines + 1 + 3 * k), kUntouched);
        }
        wram_word(0x0929, 0x7777);
    }
    // Some deadlines out of the full walk, for loops of hundreds of stops.
    void expect_sampled_yields(const KitLabel& r, const Entry& e, std::vector<uint32_t> must_stop_at) {
        auto all = yield_points(r, e);
        std::vector<uint64_t> deadlines;
        for (size_t i = 0; i < all.size(); i += all.size() / 40 + 1) deadlines.push_back(all[i].deadline);
        for (uint32_t block : must_stop_at)
            for (const routine_test::YieldPoint& p : all)
                if (p.block == block) {
                    deadlines.push_back(p.deadline);
                    break;
                }
        auto stops = expect_yields_resume_at(r, e, deadlines);
        for (uint32_t block : must_stop_at) {
            bool seen = false;
            for (uint32_t s : stops) seen = seen || s == block;
            EXPECT_TRUE(seen) << std::hex << block;
        }
    }
    Entry entry;
};

// ---- Line stretch and brightness bands ------------------------------------------

// The lower part's rows, from the steps: acc from 0, saturating at $E000.
std::vector<uint16_t> stretch_lines(int n, uint16_t step, int page) {
    std::vector<uint16_t> v(224);
    uint16_t acc = 0;
    for (int k = 0; k < 224; ++k) {
        if (k < n) {
            v[k] = static_cast<uint16_t>(0x00E1 - k);
            continue;
        }
        v[k] = static_cast<uint16_t>((page << 8 | acc >> 8) + 1 - k);
        uint16_t sum = static_cast<uint16_t>(acc + step);
        if (sum >= 0xE000) {
            step = 0;
            sum = 0xE000;
        }
        acc = sum;
    }
    return v;
}

TEST_F(RasterEffectTest, StretchWorkedExample) {
    wram_word(wram::FrameCounter, 0x03A0); // step word 31, split index $40, page 0
    rom_word(kStepTable + 2 * 31, 0x0180);
    rom_word(kSplitTable + 0x40, 0x0020);
    Outcome o = run_differential(lbl::CODE_80DB85, entry);
    const std::vector<uint8_t> bright = {0x60, 0x0F, 0x1F, 0x0A, 0x1F, 0x0A, 0x01, 0x0F, 0x00};
    EXPECT_EQ(std::vector<uint8_t>(o.wram.begin() + 0x0200, o.wram.begin() + 0x0209), bright);
    EXPECT_EQ(line_value(o, 0), 0x00E1);
    EXPECT_EQ(line_value(o, 95), 0x0082);
    EXPECT_EQ(line_value(o, 96), 0xFFA1);
    EXPECT_EQ(line_value(o, 97), 0xFFA1);
    EXPECT_EQ(line_value(o, 98), 0xFFA2);
    EXPECT_EQ(line_value(o, 99), 0xFFA2);
    EXPECT_EQ(line_value(o, 223), 0xFFE0);
    std::vector<uint16_t> want = stretch_lines(0x60, 0x0180, 0);
    for (int k = 0; k < 224; ++k) ASSERT_EQ(line_value(o, k), want[k]) << k;
    EXPECT_EQ(word(o, 0x4C), 0x0180);
    EXPECT_EQ(word(o, 0x4E), 0xC000);
    EXPECT_EQ(word(o, 0x50), 0x0000);
    EXPECT_EQ(word(o, 0x52), 0xFF21);
    EXPECT_EQ(word(o, 0x54), 0x0120);
    EXPECT_EQ(word(o, 0x56), 0x0060);
    EXPECT_EQ(o.cpu.x, 0x02A0);
    EXPECT_EQ(a1t3(o), 0x0200);
    EXPECT_EQ(word(o, 0x0927), 0x0000) << "the end mark is not written";
    EXPECT_EQ(word(o, 0x0929), 0x7777);
    for (int k = 0; k < 224; ++k) ASSERT_EQ(o.wram[kScrollLines + 3 * k], 0x01) << "count byte " << k;
    // 96 top lines (37 each), 128 lower lines (53, their BCC taken), 127 BNEs taken.
    const uint64_t cycles = 14 + 3 + 209 + 96 * 37 + 6 + 1 + 128 * 53 + 128 + 127 + 6;
    EXPECT_EQ(run_direct(CODE_80DB85_M0X0, lbl::CODE_80DB85, entry).clocks, cycles * 6);
    expect_sampled_yields(lbl::CODE_80DB85, entry, {0x80DC1C, 0x80DC30, 0x80DC47});
}

TEST_F(RasterEffectTest, StretchCases) {
    struct Case {
        uint16_t frame, step, split;
        int n, page;
        uint16_t end_4c, end_4e;
    };
    // Frame $03A0 reads step word 31 and split offset $40; $0380 word 0 and
    // offset 0 with page 1 ((-$20) AND $40 set).
    const Case cases[] = {
        {0x03A0, 0x0200, 0x0020, 0x60, 0, 0x0000, 0xE000}, // saturates at line 207's step
        {0x03A0, 0x0100, 0x0080, 0x00, 0, 0x0000, 0xE000}, // N = 0: the last of 224 steps reaches $E000
        {0x03A0, 0x0100, 0x0001, 0x7F, 0, 0x0100, 0x6100}, // N = $7F: 97 lower lines
        {0x0380, 0x4000, 0x0020, 0x60, 1, 0x4000, 0x0000}, // page 1; $C000 + $4000 wraps to 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        wram_word(wram::FrameCounter, c.frame);
        const uint32_t step_at = c.frame == 0x03A0 ? kStepTable + 62 : kStepTable;
        const uint32_t split_at = c.frame == 0x03A0 ? kSplitTable + 0x40 : kSplitTable;
        rom_word(step_at, c.step);
        rom_word(split_at, c.split);
        Outcome o = run_differential(lbl::CODE_80DB85, entry);
        std::vector<uint16_t> want = stretch_lines(c.n, c.step, c.page);
        for (int k = 0; k < 224; ++k) ASSERT_EQ(line_value(o, k), want[k]) << k;
        EXPECT_EQ(o.wram[0x0200], c.n);
        EXPECT_EQ(o.wram[0x0202], (0x7F - c.n) & 0xFF);
        EXPECT_EQ(word(o, 0x4C), c.end_4c);
        EXPECT_EQ(word(o, 0x4E), c.end_4e);
        rom_word(step_at, 0);
        rom_word(split_at, 0);
    }
    // The step sum drops its carry: $D000 + $4000 gives $1000, below $E000.
    wram_word(wram::FrameCounter, 0x03A0);
    rom_word(kStepTable + 62, 0x6800);
    rom_word(kSplitTable + 0x40, 0x0080);
    Outcome o = run_differential(lbl::CODE_80DB85, entry);
    EXPECT_EQ(line_value(o, 2), static_cast<uint16_t>(0xD0 + 1 - 2)) << "acc $D000 after two steps";
    EXPECT_EQ(line_value(o, 3), static_cast<uint16_t>(0x38 + 1 - 3)) << "$D000 + $6800 wraps to $3800";
}

TEST_F(RasterEffectTest, MendedBandTallerThanTheScreen) {
    wram_word(wram::FrameCounter, 0x03A0);
    rom_word(kStepTable + 62, 0x0100);
    rom_word(kSplitTable + 0x40, 0x0090); // N = $F0 = 240
    Outcome o = run_differential(lbl::CODE_80DB85, entry);
    EXPECT_EQ(word(o, 0x54), 0x02D0) << "the band end stays 3N; the band ends at line 223 all the same";
    EXPECT_EQ(word(o, 0x56), 0x00F0) << "N stays as computed";
    EXPECT_EQ(o.wram[0x0200], 0xF0);
    EXPECT_EQ(o.wram[0x0202], 0x8F);
    for (int k = 0; k < 223; ++k) ASSERT_EQ(line_value(o, k), static_cast<uint16_t>(0x00E1 - k)) << k;
    EXPECT_EQ(line_value(o, 223), static_cast<uint16_t>(1 - 223)) << "the lower part is line 223 alone";
    EXPECT_EQ(word(o, 0x0929), 0x7777) << "nothing past the table";
    EXPECT_EQ(o.cpu.x, 0x02A0);
    // A yield inside the loops resumes in the interpreter with the bound in
    // place (the mend's hook at the band's loop head).
    std::vector<uint64_t> deadlines;
    for (const routine_test::YieldPoint& p : yield_points(lbl::CODE_80DB85, entry))
        if (p.block >= 0x80DC1C && deadlines.size() < 40) deadlines.push_back(p.deadline);
    expect_yields_resume_at(lbl::CODE_80DB85, entry, deadlines);
}

// ---- The two rising bands ---------------------------------------------------------

struct RiseCase {
    uint16_t countdown;
    int a1t3_83107; // A1T3 the first band writes
    int a1t3_83108; // and the second (-1: not written)
};

TEST_F(RasterEffectTest, RisingBandsFromTheirCountdowns) {
    for (int i = 0; i < 128; ++i) rom(kRowTable + i, {static_cast<uint8_t>(i * 2 + 0x40)});
    const RiseCase cases[] = {{0x0001, 0xD8BF, 0xDAE0}, {0x0180, 0xD5C1, -1}, {0x00A1, 0xD5C1 + 2 * (0x17F - 0xA0), 0xDAE0 - 2 * 0xA0},
                              {0x00A0, 0xD8BF - 2 * 0x9F, 0xDAE0 - 2 * 0x9F}, {0x0103, 0xD8BF - 2 * 0x102, -1},
                              {0x0102, 0xD8BF - 2 * 0x101, 0xD8DE}};
    for (const RiseCase& c : cases) {
        SCOPED_TRACE(c.countdown);
        const int n = c.countdown - 1;
        for (int which = 0; which < 2; ++which) {
            const KitLabel& r = which == 0 ? lbl::CODE_80DC94 : lbl::CODE_80DD04;
            const uint16_t counter = which == 0 ? 0x76 : 0x78;
            wram_word(counter, c.countdown);
            entry.db = 0x00;
            Outcome o = run_differential(r, entry);
            wram_word(counter, 0);
            EXPECT_EQ(word(o, counter), n);
            EXPECT_EQ(a1t3(o), which == 0 ? c.a1t3_83107 : c.a1t3_83108);
            EXPECT_EQ(o.cpu.db, 0x80);
            EXPECT_EQ(o.cpu.x, 0x02A0);
            EXPECT_EQ(word(o, 0x0927), 0x0000);
            EXPECT_EQ(word(o, 0x0929), 0x7777);
            for (int e = 0; e < 224; ++e) {
                const int i = e - (n - 0xA0);
                uint16_t want = kUntouched;
                if (i >= 0 && i < 128) {
                    const int b = rom_byte(kRowTable + 0x7F - i);
                    if (which == 0) {
                        want = static_cast<uint16_t>(((b >> 1) + n + 0xB0) % 0xDF - e);
                    } else {
                        const int r2 = (b >> 1) + n - 0x30;
                        want = r2 >= 0 && r2 < 0xE0 ? static_cast<uint16_t>(r2 - e) : 0;
                    }
                } else if (i >= 128) {
                    want = which == 0 ? 0x0000 : 0x0100;
                }
                ASSERT_EQ(line_value(o, e), want) << "line " << e << (which ? " second band" : " first band");
            }
        }
    }
}

TEST_F(RasterEffectTest, RisingBandsDocumentedValues) {
    struct Case {
        const KitLabel* r;
        uint16_t countdown;
        uint8_t b;      // row-table byte at the index line 223 (or line 0, line 14) reads
        int index, line;
        uint16_t value;
    };
    const Case cases[] = {
        {&lbl::CODE_80DC94, 0x0180, 0x00, 0x7F, 223, 0xFF92}, // one line, reduced once... to $0071 - $DF
        {&lbl::CODE_80DC94, 0x0180, 0xFE, 0x7F, 223, 0xFF32}, // three subtractions
        {&lbl::CODE_80DD04, 0x0180, 0xFE, 0x7F, 223, 0x0000}, // row at least $14F: offset 0
        {&lbl::CODE_80DD04, 0x00A1, 0xDE, 0x7F, 0, 0x00DF},   // the row threshold
        {&lbl::CODE_80DD04, 0x00A1, 0xDF, 0x7F, 0, 0x00DF},
        {&lbl::CODE_80DD04, 0x00A1, 0xE0, 0x7F, 0, 0x0000},
        {&lbl::CODE_80DD04, 0x0030, 0x01, 0x00, 14, 0x0000},  // the wrap below zero
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const uint16_t counter = c.r == &lbl::CODE_80DC94 ? 0x76 : 0x78;
        wram_word(counter, c.countdown);
        rom(kRowTable + c.index, {c.b});
        Outcome o = run_differential(*c.r, entry);
        EXPECT_EQ(line_value(o, c.line), c.value);
        wram_word(counter, 0);
        rom(kRowTable + c.index, {0x00});
    }
}

TEST_F(RasterEffectTest, RisingBandsIdleAndCycles) {
    for (const KitLabel* r : {&lbl::CODE_80DC94, &lbl::CODE_80DD04}) {
        SCOPED_TRACE(r->name);
        entry.x = 0x1234;
        entry.y = 0x5678;
        entry.db = 0x7E;
        entry.a = 0x9999;
        Outcome o = run_differential(*r, entry);
        EXPECT_EQ(o.cpu.a, 0);
        EXPECT_EQ(o.cpu.x, 0x1234);
        EXPECT_EQ(o.cpu.y, 0x5678);
        EXPECT_EQ(o.cpu.db, 0x7E);
        EXPECT_TRUE(o.io.empty());
        EXPECT_EQ(line_value(o, 223), kUntouched);
        EXPECT_EQ(run_direct(r == &lbl::CODE_80DC94 ? CODE_80DC94_M0X0 : CODE_80DD04_M0X0, *r, entry).clocks,
                  (6u + 1u + 6u) * 6u);
    }
    // One active line (countdown $0180, row byte 0): the documented blocks,
    // with the page crossing of the row read at index $7F.
    entry = Entry{};
    wram_word(0x76, 0x0180);
    EXPECT_EQ(run_direct(CODE_80DC94_M0X0, lbl::CODE_80DC94, entry).clocks,
              (6u + 67u + 9u + 1u + 28u + 1u + 2u * (5u + 6u) + 5u + 1u + 6u + 5u + 6u + 27u + 10u + 6u) * 6u);
    wram_word(0x78, 0x0180);
    EXPECT_EQ(run_direct(CODE_80DD04_M0X0, lbl::CODE_80DD04, entry).clocks,
              (6u + 18u + 1u + 43u + 9u + 1u + 33u + 1u + 6u + 5u + 6u + 27u + 10u + 6u) * 6u);
}

TEST_F(RasterEffectTest, RisingBandsResumeInsideTheLineLoop) {
    // One line: every stop, those of the line loop with the pushed byte on the stack.
    wram_word(0x76, 0x0180);
    wram_word(0x78, 0x0180);
    expect_every_yield_resumes(lbl::CODE_80DC94, entry);
    expect_every_yield_resumes(lbl::CODE_80DD04, entry);
    // A longer band, sampled.
    wram_word(0x76, 0x00A1);
    wram_word(0x78, 0x00A1);
    expect_sampled_yields(lbl::CODE_80DC94, entry, {0x80DCBE, 0x80DCEF});
    expect_sampled_yields(lbl::CODE_80DD04, entry, {0x80DD35, 0x80DD66});
}

TEST_F(RasterEffectTest, MendedCountdownAboveItsRange) {
    for (const KitLabel* r : {&lbl::CODE_80DC94, &lbl::CODE_80DD04}) {
        SCOPED_TRACE(r->name);
        const uint16_t counter = r == &lbl::CODE_80DC94 ? 0x76 : 0x78;
        for (uint16_t c : {0x0181, 0x8000, 0xFFFF}) {
            wram_word(counter, c);
            Outcome o = run_differential(*r, entry); // the interpreted side has the mend too
            EXPECT_EQ(word(o, counter), 0x017F) << "counted as $0180";
            EXPECT_EQ(o.cpu.x, 0x02A0);
            for (int e = 0; e < 223; ++e) ASSERT_EQ(line_value(o, e), kUntouched) << e;
            EXPECT_EQ(a1t3(o), r == &lbl::CODE_80DC94 ? 0xD5C1 : -1);
            for (int k = 0; k < 224; ++k) ASSERT_EQ(o.wram[kScrollLines + 3 * k], 0x01) << "count byte " << k;
            EXPECT_EQ(word(o, 0x0929), 0x7777);
            // The mend's write is asked before the first block's yield test
            // and again where the interpreter resumes there: one state.
            expect_every_yield_resumes(*r, entry);
        }
        wram_word(counter, 0);
    }
}

} // namespace
