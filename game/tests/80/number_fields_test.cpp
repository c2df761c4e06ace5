// The number fields of a stored record: the hardware division start, the
// 2 x 2 glyph writer and the two fields drawn with them.
#include "routine_harness.h"
#include "wram/vblank_hud.h"

#include "snes/system/console.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;

constexpr uint16_t kCursor = 0x4A8E; // a VRAM word address inside a tilemap

class NumberFieldsTest : public routine_test::RoutineTest {
protected:
    void fields(uint16_t u, uint16_t w) {
        wram_word(wram::RecordCopyBuffer + 0x0B, u);
        wram_word(wram::RecordCopyBuffer + 0x0E, w);
        wram_word(0x6C, kCursor);
    }
    // The glyph drawn at the cursor + column (the low byte of its top-left
    // tile, less $50, over 4), or -1 when the word still holds the marker.
    static int glyph_at(const Outcome& o, int column) {
        uint16_t v = o.vram[kCursor + column];
        if ((v & 0xFF) == 0xEE) return -1;
        return static_cast<uint8_t>((v & 0xFF) - 0x50) / 4;
    }
    void mark_vram() {
        for (int c = 0; c < 0x14; ++c) {
            vram_word(static_cast<uint16_t>(kCursor + c), 0x21EE);
            vram_word(static_cast<uint16_t>(kCursor + 0x20 + c), 0x21EE);
        }
    }
};

TEST_F(NumberFieldsTest, DivisionStartIsOneBlockOf25Cycles) {
    Entry e;
    e.a = 3599;
    e.x = 0x123C;
    e.y = 0x5678;
    Outcome o = run_direct(CODE_80FE3C_M0X0, lbl::CODE_80FE3C, e);
    EXPECT_EQ(o.clocks, 25u * 6);
    EXPECT_EQ(o.cpu.a, 3599);
    EXPECT_EQ(o.cpu.x, 0x003C); // SEP #$10 clears the index high bytes, as the console does
    EXPECT_EQ(o.cpu.y, 0x0078);
    EXPECT_EQ(o.cpu.flag_x, 0);
    Outcome d = run_differential(lbl::CODE_80FE3C, e);
    EXPECT_EQ(d.io, (std::vector<routine_test::IoWrite>{{0x4204, 0x0F}, {0x4205, 0x0E}, {0x4206, 0x3C}}));
    // The caller's next instruction reads the result: 13 cycles after the divisor write.
    EXPECT_EQ(console->quotient, 59) << "quotient 3599 / 60";
    EXPECT_EQ(console->product, 59) << "remainder";
}

TEST_F(NumberFieldsTest, GlyphWriterIsOneBlockOf99CyclesAndWrapsTiles) {
    for (uint16_t y : {0x0003, 0x002C, 0x7F05}) {
        SCOPED_TRACE(y);
        wram_word(0x6C, kCursor);
        mark_vram();
        io_init(0x2115, 0x00);
        Entry e;
        e.y = y;
        Outcome o = run_direct(CODE_80FE49_M0X0, lbl::CODE_80FE49, e);
        EXPECT_EQ(o.clocks, 99u * 6);
        Outcome d = run_differential(lbl::CODE_80FE49, e);
        const uint8_t g = static_cast<uint8_t>(y);
        const uint8_t t = static_cast<uint8_t>(4 * g + 0x50);
        EXPECT_EQ(d.vram[kCursor], 0x2100 | t);
        EXPECT_EQ(d.vram[kCursor + 1], 0x2100 | static_cast<uint8_t>(t + 1));
        EXPECT_EQ(d.vram[kCursor + 0x20], 0x2100 | static_cast<uint8_t>(t + 2));
        EXPECT_EQ(d.vram[kCursor + 0x21], 0x2100 | static_cast<uint8_t>(t + 3));
        EXPECT_EQ(d.wram[0x6C] | d.wram[0x6D] << 8, kCursor + 2);
        EXPECT_EQ(d.wram[0x4C], g);
        EXPECT_EQ(d.cpu.y, y);
    }
}

TEST_F(NumberFieldsTest, FieldsDrawTheDocumentedGlyphs) {
    struct Case {
        uint16_t u, w;
        std::vector<int> glyphs; // at columns 0, 2, 4 (left column), 5, 7, 9 (untouched), 10, 12, 14, 16
    };
    const Case cases[] = {
        {0, 0, {0, 0, 10, 0, 0, -1, -1, 0, 0, 12}},
        {3599, 99, {5, 9, 10, 5, 9, -1, -1, 9, 9, 12}},
        {3600, 100, {6, 0, 10, 0, 0, -1, 1, 0, 0, 12}},
        {6000, 101, {10, 0, 10, 0, 0, -1, 1, 0, 1, 11}},
        {59, 250, {0, 0, 10, 5, 9, -1, 1, 15, 0, 11}},
    };
    const int columns[] = {0, 2, 4, 5, 7, 9, 10, 12, 14, 16};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "u=" << c.u << " w=" << c.w);
        fields(c.u, c.w);
        mark_vram();
        io_init(0x2115, 0x00); // VMAIN as the screen set-up leaves it: step after the low byte
        Outcome o = run_differential(lbl::CODE_80FDA1, Entry{});
        std::string row;
        for (int c2 = 0; c2 < 0x14; ++c2) row += ' ' + std::to_string(o.vram[kCursor + c2] & 0xFF);
        SCOPED_TRACE(row);
        for (int i = 0; i < 10; ++i) EXPECT_EQ(glyph_at(o, columns[i]), c.glyphs[i]) << "column " << columns[i];
        EXPECT_EQ(o.wram[0x6C] | o.wram[0x6D] << 8, kCursor + 0x12);
        EXPECT_EQ(o.vram[kCursor] >> 8, 0x21); // the high bytes stay
    }
}

TEST_F(NumberFieldsTest, EveryYieldResumes) {
    fields(3599, 250);
    expect_every_yield_resumes(lbl::CODE_80FDA1, Entry{});
}

} // namespace
