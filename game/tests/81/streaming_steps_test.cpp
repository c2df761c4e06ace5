// The per-frame tilemap streaming steps: which builders run, into which
// section and from which map section, with the builders' own bytes in the
// fixture (the interpreter runs them all; the translation calls their
// variants).
#include "tilemap_fixture.h"
#include "wram/tilemap_stream.h"

#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;

// Runs three streaming step entries on seeded camera, map and stream words, and finds which
// builders ran by what changed in marked buffers. SetUp fills two sections of ring and column with
// $EEEE, a map helper picks the column- or row-ordered layout, and streamed() decides whether a
// new column, a new row or neither is due. Each test then runs a step and checks the marked
// ranges, the stream state and the registers. Several rerun a builder alone and compare its output
// with the step's.
class StreamingStepsTest : public tilemap_test::TilemapTest {
protected:
    void SetUp() override {
        TilemapTest::SetUp();
        place_listings({"CODE_818B60", "CODE_818B6B", "CODE_818CE7", "Level_BuildTilemapColumn_TypeA",
                        "Level_BuildTilemapColumn_TypeB", "CODE_818810", "CODE_81890E", "CODE_818CEF",
                        "CODE_818A18"});
        fill_maps();
        // $180 bytes are two sections of $C0, each a $80-byte ring and then a $40-byte column:
        // $08AD and $092D, then $096D and $09ED. The fill stops just short of the scratch word at
        // $0A2D.
        for (uint16_t i = 0; i < 0x180; i += 2) wram_word(0x08AD + i, 0xEEEE); // rings and column buffers
        wram_word(wram::MetatileSetAddress, 0xC000);
        wram_word(wram::CameraX, 0x0230);
        wram_word(wram::CameraY, 0x0048);
    }
    void column_map() {
        wram_word(wram::LevelMapPointers, 0x8000);
        wram_word(wram::LevelMapBank, 0x80C4); // map bank $C4, tail bank $80
    }
    void row_map() {
        wram_word(wram::LevelMapPointers, 0x0000);
        wram_word(wram::LevelMapBank, 0xC6C5);
    }
    // The data bank $7E differs from the $80 and $81 expected after a build, so the tests can tell
    // a kept bank from a changed one.
    static Entry entry() {
        Entry e;
        e.jsl = true;
        e.db = 0x7E;
        return e;
    }
    // Both stream words in the camera's column and row: nothing to build.
    void streamed(bool column, bool row) {
        // In 8-pixel units the camera is at column 70 ($0230 / 8) and row 9 ($0048 / 8). The other
        // value, $0100, is 32 on either axis, so it always counts as new.
        wram_word(wram::StreamedColumnX, column ? 0x0230 : 0x0100);
        wram_word(wram::StreamedRowY, row ? 0x0048 : 0x0100);
    }
    // True only if every word still holds the marker. A false result proves that at least one word
    // changed, not that the whole range was written. Both arguments count bytes, so the length
    // should be even.
    static bool untouched(const Outcome& o, uint16_t from, uint16_t bytes) {
        for (uint16_t i = 0; i < bytes; i += 2)
            if (word(o, from + i) != 0xEEEE) return false;
        return true;
    }
};

TEST_F(StreamingStepsTest, FixtureHoldsTheListings) {
    routine_test::expect_rom_holds_listings({"CODE_818B60", "CODE_818B6B", "CODE_818CE7"},
                                            [this](uint32_t a) { return rom_byte(a); });
}

TEST_F(StreamingStepsTest, NothingNewBuildsNothing) {
    column_map();
    streamed(true, true);
    // Starts nonzero so that the 0 expected below shows the step clears the state even when it
    // builds nothing.
    wram_word(wram::TilemapStreamState, 0x00C0);
    Outcome o = run_differential(lbl::CODE_818B60, entry());
    EXPECT_EQ(word(o, wram::TilemapStreamState), 0);
    EXPECT_TRUE(untouched(o, 0x08AD, 0x180));
    EXPECT_EQ(o.cpu.db, 0x7E);

    wram_word(wram::LevelMapPointers, 0xC000);
    o = run_differential(lbl::CODE_818B6B, entry());
    EXPECT_EQ(word(o, wram::TilemapStreamState), 0);
    EXPECT_EQ(word(o, wram::LevelMapPointers), 0xC000);
    EXPECT_TRUE(untouched(o, 0x08AD, 0x180));

    row_map();
    wram_word(wram::TilemapStreamState, 0);
    o = run_differential(lbl::CODE_818CE7, entry());
    EXPECT_TRUE(untouched(o, 0x08AD, 0x180));
    EXPECT_EQ(o.cpu.db, 0x7E);
}

TEST_F(StreamingStepsTest, OneLayerColumnThenRow) {
    column_map();
    streamed(false, false);
    wram_word(wram::TilemapStreamState, 0x00C0);
    Outcome o = run_differential(lbl::CODE_818B60, entry());
    EXPECT_EQ(word(o, wram::TilemapStreamState), 0);
    EXPECT_FALSE(untouched(o, 0x092D, 0x40)); // section 0's column
    EXPECT_FALSE(untouched(o, 0x08AD, 0x40)); // section 0's row ring
    EXPECT_TRUE(untouched(o, 0x096D, 0xC0));  // section $C0
    EXPECT_EQ(o.cpu.db, 0x80);
    EXPECT_EQ(o.cpu.s, 0x01FF);
    // The row was built last: the scratch holds the row.
    const uint16_t scratch0 = word(o, 0x0A2D);
    Outcome row = run_differential(lbl::CODE_81890E, entry());
    EXPECT_EQ(word(row, 0x0A2D), scratch0);
}

TEST_F(StreamingStepsTest, TwoLayersFromTwoMapSections) {
    column_map();
    streamed(false, true); // sideways only
    // The second section's map lies $4B00 past the pointer: $8000 gives $CB00 without a carry,
    // while $C000 overflows 16 bits.
    for (uint16_t d3 : {0x8000, 0xC000}) {
        SCOPED_TRACE(d3);
        wram_word(wram::LevelMapPointers, d3);
        Outcome o = run_differential(lbl::CODE_818B6B, entry());
        // The pointer must come back unchanged, or the next frame would start from the wrong map
        // section.
        EXPECT_EQ(word(o, wram::LevelMapPointers), d3);
        EXPECT_EQ(word(o, wram::TilemapStreamState), 0);
        EXPECT_TRUE(untouched(o, 0x08AD, 0x80)); // both rings as they were
        EXPECT_TRUE(untouched(o, 0x096D, 0x80));
        // Each section's column is what the column builder makes from its
        // map section.
        std::vector<uint16_t> second(32), main(32);
        for (int i = 0; i < 32; ++i) {
            second[i] = word(o, 0x09ED + 2 * i);
            main[i] = word(o, 0x092D + 2 * i);
        }
        // The state is the byte offset of the section to build into: $092D + $C0 = $09ED, the
        // second column.
        wram_word(wram::TilemapStreamState, 0x00C0);
        wram_word(wram::LevelMapPointers, static_cast<uint16_t>(d3 + 0x4B00)); // $C000 wraps to $0B00
        Outcome alone = run_differential(lbl::Level_BuildTilemapColumn_TypeA, entry());
        for (int i = 0; i < 32; ++i) EXPECT_EQ(word(alone, 0x09ED + 2 * i), second[i]) << i;
        wram_word(wram::TilemapStreamState, 0);
        wram_word(wram::LevelMapPointers, d3);
        alone = run_differential(lbl::Level_BuildTilemapColumn_TypeA, entry());
        for (int i = 0; i < 32; ++i) EXPECT_EQ(word(alone, 0x092D + 2 * i), main[i]) << i;
        // Without this, the comparisons above could pass even if both sections were built from the
        // same map data.
        EXPECT_NE(second, main);
    }
}

TEST_F(StreamingStepsTest, RowOrderedMapRowThenColumn) {
    row_map();
    streamed(false, false);
    wram_word(wram::TilemapStreamState, 0);
    Outcome o = run_differential(lbl::CODE_818CE7, entry());
    EXPECT_FALSE(untouched(o, 0x08AD, 0x40));
    EXPECT_FALSE(untouched(o, 0x092D, 0x40));
    EXPECT_TRUE(untouched(o, 0x096D, 0xC0));
    EXPECT_EQ(o.cpu.db, 0x81);
    // The column was built last: the scratch holds the column.
    Outcome column = run_differential(lbl::Level_BuildTilemapColumn_TypeB, entry());
    EXPECT_EQ(word(o, 0x0A2D), word(column, 0x0A2D));
}

TEST_F(StreamingStepsTest, EveryYieldResumes) {
    column_map();
    // Both a column and a row are due, so the yield checks also cover the paths that build.
    streamed(false, false);
    std::vector<uint32_t> stops;
    for (const routine_test::YieldPoint& p : yield_points(lbl::CODE_818B6B, entry())) stops.push_back(p.block);
    // These blocks must be among the stops; further stops are allowed.
    for (uint32_t b : {0x818B6Bu, 0x818B7Du, 0x818B81u, 0x818B90u})
        EXPECT_NE(std::find(stops.begin(), stops.end(), b), stops.end()) << std::hex << b;
    expect_every_yield_resumes(lbl::CODE_818B6B, entry());
    expect_every_yield_resumes(lbl::CODE_818B60, entry());
    row_map();
    expect_every_yield_resumes(lbl::CODE_818CE7, entry());
}

} // namespace
