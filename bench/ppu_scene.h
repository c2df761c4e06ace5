// Helpers of the PPU benchmarks' scenes: a small deterministic generator for
// tile and map contents, VRAM filled through the PPU's own port, and a random
// palette with 128 sprites.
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

// A random CGRAM and 128 sprites spread over the picture (OAM low table of
// random attributes, high table with some large and high-x bits), written
// through the ports.
inline void palette_and_sprites(PpuState* ppu, Rng& rng) {
    ppu_write(ppu, 0x21, 0);
    for (int i = 0; i < 512; i++) ppu_write(ppu, 0x22, (uint8_t)rng.next());
    ppu_write(ppu, 0x02, 0);
    ppu_write(ppu, 0x03, 0);
    for (int s = 0; s < 128; s++) {
        uint16_t pos = (uint16_t)((rng.next() % 256) | ((rng.next() % 224) << 8));
        uint16_t attr = (uint16_t)rng.next();
        ppu_write(ppu, 0x04, (uint8_t)pos);
        ppu_write(ppu, 0x04, (uint8_t)(pos >> 8));
        ppu_write(ppu, 0x04, (uint8_t)attr);
        ppu_write(ppu, 0x04, (uint8_t)(attr >> 8));
    }
    for (int i = 0; i < 32; i++) ppu_write(ppu, 0x04, (uint8_t)(rng.next() & 0xAA));
}

} // namespace ppu_scene
