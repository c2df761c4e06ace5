/*
 * Times the emulated console's general DMA by driving it through bus writes, as a game would. A
 * generated cartridge is loaded and the console reset before timing starts; each iteration then
 * programs channel 0 and triggers it. The result is checked once, after the loop.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "snes/cart/cart.h"
#include "snes/system/console.h"
#include "synthetic_image.h"

namespace {

// 1 MiB HiROM image of random bytes with a valid header.
std::vector<uint8_t> make_hirom_image() {
    std::vector<uint8_t> fill(0x100000);
    uint32_t x = 0x2468ACE1;
    for (auto& b : fill) {
        // The seed is fixed, so each run copies the same data. The top byte is taken because the
        // low bits of this generator repeat after short periods.
        x = x * 1664525u + 1013904223u;
        b = (uint8_t)(x >> 24);
    }
    fill[0x8000] = 0x78;
    SyntheticImage spec;
    spec.map = SyntheticMap::kHirom;
    spec.size = 0x100000;
    spec.title = "BENCH CART";
    spec.bytes = {{0, std::move(fill)}};
    return synthetic_image(spec);
}

// General DMA of 65,536 bytes from ROM ($C0:0000) to the WRAM port ($2180).
void BM_GeneralDma_RomToWramPort_64KiB(benchmark::State& state) {
    std::vector<uint8_t> wram(kWramSize);
    ConsoleState* console = console_create(wram.data());
    std::vector<uint8_t> image = make_hirom_image();
    if (!console || !console_load_rom(console, image.data(), (uint32_t)image.size())) {
        state.SkipWithError("console set-up failed");
        return;
    }
    console_reset(console, 1);
    for (auto _ : state) {
        // The port's 17-bit address advances with each byte, so after one transfer it stands at
        // 0x10000. Without this rewind the next pass would fill the upper half of WRAM.
        console_bus_write(console, 0x002181, 0x00);
        console_bus_write(console, 0x002182, 0x00);
        console_bus_write(console, 0x002183, 0x00);
        console_bus_write(console, 0x004300, 0x00); // mode 0, A to B, incrementing
        console_bus_write(console, 0x004301, 0x80); // $2180
        console_bus_write(console, 0x004302, 0x00);
        console_bus_write(console, 0x004303, 0x00);
        console_bus_write(console, 0x004304, 0xC0);
        console_bus_write(console, 0x004305, 0x00); // count 0: 65,536 bytes
        console_bus_write(console, 0x004306, 0x00);
        console_bus_write(console, 0x00420B, 0x01);
        benchmark::DoNotOptimize(wram.data());
        benchmark::ClobberMemory();
    }
    // HiROM shows image offset 0 at $C0:0000, so the first 64 KiB of both must match.
    if (std::memcmp(wram.data(), console->cart->rom, 0x10000) != 0)
        state.SkipWithError("transfer moved the wrong bytes");
    state.SetBytesProcessed((int64_t)state.iterations() * 0x10000);
    console_free(console);
}
BENCHMARK(BM_GeneralDma_RomToWramPort_64KiB)->Unit(benchmark::kMicrosecond);

} // namespace
