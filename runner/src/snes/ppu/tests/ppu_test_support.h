// Scene building and image output shared by the PPU tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "snes/ppu/ppu.h"

// A PPU with a bound output of 224 rows of `width` pixels (256 + 2 x margin).
struct PpuTestFrame {
    PpuState* ppu;
    std::vector<uint32_t> pixels;
    int width;
};

// Fresh PPU bound to a 256-pixel output; flags select the renderer.
PpuTestFrame ppu_test_frame(uint32_t flags = 17, int margin = 0);
void ppu_test_frame_free(PpuTestFrame* f);

// Port uploads through ppu_write.
void ppu_test_vram(PpuState* ppu, uint16_t word_addr, const uint16_t* words, size_t count);
void ppu_test_vram_word(PpuState* ppu, uint16_t word_addr, uint16_t word);
void ppu_test_cgram(PpuState* ppu, uint8_t index, uint16_t colour);
void ppu_test_oam(PpuState* ppu, const uint16_t low[256], const uint8_t high[32]);
// Two-write registers (scrolls, mode-7 values): low byte then high byte.
void ppu_test_write16(PpuState* ppu, uint8_t reg, uint16_t value);

// Tile row patterns: writes an 8x8 tile whose pixel (x, y) has colour fn(x, y).
void ppu_test_tile(PpuState* ppu, uint16_t word_addr, int bpp, int (*fn)(int x, int y, int seed), int seed);

// Renders lines 0-224.
void ppu_test_render(PpuTestFrame* f);

// SHA-256 of the pixel buffer as hexadecimal text.
std::string ppu_test_hash(const PpuTestFrame& f);

// Writes the frame as an RGB PNG under <binary dir>/artefacts/<name>.png.
bool ppu_test_write_png(const PpuTestFrame& f, const char* name);

// Pixel (x, row) of the frame, x in console coordinates (margin added).
uint32_t ppu_test_pixel(const PpuTestFrame& f, int x, int row);

// Small deterministic generator.
struct PpuTestRng {
    uint32_t state;
    uint32_t next() {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    }
    uint32_t below(uint32_t n) { return next() % n; }
};

// The same PPU state twice, for tests that run a path against a reference
// copy of the code it replaced: `fast` takes the path under test, `ref` the
// reference. Every register write goes to both. `extra` holds two spare line
// buffers a test may use.
struct PpuPair {
    PpuState* fast = ppu_create();
    PpuState* ref = ppu_create();
    std::vector<uint32_t> extra[2] = {std::vector<uint32_t>(448), std::vector<uint32_t>(448)};
    PpuPair() {
        ppu_reset(fast);
        ppu_reset(ref);
    }
    ~PpuPair() {
        ppu_free(fast);
        ppu_free(ref);
    }
    PpuPair(const PpuPair&) = delete;
    PpuPair& operator=(const PpuPair&) = delete;
    template <typename F> void both(F f) {
        f(fast);
        f(ref);
    }
    void write(uint8_t reg, uint8_t value) {
        both([&](PpuState* p) { ppu_write(p, reg, value); });
    }
};
