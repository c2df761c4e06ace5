// The VBlank tilemap uploads: the main and second layers' column and row
// copied by DMA into VRAM when the camera entered another 8-pixel column or
// row, compared with the interpreter, with the register writes and VRAM
// words of the worked examples and with the blocks' cycle counts.
#include "tilemap_fixture.h"

#include "host_calls.h"

#include <vector>

namespace {

using routine_test::Entry;
using routine_test::IoWrite;
using routine_test::Outcome;

// Added to A by the hook below. It is a global because the hook is a plain function that captures
// nothing; SetUp clears it so that one test's shift cannot reach the next.
uint16_t g_hook_shift = 0;
void shifting_select(RecompCpu* cpu) { cpu->a = static_cast<uint16_t>(cpu->a + g_hook_shift); }

class TilemapUploadsTest : public tilemap_test::TilemapTest {
protected:
    void SetUp() override {
        TilemapTest::SetUp();
        place_listings({"Level_DMATilemapColumnToVRAM", "CODE_8188A8", "CODE_818A6F", "CODE_818AE9"});
        // Buffers: column $092D, second layer's $09ED; rings $08AD and $096D.
        for (uint16_t i = 0; i < 0x180; i += 2) wram_word(0x08AD + i, static_cast<uint16_t>(0x5000 + i));
        // The main layer's map starts at this word address and the expected second-layer addresses
        // lie $1000 words above it, at $7800. In each, the second 32-column page is $400 words on.
        wram_word(wram::TilemapVramBase, 0x6800);
        // VRAM address step of one word after the high byte. The row uploads never write $2115, so
        // they depend on this value; the column uploads put it back when they finish.
        io_init(0x2115, 0x80);
        g_hook_shift = 0;
        host_hook(host_call::stream_column_select, shifting_select);
    }
    // X and Y carry marker values so that ColumnUploads can check that both registers come back
    // unchanged.
    Entry entry() {
        Entry e;
        e.jsl = true;
        e.db = 0x80;
        e.x = 0x1234;
        e.y = 0x5678;
        return e;
    }
    // The writes of one channel-0 transfer of a buffer to a VRAM address.
    static std::vector<IoWrite> transfer(uint16_t vram, uint16_t buffer) {
        // The order matters, since the whole list is compared with the recorded writes. $40 bytes
        // are 32 tilemap words; mode 1 to $2118 feeds the low and high VRAM data ports in turn.
        // The source bank is 0, where the low work RAM holding the buffers is mirrored.
        return {{0x2116, uint8_t(vram)},   {0x2117, uint8_t(vram >> 8)}, {0x4302, uint8_t(buffer)},
                {0x4303, uint8_t(buffer >> 8)}, {0x4308, uint8_t(buffer)}, {0x4309, uint8_t(buffer >> 8)},
                {0x4305, 0x40},            {0x4306, 0x00},               {0x4300, 0x01},
                {0x4301, 0x18},            {0x4304, 0x00},               {0x420B, 0x01}};
    }
    static std::vector<IoWrite> column_writes(uint16_t vram, uint16_t buffer) {
        // $81 makes the VRAM address step 32 words, one map row, so consecutive buffer words land
        // below each other; $80 restores the single-word step for whatever uploads next.
        std::vector<IoWrite> w{{0x2115, 0x81}};
        for (const IoWrite& t : transfer(vram, buffer)) w.push_back(t);
        w.push_back({0x2115, 0x80});
        return w;
    }
    static std::vector<IoWrite> row_writes(uint16_t vram, uint16_t first, uint16_t second) {
        std::vector<IoWrite> w = transfer(vram, first);
        // A row spans both pages, 32 words in each, so it takes two transfers. The second starts
        // $400 words further on, in the same row of the next page.
        for (const IoWrite& t : transfer(static_cast<uint16_t>(vram + 0x400), second)) w.push_back(t);
        return w;
    }
};

TEST_F(TilemapUploadsTest, FixtureHoldsTheListings) {
    routine_test::expect_rom_holds_listings({"Level_DMATilemapColumnToVRAM", "CODE_8188A8", "CODE_818A6F",
                                             "CODE_818AE9"},
                                            [this](uint32_t a) { return rom_byte(a); });
}

TEST_F(TilemapUploadsTest, NoNewPositionWritesNothing) {
    // $0127 AND $FFF8 is $0120 and $0155 AND $FFF8 is $0150, so both cameras are still inside the
    // recorded column and row.
    wram_word(wram::CameraX, 0x0127);
    wram_word(wram::StreamedColumnX, 0x0120);
    wram_word(wram::CameraY, 0x0155);
    wram_word(wram::StreamedRowY, 0x0150);
    struct R {
        const KitLabel& l;
        RecompVariant v;
        uint16_t a;
    } rs[] = {{lbl::Level_DMATilemapColumnToVRAM, Level_DMATilemapColumnToVRAM_M0X0, 0x0120},
              {lbl::CODE_8188A8, CODE_8188A8_M0X0, 0x0120},
              {lbl::CODE_818A6F, CODE_818A6F_M0X0, 0x0150},
              {lbl::CODE_818AE9, CODE_818AE9_M0X0, 0x0150}};
    for (const R& r : rs) {
        SCOPED_TRACE(r.l.name);
        Outcome o = run_differential(r.l, entry());
        EXPECT_TRUE(o.io.empty());
        // A keeps the masked camera word, and its comparison with an equal recorded word leaves Z
        // and C set and N clear.
        EXPECT_EQ(o.cpu.a, r.a);
        EXPECT_TRUE(o.cpu.flag_z);
        EXPECT_TRUE(o.cpu.flag_c);
        EXPECT_FALSE(o.cpu.flag_n);
        EXPECT_EQ(word(o, wram::StreamedColumnX), 0x0120);
        EXPECT_EQ(word(o, wram::StreamedRowY), 0x0150);
        EXPECT_EQ(run_direct(r.v, r.l, entry()).clocks, (15 + 6) * 6u);
    }
}

TEST_F(TilemapUploadsTest, ColumnUploads) {
    struct Case {
        const char* what;
        bool second;
        // `streamed` must differ from the camera x AND $FFF8, or the routine uploads nothing. Of
        // `dir` only bit 15 counts: set selects the left edge, clear the right edge at camera x +
        // $100.
        uint16_t cam_x, dir, streamed, vram, shift = 0;
    };
    // First case: $0123 + $100 = $0223; bit 8 is clear, so the first page, and $23 / 8 = 4 gives
    // $6804. In the second, $0123 itself has bit 8 set, hence $6C04. With the hook, $0223 + 56 =
    // $025B, column 11.
    const Case cases[] = {
        {"right edge, first page", false, 0x0123, 0x0000, 0x0118, 0x6804},
        {"left edge, second page", false, 0x0123, 0x8000, 0x0118, 0x6C04},
        {"from $FEF8: column 63", false, 0xFEF8, 0x0000, 0x0000, 0x6C1F},
        {"camera x $0100: column 0", false, 0x0100, 0x0008, 0x0000, 0x6800},
        {"a hook that moves the column", false, 0x0123, 0x0000, 0x0118, 0x680B, 56},
        {"second layer", true, 0x01F8, 0x8000, 0x0000, 0x7C1F},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wram_word(wram::CameraX, c.cam_x);
        wram_word(wram::StreamDirectionX, c.dir);
        wram_word(wram::StreamedColumnX, c.streamed);
        g_hook_shift = c.shift;
        const KitLabel& l = c.second ? lbl::CODE_8188A8 : lbl::Level_DMATilemapColumnToVRAM;
        // The shifted case runs without the interpreter comparison, so the expectations below
        // alone decide it.
        Outcome o = c.shift ? run_translated(l, entry()) : run_differential(l, entry());
        const uint16_t buffer = c.second ? 0x09ED : 0x092D;
        EXPECT_EQ(o.io, column_writes(c.vram, buffer));
        for (int i = 0; i < 32; ++i)
            EXPECT_EQ(o.vram[static_cast<uint16_t>(c.vram + 32 * i) & 0x7FFF], word(o, buffer + 2 * i)) << i;
        EXPECT_EQ(word(o, wram::StreamedColumnX), c.second ? c.streamed : (c.cam_x & 0xFFF8));
        // The low byte is the $80 last written to $2115; the high byte is left from the $18
        // written to $4301.
        EXPECT_EQ(o.cpu.a, 0x1880);
        EXPECT_TRUE(o.cpu.flag_n);
        EXPECT_EQ(o.cpu.x, 0x1234);
        EXPECT_EQ(o.cpu.y, 0x5678);
        const uint16_t p = static_cast<uint16_t>(((c.dir & 0x8000) ? c.cam_x : c.cam_x + 0x100) + c.shift);
        const bool second_page = p & 0x100;
        // The terms follow the path taken: adding $100 for the right edge costs 3 cycles more, the
        // second page 2 more, and recording the column 5 more in the main layer. The first case
        // gives 16 + 24 + 11 + 16 + 1 + 73 = 141 cycles, or 846 clocks.
        const uint64_t cycles = 16 + (c.second ? 19 : 24) + ((c.dir & 0x8000) ? 8 : 11) + 16 + (second_page ? 3 : 1) +
                                (c.second ? 71 : 73);
        EXPECT_EQ(run_direct(c.second ? CODE_8188A8_M0X0 : Level_DMATilemapColumnToVRAM_M0X0, l, entry()).clocks,
                  cycles * 6);
    }
}

TEST_F(TilemapUploadsTest, SecondLayerFirstThenTheMainLayer) {
    wram_word(wram::CameraX, 0x0123);
    wram_word(wram::StreamedColumnX, 0x0118);
    // Both layers compare the camera with the same recorded word, but only the main layer's upload
    // stores it. The second layer therefore has to go first when a new column is entered.
    Outcome second = run_differential(lbl::CODE_8188A8, entry());
    EXPECT_EQ(word(second, wram::StreamedColumnX), 0x0118);
    // The main layer's upload records the column; a second-layer upload
    // after it finds nothing new.
    wram_word(wram::StreamedColumnX, 0x0120);
    EXPECT_TRUE(run_differential(lbl::CODE_8188A8, entry()).io.empty());
}

TEST_F(TilemapUploadsTest, RowUploads) {
    struct Case {
        const char* what;
        bool second;
        uint16_t cam_y, dir, streamed, vram;
    };
    // The bottom edge is the camera y + $E0: $0020 + $E0 = $0100, whose low byte gives row 0. The
    // top edge uses the camera y itself: $55 / 8 is row 10, and 10 x 32 words = $140.
    const Case cases[] = {
        {"bottom edge, row 0", false, 0x0020, 0x0000, 0x0018, 0x6800},
        {"top edge", false, 0x0155, 0x8000, 0x0000, 0x6940},
        {"second layer", true, 0x0155, 0x0000, 0x0000, 0x78C0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wram_word(wram::CameraY, c.cam_y);
        wram_word(wram::StreamDirectionY, c.dir);
        wram_word(wram::StreamedRowY, c.streamed);
        const KitLabel& l = c.second ? lbl::CODE_818AE9 : lbl::CODE_818A6F;
        Outcome o = run_differential(l, entry());
        const uint16_t first = c.second ? 0x096D : 0x08AD;
        EXPECT_EQ(o.io, row_writes(c.vram, first, first + 0x40));
        for (int i = 0; i < 32; ++i) {
            EXPECT_EQ(o.vram[c.vram + i], word(o, first + 2 * i)) << i;
            EXPECT_EQ(o.vram[c.vram + 0x400 + i], word(o, first + 0x40 + 2 * i)) << i;
        }
        EXPECT_EQ(word(o, wram::ScratchPointer), c.vram);
        EXPECT_EQ(word(o, wram::StreamedRowY), c.second ? c.streamed : (c.cam_y & 0xFFF8));
        EXPECT_EQ(o.cpu.a, 0x1801);
        EXPECT_FALSE(o.cpu.flag_n);
        EXPECT_FALSE(o.cpu.flag_z);
        // No page term here, unlike the columns, because a row always writes both pages. The first
        // case gives 16 + 12 + 11 + 133 = 172 cycles.
        const uint64_t cycles = 16 + (c.second ? 7 : 12) + ((c.dir & 0x8000) ? 8 : 11) + (c.second ? 131 : 133);
        EXPECT_EQ(run_direct(c.second ? CODE_818AE9_M0X0 : CODE_818A6F_M0X0, l, entry()).clocks, cycles * 6);
    }
}

TEST_F(TilemapUploadsTest, EveryYieldResumes) {
    wram_word(wram::CameraX, 0x0123);
    wram_word(wram::CameraY, 0x0155);
    wram_word(wram::StreamDirectionX, 0x8000);
    for (const KitLabel* l : {&lbl::Level_DMATilemapColumnToVRAM, &lbl::CODE_8188A8, &lbl::CODE_818A6F,
                              &lbl::CODE_818AE9}) {
        SCOPED_TRACE(l->name);
        std::vector<uint32_t> stops;
        for (const routine_test::YieldPoint& p : yield_points(*l, entry())) stops.push_back(p.block);
        // Guards the check below, which would prove little if the routine offered hardly any
        // points to stop at.
        EXPECT_GE(stops.size(), 3u);
        expect_every_yield_resumes(*l, entry());
    }
}

} // namespace
