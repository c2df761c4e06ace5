// SA-1 and CX4 cartridges of our own on the console: the header picks the
// chip, the console CPU starts a program through the bus, the coprocessor
// catch-up runs it, the chip raises its interrupt and the console reads the
// results back; the cartridge section of a snapshot carries the chip.
#include <gtest/gtest.h>

#include <vector>

#include "snes/system/tests/console_test_support.h"
#include "snes/coproc/cx4/cx4.h"
#include "snes/coproc/sa1/sa1.h"
#include "snes/coproc/sa1/sa1_internal.h"
#include "util/state_stream.h"
#include "util/state_stream_bytes.h"

namespace {

class CoprocessorCart : public ConsoleTest {
protected:
    // Loads the image with `code` placed at ROM offset `at`.
    void load_with(TestRom spec, uint32_t at, const std::vector<uint8_t>& code) {
        std::vector<uint8_t> rom = make_test_rom(spec);
        for (size_t k = 0; k < code.size(); ++k) rom[at + k] = code[k];
        synthetic_image_set_checksum(rom, synthetic_header_offset(SyntheticMap::kLorom));
        ASSERT_TRUE(console_load_rom(console, rom.data(), (uint32_t)rom.size()));
        console_reset(console, 1);
        bus_reset();
        bus_configure(console, console->cart, console->cart->rom, console->cart->rom_size);
    }
    void put(uint32_t addr24, uint8_t v) { console_bus_write(console, addr24, v); }
    uint8_t get(uint32_t addr24) { return console_bus_read(console, addr24); }
};

} // namespace

TEST_F(CoprocessorCart, Sa1ProgramMultipliesAndSignalsTheConsole) {
    TestRom spec;
    spec.map_byte = 0x23;
    spec.cart_type = 0x35;
    spec.ram_byte = 0x03;
    // SA-1 program at $00:8100: open I-RAM, multiply $1234 by 3 in the
    // arithmetic unit, store the product's low word at $3000, interrupt the
    // console and loop.
    const std::vector<uint8_t> code = {
        0xA9, 0xFF, 0x8D, 0x2A, 0x22, // LDA #$FF; STA $222A
        0x9C, 0x50, 0x22,             // STZ $2250
        0xA9, 0x34, 0x8D, 0x51, 0x22, // LDA #$34; STA $2251
        0xA9, 0x12, 0x8D, 0x52, 0x22, // LDA #$12; STA $2252
        0xA9, 0x03, 0x8D, 0x53, 0x22, // LDA #$03; STA $2253
        0x9C, 0x54, 0x22,             // STZ $2254
        0xAD, 0x06, 0x23, 0x8D, 0x00, 0x30, // LDA $2306; STA $3000
        0xAD, 0x07, 0x23, 0x8D, 0x01, 0x30, // LDA $2307; STA $3001
        0xA9, 0x80, 0x8D, 0x09, 0x22, // LDA #$80; STA $2209
        0x80, 0xFE,                   // BRA *
    };
    load_with(spec, 0x100, code);
    ASSERT_TRUE(cart_has_sa1(console->cart));
    Sa1State* sa1 = console->cart->sa1;

    put(0x002201, 0x80);
    put(0x002203, 0x00);
    put(0x002204, 0x81);
    put(0x002200, 0x00);
    EXPECT_FALSE(sa1_cpu_irq_pending(sa1));
    cart_run_coprocessor(console->cart, sa1_clock(sa1) + 4000);
    EXPECT_TRUE(sa1_cpu_irq_pending(sa1));
    EXPECT_EQ(get(0x002300) & 0x80, 0x80);
    EXPECT_EQ(get(0x003000), 0x9C);
    EXPECT_EQ(get(0x003001), 0x36);
    put(0x002202, 0x80);
    EXPECT_FALSE(sa1_cpu_irq_pending(sa1));

    // The cartridge section: RAM, the last bus address, then 2,238 bytes.
    CartState* cart = console->cart;
    std::vector<uint8_t> buf = state_stream_bytes([cart](StateStream* s) { cart_save_state(cart, s); });
    EXPECT_EQ(buf.size(), 0x2000u + 4u + 2238u);
    const uint16_t pc = sa1->cpu->pc;
    sa1->iram[0] = 0;
    sa1->cpu->pc = 0x1234;
    StateStreamMem r;
    state_stream_mem_init(&r, buf.data(), buf.size(), false);
    cart_save_state(console->cart, &r.base);
    ASSERT_FALSE(state_stream_failed(&r.base));
    EXPECT_EQ(sa1->cpu->pc, pc);
    EXPECT_EQ(get(0x003000), 0x9C);
}

// The SA-1 watches the console CPU's bus: the address every access notes
// reaches the cartridge, and the chip, when the system bus runs the chips,
// and a cartridge state's address is where the next access's note goes on
// from.
TEST_F(CoprocessorCart, Sa1SeesTheCpusLatestBusAddress) {
    TestRom spec;
    spec.map_byte = 0x23;
    spec.cart_type = 0x35;
    spec.ram_byte = 0x03;
    load_with(spec, 0x100, {0x80, 0xFE}); // BRA *
    ASSERT_TRUE(cart_has_sa1(console->cart));
    Sa1State* sa1 = console->cart->sa1;
    console->cart->last_bus_address = 0;
    RecompCpu cpu;
    cpu_state_init(&cpu, console->wram);
    bus_read8(&cpu, 0x7E, 0x1234);
    EXPECT_EQ(g_bus_address, 0x7E1234u);
    g_bus_links.run_coprocessor(sa1_clock(sa1) + 100);
    EXPECT_EQ(console->cart->last_bus_address, 0x7E1234u);
    EXPECT_EQ(sa1->scpu_bus_address, 0x7E1234u);

    console->cart->last_bus_address = 0x00ABCD; // as a loaded state leaves it
    bus_address_from_cart();
    EXPECT_EQ(g_bus_address, 0x00ABCDu);
    bus_address_to_cart();
    EXPECT_EQ(console->cart->last_bus_address, 0x00ABCDu);
}

TEST_F(CoprocessorCart, Cx4ProgramWritesDataRamAndRaisesIrq) {
    TestRom spec;
    spec.cart_type = 0xF3;
    spec.chip_type = 0x10;
    spec.ram_byte = 0x03;
    // CX4 program at $00:8200: A <- $12, RAM register <- A, data RAM $05 <- it, HALT.
    const std::vector<uint8_t> code = {0x12, 0x64, 0x0C, 0xE0, 0x05, 0xEC, 0x00, 0xFC};
    ::testing::internal::CaptureStderr();
    load_with(spec, 0x200, code);
    ::testing::internal::GetCapturedStderr();
    ASSERT_EQ(console->cart->map_type, kMapCx4);
    Cx4State* cx4 = console->cart->cx4;
    ASSERT_NE(cx4, nullptr);
    EXPECT_EQ(cx4_data_rom_ready(cx4), 1u);

    put(0x007F49, 0x00);
    put(0x007F4A, 0x82);
    put(0x007F4B, 0x00);
    put(0x007F4D, 0x00);
    put(0x007F4E, 0x00);
    put(0x007F4F, 0x00);
    EXPECT_EQ(get(0x007F5E) & 0x40, 0x40);
    cart_run_coprocessor(console->cart, 200000);
    EXPECT_EQ(cx4_irq_flag(cx4), 1);
    EXPECT_EQ(get(0x006005), 0x12);
    EXPECT_EQ(get(0x007F5E) & 0x42, 0x02);
    const uint8_t* p = cx4_ram_pointer(cx4, 0x006005);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(*p, 0x12);
    put(0x007F51, 0x01);
    EXPECT_EQ(cx4_irq_flag(cx4), 0);

    CartState* cart = console->cart;
    EXPECT_EQ(state_stream_count([cart](StateStream* s) { cart_save_state(cart, s); }), cart->sram_size + 4337u);
}
