// The level-view initialisation with the real builders and uploads on the
// fixture map: the camera on the clamped start, 32 columns in VRAM, the
// camera's row built and sent by the next row upload.
#include "tilemap_fixture.h"
#include "wram/shared.h"
#include "wram/tilemap_stream.h"

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;

class LevelViewScenarioTest : public tilemap_test::TilemapTest {
protected:
    void SetUp() override {
        TilemapTest::SetUp();
        place_listings({"CODE_809E1E", "CODE_809E32", "CODE_809F22", "CODE_809F41", "CODE_809F61", "CODE_809CD0",
                        "CODE_809C8F", "Level_BuildTilemapColumn_TypeA", "CODE_818810", "CODE_81890E", "CODE_818A18",
                        "Level_DMATilemapColumnToVRAM", "CODE_818A6F"});
        fill_maps();
        io_init(0x2115, 0x80);
        stub(lbl::CODE_BCB052, StubReturn::kRtl, [](RecompCpu* cpu) {
            kit_ldy16(cpu, 0x0700);
            kit_lda16(cpu, 0x0000);
        });
        stub(lbl::Player_GetIndexOffset, StubReturn::kRts, [](RecompCpu* cpu) { kit_ldy16(cpu, 0x0002); });
        stub(lbl::CODE_809F9A, StubReturn::kRts, [](RecompCpu* cpu) { kit_wr16(cpu, 0x7E1A50, 0x0040); });
        stub(lbl::CODE_BCBAAD, StubReturn::kRtl, [](RecompCpu* cpu) { kit_lda16(cpu, 0); });
        wram_word(wram::EntranceNumber, 7);
        wram_word(wram::LevelMapPointers, 0x8000);
        wram_word(wram::LevelMapBank, 0x80C4);
        wram_word(wram::MetatileSetAddress, 0xC000);
        wram_word(wram::TilemapVramBase, 0x6800);
        wram_word(0x0B19 + 2, 0x0300); // the hero at rest at x $0300
    }
    static Entry entry() {
        Entry e;
        e.db = 0x80;
        return e;
    }
};

TEST_F(LevelViewScenarioTest, FirstScreenInVram) {
    Outcome o = run_differential(lbl::CODE_809E1E, entry());
    const uint16_t start = 0x0300 - 0x80 + 0x30 + 1;
    EXPECT_EQ(word(o, wram::CameraX), start);
    EXPECT_EQ(word(o, wram::CameraY), 0x0040);
    EXPECT_EQ(word(o, wram::StreamedColumnX), (start - 8) & 0xFFF8); // the last column's pass
    // The 32 columns from the start's column on hold the map; the others
    // were not written.
    for (int k = 0; k < 64; ++k) {
        const int c = (((start >> 3) & 63) + k) & 63;
        bool written = false;
        for (int r = 0; r < 32; ++r)
            written = written || o.vram[0x6800 + (c & 31) + (c & 32 ? 0x400 : 0) + 32 * r] != 0;
        EXPECT_EQ(written, k < 32) << "column " << c;
    }
    // The camera's row was built; the next row upload sends it.
    continue_from(o);
    Entry far = entry();
    far.jsl = true;
    Outcome row = run_differential(lbl::CODE_818A6F, far);
    EXPECT_EQ(word(row, wram::StreamedRowY), 0x0040);
    const int r = ((0x0040 + 0xE0) >> 3) & 31;
    for (int i = 0; i < 64; ++i)
        EXPECT_EQ(row.vram[0x6800 + 32 * r + (i & 31) + (i & 32 ? 0x400 : 0)], word(o, 0x08AD + 2 * i)) << i;
}

} // namespace
