// The parallax scroll tables (HDMA_BuildParallaxScrollTables) and the set-up
// of their channels and fixed bytes (CODE_8197DD), against a model of the
// tables built from the routine's steps.
#include "hdma_effects_support.h"
#include "routine_harness.h"
#include "wram/fades.h"
#include "wram/raster_effects.h"
#include "wram/shared.h"
#include "wram/sprite_slots.h"

#include <cstdint>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::IoWrite;
using routine_test::Outcome;

// Two band buffers of 100 bytes ($0200, $0264), two wave buffers ($02C8, $032C), then 224 line
// entries of 3 bytes from $0390 up to the end word at $0630. The k offsets below count from
// kTables, as the model works on a copy that starts there.
constexpr uint32_t kTables = 0x7F0200;        // band, wave and line tables, up to the end word
constexpr uint32_t kTablesEnd = 0x7F0632;
constexpr uint32_t kLine = 0x7F0390 - kTables; // ParallaxLineScrollTable, from kTables
constexpr uint32_t kWave = 0x7F02C8 - kTables; // ParallaxWaveScrollTable

struct Scene {
    uint16_t fc, cx, cy, ent;
};

// Gives neighbouring bytes different values (13 is odd, so 256 bytes in a row all differ): a byte
// the routine should leave alone, or copies from the wrong place, shows up in the comparison.
uint8_t initial_byte(uint32_t i) { return static_cast<uint8_t>(i * 13 + 7); }

void put16(std::vector<uint8_t>& v, uint32_t i, uint16_t w) {
    v[i] = static_cast<uint8_t>(w);
    v[i + 1] = static_cast<uint8_t>(w >> 8);
}
uint16_t get16(const std::vector<uint8_t>& v, uint32_t i) { return static_cast<uint16_t>(v[i] | v[i + 1] << 8); }
uint16_t swap(uint16_t w) { return static_cast<uint16_t>(w << 8 | w >> 8); }
bool wave_entrance(uint16_t ent) { return ent == 0x22 || ent == 0x2A; }

// The phase's line counts of entries 0-3 (-1: not written) and first entry.
struct Phase {
    // Line counts stand in the first byte of a 5-byte entry. HDMA reads a count of 0 as the end of
    // the table, so entries ahead of the first one are skipped by moving the start, not by a count
    // of 0.
    int counts[4];
    int first;
};
// Each row starts where its first count would be 1: p = 22 gives 1 and 21, p = 32 gives 1, 10 and
// 21, p = 43 gives 1, 12, 10 and 21. With p = 0 no partial band is needed and the table starts at
// entry 4.
Phase phase_of(int p) {
    if (p == 0) return {{-1, -1, -1, -1}, 4};
    if (p < 22) return {{-1, -1, -1, p}, 3};
    if (p < 32) return {{-1, -1, p - 21, 21}, 2};
    if (p < 43) return {{-1, p - 31, 10, 21}, 1};
    return {{p - 42, 12, 10, 21}, 0};
}
// The subtraction is done in int and may be negative; the mask still gives 0-63. Frame 0 with
// camera y 1 gives -1 AND $3F = 63.
int phase_p(const Scene& s) { return (s.fc - s.cy) & 0x3F; }

// The tables ($7F:0200-$7F:0631) after one call, from the steps of the routine.
std::vector<uint8_t> model(const Scene& s, std::vector<uint8_t> v) {
    // Odd frames build the second buffer of a pair, 100 bytes on, and leave the first as it was.
    // The vector comes in by value, so bytes not written here keep the fixture's values and are
    // compared too.
    const uint32_t off = s.fc & 1 ? 100 : 0;
    for (uint32_t k = 0; k < 20; ++k) {
        // Even entries get the camera plus one, odd ones the camera itself, both wrapping at 16
        // bits: camera x $FFFF gives $0000 in the even entries.
        const uint16_t d = k % 2 == 0 ? 1 : 0;
        put16(v, off + 5 * k + 1, static_cast<uint16_t>(s.cx + d));
        put16(v, off + 5 * k + 3, static_cast<uint16_t>(s.cy + d));
    }
    const Phase ph = phase_of(phase_p(s));
    // Only the counts of this phase are written; the count bytes of the entries before the first
    // one and of entries 4-19 must stay unchanged.
    for (int k = 0; k < 4; ++k)
        if (ph.counts[k] >= 0) v[off + 5 * k] = static_cast<uint8_t>(ph.counts[k]);
    if (wave_entrance(s.ent)) {
        static const uint16_t kD[4] = {0, 1, 2, 1};
        // The wave moves one pixel every four frames: frame 5 with camera 0 gives 1, and with the
        // offsets 0, 1, 2, 1 the entries read 1, 2, 3, 2.
        const uint16_t wx = static_cast<uint16_t>((s.fc >> 2) + s.cx), wy = static_cast<uint16_t>((s.fc >> 2) + s.cy);
        for (uint32_t k = 0; k < 20; ++k) {
            put16(v, kWave + off + 5 * k + 1, static_cast<uint16_t>(wx + kD[k % 4]));
            put16(v, kWave + off + 5 * k + 3, static_cast<uint16_t>(wy + kD[k % 4]));
        }
        for (int k = 0; k < 4; ++k)
            if (ph.counts[k] >= 0) v[kWave + off + 5 * k] = static_cast<uint8_t>(ph.counts[k]);
    }
    auto entry_word = [](int e) { return kLine + 3 * static_cast<uint32_t>(e) + 1; };
    if (s.fc & 1) {
        // Entries 0-79 take the words of entries 223-144 in reverse. The two ranges don't overlap,
        // so the copy order has no effect on the result, and entries 80-143 are written on neither
        // kind of frame.
        for (int k = 0; k < 80; ++k) put16(v, entry_word(k), get16(v, entry_word(223 - k)));
    } else {
        // The shift is logical, so the base is 0-$7FFF even when the camera is left of $0280:
        // camera x 0 gives $FD80 >> 1 = $7EC0.
        const uint16_t h = static_cast<uint16_t>(static_cast<uint16_t>(s.cx - 0x0280) >> 1);
        const uint16_t n = static_cast<uint16_t>(0 - h);
        // One and a half times the negated base, again with a logical shift: base 1 gives $FFFF +
        // $7FFF, which wraps to $7FFE.
        const uint16_t step = static_cast<uint16_t>(n + (n >> 1));
        uint16_t val = h;
        unsigned carry = 0;
        for (int j = 0; j < 80; ++j) {
            put16(v, entry_word(223 - j), val);
            // Each later round of 16 entries starts with the carry set. With base and step 0 this
            // alone moves the ramp: entries 223-207 hold 0, then the sum becomes 1 and the stored
            // word, byte-swapped, $0100.
            if (j > 0 && j % 16 == 0) carry = 1;
            // The sum runs on the byte-swapped word, and its carry goes into the next one. For
            // base 1 and step $7FFE: $0100 + $7FFE = $80FE, stored as $FE80; then $80FE + $7FFE =
            // $100FC, stored as $FC00 with the carry set; then $00FC + $7FFE + 1 = $80FB, stored
            // as $FB80.
            const unsigned sum = swap(val) + step + carry;
            carry = sum > 0xFFFF;
            val = swap(static_cast<uint16_t>(sum));
        }
    }
    return v;
}

// The outcome's WRAM is indexed from $7E:0000, so bank $7F starts at $10000.
std::vector<uint8_t> tables(const Outcome& o) {
    return std::vector<uint8_t>(o.wram.begin() + (kTables - 0x7E0000), o.wram.begin() + (kTablesEnd - 0x7E0000));
}
uint16_t line_word(const Outcome& o, int e) { return word(o, 0x7F0391 + 3 * static_cast<uint32_t>(e)); }

class ParallaxTablesTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::HDMA_BuildParallaxScrollTables, lbl::CODE_8197DD});
        for (uint32_t i = 0; i < kTablesEnd - kTables; ++i) {
            before_.push_back(initial_byte(i));
            wram_byte(kTables + i, initial_byte(i));
        }
        // A marker: entrances without wave tables must leave this word alone, and expect_model
        // looks for it.
        wram_word(wram::FadeCurrentPosition, 0xBEEF);
    }
    void scene(const Scene& s) {
        wram_word(wram::FrameCounter, s.fc);
        wram_word(wram::sprite_slots::CameraX, s.cx);
        wram_word(wram::sprite_slots::CameraY, s.cy);
        wram_word(wram::EntranceNumber, s.ent);
    }
    static Entry far_call() {
        Entry e;
        e.jsl = true;
        // Differs from the $81 expected at the return, so that the check of the data bank shows
        // the routine sets it itself.
        e.db = 0x80;
        return e;
    }
    void expect_model(const Outcome& o, const Scene& s) {
        EXPECT_EQ(tables(o), model(s, before_));
        const uint16_t off = s.fc & 1 ? 100 : 0;
        const uint16_t start = static_cast<uint16_t>(5 * phase_of(phase_p(s)).first);
        // The address of the first entry in use, not of the buffer: on an even frame with p = 0 it
        // is $0200 + 4 * 5 = $0214.
        EXPECT_EQ(word(o, wram::FadeRequestedPosition), 0x0200 + off + start);
        EXPECT_EQ(word(o, wram::FadeCurrentPosition), wave_entrance(s.ent) ? 0x02C8 + off + start : 0xBEEF);
        // Scratch word $4C ends with a different value on each kind of frame: the even frame's
        // ramp reuses it for its step, while on odd frames it keeps the start offset, which does
        // not include the 100 of the second buffer.
        if (s.fc & 1) {
            EXPECT_EQ(word(o, 0x4C), (wave_entrance(s.ent) ? 0x02C8 : 0x0200) + start); // the start offset
        } else {
            const uint16_t n = static_cast<uint16_t>(0 - (static_cast<uint16_t>(s.cx - 0x0280) >> 1));
            EXPECT_EQ(word(o, 0x4C), static_cast<uint16_t>(n + (n >> 1))); // the ramp step
        }
        EXPECT_EQ(o.cpu.db, 0x81);
        EXPECT_EQ(o.cpu.x, 0x01AD);
    }
    std::vector<uint8_t> before_;
};

TEST_F(ParallaxTablesTest, BuildsTheTablesOfTheDocumentedCases) {
    const Scene cases[] = {
        {0x0000, 0x0280, 0x0000, 0x0022}, // even, p = 0, ramp base and step 0, wave without the frame term
        {0x0000, 0x0282, 0x0001, 0x0000}, // p = 63 (the subtraction wraps), base 1, step $7FFE
        {0x0005, 0x0000, 0x0000, 0x0022}, // odd: mirror, wave 1, 2, 3, 2
        {0x0002, 0xFFFF, 0x0010, 0x002A}, // camera x $FFFF: even band entries get $0000
        {0x0031, 0x0100, 0x0005, 0x0013}, // odd, other entrance: no wave, $1DF7 untouched
        {0x002A, 0x0000, 0x0000, 0x002A}, // p = 42
        {0x002B, 0x1234, 0x0000, 0x0022}, // p = 43, odd
        {0x0018, 0x0300, 0x0000, 0x002A}, // p = 24: the row 22-31 of both tables
    };
    for (const Scene& s : cases) {
        SCOPED_TRACE(::testing::Message() << "frame " << s.fc << " camera " << s.cx << "," << s.cy << " entrance "
                                          << s.ent);
        scene(s);
        Outcome o = run_differential(lbl::HDMA_BuildParallaxScrollTables, far_call());
        expect_model(o, s);
        expect_every_yield_resumes(lbl::HDMA_BuildParallaxScrollTables, far_call());
    }
}

// Literal results that don't go through model(), so a mistake shared by the model and the routine
// would still show here.
TEST_F(ParallaxTablesTest, TheWorkedRampsAndValues) {
    scene({0x0000, 0x0280, 0x0000, 0x0000});
    Outcome o = run_direct(HDMA_BuildParallaxScrollTables_M0X0, lbl::HDMA_BuildParallaxScrollTables, far_call());
    const uint16_t runs[5] = {0x0000, 0x0100, 0x0200, 0x0300, 0x0400};
    // The first run has 17 entries and the last 15, because the carry set at the start of a round
    // only shows in the entry after it; together they make the 80 entries of the ramp.
    const int lengths[5] = {17, 16, 16, 16, 15};
    int e = 223;
    for (int r = 0; r < 5; ++r)
        for (int i = 0; i < lengths[r]; ++i, --e) EXPECT_EQ(line_word(o, e), runs[r]) << "entry " << e;
    EXPECT_EQ(word(o, 0x6C), 0x0000);
    EXPECT_EQ(word(o, wram::FadeRequestedPosition), 0x0214);

    scene({0x0000, 0x0282, 0x0001, 0x0000});
    o = run_direct(HDMA_BuildParallaxScrollTables_M0X0, lbl::HDMA_BuildParallaxScrollTables, far_call());
    EXPECT_EQ(line_word(o, 223), 0x0001);
    EXPECT_EQ(line_word(o, 222), 0xFE80);
    EXPECT_EQ(line_word(o, 221), 0xFC00);
    EXPECT_EQ(line_word(o, 220), 0xFB80);
    EXPECT_EQ(word(o, 0x4C), 0x7FFE); // the ramp step
    EXPECT_EQ(word(o, wram::FadeRequestedPosition), 0x0200); // p = 63: first entry 0
    EXPECT_EQ(o.wram[0x10200], 21);   // entry 0 = 63 - 42

    scene({0x0005, 0x0000, 0x0000, 0x0022});
    o = run_direct(HDMA_BuildParallaxScrollTables_M0X0, lbl::HDMA_BuildParallaxScrollTables, far_call());
    const uint16_t wave[4] = {1, 2, 3, 2};
    for (uint32_t k = 0; k < 20; ++k) {
        EXPECT_EQ(word(o, 0x7F032C + 5 * k + 1), wave[k % 4]) << "wave entry " << k;
        EXPECT_EQ(word(o, 0x7F032C + 5 * k + 3), wave[k % 4]) << "wave entry " << k;
        EXPECT_EQ(word(o, 0x7F0264 + 5 * k + 1), k % 2 == 0 ? 1 : 0) << "band entry " << k;
    }
    for (int k = 80; k < 144; ++k) EXPECT_EQ(line_word(o, k), get16(before_, kLine + 3 * k + 1));

    scene({0x0002, 0xFFFF, 0x0000, 0x0000});
    o = run_direct(HDMA_BuildParallaxScrollTables_M0X0, lbl::HDMA_BuildParallaxScrollTables, far_call());
    EXPECT_EQ(word(o, 0x7F0201), 0x0000);
    EXPECT_EQ(word(o, 0x6C), 0x7EBF); // ($FFFF - $0280) >> 1
}

TEST_F(ParallaxTablesTest, EveryPhaseOnBothBuffers) {
    for (uint16_t parity = 0; parity < 2; ++parity)
        for (int p = 0; p < 64; ++p) {
            SCOPED_TRACE(::testing::Message() << "p " << p << " parity " << parity);
            // Camera y is chosen so that frame minus camera y is p on either parity: parity 1 with
            // p = 5 uses camera y $FFFC, and 1 - $FFFC is 5 in the low six bits.
            const Scene s{parity, 0x0040, static_cast<uint16_t>(parity - p), 0x0022};
            scene(s);
            expect_model(run_direct(HDMA_BuildParallaxScrollTables_M0X0, lbl::HDMA_BuildParallaxScrollTables,
                                    far_call()),
                         s);
        }
}

TEST_F(ParallaxTablesTest, ClocksFollowTheBlockCounts) {
    using hdma_effects::path_cycles;
    // Even frame, other entrance, p = 0; taken branches: $9492, $95C1, $9640, $96C6 and four of $97D9.
    scene({0x0000, 0x0280, 0x0000, 0x0013});
    EXPECT_EQ(run_direct(HDMA_BuildParallaxScrollTables_M0X0, lbl::HDMA_BuildParallaxScrollTables, far_call()).clocks,
              (path_cycles({{18, 1}, {267, 1}, {5, 1}, {3, 1}, {17, 1}, {3, 1}, {27, 1}, {5, 1}, {9, 1}, {47, 1},
                            {274, 5}, {10, 1}}) +
               4 + 4) *
                  6);
    // Odd frame, entrance $22, p = 5: both phases take the 1-21 row; taken: $951F, $95C6, $963B,
    // $9651 and four of $973D; the mirror's reads cross a page where $0391 - 3i + X leaves the base's page.
    scene({0x0005, 0x0000, 0x0000, 0x0022});
    uint64_t crossings = 0;
    // Five rounds of 16 entries, X falling by 48 bytes from 669 = 3 * 223. X is at least $01DD in
    // every round, so each of the 80 reads leaves the page of its base and costs one more cycle.
    for (uint32_t x = 0x029D; x != 0x01AD; x -= 0x30)
        for (uint32_t i = 0; i < 16; ++i) {
            const uint32_t base = 0x0391 - 3 * i;
            crossings += ((base + x) & 0xFF00) != (base & 0xFF00);
        }
    EXPECT_EQ(run_direct(HDMA_BuildParallaxScrollTables_M0X0, lbl::HDMA_BuildParallaxScrollTables, far_call()).clocks,
              (path_cycles({{18, 1}, {3, 1}, {267, 1}, {280, 1}, {17, 1}, {5, 1}, {17, 1}, {27, 1}, {17, 1}, {5, 1},
                            {17, 1}, {18, 1}, {9, 1}, {6, 1}, {199, 5}, {10, 1}}) +
               4 + 4 + crossings) *
                  6);
}

// The set-up of the parallax channels and tables.
TEST_F(ParallaxTablesTest, SetUpProgramsTheChannelsAndTheFixedBytes) {
    std::vector<uint8_t> image(100);
    for (int i = 0; i < 100; ++i) image[i] = static_cast<uint8_t>(0xA0 + i * 3);
    rom(0x819855, image);
    Outcome o = run_differential(lbl::CODE_8197DD, far_call());
    expect_every_yield_resumes(lbl::CODE_8197DD, far_call());
    // Channel 2 sends two bytes per entry to one scroll register (mode 2), which makes the 3-byte
    // line entries; channels 5 and 6 send four, a horizontal and a vertical scroll (mode 3), which
    // makes the 5-byte band and wave entries.
    EXPECT_EQ(o.io, (std::vector<IoWrite>{{0x4320, 0x02}, {0x4321, 0x0F}, {0x4322, 0x90}, {0x4323, 0x03},
                                          {0x4324, 0x7F}, {0x4327, 0x00}, {0x4350, 0x03}, {0x4351, 0x0D},
                                          {0x4352, 0x00}, {0x4353, 0x02}, {0x4354, 0x7F}, {0x4357, 0x00},
                                          {0x4360, 0x03}, {0x4361, 0x11}, {0x4362, 0xC8}, {0x4363, 0x02},
                                          {0x4364, 0x7F}, {0x4367, 0x00}}));
    for (uint32_t buffer : {0x7F0200u, 0x7F0264u, 0x7F02C8u, 0x7F032Cu})
        for (uint32_t i = 0; i < 100; ++i)
            EXPECT_EQ(o.wram[buffer - 0x7E0000 + i], image[i]) << "buffer " << std::hex << buffer << " byte " << i;
    for (uint32_t k = 0; k < 224; ++k) {
        EXPECT_EQ(o.wram[0x10390 + 3 * k], 0x01) << "entry " << k;
        EXPECT_EQ(o.wram[0x10391 + 3 * k], 0x00) << "entry " << k;
        // The high byte of each line word is not initialised by the set-up, so the fixture's byte
        // must still be there.
        EXPECT_EQ(o.wram[0x10392 + 3 * k], before_[kLine + 3 * k + 2]) << "entry " << k;
    }
    // The zero word behind entry 223 gives the line table its end: a line count of 0 stops the
    // channel.
    EXPECT_EQ(word(o, 0x7F0630), 0x0000);
    EXPECT_EQ(o.wram[0x10632], 0x00); // past the tables: the fixture's WRAM there is 0 and stays so
    EXPECT_EQ(o.cpu.a, 0x0000);
    EXPECT_EQ(o.cpu.x, 0x02A0);
    EXPECT_FALSE(o.cpu.flag_m);
    EXPECT_EQ(run_direct(CODE_8197DD_M0X0, lbl::CODE_8197DD, far_call()).clocks,
              (87 + 39 * 50 + 49 + 6 + 17 * 224 + 223 + 15) * 6u);
}

} // namespace
