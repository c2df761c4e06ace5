// A synthetic mode-1 scene for the colour-model and background tests: three
// BG layers of pseudo-random tiles (transparent pixels, both priorities,
// flips, every palette), sprites of all palettes and priorities across the
// widened line, and pseudo-random CGRAM with the extreme colours. capture()
// renders it the way the composer and the pair driver do: a full render
// captured as pass 0, then a background-only render (sprites masked, the
// BG-alone planes attached) captured as pass 1.
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

#include "framegen_capture.h"
#include "framegen_history.h"
#include "snes/ppu/ppu.h"

namespace fgscene {

constexpr uint32_t kWholeLineWide = kPpuOutWholeLine | kPpuOutWideSpriteLimits;

struct Rng {
    uint32_t s;
    uint32_t next() {
        s = s * 1664525u + 1013904223u;
        return s >> 8;
    }
    int below(int n) { return static_cast<int>(next() % static_cast<uint32_t>(n)); }
};

struct Scene {
    PpuState* ppu = nullptr;
    int margin = 43;
    int width = 342;
    std::vector<uint32_t> image = std::vector<uint32_t>(kPpuLineWords * 224, 0);
    std::vector<uint32_t> scratch = std::vector<uint32_t>(kPpuLineWords * 224, 0);
    std::vector<uint32_t> layers = std::vector<uint32_t>(kPpuLineWords * 224, 0);
    // Called before each line 1..224 of both renders, to vary registers.
    std::function<void(PpuState*, int)> per_line;

    Scene() { ppu = ppu_create(); }
    ~Scene() { ppu_free(ppu); }
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    void set_margins(int capacity, int left, int right) {
        margin = capacity;
        width = 256 + 2 * capacity;
        ppu_set_margin_capacity(ppu, capacity);
        ppu_set_margin_widths(ppu, left, right, 0);
    }

    void paint(uint32_t seed) {
        Rng rng{seed};
        PpuState* p = ppu;
        p->inidisp = 0x0F;
        p->bgmode = 0x01;
        p->bgsc[0] = 0x00;  // BG1 map at word $0000
        p->bgsc[1] = 0x04;  // BG2 map at $0400
        p->bgsc[2] = 0x08;  // BG3 map at $0800
        p->tile_bases = 0x0322;  // BG1 and BG2 characters at $2000, BG3 at $3000
        p->obsel = 0x02;         // sprites at $4000, 8 and 16 pixels
        p->tm = 0x17;
        p->ts = 0x00;
        // 4-bit tiles 1..31 (tile 0 stays blank) with about a quarter transparent.
        for (int t = 1; t < 32; ++t)
            for (int r = 0; r < 8; ++r) {
                uint8_t planes[4] = {};
                for (int c = 0; c < 8; ++c) {
                    const int v = rng.below(4) == 0 ? 0 : 1 + rng.below(15);
                    for (int b = 0; b < 4; ++b)
                        if ((v >> b) & 1) planes[b] = static_cast<uint8_t>(planes[b] | (0x80 >> c));
                }
                p->mem.vram[0x2000 + 16 * t + r] = static_cast<uint16_t>(planes[0] | planes[1] << 8);
                p->mem.vram[0x2000 + 16 * t + 8 + r] = static_cast<uint16_t>(planes[2] | planes[3] << 8);
            }
        // 2-bit BG3 tiles 1..15, half transparent.
        for (int t = 1; t < 16; ++t)
            for (int r = 0; r < 8; ++r) {
                uint8_t planes[2] = {};
                for (int c = 0; c < 8; ++c) {
                    const int v = rng.below(2) == 0 ? 0 : 1 + rng.below(3);
                    for (int b = 0; b < 2; ++b)
                        if ((v >> b) & 1) planes[b] = static_cast<uint8_t>(planes[b] | (0x80 >> c));
                }
                p->mem.vram[0x3000 + 8 * t + r] = static_cast<uint16_t>(planes[0] | planes[1] << 8);
            }
        // Maps: BG1 sparse (a third of the tiles blank), BG2 dense, BG3 sparse.
        for (int i = 0; i < 1024; ++i) {
            auto entry = [&](int tiles, int blank_one_in) {
                const int tile = rng.below(blank_one_in) == 0 ? 0 : 1 + rng.below(tiles);
                return static_cast<uint16_t>(tile | rng.below(8) << 10 | rng.below(2) << 13 | rng.below(4) << 14);
            };
            p->mem.vram[0x0000 + i] = entry(31, 3);
            p->mem.vram[0x0400 + i] = entry(31, 8);
            p->mem.vram[0x0800 + i] = entry(15, 2);
        }
        // Sprite characters: 256 random 4-bit tiles at $4000.
        for (int t = 0; t < 256; ++t)
            for (int r = 0; r < 8; ++r) {
                p->mem.vram[0x4000 + 16 * t + r] = static_cast<uint16_t>(rng.next());
                p->mem.vram[0x4000 + 16 * t + 8 + r] = static_cast<uint16_t>(rng.next());
            }
        for (int i = 0; i < 256; ++i) p->mem.cgram[i] = static_cast<uint16_t>(rng.next() & 0x7FFF);
        p->mem.cgram[0] = 0x0C63;
        p->mem.cgram[1] = 0x7FFF;
        p->mem.cgram[2] = 0x0000;
        p->mem.cgram[17] = 0x001F;
        p->mem.cgram[33] = 0x03E0;
        p->mem.cgram[49] = 0x7C00;
        p->fixed_colour = 0x2D6B;
        uint8_t* oam = reinterpret_cast<uint8_t*>(p->mem.oam);
        std::memset(p->mem.oam_high, 0, sizeof p->mem.oam_high);
        for (int i = 0; i < 128; ++i) oam[4 * i + 1] = 240;  // off screen
        // 40 sprites: every palette and priority, x over the whole 9-bit range
        // (the left margin by wrapping, the right one up to its width).
        for (int i = 0; i < 40; ++i) {
            const int x = rng.below(256 + 64) - 64;
            const int x9 = x & 0x1FF;
            oam[4 * i] = static_cast<uint8_t>(x9);
            oam[4 * i + 1] = static_cast<uint8_t>(rng.below(216));
            oam[4 * i + 2] = static_cast<uint8_t>(rng.next());
            oam[4 * i + 3] = static_cast<uint8_t>((i & 7) << 1 | ((i >> 3) & 3) << 4 | rng.below(4) << 6);
            const int shift = (i & 3) * 2;
            p->mem.oam_high[i >> 2] =
                static_cast<uint8_t>(p->mem.oam_high[i >> 2] | ((x9 >> 8) & 1) << shift | rng.below(2) << (shift + 1));
        }
    }

    // A full render into `out` (pitch width x 4) without capture.
    void render(uint32_t* out) {
        PpuState saved = *ppu;
        ppu_set_output(ppu, out, static_cast<uint32_t>(width) * 4, kWholeLineWide);
        ppu_run_line(ppu, 0);
        for (int line = 1; line <= 224; ++line) {
            if (per_line) per_line(ppu, line);
            ppu_run_line(ppu, line);
        }
        *ppu = saved;
    }

    // Opens a history entry (unless `open` is false: the current one) and
    // captures the scene into its set A (passes 0 and 1) or set B (passes 2
    // and 3). The full render goes into `image` and the set's image.
    PoseHistoryEntry* capture(bool set_b = false, bool open = true) {
        if (open) framegen_begin_frame();
        PoseHistoryEntry* e = framegen_current_entry();
        PpuState saved = *ppu;
        std::fill(image.begin(), image.end(), 0u);
        ppu_set_output(ppu, image.data(), static_cast<uint32_t>(width) * 4, kWholeLineWide);
        ppu_run_line(ppu, 0);
        for (int line = 1; line <= 224; ++line) {
            if (per_line) per_line(ppu, line);
            ppu_run_line(ppu, line);
            framegen_capture_line(ppu, line, set_b ? 2 : 0);
        }
        *ppu = saved;
        const uint8_t mask = ppu_layer_mask();
        ppu_set_layer_mask(mask & 0x0F);
        ppu_set_output(ppu, scratch.data(), static_cast<uint32_t>(width) * 4, kWholeLineWide);
        ppu_clear_overlays(ppu);
        for (int slot = 0; slot < 3; ++slot) {
            ppu_set_extra_layer(ppu, slot, layers.data(), static_cast<uint32_t>(width) * 4);
            ppu_set_overlay_rect(ppu, slot, -margin, 0, width, 224, 0);
        }
        ppu_run_line(ppu, 0);
        for (int line = 1; line <= 224; ++line) {
            for (int l = 0; l < 3; ++l) std::memset(ppu->line_buf[kPpuBufExtra0 + l], 0, sizeof ppu->line_buf[0]);
            if (per_line) per_line(ppu, line);
            ppu_run_line(ppu, line);
            framegen_capture_line(ppu, line, set_b ? 3 : 1);
        }
        ppu_set_layer_mask(mask);
        *ppu = saved;
        e->width = width;
        e->margin = margin;
        CaptureSet& set = set_b ? e->set_b : e->set_a;
        std::memcpy(set.image, image.data(), sizeof(uint32_t) * static_cast<size_t>(width) * 224);
        return e;
    }
};

} // namespace fgscene
