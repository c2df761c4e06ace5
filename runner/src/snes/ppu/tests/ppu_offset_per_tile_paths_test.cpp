// Mode 2's offset-per-tile on the whole-line renderer has two paths: tile
// rows gathered per column (the common one) and pixel by pixel (taken for the
// layer whose capture planes are filled). Over random scenes with every
// offset setting (BG3 in 8- and 16-pixel tiles, any scrolls, both entry bits,
// windows, 16x16 layer tiles), both paths must draw the same picture; the
// per-pixel renderer follows another documented rule for mode 2, so this is
// the comparison that holds the gathered path to the mode's own rule.
#include <gtest/gtest.h>

#include "snes/ppu/ppu.h"
#include "ppu_test_support.h"

namespace {

void random_mode2_scene(PpuState* ppu, PpuTestRng& rng) {
    for (auto& w : ppu->mem.vram) w = (uint16_t)rng.next();
    for (int i = 0; i < 32768; i++)
        if (rng.below(3) == 0) ppu->mem.vram[i] &= (uint16_t)rng.next();
    for (auto& c : ppu->mem.cgram) c = (uint16_t)rng.next();
    // Mode 2 with random tile sizes (bits 4-6), no mosaic.
    ppu_write(ppu, 0x05, (uint8_t)((rng.next() & 0x70) | 2));
    ppu_write(ppu, 0x06, 0);
    for (int r = 0x07; r <= 0x0C; r++) ppu_write(ppu, (uint8_t)r, (uint8_t)rng.next());
    for (int r = 0x0D; r <= 0x14; r++) ppu_test_write16(ppu, (uint8_t)r, (uint16_t)rng.next());
    // Windows on some scenes, cutting the layers into several spans.
    for (int r = 0x23; r <= 0x29; r++) ppu_write(ppu, (uint8_t)r, (uint8_t)rng.next());
    ppu_write(ppu, 0x2C, 0x03);
    ppu_write(ppu, 0x2D, 0x00);
    ppu_write(ppu, 0x2E, (uint8_t)(rng.below(2) ? rng.next() & 3 : 0));
    ppu_write(ppu, 0x30, 0x00);
    ppu_write(ppu, 0x31, 0x00);
    ppu_write(ppu, 0x33, 0x00);
    ppu_write(ppu, 0x00, 0x0F);
}

TEST(PpuOffsetPerTilePaths, GatheredAndPixelPathsAgreeInMode2) {
    PpuTestRng rng{0x0F7u};
    for (int round = 0; round < 48; round++) {
        const uint32_t seed = rng.next();
        PpuTestFrame plain = ppu_test_frame(17);
        PpuTestRng r0{seed};
        random_mode2_scene(plain.ppu, r0);
        ppu_test_render(&plain);
        for (int layer = 0; layer < 2; layer++) {
            PpuTestFrame pixel = ppu_test_frame(17);
            PpuTestRng r1{seed};
            random_mode2_scene(pixel.ppu, r1);
            ppu_set_capture_layer(pixel.ppu, layer);  // this layer pixel by pixel
            ppu_test_render(&pixel);
            size_t diffs = 0, first = 0;
            for (size_t i = 0; i < plain.pixels.size(); i++)
                if (plain.pixels[i] != pixel.pixels[i] && !diffs++) first = i;
            EXPECT_EQ(diffs, 0u) << "round " << round << " layer " << layer << " first at row " << first / 256
                                 << " x " << first % 256;
            ppu_test_frame_free(&pixel);
        }
        ppu_test_frame_free(&plain);
    }
}

}  // namespace
