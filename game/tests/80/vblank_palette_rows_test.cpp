// The VBlank palette-row copies: channel 7 to CGRAM colours 1-15 with the
// wave table swap, channel 5 to colours 17-31 in scene modes 2, 5 and 6.
// The register log, the CGRAM result, A2A7H and the channel state after
// the transfer.
#include "routine_harness.h"
#include "wram/shared.h"
#include "wram/vblank_hud.h"

#include "snes/system/console.h"
#include "snes/system/dma.h"
#include "snes/ppu/ppu.h"

#include <vector>

namespace {

using routine_test::Entry;
using routine_test::IoWrite;
using routine_test::Outcome;

class VBlankPaletteRowTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_80B490, lbl::CODE_80B749});
        for (int k = 0; k < 16; ++k) wram_word(wram::ColourBuffer + 2 * k, static_cast<uint16_t>(0x0421 * k + 0x100));
        console_init([](ConsoleState* c) {
            for (int j = 0; j < 256; ++j) c->ppu->mem.cgram[j] = static_cast<uint16_t>(0x7000 + j);
        });
    }
    static uint16_t row(int k) { return static_cast<uint16_t>(0x0421 * k + 0x100); }
    // The I/O writes of a channel set-up and its transfer, as bytes.
    static std::vector<IoWrite> dma_log(uint8_t cgadd, uint16_t base, uint16_t a1t, uint16_t a2a, uint8_t enable) {
        auto b = [](uint16_t a, unsigned v) { return IoWrite{a, static_cast<uint8_t>(v)}; };
        return {b(0x2121, cgadd),
                b(base + 2, a1t & 0xFF), b(base + 3, a1t >> 8),
                b(base + 8, a2a & 0xFF), b(base + 9, a2a >> 8),
                b(base + 5, 0x1E),       b(base + 6, 0x00),
                b(base + 0, 0x00),       b(base + 1, 0x22),
                b(base + 4, 0x7F),       b(0x420B, enable)};
    }
    static std::vector<IoWrite> without_cgdata(const std::vector<IoWrite>& io) {
        std::vector<IoWrite> out;
        for (const IoWrite& w : io)
            if (w.addr != 0x2122) out.push_back(w);
        return out;
    }
};

TEST_F(VBlankPaletteRowTest, ChannelSevenCopiesWordsZeroToFourteenAndSwapsTheWaveTable) {
    struct Case {
        uint16_t frame, a, table;
    } cases[] = {{0x0000, 0x0100, 0x0320}, {0x0001, 0x1234, 0x0200}, {0xFFFE, 0xAB00, 0x0320}, {0xFFFF, 0x0000, 0x0200}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        wram_word(wram::FrameCounter, c.frame);
        Entry entry;
        entry.a = c.a;
        entry.y = 0x5555;
        entry.flags = 0x41; // carry and overflow kept
        Outcome o = run_differential(lbl::CODE_80B490, entry);
        std::vector<IoWrite> want = dma_log(0x01, 0x4370, 0x0000, static_cast<uint16_t>(0x01 | (c.a & 0xFF00)), 0x80);
        want.push_back({0x4312, static_cast<uint8_t>(c.table & 0xFF)});
        want.push_back({0x4313, static_cast<uint8_t>(c.table >> 8)});
        EXPECT_EQ(without_cgdata(o.io), want);
        EXPECT_EQ(console->ppu->mem.cgram[0], 0x7000) << "colour 0 kept";
        for (int j = 1; j <= 15; ++j) EXPECT_EQ(console->ppu->mem.cgram[j], row(j - 1)) << j;
        for (int j = 16; j < 256; ++j) ASSERT_EQ(console->ppu->mem.cgram[j], 0x7000 + j) << j;
        EXPECT_EQ(console->ppu->cgram_addr, 16);
        const DmaChannel& ch7 = console->dma->channels[7];
        EXPECT_EQ(ch7.a1_address, 0x001E);
        EXPECT_EQ(ch7.byte_count, 0);
        EXPECT_EQ(ch7.a1_bank, 0x7F);
        EXPECT_EQ(ch7.b_address, 0x22);
        EXPECT_EQ(ch7.table_address, 0x01 | (c.a & 0xFF00)) << "A2A7H is the accumulator's high byte";
        EXPECT_EQ(o.cpu.a, c.frame & 1);
        EXPECT_EQ(o.cpu.x, c.table);
        EXPECT_EQ(o.cpu.y, 0x5555);
        EXPECT_FALSE(o.cpu.flag_m);
        EXPECT_FALSE(o.cpu.flag_n);
        EXPECT_FALSE(o.cpu.flag_z);
        EXPECT_TRUE(o.cpu.flag_c);
        EXPECT_TRUE(o.cpu.flag_v);
        expect_every_yield_resumes(lbl::CODE_80B490, entry);
        // Blocks $B490 (68 cycles), $B4C3 (3, even frames) and $B4C6 (11);
        // the taken BNE of odd frames adds one.
        EXPECT_EQ(run_direct(CODE_80B490_M0X0, lbl::CODE_80B490, entry).clocks,
                  6u * ((c.frame & 1) ? 68 + 1 + 11 : 68 + 3 + 11));
    }
}

TEST_F(VBlankPaletteRowTest, ChannelFiveCopiesWordsOneToFifteenInItsSceneModes) {
    for (uint16_t mode : {0x0000, 0x0001, 0x0002, 0x0003, 0x0004, 0x0005, 0x0006, 0x0007, 0x0102}) {
        SCOPED_TRACE(mode);
        wram_word(wram::SceneMode, mode);
        Entry entry;
        entry.x = 0x1111;
        entry.y = 0x2222;
        Outcome o = run_differential(lbl::CODE_80B749, entry);
        const bool copies = mode == 2 || mode == 5 || mode == 6;
        if (!copies) {
            EXPECT_TRUE(o.io.empty());
            EXPECT_EQ(o.cpu.a, mode);
            EXPECT_FALSE(o.cpu.flag_z);
            EXPECT_EQ(o.cpu.flag_c, mode >= 6);
            for (int j = 0; j < 256; ++j) ASSERT_EQ(console->ppu->mem.cgram[j], 0x7000 + j) << j;
        } else {
            EXPECT_EQ(without_cgdata(o.io), dma_log(0x11, 0x4350, 0x0002, 0x0002, 0x20));
            for (int j = 0; j <= 16; ++j) EXPECT_EQ(console->ppu->mem.cgram[j], 0x7000 + j) << j;
            for (int k = 1; k <= 15; ++k) EXPECT_EQ(console->ppu->mem.cgram[16 + k], row(k)) << k;
            for (int j = 32; j < 256; ++j) ASSERT_EQ(console->ppu->mem.cgram[j], 0x7000 + j) << j;
            EXPECT_EQ(console->ppu->cgram_addr, 32);
            EXPECT_EQ(console->dma->channels[5].a1_address, 0x0020);
            EXPECT_EQ(console->dma->channels[5].byte_count, 0);
            EXPECT_EQ(o.cpu.a, 0x2220);
            EXPECT_TRUE(o.cpu.flag_c);
        }
        EXPECT_EQ(o.cpu.x, 0x1111);
        EXPECT_EQ(o.cpu.y, 0x2222);
        EXPECT_FALSE(o.cpu.flag_m);
        EXPECT_FALSE(o.cpu.flag_x);
        expect_every_yield_resumes(lbl::CODE_80B749, entry);
    }
    // Cycles: $B749 (4 + 3 + 2), $B750 (3 + 2), $B755 (3 + 2), $B75A (6);
    // $B75B: 3+2+4+3+3+5+5+3+5+3+5+3+2+4+2+4+3 + RTS 6 = 65.
    struct Cyc {
        uint16_t mode;
        uint64_t cycles;
    } cyc[] = {{0, 9 + 5 + 5 + 6}, {2, 9 + 1 + 65}, {5, 9 + 5 + 1 + 65}, {6, 9 + 5 + 5 + 1 + 65}};
    for (const Cyc& c : cyc) {
        SCOPED_TRACE(c.mode);
        wram_word(wram::SceneMode, c.mode);
        EXPECT_EQ(run_direct(CODE_80B749_M0X0, lbl::CODE_80B749, Entry{}).clocks, 6 * c.cycles);
    }
}

} // namespace
