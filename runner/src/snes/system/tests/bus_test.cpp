#include "core_fixture.h"

#include "snes/system/io_routing.h"
#include "snes/system/system_bus.h"

#include "apu_doubles.h"
#include "snes/apu/apu.h"
#include "snes/cart/cart.h"

#include "recomp_kit.h"

#include <string>

namespace {

class BusTest : public CoreTest {
protected:
    std::vector<uint8_t> rom;
    CartState* cart = nullptr;

    // An image whose every byte tells its offset: (offset >> 8) ^ offset.
    void make_cart(uint8_t map_type, uint32_t rom_size, uint32_t sram_size) {
        rom.resize(rom_size);
        for (uint32_t i = 0; i < rom_size; ++i) rom[i] = static_cast<uint8_t>((i >> 8) ^ i ^ (i >> 16));
        cart = doubles_make_cart(map_type, rom.data(), rom_size, sram_size);
        ConsoleState* con = doubles_make_console(wram.data(), cart);
        bus_configure(con, cart, cart->rom, cart->rom_size);
    }
    uint8_t rom_at(uint32_t off) { return rom[off % rom.size()]; }
};

} // namespace

TEST_F(BusTest, AddressClassesOfTheLoromMap) {
    make_cart(kMapLorom, 0x40000, 2048);
    wram[0x01234] = 0x11;
    wram[0x11234] = 0x22;
    struct Case {
        uint8_t bank;
        uint16_t addr;
        int expect; // -1: ROM byte at rom_off
        uint32_t rom_off;
    } cases[] = {
        {0x7E, 0x1234, 0x11, 0}, {0x7F, 0x1234, 0x22, 0}, {0x00, 0x1234, 0x11, 0}, {0xBF, 0x1234, 0x11, 0},
        {0x80, 0x8000, -1, 0x0000}, {0x81, 0x8001, -1, 0x8001}, {0x00, 0x9000, -1, 0x1000},
        {0xC2, 0x0005, -1, 0x42 << 15 | 0x0005}, {0x40, 0xFFFF, -1, 0x40 << 15 | 0x7FFF},
    };
    for (const Case& c : cases) {
        uint8_t v = bus_read8(cpu(), c.bank, c.addr);
        uint8_t want = c.expect >= 0 ? static_cast<uint8_t>(c.expect) : rom_at(c.rom_off);
        EXPECT_EQ(v, want) << std::hex << int(c.bank) << ":" << c.addr;
        EXPECT_EQ(g_cpu.open_bus, want);
        EXPECT_EQ(g_bus_address, static_cast<uint32_t>(c.bank) << 16 | c.addr);
    }
    // SRAM: $70:0000, $70:0800 and $71:0000 are all offset 0 of 2 KB; $F0 too.
    bus_write8(cpu(), 0x70, 0x0000, 0x5A);
    EXPECT_EQ(bus_read8(cpu(), 0x70, 0x0800), 0x5A);
    EXPECT_EQ(bus_read8(cpu(), 0x71, 0x0000), 0x5A);
    EXPECT_EQ(bus_read8(cpu(), 0xF0, 0x0000), 0x5A);
    EXPECT_EQ(sram_offset(0x7E, 0x0000), -1);
    // ROM writes are dropped.
    bus_write8(cpu(), 0x80, 0x8000, 0xEE);
    EXPECT_EQ(bus_read8(cpu(), 0x80, 0x8000), rom_at(0));
}

TEST_F(BusTest, AddressClassesOfTheHiromMap) {
    make_cart(kMapHirom, 0x40000, 2048);
    EXPECT_EQ(bus_read8(cpu(), 0xC0, 0x0001), rom_at(0x0001));
    EXPECT_EQ(bus_read8(cpu(), 0x41, 0x8000), rom_at(0x18000));
    EXPECT_EQ(bus_read8(cpu(), 0x80, 0x9000), rom_at(0x9000));
    EXPECT_EQ(sram_offset(0x20, 0x6000), sram_offset(0xA0, 0x6000));
    EXPECT_EQ(sram_offset(0x40, 0x6000), -1); // ROM there
    bus_write16(cpu(), 0x20, 0x6000, 0x3412);
    EXPECT_EQ(bus_read16(cpu(), 0xA0, 0x6000), 0x3412);
}

TEST_F(BusTest, WordAccessWrapCases) {
    make_cart(kMapLorom, 0x10000, 0);
    // $00:1FFF: low byte from WRAM, high byte from the I/O window ($2000, open bus).
    wram[0x1FFF] = 0x9C;
    EXPECT_EQ(bus_read16(cpu(), 0x00, 0x1FFF), 0x9C9C);
    // $7E:FFFF: the high byte lands at $7E:0000, not at $10000.
    EXPECT_EQ(bus_write16(cpu(), 0x7E, 0xFFFF, 0xBBAA), 0);
    EXPECT_EQ(wram[0xFFFF], 0xAA);
    EXPECT_EQ(wram[0x0000], 0xBB);
    EXPECT_EQ(wram[0x10000], 0x00);
    EXPECT_EQ(g_cpu.open_bus, 0xBB);
    // Contiguous WRAM word: the old word comes back.
    EXPECT_EQ(bus_write16(cpu(), 0x7F, 0x0100, 0x1234), 0);
    EXPECT_EQ(bus_write16(cpu(), 0x7F, 0x0100, 0x5678), 0x1234);
    // A ROM word at the end of the image wraps within the bank.
    EXPECT_EQ(bus_read16(cpu(), 0xC1, 0xFFFF), rom_at(0xFFFF) | rom_at(0x8000) << 8);
    EXPECT_EQ(bus_read16(cpu(), 0x80, 0x8000), rom_at(0) | rom_at(1) << 8);
}

// A word at $5FFF of a system bank: the low byte is the I/O window's last
// (nothing answers there: open bus), the high byte the next window's first,
// battery RAM at $6000 of the HiROM map, as the interpreter's two byte
// accesses see it.
TEST_F(BusTest, AWordAtTheIoWindowsEndTakesItsHighByteFromTheNextWindow) {
    make_cart(kMapHirom, 0x40000, 2048);
    bus_write8(cpu(), 0xBF, 0x6000, 0x00);
    wram[0x10] = 0x0E;
    bus_read8(cpu(), 0x00, 0x0010); // $0E on the bus
    EXPECT_EQ(bus_read16(cpu(), 0xBF, 0x5FFF), 0x000E);
    EXPECT_EQ(g_cpu.open_bus, 0x00);
    bus_write16(cpu(), 0xBF, 0x5FFF, 0xA55A);
    EXPECT_EQ(bus_read8(cpu(), 0xA0, 0x6000), 0xA5) << "the high byte goes to the battery RAM";
    EXPECT_EQ(g_cpu.open_bus, 0xA5);
    // A word inside the window stays one I/O pair.
    bus_write8(cpu(), 0xBF, 0x6000, 0x33);
    bus_read8(cpu(), 0x00, 0x0010);
    EXPECT_EQ(bus_read16(cpu(), 0xBF, 0x5FFE), 0x0E0E);
}

TEST_F(BusTest, OpenBusAndIoTouches) {
    make_cart(kMapLorom, 0x10000, 0);
    bus_read8(cpu(), 0x7E, 0x0000);
    wram[0x10] = 0x77;
    bus_read8(cpu(), 0x00, 0x0010);
    EXPECT_EQ(bus_read8(cpu(), 0x00, 0x2190), 0x77); // nothing answers: open bus
    EXPECT_EQ(g_bus.io_touch, 256u);
    EXPECT_EQ(g_bus.apu_touch, 0u);
    ApuState* apu = doubles_apu_attach(g_bus.console);
    apu->out_ports[0] = 0xAA;
    apu->out_ports[1] = 0xBB;
    EXPECT_EQ(bus_read16(cpu(), 0x00, 0x2140), 0xBBAA);
    EXPECT_EQ(g_cpu.open_bus, 0xBB); // the port-$2141 value
    EXPECT_EQ(g_bus.io_touch, 512u); // the pair counts once
    EXPECT_EQ(g_bus.apu_touch, 256u);
    EXPECT_EQ(doubles_count("console_apu_catch_up"), 1); // the APU caught up outside a frame
}

// A direct-page or stack-relative operand is the last byte fetched before the
// access, so an address that nothing answers reads it back in translated code
// as in the interpreter: LDA $A0,X aimed at $25A3 reads $A0A0.
TEST_F(BusTest, DirectPageOperandStaysOnTheBus) {
    make_cart(kMapLorom, 0x10000, 0);
    RecompCpu* c = cpu();
    c->d = 0x0000;
    c->x = 0x2503;
    c->y = 0x2503;
    c->s = 0x2503;
    const struct {
        const char* form;
        uint32_t (*address)(RecompCpu*, uint8_t);
    } forms[] = {
        {"dp,X", kit_dp_x},
        {"dp,Y", kit_dp_y},
        {"sr,S", kit_sr},
    };
    for (const auto& f : forms) {
        SCOPED_TRACE(f.form);
        c->open_bus = 0x00;
        EXPECT_EQ(kit_rd16(c, f.address(c, 0xA0)), 0xA0A0);
    }
    c->d = 0x2500;
    c->open_bus = 0x00;
    EXPECT_EQ(kit_rd8(c, kit_dp(c, 0xA3)), 0xA3);
}

// The pointer of JSR/JMP (abs,X) is read right after the operand's high byte
// was fetched, so a table word at an address nothing answers reads that byte
// twice: JMP ($AA2E,X) with X = $9494 reads $80:3EC2 as $AAAA, as the
// interpreter does, whatever the bus held before.
TEST_F(BusTest, TableOperandStaysOnTheBus) {
    make_cart(kMapLorom, 0x10000, 0);
    RecompCpu* c = cpu();
    c->pb = 0x80;
    c->x = 0x9494;
    c->open_bus = 0x4A;
    EXPECT_EQ(kit_table_word<0xAA2E>(c), 0xAAAA);
    c->x = 0x4F00; // $E100 + X = $3000
    EXPECT_EQ(kit_table_word<0xE100>(c), 0xE1E1);
}

// The pointer of JMP (abs) and JML [abs] lies in bank $00 and is read right
// after the operand's high byte was fetched: a pointer byte nothing answers
// reads that byte, and a bank byte nothing answers the word's high byte just
// read, as in the interpreter, whatever the bus held before.
TEST_F(BusTest, PointerOperandStaysOnTheBus) {
    make_cart(kMapLorom, 0x10000, 0);
    RecompCpu* c = cpu();
    wram[0x1FFE] = 0x34;
    wram[0x1FFF] = 0x12;
    const struct {
        const char* form;
        uint32_t (*read)(RecompCpu*);
        uint32_t expect;
    } forms[] = {
        {"JMP ($3EC2)", [](RecompCpu* k) -> uint32_t { return kit_pointer_word<0x3EC2>(k); }, 0x3E3E},
        {"JML [$3EC2]", [](RecompCpu* k) -> uint32_t { return kit_pointer_long<0x3EC2>(k); }, 0x3E3E3E},
        {"JML [$1FFE]", [](RecompCpu* k) -> uint32_t { return kit_pointer_long<0x1FFE>(k); }, 0x121234},
    };
    for (const auto& f : forms) {
        SCOPED_TRACE(f.form);
        c->open_bus = 0x4A;
        EXPECT_EQ(f.read(c), f.expect);
    }
}

// A block move fetches its instruction again for every byte, the source bank
// last: a source nothing answers reads that bank byte at every step (not the
// stale byte, nor the byte the step before wrote).
TEST_F(BusTest, BlockMoveSourceBankStaysOnTheBus) {
    make_cart(kMapLorom, 0x10000, 0);
    RecompCpu* c = cpu();
    c->flag_x = 0;
    c->a = 0x0002;
    c->x = 0x3EC2;
    c->y = 0x0100;
    c->open_bus = 0x4A;
    kit_mvn(c, 0x808000, 0x7E, 0x80); // MVN $7E,$80: $80:3EC2-$3EC4 to $7E:0100-$0102
    for (int i = 0; i < 3; ++i) EXPECT_EQ(wram[0x0100 + i], 0x80) << i;
    EXPECT_EQ(c->a, 0xFFFF);
    EXPECT_EQ(c->x, 0x3EC5);
}

TEST_F(BusTest, OffRailsReportedOnce) {
    make_cart(kMapLorom, 0x10000, 0);
    env_set("KESTRUN_OFFRAILS_STDERR", "1");
    g_cpu.pb = 0x80;
    g_cpu.db = 0x7E;
    recomp_stack_push("Lost_M0X0");
    testing::internal::CaptureStderr();
    EXPECT_EQ(rom_pointer(0x7E8000), cart->rom); // the image's first byte
    EXPECT_EQ(*rom_pointer(0x008000), rom_at(0));
    rom_pointer(0x7F0000);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "[off-rails-romptr] addr=$7E8000 PB=$80 DB=$7E S=$01F0 func=Lost_M0X0\n");
    EXPECT_EQ(g_bus.off_rails, 1);
    env_set("KESTRUN_OFFRAILS_STDERR", nullptr);
}

TEST_F(BusTest, CoprocessorWindowsGoToTheCartridge) {
    make_cart(kMapLorom, 0x10000, 2048);
    cart->map_type = kMapDsp1Lorom;
    bus_configure(g_bus.console, cart, cart->rom, cart->rom_size);
    bus_read8(cpu(), 0x00, 0x6000);   // DSP-1 ports
    bus_write8(cpu(), 0x9F, 0x7FFF, 1);
    EXPECT_EQ(doubles_count("cart_read"), 1);
    EXPECT_EQ(doubles_count("cart_write"), 1);
    EXPECT_EQ(sram_offset(0x20, 0x6801), 0x0001); // DSP-1 SRAM window, A & $1FFF masked to 2 KB
    cart->map_type = kMapSuperFx;
    bus_configure(g_bus.console, cart, cart->rom, cart->rom_size);
    g_doubles.log.clear();
    bus_read16(cpu(), 0xC0, 0x1000);
    EXPECT_EQ(doubles_count("cart_read"), 2);
    bus_read8(cpu(), 0x7E, 0x1000); // WRAM stays WRAM
    EXPECT_EQ(doubles_count("cart_read"), 2);
}

// Plain ROM pages are read straight from the image; every address must read
// as the general path reads it, with the same open bus and bus address.
TEST_F(BusTest, RomPagesReadAsTheGeneralPath) {
    struct Case {
        uint8_t map;
        uint32_t rom_size, sram_size;
    } cases[] = {{kMapLorom, 0x40000, 2048}, {kMapLorom, 0x300000, 0}, {kMapHirom, 0x400000, 2048},
                 {kMapHirom, 0x180000, 8192}, {kMapDsp1Lorom, 0x100000, 2048}};
    for (const Case& c : cases) {
        make_cart(c.map, c.rom_size, c.sram_size);
        int fast_pages = 0;
        for (uint32_t p = 0; p < 2048; ++p) fast_pages += g_bus_rom_pages[p] != nullptr;
        EXPECT_GT(fast_pages, 0) << int(c.map);
        for (uint32_t a = 0; a < 0x1000000; a += 0x1F3) {
            const uint8_t bank = static_cast<uint8_t>(a >> 16);
            const uint16_t addr = static_cast<uint16_t>(a);
            if (!g_bus_rom_pages[a >> 13]) continue;
            const uint8_t fast = bus_read8(cpu(), bank, addr);
            const uint8_t fast_open = cpu()->open_bus;
            const uint32_t fast_slot = g_bus_address;
            ASSERT_EQ(fast, bus_read8_slow(cpu(), bank, addr)) << std::hex << a << " map " << int(c.map);
            ASSERT_EQ(fast_open, cpu()->open_bus);
            ASSERT_EQ(fast_slot, g_bus_address);
        }
        EXPECT_EQ(g_bus.off_rails, 0);
    }
}
