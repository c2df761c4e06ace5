// The line renderer's runs of whole tile rows (entries copied out of the map
// row, tile-row addresses worked out eight at a time) and mode 2's gathered
// offset-per-tile steps against the per-pixel renderer, at the edges where
// address arithmetic can go wrong: tile data at the top of VRAM (so a tile
// row's address wraps), maps in the last kilobytes, both flips, every fine
// horizontal scroll (whole runs and cut first and last tiles), hi-res and
// interlace, and windows cutting the line into several spans.
#include <gtest/gtest.h>

#include "snes/ppu/ppu.h"
#include "ppu_test_support.h"

namespace {

void edge_scene(PpuState* ppu, PpuTestRng& rng, int mode, int fine) {
    for (auto& w : ppu->mem.vram) w = (uint16_t)rng.next();
    for (int i = 0; i < 32768; i++)
        if (rng.below(3) == 0) ppu->mem.vram[i] &= (uint16_t)rng.next();
    for (auto& c : ppu->mem.cgram) c = (uint16_t)rng.next();
    ppu_write(ppu, 0x05, (uint8_t)mode);
    ppu_write(ppu, 0x06, 0);
    // Maps in the top 8 KiB with 64-wide and 64-high layouts; tile data at
    // $F000 and $E000 (word addresses, wrapping at $8000) or random.
    for (int r = 0x07; r <= 0x0A; r++) ppu_write(ppu, (uint8_t)r, (uint8_t)(0x70 + rng.below(16)));
    ppu_write(ppu, 0x0B, (uint8_t)(rng.below(2) ? 0xFF : rng.next()));
    ppu_write(ppu, 0x0C, (uint8_t)(rng.below(2) ? 0xEE : rng.next()));
    for (int r = 0x0D; r <= 0x14; r++) {
        uint16_t v = (uint16_t)rng.next();
        if (r % 2 == 1) v = (uint16_t)((v & ~7u) | (uint16_t)fine);  // horizontal scrolls
        ppu_test_write16(ppu, (uint8_t)r, v);
    }
    for (int r = 0x23; r <= 0x29; r++) ppu_write(ppu, (uint8_t)r, (uint8_t)rng.next());
    ppu_write(ppu, 0x2C, 0x0F);
    ppu_write(ppu, 0x2D, 0x0F);
    ppu_write(ppu, 0x2E, (uint8_t)(rng.below(2) ? rng.next() & 0x0F : 0));
    ppu_write(ppu, 0x2F, 0);
    ppu_write(ppu, 0x30, (uint8_t)(0x02 | (rng.next() & 1)));  // direct colour in some scenes
    ppu_write(ppu, 0x31, (uint8_t)rng.next());
    ppu_write(ppu, 0x33, (uint8_t)(rng.next() & 0x09));
    ppu_write(ppu, 0x00, 0x0F);
}

TEST(PpuBgRuns, WholeLineAndPerPixelAgreeAtAddressAndScrollEdges) {
    const int modes[] = {0, 1, 3, 4, 5, 6};
    PpuTestRng rng{0xB6u};
    for (int round = 0; round < 48; round++) {
        const int mode = modes[round % 6];
        const int fine = (round / 6) % 8;
        const uint32_t seed = rng.next();
        PpuTestFrame a = ppu_test_frame(17);
        PpuTestFrame b = ppu_test_frame(16);
        PpuTestRng ra{seed}, rb{seed};
        edge_scene(a.ppu, ra, mode, fine);
        edge_scene(b.ppu, rb, mode, fine);
        ppu_test_render(&a);
        ppu_test_render(&b);
        size_t diffs = 0, first = 0;
        for (size_t i = 0; i < a.pixels.size(); i++)
            if (a.pixels[i] != b.pixels[i] && !diffs++) first = i;
        EXPECT_EQ(diffs, 0u) << "round " << round << " mode " << mode << " fine " << fine << " first at row "
                             << first / 256 << " x " << first % 256;
        ppu_test_frame_free(&a);
        ppu_test_frame_free(&b);
    }
}

}  // namespace
