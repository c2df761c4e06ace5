// Fuzzes the CX4: the input's first 4,337 bytes are its snapshot section
// (short inputs are padded with zeros), the next 4 KiB are program and data
// bytes at $00:8000 of the ROM, and the rest is window traffic, each write
// followed by a bounded run.
#include <cstdint>
#include <cstring>
#include <vector>

#include "snes/coproc/cx4/cx4.h"
#include "util/state_stream.h"

namespace {
constexpr size_t kSection = 4337;
constexpr size_t kProgram = 4096;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > kSection + kProgram + 3 * 512) return 0;
    std::vector<uint8_t> rom(0x10000, 0), ram(0x2000, 0);
    std::vector<uint8_t> section(kSection, 0);
    std::memcpy(section.data(), data, size < kSection ? size : kSection);
    size_t at = kSection;
    for (size_t k = 0; k < kProgram && at < size; ++k) rom[k] = data[at++];

    Cx4State* cx4 = cx4_create(rom.data(), (uint32_t)rom.size(), ram.data(), (uint32_t)ram.size());
    if (!cx4) return 0;
    cx4_synthesize_data_rom(cx4);
    StateStreamMem in;
    state_stream_mem_init(&in, section.data(), section.size(), false);
    cx4_save_state(cx4, &in.base);

    uint64_t clock = 1;
    while (at + 3 <= size) {
        const uint8_t hi = data[at], lo = data[at + 1], v = data[at + 2];
        at += 3;
        const uint16_t addr = (uint16_t)(0x6000 | ((hi & 0x1F) << 8) | lo);
        if (hi & 0x80)
            (void)cx4_read(cx4, addr);
        else
            cx4_write(cx4, addr, v);
        (void)cx4_busy(cx4);
        (void)cx4_read_vector(cx4, 0xFFE0 | lo);
        (void)cx4_ram_pointer(cx4, addr);
        clock += 1 + (uint64_t)(v & 0x3F) * 16;
        cx4_run(cx4, clock);
    }
    std::vector<uint8_t> out(kSection);
    StateStreamMem w;
    state_stream_mem_init(&w, out.data(), out.size(), true);
    cx4_save_state(cx4, &w.base);
    cx4_free(cx4);
    return 0;
}
