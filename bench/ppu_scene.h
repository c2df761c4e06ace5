// Helpers of the PPU benchmarks' scenes: a small deterministic generator for
// tile and map contents, VRAM filled through the PPU's own port, and a random
// palette with 128 sprites.
#pragma once

#include <cstdint>
#include <vector>

#include "snes/ppu/ppu.h"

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

// Random VRAM with a third of the words thinned (colour 0 more often), a
// random palette and 128 sprites (OBSEL 16x16 / 32x32, tiles at $4000). In
// mode 7 all of VRAM is the plane; otherwise the maps at $6000-$7FFF are
// partly empty.
inline void scene_memory(PpuState* ppu, Rng& rng, int mode) {
    std::vector<uint16_t> words(0x8000);
    for (size_t i = 0; i < words.size(); i++) {
        uint16_t w = (uint16_t)rng.next();
        if (i % 3 == 0) w &= (uint16_t)rng.next();
        words[i] = w;
    }
    if (mode != 7)
        for (size_t i = 0x6000; i < 0x8000; i++) words[i] = (i % 5 == 1) ? 0 : (uint16_t)(rng.next() & 0xFF3F);
    vram_words(ppu, 0, words);
    palette_and_sprites(ppu, rng);
    ppu_write(ppu, 0x01, 0x02);
}

// A line buffer of random drawn words: BG1, BG2, sprites of both palette
// halves or the backdrop in each, over any colour but 0.
inline void random_row_words(PpuState* ppu, Rng& rng, int buf) {
    static constexpr uint8_t kSources[5] = {0, 1, 4, 6, 5};
    for (int i = 0; i < kPpuLineWords; i++) {
        int s = kSources[rng.next() % 5];
        ppu->line_buf[buf][i] = s == 5 ? kPpuEmptyWord : (uint16_t)(0x1000 + (s << 8) + 1 + rng.next() % 255);
    }
}

// The colour window made of windows 1 (40-120) and 2 (100-200), OR-ed;
// CGWSEL says what it clips.
inline void both_colour_windows(PpuState* ppu) {
    ppu_write(ppu, 0x26, 40);
    ppu_write(ppu, 0x27, 120);
    ppu_write(ppu, 0x28, 100);
    ppu_write(ppu, 0x29, 200);
    ppu_write(ppu, 0x25, 0xA0);
}

// The mode, four 32x32 maps at $6000, $6400, $6800 and $6C00 with every
// layer's tile data at 0, random scrolls, and in mode 7 a rotated and scaled
// matrix.
inline void scene_layers(PpuState* ppu, Rng& rng, int mode) {
    ppu_write(ppu, 0x05, (uint8_t)mode);
    ppu_write(ppu, 0x07, 0x60);
    ppu_write(ppu, 0x08, 0x64);
    ppu_write(ppu, 0x09, 0x68);
    ppu_write(ppu, 0x0A, 0x6C);
    ppu_write(ppu, 0x0B, 0x00);
    ppu_write(ppu, 0x0C, 0x00);
    for (int r = 0x0D; r <= 0x14; r++) {
        ppu_write(ppu, (uint8_t)r, (uint8_t)rng.next());
        ppu_write(ppu, (uint8_t)r, (uint8_t)(rng.next() & 1));
    }
    if (mode == 7) {
        ppu_write(ppu, 0x1B, 0x00);
        ppu_write(ppu, 0x1B, 0x01);
        ppu_write(ppu, 0x1C, 0x40);
        ppu_write(ppu, 0x1C, 0x00);
        ppu_write(ppu, 0x1D, 0xC0);
        ppu_write(ppu, 0x1D, 0xFF);
        ppu_write(ppu, 0x1E, 0x00);
        ppu_write(ppu, 0x1E, 0x01);
    }
}

} // namespace ppu_scene
