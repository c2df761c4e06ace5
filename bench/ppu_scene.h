// Helpers of the PPU benchmarks' scenes: a small deterministic generator for
// tile and map contents, and VRAM filled through the PPU's own port.
#pragma once

#include <cstdint>
#include <vector>

#include "ppu.h"

namespace ppu_scene {

struct Rng {
    uint32_t s;
    uint32_t next() {
        s = s * 1664525u + 1013904223u;
        return s >> 8;
    }
};

// The words at a VRAM word address, written through VMAIN/VMADD/VMDATA.
inline void vram_words(PpuState* ppu, uint16_t addr, const std::vector<uint16_t>& words) {
    ppu_write(ppu, 0x15, 0x80);
    ppu_write(ppu, 0x16, (uint8_t)addr);
    ppu_write(ppu, 0x17, (uint8_t)(addr >> 8));
    for (uint16_t w : words) ppu_vram_write_word(ppu, w);
}

} // namespace ppu_scene
