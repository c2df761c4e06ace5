// The number line and glyph cell writers of bank $80: CODE_80FE83 (the
// line), CODE_80FED9 (divider start), CODE_80FEE6 and CODE_80FF4D (one glyph
// cell, two copies), CODE_80FF1F (two tilemap words).
#include "routine_harness.h"
#include "wram/animation.h"
#include "wram/sound_driver.h"

namespace {

using routine_test::Entry;
using routine_test::IoWrite;
using routine_test::Outcome;

// The low five bits are 0, so a cell's column is simply its address & $1F, and the 16 columns
// prepared below stay inside one 32-word row.
constexpr uint16_t kCell = 0x1040; // TextVramAddress of the first cell
constexpr uint16_t kBackground = 0x24EE; // what the tilemap holds before

class NumberLineTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        io_init(0x2115, 0x00); // the port steps one word per low-byte write
        // Both rows get the same words, $24EE in column 0 to $24FD in column 15. The low byte
        // never carries into the high one, so the high byte is $24 throughout and the low byte
        // tells the column.
        for (uint16_t r = 0; r < 2; ++r)
            for (uint16_t c = 0; c < 16; ++c)
                vram_word(static_cast<uint16_t>(kCell + 0x20 * r + c), static_cast<uint16_t>(kBackground + c));
        wram_word(wram::TextVramAddress, kCell);
    }
    // The words of glyph g's cell at p, over the background.
    static void expect_cell(const Outcome& o, uint16_t p, int g) {
        // Upper left, upper right, lower left, lower right: a tilemap row is 32 words, so the
        // lower half lies $20 further on.
        const uint16_t at[4] = {p, static_cast<uint16_t>(p + 1), static_cast<uint16_t>(p + 0x20),
                                static_cast<uint16_t>(p + 0x21)};
        for (int k = 0; k < 4; ++k) {
            uint16_t background = static_cast<uint16_t>(kBackground + (at[k] & 0x1F) - (kCell & 0x1F));
            // Only the low byte may change; the high byte has to stay as the background left it.
            // Glyph 7 uses tiles $6C-$6F, so in column 0 its first word turns from $24EE into
            // $246C.
            uint16_t want = static_cast<uint16_t>((background & 0xFF00) | ((0x50 + 4 * g + k) & 0xFF));
            EXPECT_EQ(o.vram[at[k]], want) << "glyph " << g << ", entry " << k << " of the cell at $" << std::hex << p;
        }
    }
    // Looks at the left column of a cell only: the word at p and the one below it.
    static void expect_untouched(const Outcome& o, uint16_t p) {
        for (uint16_t a : {p, static_cast<uint16_t>(p + 0x20)})
            EXPECT_EQ(o.vram[a], static_cast<uint16_t>(kBackground + (a & 0x1F) - (kCell & 0x1F))) << std::hex << a;
    }
};

TEST_F(NumberLineTest, LineOfTwoNumbersAndAMark) {
    struct Case {
        uint16_t a, value;
        int glyphs[6]; // columns 0, 2, 5 (-1: untouched), 7, 9, 11
    };
    // The first number splits into quotient and remainder by 10, so 123 gives glyphs 12 and 3. The
    // second loses at most one hundred: 250 draws a 1 and leaves 150, which splits into 15 and 0.
    // The mark is 12 up to 100 and 11 from 101.
    const Case cases[] = {
        {7, 5, {0, 7, -1, 0, 5, 12}},      // a leading 0; below 100 the hundreds cell is skipped
        {42, 100, {4, 2, 1, 0, 0, 12}},    // 100 is not past the threshold
        {0, 101, {0, 0, 1, 0, 1, 11}},
        {99, 199, {9, 9, 1, 9, 9, 11}},
        {123, 250, {12, 3, 1, 15, 0, 11}}, // out of range: glyphs that are not digits
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        wram_word(wram::GameRecordValue, c.value);
        Entry e;
        e.a = c.a;
        e.x = 0x7777;
        Outcome o = run_differential(lbl::CODE_80FE83, e);
        const int columns[6] = {0, 2, 5, 7, 9, 11};
        for (int k = 0; k < 6; ++k) {
            uint16_t p = static_cast<uint16_t>(kCell + columns[k]);
            if (c.glyphs[k] < 0)
                expect_untouched(o, p);
            else
                expect_cell(o, p, c.glyphs[k]);
        }
        expect_untouched(o, kCell + 4); // the gap
        // Two digits take 4 columns, the gap 1, the hundreds cell 2, two digits 4 and the mark 2,
        // which makes 13. A skipped hundreds cell still counts, so the mark stays in column 11.
        EXPECT_EQ(word(o, wram::TextVramAddress), kCell + 13);
        EXPECT_EQ(o.cpu.x, 10);
        EXPECT_EQ(o.cpu.y, c.glyphs[5]);
        EXPECT_EQ(o.cpu.flag_m, 0);
        EXPECT_EQ(o.cpu.flag_x, 0);
        expect_every_yield_resumes(lbl::CODE_80FE83, e);
    }
}

TEST_F(NumberLineTest, GlyphCellWritersDrawTheSameCell) {
    struct Case {
        uint16_t y;
        int glyph; // as the tile arithmetic sees it
    };
    // Tile numbers wrap at 8 bits: 4 * 64 is $100, so glyph 64 draws the tiles of glyph 0, and
    // $0105 draws those of 5.
    const Case cases[] = {{0, 0}, {9, 9}, {44, 44}, {64, 0}, {0x0105, 5}};
    for (const KitLabel* l : {&lbl::CODE_80FEE6, &lbl::CODE_80FF4D}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(l->name) + " glyph " + std::to_string(c.y));
            Entry e;
            e.y = c.y;
            e.x = 0x4321;
            e.a = 0xFFFF;
            Outcome o = run_differential(*l, e);
            expect_cell(o, kCell, c.glyph);
            EXPECT_EQ(o.vram[kCell + 2], kBackground + 2) << "nothing past the cell";
            EXPECT_EQ(o.vram[kCell + 0x22], kBackground + 2);
            EXPECT_EQ(o.wram[wram::ScratchPointer], c.y & 0xFF);
            EXPECT_EQ(word(o, wram::TextVramAddress), kCell + 2);
            // A ends with the fourth tile number in its low byte, $77 for glyph 9.
            EXPECT_EQ(o.cpu.a & 0xFF, (0x53 + 4 * c.y) & 0xFF);
            EXPECT_EQ(o.cpu.x, 0x4321);
            EXPECT_EQ(o.cpu.y, c.y);
            EXPECT_EQ(o.cpu.flag_m, 0);
            if (c.y == 9) expect_every_yield_resumes(*l, e);
        }
    }
}

TEST_F(NumberLineTest, TwoTilemapWordsAtTheCallersAddress) {
    io_init(0x2115, 0x80); // the port steps after the high byte
    io_init(0x2116, 0x00);
    io_init(0x2117, 0x08);
    // TextVramAddress is only advanced here; the words go where the port already points, $0800.
    // From $FFFF the advance by 2 wraps to $0001.
    for (uint16_t start : {kCell, static_cast<uint16_t>(0xFFFF)}) {
        SCOPED_TRACE(start);
        wram_word(wram::TextVramAddress, start);
        Entry e;
        e.a = 0x2050;
        Outcome o = run_differential(lbl::CODE_80FF1F, e);
        EXPECT_EQ(o.vram[0x0800], 0x2050);
        EXPECT_EQ(o.vram[0x0801], 0x2051);
        EXPECT_EQ(word(o, wram::TextVramAddress), static_cast<uint16_t>(start + 2));
        EXPECT_EQ(o.cpu.a, 0x2051);
        expect_every_yield_resumes(lbl::CODE_80FF1F, e);
    }
}

TEST_F(NumberLineTest, DivisionStartsWithTheLowByteOfX) {
    Entry e;
    e.a = 0x1234;
    e.x = 0x010A;
    Outcome o = run_differential(lbl::CODE_80FED9, e);
    // The write to $4206 starts the hardware division, so both dividend bytes have to be in place
    // before it.
    EXPECT_EQ(o.io, (std::vector<IoWrite>{{0x4204, 0x34}, {0x4205, 0x12}, {0x4206, 0x0A}}));
    EXPECT_EQ(o.cpu.x, 0x000A) << "8-bit index registers clear the high byte";
    EXPECT_EQ(o.cpu.flag_x, 0);
    expect_every_yield_resumes(lbl::CODE_80FED9, e);
}

} // namespace
