// Differential test: random scenes in modes 1 and 7 rendered by the
// whole-line and the per-pixel renderer must agree pixel for pixel at width
// 256 with mosaic off and EXTBG clear (where the two differ by design).
#include <gtest/gtest.h>

#include <vector>

#include "ppu.h"
#include "ppu_test_support.h"

namespace {

// Builds a reproducible random picture twice, once for each renderer, and compares the two frames
// pixel by pixel. Each round draws one seed and gives both PPUs their own generator from it, so
// memory and registers match as long as the fill makes the same draws in the same order. Memory is
// filled directly, while most of the state goes through register writes, with some bits masked to
// stay within what both renderers support.
void random_scene(PpuState* ppu, PpuTestRng& rng, int mode) {
    for (auto& w : ppu->mem.vram) w = (uint16_t)rng.next();
    // Sparser tile data keeps every layer partly transparent.
    for (int i = 0; i < 32768; i++)
        if (rng.below(3) == 0) ppu->mem.vram[i] &= (uint16_t)rng.next();
    for (auto& c : ppu->mem.cgram) c = (uint16_t)rng.next();
    for (int s = 0; s < 128; s++) {
        ppu->mem.oam[s * 2] = (uint16_t)((rng.below(256)) | (rng.below(240) << 8));
        ppu->mem.oam[s * 2 + 1] = (uint16_t)rng.next();
    }
    for (auto& b : ppu->mem.oam_high) b = (uint8_t)rng.next();

    uint8_t bgmode = (uint8_t)((rng.next() & 0xF8) | mode);
    ppu_write(ppu, 0x05, bgmode);
    ppu_write(ppu, 0x01, (uint8_t)rng.next());
    ppu_write(ppu, 0x02, (uint8_t)rng.next());
    ppu_write(ppu, 0x03, (uint8_t)(rng.next() & 0x80));
    // Mosaic enables sit in the low four bits, so clearing them leaves a random block size that
    // must have no effect.
    ppu_write(ppu, 0x06, (uint8_t)(rng.next() & 0xF0));  // size set, no layer enabled
    for (int r = 0x07; r <= 0x0C; r++) ppu_write(ppu, (uint8_t)r, (uint8_t)rng.next());
    for (int r = 0x0D; r <= 0x14; r++) ppu_test_write16(ppu, (uint8_t)r, (uint16_t)rng.next());
    ppu_write(ppu, 0x1A, (uint8_t)rng.next());
    for (int r = 0x1B; r <= 0x20; r++) {
        uint16_t v = (uint16_t)rng.next();
        // Half of the matrix values become -512 to 511, which in 8.8 fixed point is -2 to just
        // under 2. Fully random words would mostly give extreme scales.
        if (r <= 0x1E && rng.below(2)) v = (uint16_t)((int16_t)(rng.below(1024) - 512));  // moderate scales
        ppu_test_write16(ppu, (uint8_t)r, v);
    }
    for (int r = 0x23; r <= 0x32; r++) ppu_write(ppu, (uint8_t)r, (uint8_t)rng.next());
    // Keep most scenes visible: BG1 on, force-black mostly off.
    ppu_write(ppu, 0x2C, (uint8_t)(ppu->tm | 1));
    // In three scenes of four the top two bits, which force the main screen black, are cleared.
    if (rng.below(4)) ppu_write(ppu, 0x30, (uint8_t)(ppu->cgwsel & 0x3F));
    ppu_write(ppu, 0x32, (uint8_t)rng.next());
    ppu_write(ppu, 0x32, (uint8_t)rng.next());
    ppu_write(ppu, 0x33, (uint8_t)(rng.next() & ~0x40u));
    uint8_t inidisp = (uint8_t)((1 + rng.below(15)) | (rng.below(16) == 0 ? 0x80 : 0));
    ppu_write(ppu, 0x00, inidisp);
}

TEST(PpuDifferential, WholeLineAndPerPixelAgreeInModes1And7) {
    PpuTestRng rng{2024};
    for (int round = 0; round < 96; round++) {
        int mode = (round & 1) ? 7 : 1;
        uint32_t seed = rng.next();
        PpuTestFrame a = ppu_test_frame(17);
        PpuTestFrame b = ppu_test_frame(16);
        // Sharing one generator would give the second PPU a different scene.
        PpuTestRng ra{seed}, rb{seed};
        random_scene(a.ppu, ra, mode);
        random_scene(b.ppu, rb, mode);
        uint8_t mask = round % 8 == 7 ? (uint8_t)rng.next() : 255;
        ppu_set_layer_mask(mask);
        for (int line = 0; line <= 224; line++) {
            // Registers changing between lines, as HDMA would.
            if (line == 100) {
                // Taken from the seed, not from a generator, so both PPUs get the same value.
                uint8_t v = (uint8_t)(seed >> 8);
                ppu_write(a.ppu, 0x26, v);
                ppu_write(b.ppu, 0x26, v);
                ppu_write(a.ppu, 0x31, (uint8_t)seed);
                ppu_write(b.ppu, 0x31, (uint8_t)seed);
            }
            ppu_run_line(a.ppu, line);
            ppu_run_line(b.ppu, line);
        }
        // The mask is not tied to a PPU, so it is put back before the next round.
        ppu_set_layer_mask(255);
        size_t diffs = 0, first = 0;
        for (size_t i = 0; i < a.pixels.size(); i++) {
            if (a.pixels[i] != b.pixels[i]) {
                // Only the first mismatch is kept; index 1000 reads as row 3, x 232.
                if (!diffs) first = i;
                diffs++;
            }
        }
        EXPECT_EQ(diffs, 0u) << "round " << round << " mode " << mode << " first at row " << first / 256 << " x "
                             << first % 256 << ": " << std::hex << a.pixels[first] << " vs " << b.pixels[first];
        if (diffs) {
            ppu_test_write_png(a, "diff_whole_line");
            ppu_test_write_png(b, "diff_per_pixel");
        }
        ppu_test_frame_free(&a);
        ppu_test_frame_free(&b);
    }
}

}  // namespace
