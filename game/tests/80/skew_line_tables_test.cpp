// The swaying skew line tables: the anchor window, the phase and sign of
// the slope, entry 0 of both buffers, the 16.16 fill of the other buffer
// with the byte at dp $4C as the step's low fraction, and the cycle counts.
#include "routine_harness.h"
#include "wram/fades.h"
#include "wram/shared.h"
#include "wram/tilemap_stream.h"

#include <array>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;

constexpr uint32_t kWaveTable = 0x808BA8;

uint16_t data_word(const Outcome& o, uint16_t buffer, int n) { return word(o, 0x10000u + buffer + 3 * n + 1); }

// The fill from the routine's steps: entry 0 and entries 1-201.
struct Skew {
    std::array<uint16_t, 202> d{};
    uint16_t h = 0;
    uint64_t cycles = 0;
};

Skew expected_skew(const std::array<uint8_t, 64>& table, uint16_t anchor_x, uint16_t camera_x, uint16_t frame,
                   uint8_t byte_4c) {
    Skew e;
    unsigned p = (frame << 1) & 0x7F;
    const bool fold = (p & 0x40) != 0;
    if (fold) p ^= 0x7F;
    uint16_t s = static_cast<uint16_t>(table[p] >> 1);
    const bool negative = (frame & 0x40) != 0;
    if (negative) s = static_cast<uint16_t>(~s);
    const int16_t h = static_cast<int16_t>(static_cast<int16_t>(s) >> 1);
    e.h = static_cast<uint16_t>(h);
    e.d[0] = static_cast<uint16_t>((h >> 4) + 0x83 - anchor_x + camera_x);
    const uint16_t f = static_cast<uint16_t>((e.h & 0xFF) << 8 | byte_4c);
    const uint16_t i = h < 0 ? 0xFFFF : 0;
    uint32_t frac = 0, c = 0;
    for (int n = 1; n <= 201; ++n) {
        if (n == 1 || (n > 1 && n < 201 && (n - 1) % 8 == 0)) c = 0;
        if (n == 201) c = 1;
        const uint32_t t = f + frac + c;
        frac = t & 0xFFFF;
        const uint32_t u = e.d[n - 1] + i + (t >> 16);
        e.d[n] = static_cast<uint16_t>(u);
        c = u >> 16;
    }
    // Blocks: $B891 21 + taken BCC; $B8A1 14 (+ taken BEQ, or $B8AC 3);
    // $B8AF 28 (+ taken BEQ, or $B8C2 11); $B8C9 9 (+ taken BPL, or $B8D0
    // 2); $B8D1 105 (+ taken BNE, or $B913 3); 25 passes of 230 with 24
    // taken BNEs and the page crossings of ADC abs,X; the last line 37.
    const bool odd = frame & 1;
    e.cycles = 21 + 1 + 14 + (fold ? 3 : 1) + 28 + (negative ? 11 : 1) + 9 + (h < 0 ? 2 : 1) + 105 + (odd ? 1 : 3) +
               25 * 230 + 24 + 37;
    const unsigned base = odd ? 0x01FD : 0x04FD;
    for (unsigned x = 4; x <= 0x025C; x += 0x18)
        for (unsigned k = 0; k < (x == 0x025C ? 1u : 8u); ++k)
            if (((base + 3 * k) & 0xFF) + x >= 0x100) ++e.cycles;
    return e;
}

class SkewLineTablesTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listing(lbl::CODE_80B891);
        for (int i = 0; i < 64; ++i) table[i] = static_cast<uint8_t>(i * 4 + 1);
        table[0] = 0x80;
        place_table();
        // Both buffers as the level set-up lays them: count 1, word $1001.
        for (uint16_t b : {0x0200, 0x0500})
            for (int n = 0; n < 224; ++n) {
                wram_byte(0x7F0000u + b + 3 * n, 0x01);
                wram_word(0x7F0000u + b + 3 * n + 1, 0x1001);
            }
    }
    void place_table() {
        for (int i = 0; i < 64; ++i) rom(kWaveTable + i, {table[i]});
        rom(kWaveTable + 64, {0xEE}); // the word read at 63 touches it; masked off
    }
    void scene(uint16_t anchor_x, uint16_t camera_x, uint16_t frame, uint8_t byte_4c) {
        wram_word(wram::RasterAnchorX, anchor_x);
        wram_word(wram::CameraX, camera_x);
        wram_word(wram::FrameCounter, frame);
        wram_byte(0x4C, byte_4c);
    }
    void expect_fill(const Outcome& o, const Skew& e, uint16_t frame) {
        const uint16_t filled = (frame & 1) ? 0x0200 : 0x0500, other = (frame & 1) ? 0x0500 : 0x0200;
        EXPECT_EQ(data_word(o, 0x0200, 0), e.d[0]);
        EXPECT_EQ(data_word(o, 0x0500, 0), e.d[0]);
        for (int n = 1; n <= 201; ++n) ASSERT_EQ(data_word(o, filled, n), e.d[n]) << n;
        for (int n = 1; n < 224; ++n) ASSERT_EQ(data_word(o, other, n), 0x1001) << n;
        EXPECT_EQ(data_word(o, filled, 202), 0x1001) << "entries from 202 on are never written";
        for (int n = 0; n < 224; ++n) ASSERT_EQ(o.wram[0x10000u + filled + 3 * n], 0x01) << "count byte " << n;
        EXPECT_EQ(o.cpu.db, 0x80);
        EXPECT_EQ(o.cpu.x, 0x025C);
        EXPECT_EQ(o.cpu.a, e.d[201]);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
    std::array<uint8_t, 64> table{};
};

TEST_F(SkewLineTablesTest, WorkedExample) {
    // Byte $00 at $4C, screen x $0080, table byte 0 = $80.
    scene(0x0180, 0x0100, 0, 0x00);
    Entry entry;
    entry.db = 0x00; // the camera is read through DB; $80 at exit
    Outcome o = run_differential(lbl::CODE_80B891, entry);
    EXPECT_EQ(data_word(o, 0x0200, 0), 5);
    EXPECT_EQ(data_word(o, 0x0500, 0), 5);
    EXPECT_EQ(data_word(o, 0x0500, 7), 5);
    EXPECT_EQ(data_word(o, 0x0500, 8), 6);
    EXPECT_EQ(data_word(o, 0x0500, 200), 0x001E);
    EXPECT_EQ(data_word(o, 0x0500, 201), 0x001E);
    expect_fill(o, expected_skew(table, 0x0180, 0x0100, 0, 0x00), 0);
    // FrameCounter 64: the complemented value, s = -65.
    scene(0x0180, 0x0100, 64, 0x00);
    o = run_differential(lbl::CODE_80B891, entry);
    EXPECT_EQ(data_word(o, 0x0500, 0), 0);
    for (int n = 1; n <= 7; ++n) EXPECT_EQ(data_word(o, 0x0500, n), 0xFFFF) << n;
    EXPECT_EQ(data_word(o, 0x0500, 8), 0xFFFE);
    EXPECT_EQ(data_word(o, 0x0500, 200), 0xFFE6);
    EXPECT_EQ(data_word(o, 0x0500, 201), 0xFFE6);
    expect_fill(o, expected_skew(table, 0x0180, 0x0100, 64, 0x00), 64);
}

TEST_F(SkewLineTablesTest, TheByteAtFourCIsReadFromMemory) {
    table[0] = 0xFF;
    place_table();
    for (uint8_t b : {uint8_t{0x00}, uint8_t{0xFF}}) {
        SCOPED_TRACE(b);
        scene(0x0180, 0x0100, 0, b);
        Outcome o = run_differential(lbl::CODE_80B891, Entry{});
        EXPECT_EQ(data_word(o, 0x0500, 0), 6);
        EXPECT_EQ(data_word(o, 0x0500, 4), 6);
        EXPECT_EQ(data_word(o, 0x0500, 5), 7) << "the first increase";
        EXPECT_EQ(data_word(o, 0x0500, 201), b ? 0x0038 : 0x0037);
        expect_fill(o, expected_skew(table, 0x0180, 0x0100, 0, b), 0);
    }
}

TEST_F(SkewLineTablesTest, PhasesSignsAndBuffers) {
    // Table bytes read: frame 0 byte 0, 1 byte 2, 32 byte 63, 63 byte 1,
    // 64 byte 0 negative, 127 byte 1 negative, 128 as 0.
    struct Case {
        uint16_t frame;
        uint8_t byte_4c;
    } cases[] = {{0, 0x12}, {1, 0x34}, {32, 0xFF}, {63, 0}, {64, 0x80}, {127, 0x01}, {128, 0x12}, {0xFFFF, 0x77}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        scene(0x0150, 0x0100, c.frame, c.byte_4c);
        Outcome o = run_differential(lbl::CODE_80B891, Entry{});
        const Skew e = expected_skew(table, 0x0150, 0x0100, c.frame, c.byte_4c);
        expect_fill(o, e, c.frame);
        EXPECT_EQ(o.wram[0x4D] | o.wram[0x4E] << 8, e.h);
        EXPECT_EQ(o.wram[0x4C], c.byte_4c) << "never written";
        EXPECT_EQ(run_direct(CODE_80B891_M0X0, lbl::CODE_80B891, Entry{}).clocks, 6 * e.cycles);
    }
    // Bytes 0 and 1 with bit 6 clear: h = 0, every entry equals entry 0.
    table[2] = 1;
    place_table();
    scene(0x0100, 0x0100, 1, 0xFF);
    Outcome o = run_translated(lbl::CODE_80B891, Entry{});
    for (int n = 0; n <= 201; ++n) ASSERT_EQ(data_word(o, 0x0200, n), 0x0083) << n;
}

TEST_F(SkewLineTablesTest, TheAnchorWindow) {
    struct Case {
        const char* what;
        uint16_t anchor_x, camera_x;
        bool fills;
    } cases[] = {
        {"-64", 0x00C0, 0x0100, true},   {"319", 0x023F, 0x0100, true},          {"-65", 0x00BF, 0x0100, false},
        {"320", 0x0240, 0x0100, false},  {"no anchor, camera 0", 0xFE00, 0, false}, {"no anchor, camera $FCC1", 0xFE00, 0xFCC1, true},
        {"no anchor, camera $FE41", 0xFE00, 0xFE41, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scene(c.anchor_x, c.camera_x, 0x0011, 0x40);
        wram_word(0x4D, 0x1234);
        Entry entry;
        entry.db = 0x00;
        entry.x = 0x4321;
        Outcome o = run_differential(lbl::CODE_80B891, entry);
        if (c.fills) {
            expect_fill(o, expected_skew(table, c.anchor_x, c.camera_x, 0x0011, 0x40), 0x0011);
        } else {
            for (int n = 0; n < 224; ++n) ASSERT_EQ(data_word(o, 0x0200, n), 0x1001) << n;
            for (int n = 0; n < 224; ++n) ASSERT_EQ(data_word(o, 0x0500, n), 0x1001) << n;
            EXPECT_EQ(o.wram[0x4D] | o.wram[0x4E] << 8, 0x1234);
            EXPECT_EQ(o.cpu.db, 0x00);
            EXPECT_EQ(o.cpu.x, 0x4321);
            EXPECT_TRUE(o.cpu.flag_c);
            EXPECT_EQ(run_direct(CODE_80B891_M0X0, lbl::CODE_80B891, entry).clocks, 6u * (21 + 6));
        }
    }
}

TEST_F(SkewLineTablesTest, YieldsAtEveryBlock) {
    // A deadline at every block head: the fill makes 55 stops; spread ones
    // cover the rest of the passes.
    for (uint16_t frame : {0x0000, 0x0061}) {
        SCOPED_TRACE(frame);
        scene(0x0150, 0x0100, frame, 0x99);
        expect_every_yield_resumes(lbl::CODE_80B891, Entry{});
    }
    scene(0x0400, 0x0100, 0, 0);
    expect_every_yield_resumes(lbl::CODE_80B891, Entry{});
}

} // namespace
