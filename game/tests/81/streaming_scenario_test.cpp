// Tilemap streaming over frames, each run continuing from the previous one's
// WRAM and VRAM: the frame's streaming step builds, the next vertical
// blank's uploads copy to VRAM and only they advance the stream positions.
#include "tilemap_fixture.h"
#include "wram/tilemap_stream.h"

namespace {

using routine_test::Entry;
using routine_test::Outcome;

class StreamingScenarioTest : public tilemap_test::TilemapTest {
protected:
    void SetUp() override {
        TilemapTest::SetUp();
        place_listings({"CODE_818B60", "Level_BuildTilemapColumn_TypeA", "CODE_818810", "CODE_81890E", "CODE_818A18",
                        "Level_DMATilemapColumnToVRAM", "CODE_818A6F"});
        fill_maps();
        io_init(0x2115, 0x80);
        wram_word(wram::LevelMapPointers, 0x8000);
        wram_word(wram::LevelMapBank, 0x80C4);
        wram_word(wram::MetatileSetAddress, 0xC000);
        wram_word(wram::TilemapVramBase, 0x6800);
    }
    static Entry entry() {
        Entry e;
        e.jsl = true;
        e.db = 0x80;
        return e;
    }
    Outcome step(const KitLabel& l) {
        Outcome o = run_differential(l, entry());
        continue_from(o);
        return o;
    }
};

TEST_F(StreamingScenarioTest, CameraMovesRightAndDown) {
    uint16_t x = 0x0100, y = 0x0040;
    wram_word(wram::StreamedColumnX, x);
    wram_word(wram::StreamedRowY, y);
    for (int frame = 1; frame <= 4; ++frame) {
        SCOPED_TRACE(frame);
        x = static_cast<uint16_t>(x + 8);
        y = static_cast<uint16_t>(y + 8);
        wram_word(wram::CameraX, x);
        wram_word(wram::CameraY, y);
        wram_word(wram::StreamDirectionX, 8);
        wram_word(wram::StreamDirectionY, 8);
        // The frame: the step builds the new column and row; the stream
        // positions stay.
        Outcome built = step(lbl::CODE_818B60);
        EXPECT_EQ(word(built, wram::StreamedColumnX), x - 8);
        EXPECT_EQ(word(built, wram::StreamedRowY), y - 8);
        std::vector<uint16_t> column(32), ring(64);
        for (int i = 0; i < 32; ++i) column[i] = word(built, 0x092D + 2 * i);
        for (int i = 0; i < 64; ++i) ring[i] = word(built, 0x08AD + 2 * i);
        // A second step before an upload builds the same column and row.
        Outcome again = step(lbl::CODE_818B60);
        for (int i = 0; i < 32; ++i) EXPECT_EQ(word(again, 0x092D + 2 * i), column[i]) << i;
        for (int i = 0; i < 64; ++i) EXPECT_EQ(word(again, 0x08AD + 2 * i), ring[i]) << i;
        // The vertical blank: the uploads copy and record the positions.
        Outcome col = step(lbl::Level_DMATilemapColumnToVRAM);
        Outcome row = step(lbl::CODE_818A6F);
        EXPECT_EQ(word(row, wram::StreamedColumnX), x);
        EXPECT_EQ(word(row, wram::StreamedRowY), y);
        const int c = ((x + 0x100) >> 3) & 63, r = ((y + 0xE0) >> 3) & 31;
        const uint16_t column_base = static_cast<uint16_t>(0x6800 + (c & 31) + (c & 32 ? 0x400 : 0));
        for (int i = 0; i < 32; ++i) EXPECT_EQ(col.vram[column_base + 32 * i], column[i]) << "column row " << i;
        for (int i = 0; i < 64; ++i) {
            const uint16_t at = static_cast<uint16_t>(0x6800 + 32 * r + (i & 31) + (i & 32 ? 0x400 : 0));
            EXPECT_EQ(row.vram[at], ring[i]) << "row column " << i;
        }
        // Nothing new until the camera moves again.
        Outcome idle = run_differential(lbl::CODE_818B60, entry());
        EXPECT_EQ(word(idle, 0x0A2D), word(row, 0x0A2D));
    }
}

} // namespace
