// Synthetic cartridge images and a console fixture for the console tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "snes/cart/cart.h"
#include "snes/system/console.h"
#include "snes/apu/apu_sync.h"
#include "console_test_stubs.h"
#include "snes/system/io_routing.h"
#include "interp/scheduler.h"
#include "snes/system/system_bus.h"
#include "synthetic_image.h"

// A cartridge-test image: the synthetic image with every byte filled and a
// SEI where the reset vector ($8000) points, then the header's board bytes as
// given (any map byte, coprocessor, RAM size code or chip type) and the
// checksum written again.
struct TestRom {
    uint32_t size = 0x100000;  // image bytes without the copier header
    bool hirom = false;        // header at $FFC0 (else $7FC0)
    bool copier = false;       // 512-byte copier header in front
    uint8_t map_byte = 0x20;   // $xx15: speed and map nibbles
    uint8_t cart_type = 0x02;  // $xx16: coprocessor and chips nibbles
    uint8_t ram_byte = 0x01;   // $xx18: 1024 << n bytes of SRAM
    uint8_t chip_type = 0;     // byte before the header (maker $33 only)
    const char* title = "SYNTHETIC CART";
};

// Every byte carries its 32 KiB block number in the high bits and its offset
// in the low bits, so copies and mirrors can be told apart.
inline uint8_t test_rom_fill(uint32_t offset) {
    return (uint8_t)((offset >> 15) * 37 + offset * 13 + (offset >> 8));
}

// The image as a file holds it (copier header included).
inline std::vector<uint8_t> make_test_rom(const TestRom& spec) {
    SyntheticImage image;
    image.map = spec.hirom ? SyntheticMap::kHirom : SyntheticMap::kLorom;
    image.size = spec.size;
    image.title = spec.title;
    std::vector<uint8_t> fill(spec.size);
    for (uint32_t i = 0; i < spec.size; i++) fill[i] = test_rom_fill(i);
    image.bytes = {{0, std::move(fill)}, {spec.hirom ? 0x8000u : 0x0000u, {0x78}}};
    std::vector<uint8_t> rom = synthetic_image(image);
    const uint32_t p = synthetic_header_offset(image.map);
    rom[p + 0x15] = spec.map_byte;
    rom[p + 0x16] = spec.cart_type;
    rom[p + 0x18] = spec.ram_byte;
    if (spec.chip_type) {
        rom[p + 0x1A] = 0x33;
        rom[p - 1] = spec.chip_type;
    }
    synthetic_image_set_checksum(rom, p);
    if (!spec.copier) return rom;
    std::vector<uint8_t> file(512, 0);
    file.insert(file.end(), rom.begin(), rom.end());
    return file;
}

class ConsoleTest : public ::testing::Test {
protected:
    void SetUp() override {
        console_test_links_reset();
        io_routing_reset();
        apu_set_port_stand_in(console_test_apu_stand_in());
        g_sched.bridge_active = 1; // the beam moves only where a test moves it
        wram.assign(kWramSize, 0);
        console = console_create(wram.data());
        ASSERT_NE(console, nullptr);
        console_reset(console, 1);
        bus_reset();
        bus_configure(console, nullptr, nullptr, 0);
    }
    void TearDown() override {
        apu_set_port_stand_in(nullptr);
        bus_reset();
        console_free(console);
    }

    // Loads a synthetic image and resets the console as the runtime does; the
    // system bus starts afresh on it (off-rails flag clear).
    void load(const TestRom& spec) {
        std::vector<uint8_t> file = make_test_rom(spec);
        ASSERT_TRUE(console_load_rom(console, file.data(), (uint32_t)file.size()));
        console_reset(console, 1);
        bus_reset();
        bus_configure(console, console->cart, console->cart->rom, console->cart->rom_size);
    }

    void write(uint16_t addr, uint8_t value) { console_bus_write(console, addr, value); }
    uint8_t read(uint16_t addr) { return console_bus_read(console, addr); }

    std::vector<uint8_t> wram;
    ConsoleState* console = nullptr;
};
