// The marker sprites of bank $BC: the HUD's blinking cursor (CODE_BCB38E,
// CODE_BCB392) and the vertical-span markers CODE_BCB321, with the full
// buffer's stop.
#include "routine_harness.h"
#include "wram/shared.h"

#include <array>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::word;
using Oam = std::array<uint8_t, 4>;
using namespace wram;

// The bytes are in the hardware's OAM order: x, y, tile number, attributes. They are read from the
// run's resulting memory, not from what the fixture seeded.
Oam entry_at(const Outcome& o, uint16_t a) { return {o.wram[a], o.wram[a + 1u], o.wram[a + 2u], o.wram[a + 3u]}; }

class MarkerSpriteTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_BCB38E, lbl::CODE_BCB392, lbl::CODE_BCB321});
        // The fill covers the buffer, 0x0200 to 0x03FF, and 0x20 bytes behind it. An entry left
        // alone therefore reads 0xEE, and a write past the end shows up.
        for (uint16_t a = 0x0200; a < 0x0420; a += 2) wram_word(a, 0xEEEE);
    }
};

// X packs the position, y in the high byte and x in the low one. The quarters sit at X, X - 7, X -
// 0x0700 and X - 0x0707, subtracted as whole words, so a borrow out of x also lowers y: 0x4003 - 7
// = 0x3FFC gives x 0xFC, y 0x3F. A y below 0 wraps, as 0x0380 - 0x0700 = 0xFC80 shows.
TEST_F(MarkerSpriteTest, CursorQuarters) {
    const struct {
        uint16_t frame_counter, p;
        std::vector<Oam> entries;
        // The tile and attribute word left at 0x76, without the flip bits 0x40 and 0x80 that tell
        // the quarters apart. Bit 2 of FrameCounter selects it: 0x0000 and 0x00FB have it clear
        // and give 0x3062, 0x0004 has it set and gives 0x3262, the next palette.
        uint16_t w;
    } cases[] = {
        {0x0000, 0x4080, {{0x80, 0x40, 0x62, 0x30}, {0x79, 0x40, 0x62, 0x70}, {0x80, 0x39, 0x62, 0xB0}, {0x79, 0x39, 0x62, 0xF0}}, 0x3062},
        {0x0004, 0x4080, {{0x80, 0x40, 0x62, 0x32}, {0x79, 0x40, 0x62, 0x72}, {0x80, 0x39, 0x62, 0xB2}, {0x79, 0x39, 0x62, 0xF2}}, 0x3262},
        {0x0000, 0x4003, {{0x03, 0x40, 0x62, 0x30}, {0xFC, 0x3F, 0x62, 0x70}, {0x03, 0x39, 0x62, 0xB0}, {0xFC, 0x38, 0x62, 0xF0}}, 0x3062},
        {0x00FB, 0x0380, {{0x80, 0x03, 0x62, 0x30}, {0x79, 0x03, 0x62, 0x70}, {0x80, 0xFC, 0x62, 0xB0}, {0x79, 0xFC, 0x62, 0xF0}}, 0x3062},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frame_counter << " " << c.p);
        wram_word(FrameCounter, c.frame_counter);
        Entry e;
        e.jsl = true;
        e.x = c.p;
        e.y = 0x0300;
        Outcome o = run_differential(lbl::CODE_BCB38E, e);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(entry_at(o, static_cast<uint16_t>(0x0300 + 4 * i)), c.entries[i]) << i;
        EXPECT_EQ(word(o, 0x0310), 0xEEEE);
        EXPECT_EQ(word(o, 0x02FE), 0xEEEE);
        // Y comes back as the next free entry, 0x0300 + 4 * 4, so a caller can go on writing from
        // there.
        EXPECT_EQ(o.cpu.y, 0x0310);
        EXPECT_EQ(o.cpu.a, 0x0310);
        EXPECT_EQ(o.cpu.x, c.p);
        EXPECT_EQ(word(o, 0x76), c.w);
    }
}

TEST_F(MarkerSpriteTest, CursorStopsAtAFullBuffer) {
    // From 0x03F8 two quarters fit, from 0x03F0 exactly four. 0x0402 must come back unchanged,
    // which a stop that tested only for equality with 0x0400 would miss.
    const struct {
        uint16_t y, end;
    } cases[] = {{0x03F8, 0x0400}, {0x03FC, 0x0400}, {0x0400, 0x0400}, {0x03F4, 0x0400}, {0x03F0, 0x0400},
                 {0x0402, 0x0402}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.y);
        Entry e;
        e.x = 0x4080;
        e.y = c.y;
        Outcome o = run_differential(lbl::CODE_BCB392, e); // the mends on both sides
        EXPECT_EQ(o.cpu.y, c.end);
        EXPECT_EQ(o.cpu.a, c.end);
        // With no room at the start, the check looks at the buffer's last entry instead, which
        // must still hold the fill.
        EXPECT_EQ(entry_at(o, c.y >= 0x0400 ? 0x03FC : c.y), (c.y >= 0x0400 ? Oam{0xEE, 0xEE, 0xEE, 0xEE} : Oam{0x80, 0x40, 0x62, 0x30}));
        for (uint16_t a = 0x0400; a < 0x0420; a += 2) EXPECT_EQ(word(o, a), 0xEEEE) << std::hex << a;
        expect_every_yield_resumes(lbl::CODE_BCB392, e);
    }
}

class SpanMarkerTest : public MarkerSpriteTest {
protected:
    // Address of the span record: three words holding x, upper line and lower line, in the
    // camera's coordinates rather than the screen's.
    static constexpr uint16_t kRecord = 0x1800;
    void SetUp() override {
        MarkerSpriteTest::SetUp();
        wram_word(0x088B, 0x0400); // camera x
        wram_word(0x0895, 0x0100); // camera y
        wram_word(OamWritePointer, 0x0240);
    }
    // Takes screen positions and adds the camera, wrapping as words: top -8 is stored as 0x00F8,
    // sx 0xFFFF as 0x03FF, one pixel left of the camera. The lower marker is drawn 7 lines above
    // bottom_line, so 0x0060 appears at 0x59.
    Outcome draw(uint16_t sx, int16_t top, int16_t bottom_line) {
        wram_word(kRecord, static_cast<uint16_t>(0x0400 + sx));
        wram_word(kRecord + 2, static_cast<uint16_t>(0x0100 + top));
        wram_word(kRecord + 4, static_cast<uint16_t>(0x0100 + bottom_line));
        Entry e;
        e.x = kRecord;
        e.db = 0x7E;
        return run_differential(lbl::CODE_BCB321, e);
    }
};

// A failed x test drops both markers, while each line test drops just its own. Lines -7 to 231 are
// drawn, measured for the lower marker after its 7 are taken off: 238 gives 231 and passes, 239
// gives 232 and fails. A skipped upper marker leaves no gap, so the lower one takes the first
// entry.
TEST_F(SpanMarkerTest, ScreenTests) {
    const struct {
        uint16_t sx;
        int16_t top, bottom;
        std::vector<Oam> entries;
        const char* what;
    } cases[] = {
        {0x0000, 0x0010, 0x0060, {{0x00, 0x10, 0xFF, 0x31}, {0x00, 0x59, 0xFF, 0xB1}}, "x 0"},
        {0x00FF, 0x0010, 0x0060, {{0xFF, 0x10, 0xFF, 0x31}, {0xFF, 0x59, 0xFF, 0xB1}}, "x 255"},
        {0xFFFF, 0x0010, 0x0060, {}, "x -1"},
        {0x0100, 0x0010, 0x0060, {}, "x 256"},
        {0x0080, -7, 0x0060, {{0x80, 0xF9, 0xFF, 0x31}, {0x80, 0x59, 0xFF, 0xB1}}, "upper at -7"},
        {0x0080, -8, 0x0060, {{0x80, 0x59, 0xFF, 0xB1}}, "upper at -8: skipped, lower drawn"},
        {0x0080, 232, 0x0060, {{0x80, 0x59, 0xFF, 0xB1}}, "upper at 232: skipped"},
        {0x0080, 231, 0x0000, {{0x80, 0xE7, 0xFF, 0x31}, {0x80, 0xF9, 0xFF, 0xB1}}, "lower at the camera: line -7"},
        {0x0080, 0x0010, 239, {{0x80, 0x10, 0xFF, 0x31}}, "lower at 239 (232 after -7): skipped"},
        {0x0080, 0x0010, -1, {{0x80, 0x10, 0xFF, 0x31}}, "lower one line above the camera (-8 after -7): skipped"},
        {0x0080, 0x0010, 238, {{0x80, 0x10, 0xFF, 0x31}, {0x80, 0xE7, 0xFF, 0xB1}}, "lower at 238"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Outcome o = draw(c.sx, c.top, c.bottom);
        // The pointer is seeded once in SetUp, so this expects each run to start from the seeded
        // memory and not from the previous case's result.
        EXPECT_EQ(word(o, OamWritePointer), 0x0240 + 4 * c.entries.size());
        for (size_t i = 0; i < c.entries.size(); ++i)
            EXPECT_EQ(entry_at(o, static_cast<uint16_t>(0x0240 + 4 * i)), c.entries[i]) << i;
        if (c.entries.empty()) {
            EXPECT_EQ(entry_at(o, 0x0240), (Oam{0xEE, 0xEE, 0xEE, 0xEE}));
        }
    }
}

TEST_F(SpanMarkerTest, SkippedMarkersLeaveTheXWord) {
    // Both line tests fail after the x test passed: the x word stays in the
    // free entry, the pointer does not move.
    Outcome o = draw(0x0033, -8, 300);
    EXPECT_EQ(word(o, OamWritePointer), 0x0240);
    EXPECT_EQ(entry_at(o, 0x0240), (Oam{0x33, 0x00, 0xEE, 0xEE}));
}

TEST_F(SpanMarkerTest, FullBufferWritesNothingPastIt) {
    wram_word(OamWritePointer, 0x03FC);
    wram_word(kRecord, 0x0480);
    wram_word(kRecord + 2, 0x0110);
    wram_word(kRecord + 4, 0x0160);
    Entry e;
    e.x = kRecord;
    e.db = 0x7E;
    Outcome o = run_differential(lbl::CODE_BCB321, e); // the mends on both sides
    EXPECT_EQ(entry_at(o, 0x03FC), (Oam{0x80, 0x10, 0xFF, 0x31}));
    EXPECT_EQ(word(o, OamWritePointer), 0x0400);
    for (uint16_t a = 0x0400; a < 0x0420; a += 2) EXPECT_EQ(word(o, a), 0xEEEE) << std::hex << a;
    wram_word(OamWritePointer, 0x0400);
    Outcome full = run_differential(lbl::CODE_BCB321, e);
    EXPECT_EQ(word(full, OamWritePointer), 0x0400);
    for (uint16_t a = 0x0400; a < 0x0420; a += 2) EXPECT_EQ(word(full, a), 0xEEEE) << std::hex << a;
    // The pointer is still 0x0400 here, so this walk takes the path of a full buffer.
    expect_every_yield_resumes(lbl::CODE_BCB321, e);
}

TEST_F(MarkerSpriteTest, ResumesFromEveryYield) {
    Entry e;
    e.jsl = true;
    e.x = 0x4080;
    e.y = 0x0300;
    expect_every_yield_resumes(lbl::CODE_BCB38E, e);
}

} // namespace
