// Differential test of the layers drawn once for both screens: with colour
// math on the sub screen, the whole-line renderer draws the layers both
// screens show alike into the sub screen's line and starts the main screen's
// from it. Every frame here is drawn that way and with each screen drawing
// all of its own layers (kPpuOutSeparateScreens), over random scenes in
// every mode: main and sub designations (equal, nested, apart), window
// settings per screen, mosaic, direct colour, hi-res, interlace, EXTBG and
// mode 7's matrix, 128 sprites; the two pictures must be the same.
#include <gtest/gtest.h>

#include <algorithm>

#include "snes/ppu/ppu.h"
#include "ppu_test_scenes.h"
#include "ppu_test_support.h"

namespace {

void random_scene(PpuState* ppu, uint32_t seed, int mode) {
    PpuTestRng rng{seed};
    for (auto& w : ppu->mem.vram) {
        w = (uint16_t)rng.next();
        if (rng.below(3) == 0) w &= (uint16_t)rng.next();  // more colour 0
    }
    for (auto& c : ppu->mem.cgram) c = (uint16_t)(rng.next() & 0x7FFF);
    ppu_test_scene_sprites(ppu, seed, (int)rng.below(129));
    auto w = [ppu](uint8_t reg, uint8_t v) { ppu_write(ppu, reg, v); };
    w(0x01, (uint8_t)rng.next());                                  // OBSEL
    w(0x05, (uint8_t)((rng.next() & 0xF8) | (unsigned)mode));      // BGMODE, tile sizes
    w(0x06, rng.below(4) ? 0 : (uint8_t)rng.next());               // mosaic
    for (uint8_t r = 0x07; r <= 0x0C; r++) w(r, (uint8_t)rng.next());  // maps, tile bases
    for (uint8_t r = 0x0D; r <= 0x14; r++) ppu_test_write16(ppu, r, (uint16_t)rng.next());
    w(0x1A, (uint8_t)(rng.next() & 0xC3));                         // M7SEL
    for (uint8_t r = 0x1B; r <= 0x20; r++) ppu_test_write16(ppu, r, (uint16_t)rng.next());
    if (rng.below(2)) {
        // The plane repeating under a moderate matrix, so that it fills the lines.
        w(0x1A, (uint8_t)(rng.next() & 0x03));
        for (uint8_t r = 0x1B; r <= 0x1E; r++) ppu_test_write16(ppu, r, (uint16_t)((int)rng.below(0x300) - 0x180));
    }
    for (uint8_t r = 0x23; r <= 0x2B; r++) w(r, (uint8_t)rng.next());  // windows
    // Designations: the same on both screens, the sub screen's within the
    // main screen's, one layer apart, or any.
    uint8_t tm = (uint8_t)(rng.next() & 0x1F), ts;
    switch (rng.below(4)) {
    case 0: ts = tm; break;
    case 1: ts = (uint8_t)(tm & rng.next()); break;
    case 2: ts = (uint8_t)(tm ^ (1u << rng.below(5))); break;
    default: ts = (uint8_t)(rng.next() & 0x1F); break;
    }
    if (!ts) ts = 0x10;
    w(0x2C, tm);
    w(0x2D, ts);
    // Window settings: none, the same on both screens, or one layer's apart.
    uint8_t tmw = 0, tsw = 0;
    switch (rng.below(3)) {
    case 0: break;
    case 1: tmw = tsw = (uint8_t)(rng.next() & 0x1F); break;
    default: tmw = (uint8_t)(rng.next() & 0x1F), tsw = (uint8_t)(tmw ^ (1u << rng.below(5))); break;
    }
    w(0x2E, tmw);
    w(0x2F, tsw);
    // Colour math with the sub screen, in every colour window and operation
    // (math never off);
    // direct colour at random.
    w(0x30, (uint8_t)((rng.next() & 0xC1) | rng.below(3) << 4 | 0x02));
    w(0x31, (uint8_t)(rng.next() | 1));
    w(0x32, (uint8_t)rng.next());
    w(0x33, (uint8_t)(rng.next() & 0x4B));  // EXTBG, pseudo-hi-res, sprite interlace, interlace
    w(0x00, (uint8_t)(rng.below(4) ? 0x0F : rng.below(16)));
}

TEST(PpuSharedLayers, BothScreensDrawnOnceForBothMatchEachScreenDrawnAlone) {
    const uint32_t kFlags = kPpuOutWholeLine | kPpuOutWideSpriteLimits;
    for (int mode = 0; mode < 8; mode++) {
        for (uint32_t k = 0; k < 32; k++) {
            const uint32_t seed = 0x5A4E0000u + (uint32_t)mode * 256u + k;
            PpuTestFrame f[2] = {ppu_test_frame(kFlags), ppu_test_frame(kFlags | kPpuOutSeparateScreens)};
            for (auto& t : f) {
                random_scene(t.ppu, seed, mode);
                // Two frames, so the second starts from the lines the first left.
                ppu_test_render(&t);
                ppu_test_render(&t);
            }
            int row = 0;
            while (row < 224 && std::equal(f[0].pixels.begin() + row * 256, f[0].pixels.begin() + (row + 1) * 256,
                                           f[1].pixels.begin() + row * 256))
                row++;
            EXPECT_EQ(row, 224) << "mode " << mode << " seed " << seed;
            for (auto& t : f) ppu_test_frame_free(&t);
        }
    }
}

}  // namespace
