// Fuzzes the SuperFX: arbitrary ROM bytes run as a GSU program, with
// register-window traffic from the console CPU and a widescreen replay
// configuration taken from the input. Every access must stay inside ROM,
// RAM and the planes; the sanitizers watch. Time is bounded: the run loop
// works off at most the clocks the input grants.
//
// Input: 16 bytes of configuration, then a count byte and that many 3-byte
// window records (address low, address high, value; an address with bit 15
// set advances the clock by value x 64 instead), then the ROM image.
#include <cstdint>
#include <cstring>
#include <vector>

#include "snes/coproc/superfx/superfx.h"

namespace {

constexpr size_t kConfig = 16;

uint16_t u16(const uint8_t* p) { return (uint16_t)(p[0] | p[1] << 8); }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < kConfig + 1) return 0;
    const uint8_t* c = data;
    const size_t records = data[kConfig];
    size_t at = kConfig + 1;
    if (size < at + records * 3) return 0;
    const uint8_t* traffic = data + at;
    at += records * 3;
    std::vector<uint8_t> rom(data + at, data + size);
    // RAM sizes from 0 to 128 KiB, powers of two or not.
    static const uint32_t kRamSizes[8] = {0, 1, 0x400, 0x2000, 0x8000, 0x10000, 0x20000, 0x3001};
    std::vector<uint8_t> ram(kRamSizes[c[0] & 7], 0);
    GsuState* g = gsu_create(rom.empty() ? nullptr : rom.data(), (uint32_t)rom.size(),
                             ram.empty() ? nullptr : ram.data(), (uint32_t)ram.size());
    if (!g) return 0;
    gsu_ws_set_mode(g, c[1] & 3);
    gsu_ws_configure(g, c[2], c[3], u16(c + 4), u16(c + 6), u16(c + 8), c[10]);
    const uint16_t clear[9] = {u16(c + 11), (uint16_t)(ram.size() - 1), (uint16_t)(ram.size() - 2), u16(c + 13),
                               0, 1, 2, 3, 4};
    gsu_ws_set_clear_words(g, clear, c[15] % 10u < 9 ? c[15] % 10u : 9); // more than 8 keeps 8
    gsu_write_register(g, 0x303A, c[0] >> 3);
    gsu_write_register(g, 0x301E, 0x00);
    gsu_write_register(g, 0x301F, 0x80);

    uint64_t clock = 0;
    for (size_t i = 0; i < records; ++i) {
        const uint8_t* r = traffic + 3 * i;
        const uint16_t addr = (uint16_t)(r[0] | r[1] << 8);
        if (addr & 0x8000) {
            clock += (uint64_t)r[2] * 64;
            gsu_run(g, clock);
        } else if (addr & 0x4000) {
            (void)gsu_read_register(g, (uint16_t)(0x3000 + (addr & 0x3FF)));
            (void)gsu_cpu_read_rom(g, u16(r + 1) * 97u);
            (void)gsu_cpu_read_ram(g, u16(r) * 13u, r[2]);
        } else {
            gsu_write_register(g, (uint16_t)(0x3000 + (addr & 0x3FF)), r[2]);
            if (addr & 0x2000) gsu_cpu_write_ram(g, addr * 7u, r[2]);
        }
        if (addr & 0x1000) gsu_ws_publish(g);
    }
    gsu_run(g, clock + 20000);
    const uint8_t* colour = nullptr;
    const uint8_t* coverage = nullptr;
    uint16_t width = 0;
    uint8_t height = 0;
    if (gsu_ws_front(g, &colour, &coverage, &width, &height)) {
        volatile uint8_t sink = 0;
        for (uint32_t k = 0; k < (uint32_t)width * height; ++k) sink = (uint8_t)(sink + colour[k] + coverage[k]);
        (void)sink;
    }
    gsu_reset(g);
    gsu_free(g);
    return 0;
}
