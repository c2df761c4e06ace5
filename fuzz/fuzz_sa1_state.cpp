// Fuzzes the SA-1: the input's first 2,238 bytes are its snapshot section
// (short inputs are padded with zeros), the next 4 KiB are SA-1 program bytes
// at $00:8000 of the ROM, and the rest is register and memory traffic of both
// processors, each operation followed by a bounded run.
#include <cstdint>
#include <cstring>
#include <vector>

#include "snes/coproc/sa1/sa1.h"
#include "util/state_stream.h"

namespace {
constexpr size_t kSection = 2238;
constexpr size_t kProgram = 4096;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > kSection + kProgram + 3 * 512) return 0;
    std::vector<uint8_t> rom(0x20000, 0xEA), bwram(0x2000, 0);
    std::vector<uint8_t> section(kSection, 0);
    std::memcpy(section.data(), data, size < kSection ? size : kSection);
    size_t at = kSection;
    for (size_t k = 0; k < kProgram && at < size; ++k) rom[k] = data[at++];

    Sa1State* sa1 = sa1_create(rom.data(), (uint32_t)rom.size(), bwram.data(), (uint32_t)bwram.size());
    if (!sa1) return 0;
    StateStreamMem in;
    state_stream_mem_init(&in, section.data(), section.size(), false);
    sa1_save_state(sa1, &in.base);

    uint64_t clock = sa1_clock(sa1);
    while (at + 3 <= size) {
        const uint8_t kind = data[at], lo = data[at + 1], v = data[at + 2];
        at += 3;
        const uint16_t addr = (uint16_t)((kind & 0x3F) << 8 | lo);
        switch (kind >> 6) {
        case 0: sa1_bus_write(sa1, 0x00, (uint16_t)(0x2200 | (addr & 0x1FF)), v); break;
        case 1: sa1_bus_write(sa1, (uint8_t)(v & 0xC0 ? 0x40 : 0x00), (uint16_t)(0x3000 + addr * 2), v); break;
        case 2: (void)sa1_bus_read(sa1, v, (uint16_t)(addr << 2), 0xFF); break;
        default: sa1_set_cpu_bus_address(sa1, (uint32_t)v << 16 | addr); break;
        }
        (void)sa1_cpu_irq_pending(sa1);
        (void)sa1_rom_pointer(sa1, v, (uint16_t)(addr << 2));
        // Bounded in master clocks from where the section left the chip.
        clock += 1 + (v & 0x7F);
        sa1_run(sa1, clock);
    }
    std::vector<uint8_t> out(kSection);
    StateStreamMem w;
    state_stream_mem_init(&w, out.data(), out.size(), true);
    sa1_save_state(sa1, &w.base);
    sa1_free(sa1);
    return 0;
}
