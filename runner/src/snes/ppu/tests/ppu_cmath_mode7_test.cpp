// Differential test of the whole-line mode-7 layer: ppu_draw_mode7 against a
// copy of its earlier one-pixel-at-a-time form, over random matrices (full
// range and moderate scales), centres and scrolls, both flips, the four
// field modes of M7SEL (repeat, repeat, transparent outside, tile 0
// outside), EXTBG set and clear, mosaic, BG1 windows and margins, on random
// VRAM with a random line buffer below (colour 0 leaves its word).
#include <gtest/gtest.h>

#include <vector>

#include "snes/ppu/ppu.h"
#include "snes/ppu/ppu_internal.h"
#include "ppu_test_support.h"

using namespace ppu_detail;

namespace {

// ---- The earlier mode-7 line, kept as the reference ----

int ref_sext13(uint16_t v) { return (v & 0x1000) ? (int)(v | ~0x1FFF) : (int)(v & 0x1FFF); }

int ref_fold10(int v) { return (v & 0x2000) ? (v | ~0x3FF) : (v & 0x3FF); }

void ref_start(const PpuState* ppu, int y, int32_t* sx, int32_t* sy) {
    int32_t a = ppu->m7_matrix[0], b = ppu->m7_matrix[1], c = ppu->m7_matrix[2], d = ppu->m7_matrix[3];
    int cx = ref_sext13(ppu->m7_centre[0]), cy = ref_sext13(ppu->m7_centre[1]);
    int dh = ref_fold10(ref_sext13(ppu->m7_scroll[0]) - cx);
    int dv = ref_fold10(ref_sext13(ppu->m7_scroll[1]) - cy);
    if (ppu->m7sel & 2) y = 255 - y;
    *sx = ((a * dh) & ~63) + ((b * y) & ~63) + ((b * dv) & ~63) + cx * 256;
    *sy = ((c * dh) & ~63) + ((d * y) & ~63) + ((d * dv) & ~63) + cy * 256;
}

int ref_colour(const uint16_t* vram, int32_t X, int32_t Y, bool outside, bool fill, bool* drawn) {
    int tile;
    if (outside) {
        if (!fill) {
            *drawn = false;
            return 0;
        }
        tile = 0;
    } else {
        tile = vram[((Y >> 11) & 127) * 128 + ((X >> 11) & 127)] & 0xFF;
    }
    *drawn = true;
    return vram[(tile * 64 + ((Y >> 8) & 7) * 8 + ((X >> 8) & 7)) & 0x7FFF] >> 8;
}

void ref_draw_mode7(PpuState* ppu, uint16_t* buf, int line, int screen, uint16_t prio) {
    if (!layer_enabled(ppu, 0, screen)) return;
    PpuSpans spans;
    layer_spans(&spans, ppu, 0, line, screen);
    bool mosaic = (ppu->mosaic & 1) != 0;
    int y = mosaic ? mosaic_row(ppu, line) : line;
    int32_t sx, sy;
    ref_start(ppu, y, &sx, &sy);
    int32_t a = ppu->m7_matrix[0], c = ppu->m7_matrix[2];
    bool hflip = ppu->m7sel & 1;
    bool large = ppu->m7sel & 0x80;
    bool fill = ppu->m7sel & 0x40;
    const uint16_t* vram = ppu->mem.vram;
    uint16_t* dst = buf + kPpuLineOrigin;
    int size = mosaic_size(ppu);
    for (int i = 0; i < spans.count; i++) {
        if ((spans.inside >> i) & 1) continue;
        int s = spans.edge[i], end = spans.edge[i + 1];
        int xs = hflip ? 255 - s : s;
        int32_t X = sx + a * xs, Y = sy + c * xs;
        int32_t step_x = hflip ? -a : a, step_y = hflip ? -c : c;
        if (!mosaic || size <= 1) {
            for (int x = s; x < end; x++, X += step_x, Y += step_y) {
                bool outside = large && (uint32_t)(X | Y) > 0x3FFFF;
                bool drawn;
                int colour = ref_colour(vram, X, Y, outside, fill, &drawn);
                if (drawn && colour) dst[x] = (uint16_t)(prio + colour);
            }
            continue;
        }
        int block = size - floor_mod(s, size);
        if (block < 1) block = 1;
        for (int x = s; x < end;) {
            int n = block < end - x ? block : end - x;
            int bx = x - floor_mod(x, size);
            int bxs = hflip ? 255 - bx : bx;
            X = sx + a * bxs;
            Y = sy + c * bxs;
            bool outside = large && (uint32_t)(X | Y) > 0x3FFFF;
            bool drawn;
            int colour = ref_colour(vram, X, Y, outside, fill, &drawn);
            if (drawn && colour)
                for (int k = 0; k < n; k++) dst[x + k] = (uint16_t)(prio + colour);
            x += n;
            block = size;
        }
    }
}

// ---- Random scenes ----

void random_vram(PpuState* ppu, PpuTestRng& rng) {
    for (auto& w : ppu->mem.vram) {
        w = (uint16_t)rng.next();
        if (rng.below(3) == 0) w &= 0x00FF;  // colour 0: the word below shows
    }
}

int16_t random_matrix_value(PpuTestRng& rng) {
    switch (rng.below(4)) {
    case 0: return (int16_t)rng.next();                     // any value
    case 1: return (int16_t)((int)rng.below(1024) - 512);   // moderate scales
    case 2: return (int16_t)(rng.below(2) ? 0x100 : -0x100);  // unscaled
    default: return 0;
    }
}

void random_registers(PpuState* ppu, PpuTestRng& rng) {
    if (rng.below(3) == 0) {
        // A line that crosses the field's edge in small steps, so that some
        // pixel falls on its first or last position: the centre at a corner
        // of the field, no scroll offset.
        static constexpr uint16_t kCorners[4] = {0, 1023, 1024, 0x1FFF};
        for (int k = 0; k < 4; k++) ppu->m7_matrix[k] = (int16_t)((int)rng.below(129) - 64);
        for (int k = 0; k < 2; k++) ppu->m7_centre[k] = ppu->m7_scroll[k] = kCorners[rng.below(4)];
    } else {
        for (int k = 0; k < 4; k++) ppu->m7_matrix[k] = random_matrix_value(rng);
        for (int k = 0; k < 2; k++) {
            ppu->m7_centre[k] = (uint16_t)(rng.below(2) ? rng.next() & 0x1FFF : rng.below(1024));
            ppu->m7_scroll[k] = (uint16_t)(rng.below(2) ? rng.next() & 0x1FFF : rng.below(1024));
        }
    }
    // Flips in bits 0-1, the field mode in bits 6-7.
    ppu_write(ppu, 0x1A, (uint8_t)(rng.next() & 0xC3));
    ppu_write(ppu, 0x05, 7);
    ppu_write(ppu, 0x33, (uint8_t)(rng.below(2) ? 0x40 : 0));  // EXTBG
    // Mosaic on BG1 in a third of the scenes, in some with size 1.
    ppu_write(ppu, 0x06, (uint8_t)(rng.below(3) == 0 ? ((rng.below(16) << 4) | 1) : (rng.below(16) << 4)));
    ppu->mosaic_start_line = (uint8_t)(1 + rng.below(8));
    ppu_write(ppu, 0x2C, (uint8_t)(rng.below(8) ? 1 : 0));
    ppu_write(ppu, 0x2D, (uint8_t)(rng.below(2)));
    // BG1's window on the main screen in half the scenes.
    ppu_write(ppu, 0x2E, (uint8_t)(rng.below(2)));
    ppu_write(ppu, 0x2F, 0);
    ppu_write(ppu, 0x23, (uint8_t)(rng.next() & 0x0F));
    for (int i = 0; i < 4; i++) ppu_write(ppu, (uint8_t)(0x26 + i), (uint8_t)rng.next());
    ppu_write(ppu, 0x2A, (uint8_t)rng.next());
}

TEST(PpuMode7Differential, LineMatchesTheOnePixelFormOverRandomScenes) {
    PpuTestRng rng{77};
    for (int margin : {0, 96}) {
        PpuTestFrame f = ppu_test_frame(kPpuOutWholeLine, margin);
        PpuState* ppu = f.ppu;
        std::vector<uint16_t> below(kPpuLineWords), want(kPpuLineWords), got(kPpuLineWords);
        int field_modes[4] = {};
        for (int scene = 0; scene < 600; scene++) {
            if (scene % 50 == 0) random_vram(ppu, rng);
            random_registers(ppu, rng);
            field_modes[ppu->m7sel >> 6]++;
            if (margin) ppu_set_margin_widths(ppu, (int)rng.below(97), (int)rng.below(97), 0);
            for (auto& w : below) w = rng.below(2) ? kPpuEmptyWord : (uint16_t)rng.next();
            for (int n = 0; n < 6; n++) {
                int line = 1 + (int)rng.below(224);
                int screen = (int)rng.below(2);
                uint16_t prio = (uint16_t)(rng.below(2) ? 0x5000 : (rng.next() & 0xFF00));
                want = below;
                got = below;
                ref_draw_mode7(ppu, want.data(), line, screen, prio);
                ppu_draw_mode7(ppu, got.data(), line, screen, prio);
                for (int i = 0; i < kPpuLineWords; i++)
                    ASSERT_EQ(got[i], want[i])
                        << "scene " << scene << " line " << line << " screen " << screen << " x "
                        << i - kPpuLineOrigin << " m7sel " << (int)ppu->m7sel << " mosaic " << (int)ppu->mosaic
                        << " matrix " << ppu->m7_matrix[0] << " " << ppu->m7_matrix[1] << " " << ppu->m7_matrix[2]
                        << " " << ppu->m7_matrix[3];
            }
        }
        for (int k = 0; k < 4; k++) EXPECT_GT(field_modes[k], 50) << "field mode " << k;
        ppu_test_frame_free(&f);
    }
}

}  // namespace
