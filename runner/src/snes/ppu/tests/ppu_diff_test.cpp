// Differential test: random scenes in every BG mode rendered by the
// whole-line and the per-pixel renderer must agree pixel for pixel at width
// 256, with hi-res, interlace, sprite interlace, mosaic and offset-per-tile
// among the random settings (EXTBG stays clear: the two differ there by
// design).
#include <gtest/gtest.h>

#include <vector>

#include "snes/ppu/ppu.h"
#include "ppu_test_support.h"

namespace {

// Mode 2's whole-line offset-per-tile follows its own documented rule, which
// differs from the per-pixel one in three points: BG3's rows are read one
// line higher, a column's BG3 position is one pixel left of it (and, for a
// span that starts inside a tile, taken at the span's start), and a vertical
// entry moves the row one line further. The scenes keep to the settings where
// the two agree on the horizontal entries: BG3 in 8-pixel tiles, its
// horizontal scroll on a tile boundary, its vertical scroll off one, BG1 and
// BG2 scrolled to the last pixel of a tile, and the vertical row's entries
// without the layer bits.
void mode2_common_offsets(PpuState* ppu) {
    ppu_write(ppu, 0x05, (uint8_t)(ppu->bgmode & ~0x40));
    ppu_test_write16(ppu, 0x0D, (uint16_t)(ppu->hofs[0] | 7));
    ppu_test_write16(ppu, 0x0F, (uint16_t)(ppu->hofs[1] | 7));
    ppu_test_write16(ppu, 0x11, (uint16_t)(ppu->hofs[2] & ~7));
    if ((ppu->vofs[2] & 7) == 0) ppu_test_write16(ppu, 0x12, (uint16_t)(ppu->vofs[2] | 3));
    int row = ((ppu->vofs[2] + 8) & 0x1FF) >> 3;
    for (int column = 0; column < 64; column++) {
        uint8_t sc = ppu->bgsc[2];
        uint32_t a = (uint32_t)(sc >> 2) * 1024 + (uint32_t)(row & 31) * 32 + (uint32_t)(column & 31);
        if ((row & 32) && (sc & 2)) a += (sc & 1) ? 2048 : 1024;
        if ((column & 32) && (sc & 1)) a += 1024;
        ppu->mem.vram[a & 0x7FFF] &= 0x9FFF;
    }
}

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
    // Mosaic size always set; in some scenes the layers take it too.
    ppu_write(ppu, 0x06, (uint8_t)(rng.next() & (rng.below(3) == 0 ? 0xFF : 0xF0)));
    for (int r = 0x07; r <= 0x0C; r++) ppu_write(ppu, (uint8_t)r, (uint8_t)rng.next());
    for (int r = 0x0D; r <= 0x14; r++) ppu_test_write16(ppu, (uint8_t)r, (uint16_t)rng.next());
    ppu_write(ppu, 0x1A, (uint8_t)rng.next());
    for (int r = 0x1B; r <= 0x20; r++) {
        uint16_t v = (uint16_t)rng.next();
        if (r <= 0x1E && rng.below(2)) v = (uint16_t)((int16_t)(rng.below(1024) - 512));  // moderate scales
        ppu_test_write16(ppu, (uint8_t)r, v);
    }
    for (int r = 0x23; r <= 0x32; r++) ppu_write(ppu, (uint8_t)r, (uint8_t)rng.next());
    // Keep most scenes visible: BG1 on, force-black mostly off.
    ppu_write(ppu, 0x2C, (uint8_t)(ppu->tm | 1));
    if (rng.below(4)) ppu_write(ppu, 0x30, (uint8_t)(ppu->cgwsel & 0x3F));
    ppu_write(ppu, 0x32, (uint8_t)rng.next());
    ppu_write(ppu, 0x32, (uint8_t)rng.next());
    ppu_write(ppu, 0x33, (uint8_t)(rng.next() & ~0x40u));
    uint8_t inidisp = (uint8_t)((1 + rng.below(15)) | (rng.below(16) == 0 ? 0x80 : 0));
    ppu_write(ppu, 0x00, inidisp);
    if (mode == 2) mode2_common_offsets(ppu);
}

TEST(PpuDifferential, WholeLineAndPerPixelAgreeInEveryMode) {
    PpuTestRng rng{2024};
    for (int round = 0; round < 160; round++) {
        int mode = round % 8;
        uint32_t seed = rng.next();
        PpuTestFrame a = ppu_test_frame(17);
        PpuTestFrame b = ppu_test_frame(16);
        PpuTestRng ra{seed}, rb{seed};
        random_scene(a.ppu, ra, mode);
        random_scene(b.ppu, rb, mode);
        uint8_t mask = round % 5 == 4 ? (uint8_t)rng.next() : 255;
        ppu_set_layer_mask(mask);
        for (int line = 0; line <= 224; line++) {
            // Registers changing between lines, as HDMA would.
            if (line == 100) {
                uint8_t v = (uint8_t)(seed >> 8);
                ppu_write(a.ppu, 0x26, v);
                ppu_write(b.ppu, 0x26, v);
                ppu_write(a.ppu, 0x31, (uint8_t)seed);
                ppu_write(b.ppu, 0x31, (uint8_t)seed);
                if (round % 3 == 0) {
                    // A new mosaic size restarts the blocks.
                    ppu_write(a.ppu, 0x06, (uint8_t)(seed >> 16));
                    ppu_write(b.ppu, 0x06, (uint8_t)(seed >> 16));
                }
            }
            ppu_run_line(a.ppu, line);
            ppu_run_line(b.ppu, line);
        }
        ppu_set_layer_mask(255);
        size_t diffs = 0, first = 0;
        for (size_t i = 0; i < a.pixels.size(); i++) {
            if (a.pixels[i] != b.pixels[i]) {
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

namespace {

// The same comparison with widescreen margins (32 pixels each side, and the
// largest margins, whose spans end at the line buffer's last word) in the
// modes the whole-line renderer draws by the per-pixel position rules: with
// every layer extended into the margins and no margin fills, both renderers
// show the background on past the picture's edges, and both move the content
// beside a band out to the margins.
TEST(PpuDifferential, MarginsAgreeInModesZeroFourFiveSix) {
    PpuTestRng rng{77};
    const int modes[4] = {0, 4, 5, 6};
    for (int round = 0; round < 48; round++) {
        int mode = modes[round % 4];
        int margin = round % 3 == 2 ? kPpuMaxMargin : 32;
        uint32_t seed = rng.next();
        PpuTestFrame a = ppu_test_frame(17, margin);
        PpuTestFrame b = ppu_test_frame(16, margin);
        PpuTestRng ra{seed}, rb{seed};
        random_scene(a.ppu, ra, mode);
        random_scene(b.ppu, rb, mode);
        for (PpuState* ppu : {a.ppu, b.ppu}) {
            ppu_set_bg3_extend_line(ppu, 1);
            // Every other scene moves the content beside a band of BG1 and
            // BG2 out to the margins. Bands apply to layers outside the
            // window masks (the per-pixel renderer's rule; the whole-line one
            // also takes a masked layer whose windows leave one plain span).
            if (round % 2) {
                for (int layer = 0; layer < 2; layer++) ppu_set_layer_band(ppu, 0, layer, 40, 140, 48, 200);
                ppu_write(ppu, 0x2E, (uint8_t)(ppu->tmw & ~3));
                ppu_write(ppu, 0x2F, (uint8_t)(ppu->tsw & ~3));
            }
        }
        for (int line = 0; line <= 224; line++) {
            ppu_run_line(a.ppu, line);
            ppu_run_line(b.ppu, line);
        }
        size_t diffs = 0, first = 0;
        for (size_t i = 0; i < a.pixels.size(); i++) {
            if (a.pixels[i] != b.pixels[i]) {
                if (!diffs) first = i;
                diffs++;
            }
        }
        EXPECT_EQ(diffs, 0u) << "round " << round << " mode " << mode << " first at row " << first / a.width
                             << " x " << (int)(first % a.width) - margin << ": " << std::hex << a.pixels[first]
                             << " vs " << b.pixels[first];
        ppu_test_frame_free(&a);
        ppu_test_frame_free(&b);
    }
}

}  // namespace
