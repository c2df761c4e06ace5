// The Mode 7 map writer and the 2 KB VRAM clear, in bank $80 and as the
// bank-$00 copies of the start-up path.
#include "routine_harness.h"

#include "snes/system/console.h"
#include "snes/system/dma.h"
#include "snes/ppu/ppu.h"

namespace {

using routine_test::Entry;
using routine_test::Outcome;

class VramRoutineTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_80C0B4, lbl::CODE_80C1E4}); // bank $00 shows the same bytes
        ASSERT_EQ(rom_byte(0x00C0F7), 0x60);
        ASSERT_EQ(rom_byte(0x00C1F1), 0x00);
    }
    // A rectangle source at the address: L, R, then bytes 1, 2, 3, ...;
    // past a bank's end the source goes on in the next bank.
    void rectangle(uint32_t at, uint8_t l, uint8_t r) {
        std::vector<uint8_t> src = {l, r};
        for (int i = 0; i < l * r; ++i) src.push_back(static_cast<uint8_t>(i + 1));
        for (uint8_t b : src) rom(at++, {b});
    }
};

// Master clocks of the map writer for a rectangle, by the block counts
// (40, 18 per row, 22 per byte, 22 per row, 18) and the taken branches.
uint64_t writer_cycles(int l, int r, bool d_low_nonzero) {
    uint64_t c = 40 + 18 * r + 22 * l * r + (l * r - r) + 22 * r + (r - 1) + 18;
    if (d_low_nonzero) c += 5 + 2 * r + l * r + 3 * r;
    return c;
}

TEST_F(VramRoutineTest, MapWriterPutsRowsIntoLowBytes128WordsApart) {
    struct Case {
        uint8_t l, r;
        uint32_t source;
    };
    const Case cases[] = {
        {1, 1, 0xC50000},
        {3, 2, 0xC50000},
        {130, 2, 0xC50000}, // a row longer than 128 runs into the next map row, which overwrites it
        {4, 1, 0xC5FFFC},   // the source runs over the bank's end into the next bank
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.l) << "x" << int(c.r) << " at $" << std::hex << c.source);
        rectangle(c.source, c.l, c.r);
        for (uint16_t w = 0x0380; w < 0x0500; ++w) vram_word(w, 0xAB00); // high bytes stay
        wram_word(0x4C, 0x038B);
        Entry entry;
        entry.a = static_cast<uint16_t>(c.source);
        entry.x = static_cast<uint16_t>(c.source >> 16);
        Outcome o = run_differential(lbl::CODE_80C0B4, entry);
        // Expected VRAM: row k at $038B + $80 k, byte i of the row in word + i.
        std::vector<uint16_t> want(0x0500 - 0x0380, 0xAB00);
        for (int k = 0; k < c.r; ++k)
            for (int i = 0; i < c.l; ++i) {
                uint32_t w = 0x038B + 0x80u * k + i;
                if (w < 0x0500) want[w - 0x0380] = static_cast<uint16_t>(0xAB00 | ((k * c.l + i + 1) & 0xFF));
            }
        std::vector<uint16_t> got(o.vram.begin() + 0x0380, o.vram.begin() + 0x0500);
        EXPECT_EQ(got, want);
        EXPECT_EQ(o.wram[0x4C] | o.wram[0x4D] << 8, 0x038B + 0x80 * c.r);
        EXPECT_EQ(o.wram[0x53] | o.wram[0x54] << 8, 0);
        EXPECT_EQ(o.cpu.y, 2 + c.l * c.r);
        EXPECT_EQ(o.cpu.x, 0);
        EXPECT_EQ(o.cpu.flag_m, 0);
        EXPECT_EQ(console->ppu->vram_inc_high, 1) << "VMAIN back at $80";
        ASSERT_GE(o.io.size(), 2u);
        EXPECT_EQ(o.io.front(), (routine_test::IoWrite{0x2115, 0x00}));
        EXPECT_EQ(o.io.back(), (routine_test::IoWrite{0x2115, 0x80}));
    }
}

TEST_F(VramRoutineTest, MapWriterChargesItsBlocksAtTheBanksRate) {
    rectangle(0xC50000, 3, 2);
    wram_word(0x4C, 0x0400);
    Entry entry;
    entry.a = 0x0000;
    entry.x = 0x00C5;
    struct Case {
        RecompVariant variant;
        const KitLabel* label;
        bool fastrom;
        uint16_t d;
        uint64_t clocks;
    };
    const Case cases[] = {
        {CODE_80C0B4_M0X0, &lbl::CODE_80C0B4, true, 0, writer_cycles(3, 2, false) * 6},
        {CODE_80C0B4_M0X0, &lbl::CODE_80C0B4, false, 0, writer_cycles(3, 2, false) * 8},
        {bank_00_C0B4_M0X0, &lbl::bank_00_C0B4, true, 0, writer_cycles(3, 2, false) * 8},
        // D = $0001: one more cycle for every direct-page instruction run.
        {bank_00_C0B4_M0X0, &lbl::bank_00_C0B4, true, 0x0001, writer_cycles(3, 2, true) * 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.label->name << " fastrom " << c.fastrom << " d " << c.d);
        Entry e = entry;
        e.fastrom = c.fastrom;
        e.d = c.d;
        if (c.d) wram_word(0x4D, 0x0400);
        Outcome o = run_direct(c.variant, *c.label, e);
        EXPECT_EQ(o.result, 0);
        EXPECT_EQ(o.clocks, c.clocks);
    }
}

TEST_F(VramRoutineTest, MapWriterCopiesMatchTheInterpreterAndResumeAnywhere) {
    rectangle(0xC50000, 2, 2);
    wram_word(0x4C, 0x0010);
    Entry entry;
    entry.x = 0x00C5;
    run_differential(lbl::bank_00_C0B4, entry);
    expect_every_yield_resumes(lbl::CODE_80C0B4, entry);
    expect_every_yield_resumes(lbl::bank_00_C0B4, entry);
}

TEST_F(VramRoutineTest, BlockClearZeroesOneTilemap) {
    io_init(0x2115, 0x80); // VMAIN as the register reset leaves it
    for (uint32_t w = 0x7B00; w < 0x8000; ++w) vram_word(static_cast<uint16_t>(w), 0x5555);
    vram_word(0x0000, 0x1234);
    for (const KitLabel* l : {&lbl::CODE_80C1E4, &lbl::bank_00_C1E4}) {
        SCOPED_TRACE(l->name);
        Entry entry;
        entry.a = 0x7C00;
        entry.x = 0x1111;
        entry.y = 0x2222;
        Outcome o = run_differential(*l, entry);
        EXPECT_EQ(o.vram[0x7BFF], 0x5555);
        for (uint32_t w = 0x7C00; w < 0x8000; ++w) ASSERT_EQ(o.vram[w], 0) << std::hex << w;
        EXPECT_EQ(o.vram[0x0000], 0x1234) << "the address wraps nowhere";
        EXPECT_EQ(o.cpu.a, 0x1801);
        EXPECT_EQ(o.cpu.x, 0x1111);
        EXPECT_EQ(o.cpu.y, 0x2222);
        const DmaChannel& ch = console->dma->channels[0];
        EXPECT_EQ(ch.b_address, 0x18);
        EXPECT_EQ(ch.a1_address, 0xC1F1);
        EXPECT_EQ(ch.a1_bank, 0x00);
        const std::vector<routine_test::IoWrite> setup = {
            {0x2116, 0x00}, {0x2117, 0x7C}, {0x4302, 0xF1}, {0x4303, 0xC1}, {0x4308, 0xF1}, {0x4309, 0xC1},
            {0x4305, 0x00}, {0x4306, 0x08}, {0x4300, 0x09}, {0x4301, 0x18}, {0x4304, 0x00}, {0x420B, 0x01}};
        EXPECT_EQ(o.io, setup);
    }
}

TEST_F(VramRoutineTest, BlockClearChargesOneBlock) {
    Entry entry;
    entry.a = 0x7000;
    struct Case {
        RecompVariant variant;
        const KitLabel* label;
        bool fastrom;
        uint64_t clocks;
    };
    for (const Case& c : {Case{CODE_80C1E4_M0X0, &lbl::CODE_80C1E4, true, 336},
                          Case{CODE_80C1E4_M0X0, &lbl::CODE_80C1E4, false, 448},
                          Case{bank_00_C1E4_M0X0, &lbl::bank_00_C1E4, true, 448}}) {
        SCOPED_TRACE(c.label->name);
        Entry e = entry;
        e.fastrom = c.fastrom;
        Outcome o = run_direct(c.variant, *c.label, e);
        EXPECT_EQ(o.result, 0);
        EXPECT_EQ(o.clocks, c.clocks);
    }
}

} // namespace
