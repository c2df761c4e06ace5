#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "snes/system/console.h"
#include "console_test_support.h"
#include "snes/system/dma.h"
#include "snes/system/io_routing.h"

namespace {

class DmaTest : public ConsoleTest {
protected:
    // Programs channel ch through its registers.
    void program(int ch, uint8_t control, uint8_t b_address, uint32_t a24, uint16_t count) {
        uint16_t base = (uint16_t)(0x4300 | (ch << 4));
        write(base + 0, control);
        write(base + 1, b_address);
        write(base + 2, (uint8_t)a24);
        write(base + 3, (uint8_t)(a24 >> 8));
        write(base + 4, (uint8_t)(a24 >> 16));
        write(base + 5, (uint8_t)count);
        write(base + 6, (uint8_t)(count >> 8));
    }
    DmaChannel& channel(int ch) { return console->dma->channels[ch]; }
};

} // namespace

TEST_F(DmaTest, RegistersAfterResetAndRoundTrip) {
    EXPECT_EQ(read(0x4300), 0xFF); // mode 7 with bits 3-7 set
    EXPECT_EQ(read(0x430C), 0x00);
    EXPECT_EQ(read(0x4375), 0xFF);
    for (uint16_t reg = 0; reg < 16; reg++) {
        uint16_t addr = (uint16_t)(0x4350 | reg);
        uint8_t value = (uint8_t)(0x30 + reg * 11);
        write(addr, value);
        uint8_t expected = (reg >= 0xC && reg <= 0xE) ? 0 : value;
        EXPECT_EQ(read(addr), expected) << std::hex << addr;
    }
    write(0x435F, 0x99); // $xF shares the spare byte with $xB
    EXPECT_EQ(read(0x435B), 0x99);
    EXPECT_EQ(channel(5).mode, (0x30 & 7));
    // A low-byte write replaces only the low byte.
    write(0x4362, 0x34);
    write(0x4363, 0x12);
    write(0x4362, 0x78);
    EXPECT_EQ(channel(6).a1_address, 0x1278);
}

TEST_F(DmaTest, TransferPatternsOfEveryMode) {
    for (int i = 0; i < 8; i++) wram[0x100 + i] = (uint8_t)(0xA0 + i);
    for (uint8_t mode = 0; mode < 8; mode++) {
        g_links.ppu_writes.clear();
        program(0, mode, 0x18, 0x7E0100, 8);
        write(0x420B, 0x01);
        ASSERT_EQ(g_links.ppu_writes.size(), 8u) << "mode " << (int)mode;
        for (int i = 0; i < 8; i++) {
            EXPECT_EQ(g_links.ppu_writes[i].first, 0x18 + kDmaPattern[mode][i & 3])
                << "mode " << (int)mode << " byte " << i;
            EXPECT_EQ(g_links.ppu_writes[i].second, 0xA0 + i);
        }
        EXPECT_EQ(channel(0).byte_count, 0);
        EXPECT_EQ(channel(0).a1_address, 0x0108);
        EXPECT_EQ(channel(0).dma_enable, 0);
        EXPECT_EQ(console->dma->wait_counter, 0u);
        EXPECT_EQ(console->dma->pending, 0);
    }
    // A 3-byte mode 1 transfer ends with the pattern index back at 0.
    g_links.ppu_writes.clear();
    program(0, 0x01, 0x18, 0x7E0100, 3);
    write(0x420B, 0x01);
    EXPECT_EQ(g_links.ppu_writes.size(), 3u);
    EXPECT_EQ(channel(0).pattern_index, 0);
}

TEST_F(DmaTest, FixedAndDecrementingSources) {
    wram[0x200] = 0x11;
    wram[0x1FF] = 0x22;
    program(1, 0x08, 0x18, 0x7E0200, 4); // fixed
    write(0x420B, 0x02);
    for (const auto& w : g_links.ppu_writes) EXPECT_EQ(w.second, 0x11);
    EXPECT_EQ(channel(1).a1_address, 0x0200);

    g_links.ppu_writes.clear();
    program(1, 0x10, 0x18, 0x7E0200, 2); // decrement
    write(0x420B, 0x02);
    ASSERT_EQ(g_links.ppu_writes.size(), 2u);
    EXPECT_EQ(g_links.ppu_writes[1].second, 0x22);
    EXPECT_EQ(channel(1).a1_address, 0x01FE);

    wram[0x10000] = 0x33; // $7F:0000
    wram[0x1FFFF] = 0x44; // $7F:FFFF: decrementing from $0000 stays in the bank
    g_links.ppu_writes.clear();
    program(1, 0x10, 0x18, 0x7F0000, 2);
    write(0x420B, 0x02);
    EXPECT_EQ(g_links.ppu_writes[0].second, 0x33);
    EXPECT_EQ(g_links.ppu_writes[1].second, 0x44);
    EXPECT_EQ(channel(1).a1_address, 0xFFFE);
    EXPECT_EQ(channel(1).a1_bank, 0x7F);
}

TEST_F(DmaTest, CountZeroMovesAFullBankInBothDirections) {
    // B to A: 65,536 bytes from the WRAM port ($7E:0000 on) into bank $7F.
    for (uint32_t i = 0; i < 0x10000; i++) wram[i] = (uint8_t)(i * 7 + (i >> 8));
    program(2, 0x80, 0x80, 0x7F0000, 0);
    write(0x420B, 0x04);
    EXPECT_EQ(0, std::memcmp(wram.data() + 0x10000, wram.data(), 0x10000));
    EXPECT_EQ(console->wram_port_address, 0x10000u);
    EXPECT_EQ(channel(2).a1_address, 0x0000); // moved 65,536 and wrapped
    EXPECT_EQ(channel(2).byte_count, 0);

    // A to B: bank $7F through the WRAM port into bank $7E.
    for (uint32_t i = 0; i < 0x10000; i++) wram[0x10000 + i] = (uint8_t)(i * 3 + 1);
    write(0x2181, 0x00);
    write(0x2182, 0x00);
    write(0x2183, 0x00);
    program(3, 0x00, 0x80, 0x7F0000, 0);
    write(0x420B, 0x08);
    EXPECT_EQ(0, std::memcmp(wram.data(), wram.data() + 0x10000, 0x10000));
    EXPECT_EQ(console->wram_port_address, 0x10000u);
    EXPECT_EQ(channel(3).byte_count, 0);
}

TEST_F(DmaTest, ChannelsRunLowestFirst) {
    wram[0x300] = 0x05;
    wram[0x301] = 0x05;
    wram[0x400] = 0x02;
    wram[0x401] = 0x02;
    program(5, 0x00, 0x18, 0x7E0300, 2);
    program(2, 0x00, 0x19, 0x7E0400, 2);
    uint8_t mask = (1 << 5) | (1 << 2);
    write(0x420B, mask);
    std::vector<RegisterWrite> expected = {
        {0x19, 0x02}, {0x19, 0x02}, {0x18, 0x05}, {0x18, 0x05}};
    EXPECT_EQ(g_links.ppu_writes, expected);
}

// A $420B write that names a channel HDMA uses moves nothing on that
// channel and leaves its registers as they were; the other channels run.
TEST_F(DmaTest, GeneralDmaSkipsChannelsThatHdmaUses) {
    wram[0x300] = 0x0F;
    wram[0x301] = 0x0F;
    program(0, 0x00, 0x22, 0x7E0300, 2);
    program(1, 0x00, 0x00, 0x7E0500, 0xFFFF); // an HDMA table into INIDISP
    write(0x420C, 0x02);
    const DmaChannel before = channel(1);
    write(0x420B, 0x03);
    std::vector<RegisterWrite> expected = {{0x22, 0x0F}, {0x22, 0x0F}};
    EXPECT_EQ(g_links.ppu_writes, expected);
    EXPECT_EQ(channel(1).a1_address, before.a1_address);
    EXPECT_EQ(channel(1).byte_count, before.byte_count);
    EXPECT_EQ(channel(1).dma_enable, 0);
    EXPECT_EQ(channel(1).hdma_enable, 1);
    EXPECT_EQ(channel(0).byte_count, 0);
    EXPECT_EQ(console->dma->pending, 0);
    // Once HDMA lets the channel go, the same write moves it.
    write(0x420C, 0x00);
    g_links.ppu_writes.clear();
    program(1, 0x00, 0x00, 0x7E0500, 3);
    write(0x420B, 0x02);
    EXPECT_EQ(g_links.ppu_writes.size(), 3u);
    // A mask that names only HDMA channels starts nothing at all.
    write(0x420C, 0x02);
    program(1, 0x00, 0x00, 0x7E0500, 3);
    g_links.ppu_writes.clear();
    write(0x420B, 0x02);
    EXPECT_TRUE(g_links.ppu_writes.empty());
    EXPECT_EQ(console->dma->wait_counter, 0u);
}

// A $420B write runs the transfer in one go; stepping it with
// dma_step_if_pending from the same state gives the same bytes in the same
// order, the same channel records and the same unit state.
TEST_F(DmaTest, WholeTransferMatchesSteppingIt) {
    struct Setup {
        int ch;
        uint8_t control, b_address;
        uint32_t a24;
        uint16_t count;
    };
    struct Case {
        uint8_t mask;
        std::vector<Setup> channels;
    };
    const Case cases[] = {
        {0x02, {{1, 0x00, 0x22, 0x7E0100, 4}}},                                   // CGRAM, one register
        {0x01, {{0, 0x01, 0x18, 0x7E0200, 7}}},                                   // VRAM pair, odd count
        {0x29, {{0, 0x04, 0x10, 0x7E0300, 9}, {3, 0x18, 0x80, 0x7E1000, 5}, {5, 0x03, 0x12, 0x7F0010, 6}}},
        {0x44, {{2, 0x80, 0x80, 0x7F2000, 6}, {6, 0x89, 0x80, 0x7E4000, 3}}},     // B to A, fixed
        {0x80, {{7, 0x00, 0x18, 0x00420B, 2}}},                                   // a blocked source
        {0x11, {{0, 0x00, 0x80, 0x7E0500, 3}, {4, 0x80, 0x18, 0x7E0600, 2}}},     // a channel left out
    };
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
        std::vector<RegisterWrite> writes[2];
        std::vector<uint8_t> memory[2];
        DmaState unit[2];
        for (int way = 0; way < 2; ++way) {
            console_reset(console, 1);
            for (uint32_t k = 0; k < kWramSize; ++k) wram[k] = static_cast<uint8_t>(k * 29 + (k >> 9));
            for (const Setup& set : cases[i].channels) program(set.ch, set.control, set.b_address, set.a24, set.count);
            g_links.ppu_writes.clear();
            if (way == 0) {
                write(0x420B, cases[i].mask);
            } else {
                dma_start(console->dma, cases[i].mask, kDmaGeneral);
                while (dma_step_if_pending(console->dma)) {
                }
            }
            writes[way] = g_links.ppu_writes;
            memory[way] = wram;
            unit[way] = *console->dma;
        }
        EXPECT_EQ(writes[0], writes[1]) << "case " << i;
        EXPECT_TRUE(memory[0] == memory[1]) << "case " << i;
        EXPECT_EQ(0, std::memcmp(unit[0].channels, unit[1].channels, sizeof unit[0].channels)) << "case " << i;
        EXPECT_EQ(unit[0].wait_counter, unit[1].wait_counter) << "case " << i;
        EXPECT_EQ(unit[0].pending, unit[1].pending) << "case " << i;
        EXPECT_EQ(unit[0].pending, 0) << "case " << i;
    }
}

TEST_F(DmaTest, ABusCannotReachRegistersOrReenterTheUnit) {
    // B to A with A1 = $00:420B: the byte from the WRAM port must not start
    // another DMA.
    wram[0] = 0xFF;
    wram[1] = 0xFF;
    program(0, 0x88, 0x80, 0x00420B, 2); // fixed, B to A
    program(1, 0x00, 0x18, 0x7E0000, 1);
    write(0x420B, 0x01);
    EXPECT_EQ(console->wram_port_address, 2u);
    EXPECT_TRUE(g_links.ppu_writes.empty());
    EXPECT_EQ(channel(1).byte_count, 1);
    EXPECT_EQ(channel(0).byte_count, 0);

    // B to A onto $420C, $2118 and $4300: none of them is written.
    struct Case {
        uint32_t a24;
    } cases[] = {{0x00420C}, {0x802118}, {0x004300}, {0x80437F}};
    for (const Case& c : cases) {
        g_links.ppu_writes.clear();
        program(0, 0x88, 0x80, c.a24, 1);
        uint8_t dma0 = read(0x4300);
        write(0x420B, 0x01);
        EXPECT_TRUE(g_links.ppu_writes.empty()) << std::hex << c.a24;
        EXPECT_EQ(read(0x4300), dma0) << std::hex << c.a24;
        EXPECT_EQ(g_io.hdma_enable_shadow, 0) << std::hex << c.a24;
    }

    // A to B from the DMA registers reads nothing from them.
    g_links.ppu_writes.clear();
    program(0, 0x00, 0x18, 0x004301, 1);
    write(0x420B, 0x01);
    ASSERT_EQ(g_links.ppu_writes.size(), 1u);
    EXPECT_EQ(g_links.ppu_writes[0].second, 0);

    // Other I/O registers stay reachable: $4202 as a destination.
    wram[0x10] = 9;
    write(0x2181, 0x10);
    write(0x2182, 0x00);
    write(0x2183, 0x00);
    program(0, 0x80, 0x80, 0x004202, 1);
    write(0x420B, 0x01);
    EXPECT_EQ(console->multiplicand, 9);
}

// The observer of clock-following reads sees each byte a transfer takes from
// RDNMI, TIMEUP or HVBJOY of a system bank on the A bus, or from the counter
// latch or the counters on the B bus, and no other byte.
namespace {
std::vector<uint32_t> g_clock_reads;
void note_clock_read(uint32_t addr24) { g_clock_reads.push_back(addr24); }
} // namespace

TEST_F(DmaTest, ClockFollowingReadsReachTheObserver) {
    struct Case {
        const char* what;
        uint8_t control;
        uint8_t b_address;
        uint32_t a24;
        uint16_t count;
        std::vector<uint32_t> seen;
    } cases[] = {
        {"A to B over $4200-$421F", 0x00, 0x18, 0x804200, 0x20, {0x804210, 0x804211, 0x804212}},
        {"A to B from HVBJOY, fixed", 0x08, 0x18, 0x004212, 3, {0x004212, 0x004212, 0x004212}},
        {"A to B, decrementing to $420F", 0x10, 0x18, 0x3F4213, 5, {0x3F4212, 0x3F4211, 0x3F4210}},
        {"A to B from $4210 of bank $C0 (no registers)", 0x00, 0x18, 0xC04210, 3, {}},
        {"A to B from WRAM", 0x00, 0x18, 0x7E4210, 3, {}},
        {"B to A from the counter latch", 0x80, 0x37, 0x7E0100, 1, {0x2137}},
        {"B to A from the counters, mode 1", 0x81, 0x3C, 0x7E0100, 4, {0x213C, 0x213D, 0x213C, 0x213D}},
        {"B to A from the WRAM port", 0x80, 0x80, 0x7E0100, 2, {}},
    };
    g_dma_clock_read = note_clock_read;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_clock_reads.clear();
        program(0, c.control, c.b_address, c.a24, c.count);
        write(0x420B, 0x01);
        EXPECT_EQ(g_clock_reads, c.seen);
    }
    g_dma_clock_read = nullptr;
}

// The replay hook gives the bytes a transfer copies from the registers that
// follow the clock (the ports among them, on the B bus), after the register
// answered: RDNMI's read still clears the NMI flag.
namespace {
std::vector<uint32_t> g_replayed;
uint8_t replay_as_5a(uint32_t addr24, bool dma, uint8_t) {
    EXPECT_TRUE(dma);
    g_replayed.push_back(addr24);
    return 0x5A;
}
} // namespace

TEST_F(DmaTest, ClockFollowingReadsGiveTheReplayHooksByte) {
    struct Case {
        const char* what;
        uint8_t control;
        uint8_t b_address;
        uint32_t a24;
        uint16_t count;
        std::vector<uint32_t> seen;
        std::vector<uint8_t> copied; // at $7E:0100 on
    } cases[] = {
        {"B to A from the counters, mode 1", 0x81, 0x3C, 0x7E0100, 2, {0x213C, 0x213D}, {0x5A, 0x5A}},
        {"B to A from STAT78 and the latch", 0x81, 0x3F, 0x7E0100, 2, {0x213F, 0x2140}, {0x5A, 0x5A}},
        {"B to A from a port's mirror", 0x80, 0x7D, 0x7E0100, 1, {0x217D}, {0x5A}},
        {"B to A from the WRAM port", 0x80, 0x80, 0x7E0100, 2, {}, {}},
    };
    g_io_clock_read = replay_as_5a;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_replayed.clear();
        program(0, c.control, c.b_address, c.a24, c.count);
        write(0x420B, 0x01);
        EXPECT_EQ(g_replayed, c.seen);
        for (size_t k = 0; k < c.copied.size(); ++k) EXPECT_EQ(wram[0x100 + k], c.copied[k]) << k;
    }
    // A to B from RDNMI into the WRAM port: the flag is cleared by the read,
    // the byte written is the hook's.
    g_replayed.clear();
    console->nmi_flag = 1;
    write(0x2181, 0x00);
    write(0x2182, 0x02);
    write(0x2183, 0x00);
    program(0, 0x00, 0x80, 0x804210, 1);
    write(0x420B, 0x01);
    EXPECT_EQ(g_replayed, (std::vector<uint32_t>{0x804210}));
    EXPECT_EQ(wram[0x200], 0x5A);
    EXPECT_EQ(console->nmi_flag, 0) << "the read's side effect stays";
    g_io_clock_read = nullptr;
}

TEST_F(DmaTest, LoromWarningOnlyForUnmappedSources) {
    TestRom spec;
    load(spec);
    // One transfer; what it printed.
    auto run = [&]() {
        testing::internal::CaptureStdout();
        write(0x420B, 0x01);
        return testing::internal::GetCapturedStdout();
    };
    wram[0x1000] = 0x5C;
    // A WRAM mirror in bank $80 is a valid source.
    program(0, 0x00, 0x18, 0x801000, 1);
    EXPECT_EQ(run(), "");
    EXPECT_EQ(g_links.ppu_writes.back().second, 0x5C);
    // So is the ROM of bank $C0 below $8000.
    program(0, 0x00, 0x18, 0xC00000, 1);
    EXPECT_EQ(run(), "");
    EXPECT_EQ(g_links.ppu_writes.back().second, console->cart->rom[0x200000 % 0x100000]);
    // A B-to-A transfer never warns.
    program(0, 0x80, 0x80, 0x806000, 1);
    EXPECT_EQ(run(), "");
    EXPECT_EQ(g_bus.off_rails, 0);

    // $80:6000 maps nothing: one warning per process, shared with off-rails.
    program(0, 0x00, 0x18, 0x806000, 2);
    EXPECT_EQ(run(), "Warning! DMA from addr 0x806000\n");
    EXPECT_EQ(g_bus.off_rails, 1);
    program(0, 0x00, 0x18, 0x806000, 1);
    EXPECT_EQ(run(), "");

    // The DSP-1 ports of a DSP-1 LoROM board are a valid source (the bus
    // starts afresh with the load).
    console_test_links_reset();
    spec.cart_type = 0x03;
    spec.ram_byte = 0x00;
    load(spec);
    ASSERT_EQ(console->cart->map_type, kMapDsp1Lorom);
    program(0, 0x00, 0x18, 0x806000, 1);
    EXPECT_EQ(run(), "");

    // HiROM boards do not warn.
    spec = TestRom{};
    spec.hirom = true;
    spec.map_byte = 0x21;
    load(spec);
    program(0, 0x00, 0x18, 0x806000, 1);
    EXPECT_EQ(run(), "");
}

TEST_F(DmaTest, HostPointersForTheHdmaReplay) {
    TestRom spec;
    load(spec);
    EXPECT_EQ(host_pointer_for_address(0x7E0010), wram.data() + 0x10);
    EXPECT_EQ(host_pointer_for_address(0x7FFFFF), wram.data() + 0x1FFFF);
    EXPECT_EQ(host_pointer_for_address(0x801FFF), wram.data() + 0x1FFF);
    EXPECT_EQ(host_pointer_for_address(0x018000), console->cart->rom + 0x8000);
    EXPECT_TRUE(host_range_is_mapped(wram.data() + 0x1FFFF, 1));
    EXPECT_FALSE(host_range_is_mapped(wram.data() + 0x1FFFF, 2));
    const uint8_t* rom = console->cart->rom;
    EXPECT_TRUE(host_range_is_mapped(rom, console->cart->rom_size));
    EXPECT_FALSE(host_range_is_mapped(rom + console->cart->rom_size - 1, 2));
    uint8_t elsewhere[4];
    EXPECT_FALSE(host_range_is_mapped(elsewhere, 1));
}
