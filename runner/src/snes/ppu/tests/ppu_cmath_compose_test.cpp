// Differential test of the output row's colour math: ppu_compose_row against
// a copy of its earlier one-pixel-at-a-time form, over random main and sub
// rows for every CGWSEL and CGADSUB combination (add or subtract, halving,
// fixed colour or sub screen, transparent sub pixels, clip and prevent
// regions from random colour windows), every brightness level, every BG mode
// (the direct-colour rule of modes 3, 4 and 7 with and without tile
// palettes, sprite palettes 0-3 and 4-7 as their two sources), sub rows equal
// to the main row or but for one word, margins with
// HUD stretch lines, and brightness tables that are not a level's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "snes/ppu/ppu.h"
#include "snes/ppu/ppu_internal.h"
#include "ppu_test_support.h"

using namespace ppu_detail;

namespace {

// ---- The earlier row composition, kept as the reference ----

bool ref_any_fill_line(const PpuState* ppu, int line) {
    for (int layer = 0; layer < 4; layer++) {
        const uint8_t* w = ppu->wrap_lines[layer];
        const uint8_t* s = ppu->stretch_lines[layer];
        if ((w[0] < w[1] && line >= w[0] && line < w[1]) || (s[0] < s[1] && line >= s[0] && line < s[1])) return true;
    }
    return false;
}

void ref_compose_row(PpuState* ppu, int line, bool sub_drawn) {
    static constexpr uint8_t kM[4] = {0, 1, 1, 0};
    static constexpr uint8_t kX[4] = {1, 0, 1, 0};
    PpuSpans spans;
    int cap = ppu->margin_capacity;
    bool hud_bg3 = ppu_hud_bg3_line(ppu, line);
    bool hud_sprites = ppu_hud_sprite_line(ppu, line);
    int band_layer = ppu_band_layer(ppu, line);
    if (hud_bg3 || hud_sprites || band_layer >= 0) {
        ppu_window_spans(&spans, ppu, 5, line, cap, cap);
    } else {
        ppu_layer_window_spans(&spans, ppu, 5, line);
        if (cap && spans.count == 1 && !spans.inside &&
            (line < (ppu->hud_lines & 0x7F) || ref_any_fill_line(ppu, line))) {
            spans.edge[0] = (int16_t)-cap;
            spans.edge[1] = (int16_t)(256 + cap);
        }
    }
    uint32_t* out = ppu->output + (size_t)(line - 1) * (ppu->output_pitch / 4) + ppu->margin_capacity;
    const uint16_t* main = ppu->line_buf[kPpuBufMain] + kPpuLineOrigin;
    const uint16_t* sub = ppu->line_buf[kPpuBufSub] + kPpuLineOrigin;
    const uint8_t* add = ppu->bright_add;
    const uint8_t* half = ppu->bright_half;
    int mode = ppu->bgmode & 7;
    bool direct = (ppu->cgwsel & 1) && (mode == 3 || mode == 4 || mode == 7);
    bool tile_palettes = mode == 3 || mode == 4;
    const uint8_t* main_pal = tile_palettes ? direct_palette_row(0) + kPpuLineOrigin : nullptr;
    const uint8_t* sub_pal = tile_palettes ? direct_palette_row(1) + kPpuLineOrigin : nullptr;
    int cfb = ppu->cgwsel >> 6;
    int cmr = (ppu->cgwsel >> 4) & 3;
    uint8_t math_layers = ppu->cgadsub & 0x3F;
    bool subtract = ppu->cgadsub & 0x80;
    bool halve = ppu->cgadsub & 0x40;
    bool add_sub = ppu->cgwsel & 2;
    uint16_t fixed = ppu->fixed_colour;
    int fr = fixed & 31, fg = (fixed >> 5) & 31, fbl = (fixed >> 10) & 31;
    int left = ppu->margin_left, right = ppu->margin_right;

    for (int i = 0; i < spans.count; i++) {
        int inside = (spans.inside >> i) & 1;
        bool keep = (inside & kM[cfb]) ^ kX[cfb];
        bool math = (inside & kM[cmr]) ^ kX[cmr];
        int x0 = spans.edge[i], x1 = spans.edge[i + 1];
        if (x0 < -cap) x0 = -cap;
        if (x1 > 256 + cap) x1 = 256 + cap;
        bool plain = !math || !math_layers || (fixed == 0 && !halve && !sub_drawn);
        uint16_t cmask = keep ? 0x7FFF : 0;
        if (plain) {
            if (!keep) {
                for (int x = x0; x < x1; x++) out[x] = 0;
            } else if (!direct) {
                const uint32_t* rgb = cgram_pixels(ppu);
                for (int x = x0; x < x1; x++) out[x] = rgb[main[x] & 0xFF];
            } else {
                for (int x = x0; x < x1; x++) {
                    uint16_t c = word_colour(ppu, main[x], true, main_pal, x) & cmask;
                    out[x] = ((uint32_t)add[c & 31] << 16) | ((uint32_t)add[(c >> 5) & 31] << 8) | add[(c >> 10) & 31];
                }
            }
            continue;
        }
        for (int x = x0; x < x1; x++) {
            uint16_t w = main[x];
            uint16_t c = word_colour(ppu, w, direct, main_pal, x) & cmask;
            int r = c & 31, g = (c >> 5) & 31, b = (c >> 10) & 31;
            int s = (w >> 8) & 15;
            if (!((math_layers >> s) & 1)) {
                out[x] = ((uint32_t)add[r] << 16) | ((uint32_t)add[g] << 8) | add[b];
                continue;
            }
            int orr, og, ob;
            const uint8_t* table;
            if (add_sub && (sub[x] & 0xFF)) {
                uint16_t o = word_colour(ppu, sub[x], direct, sub_pal, x);
                orr = o & 31, og = (o >> 5) & 31, ob = (o >> 10) & 31;
                table = halve ? half : add;
            } else {
                orr = fr, og = fg, ob = fbl;
                table = (!add_sub && halve) ? half : add;
            }
            if (subtract) {
                r = r > orr ? r - orr : 0;
                g = g > og ? g - og : 0;
                b = b > ob ? b - ob : 0;
            } else {
                r += orr, g += og, b += ob;
            }
            out[x] = ((uint32_t)table[r] << 16) | ((uint32_t)table[g] << 8) | table[b];
        }
    }
    int x_first = spans.edge[0] < -cap ? -cap : spans.edge[0];
    int x_end = spans.edge[spans.count] > 256 + cap ? 256 + cap : spans.edge[spans.count];
    if (x_first >= -left && x_end <= 256 + right) return;
    auto blank_unshown = [&](int from, int to) {
        for (int x = from; x < to; x++) {
            int s = (main[x] >> 8) & 15;
            bool shown =
                (hud_bg3 && s == 2) || (hud_sprites && (s == 4 || s == 6)) || (band_layer >= 0 && s == band_layer);
            if (!shown) out[x] = 0;
        }
    };
    blank_unshown(x_first, x_end < -left ? x_end : -left);
    blank_unshown(x_first > 256 + right ? x_first : 256 + right, x_end);
}

// ---- Random rows ----

// A pixel word as the layers leave it: priority class, source (BG1-BG4 0-3,
// sprites of palettes 4-7 source 4 and of palettes 0-3 source 6, backdrop 5
// with index 0) and CGRAM index; index 0 sometimes (a transparent sub pixel).
uint16_t random_word(PpuTestRng& rng) {
    int source = (int)rng.below(7);
    if (source == 5) return kPpuEmptyWord;
    uint32_t index = rng.below(5) == 0 ? 0 : rng.below(256);
    return (uint16_t)((rng.below(16) << 12) | (source << 8) | index);
}

// Main and sub rows, tile palettes of direct colour, CGRAM with the stray
// bit 15, the fixed colour.
void random_row(PpuState* ppu, PpuTestRng& rng) {
    for (int b = 0; b < 2; b++) {
        uint16_t* row = ppu->line_buf[b == 0 ? kPpuBufMain : kPpuBufSub];
        // Runs of one word, as sprites and the backdrop leave them, and mixed pixels.
        for (int i = 0; i < kPpuLineWords;) {
            int n = 1 + (int)rng.below(rng.below(3) == 0 ? 24 : 2);
            uint16_t w = random_word(rng);
            for (int k = 0; k < n && i < kPpuLineWords; k++, i++) row[i] = rng.below(4) ? w : random_word(rng);
        }
        uint8_t* pal = direct_palette_row(b);
        for (int i = 0; i < kPpuLineWords; i++) pal[i] = (uint8_t)rng.below(8);
    }
    // The sub row a copy of the main row (a layer on both screens on top of
    // each), sometimes with one word changed.
    if (rng.below(4) == 0) {
        uint16_t* sub = ppu->line_buf[kPpuBufSub];
        std::memcpy(sub, ppu->line_buf[kPpuBufMain], kPpuLineWords * sizeof(uint16_t));
        if (rng.below(2)) sub[rng.below(kPpuLineWords)] = random_word(rng);
    }
    for (auto& c : ppu->mem.cgram) c = (uint16_t)rng.next();
    ppu->fixed_colour = rng.below(4) == 0 ? 0 : (uint16_t)(rng.next() & 0x7FFF);
}

// Colour window settings: both windows' positions, enables and inversion,
// their logic.
void random_colour_window(PpuState* ppu, PpuTestRng& rng) {
    for (int i = 0; i < 4; i++) ppu_write(ppu, (uint8_t)(0x26 + i), (uint8_t)rng.next());
    ppu_write(ppu, 0x25, (uint8_t)(rng.below(3) ? (rng.next() & 0xF0) : 0));  // WOBJSEL: colour window nibble
    ppu_write(ppu, 0x2B, (uint8_t)rng.next());                               // WOBJLOG
}

TEST(PpuComposeDifferential, RowMatchesTheOnePixelFormForEveryCgwselAndCgadsub) {
    PpuTestRng rng{49};
    for (int margin : {0, 40}) {
        PpuTestFrame f = ppu_test_frame(kPpuOutWholeLine, margin);
        PpuState* ppu = f.ppu;
        int width = f.width;
        std::vector<uint32_t> want(width);
        int checked = 0;
        // CGWSEL's used bits (clip region, prevent region, sub screen, direct
        // colour) in every combination with every CGADSUB.
        for (int sel = 0; sel < 64; sel++) {
            uint8_t cgwsel = (uint8_t)(((sel & 0x3C) << 2) | (sel & 3));
            for (int cgadsub = 0; cgadsub < 256; cgadsub++) {
                if ((cgadsub & 15) == 0) random_row(ppu, rng);
                // One colour changed between rows: the kept colours converted again in part.
                if ((cgadsub & 3) == 2) ppu->mem.cgram[rng.below(256)] = (uint16_t)rng.next();
                if ((cgadsub & 63) == 0) random_colour_window(ppu, rng);
                ppu_write(ppu, 0x30, cgwsel);
                ppu_write(ppu, 0x31, (uint8_t)cgadsub);
                ppu_write(ppu, 0x05, (uint8_t)rng.below(8));
                ppu->inidisp = (uint8_t)rng.below(16);
                ppu_rebuild_brightness(ppu);
                if (margin) {
                    ppu_set_margin_widths(ppu, (int)rng.below(margin + 1), (int)rng.below(margin + 1), 0);
                    ppu_set_hud_band(ppu, rng.below(3) == 0 ? 40 : 0, 60, 200);
                    ppu_set_hud_stretch(ppu, rng.below(2) != 0);
                }
                int line = 1 + (int)rng.below(224);
                bool sub_drawn = rng.below(3) != 0;
                uint32_t* row = f.pixels.data() + (size_t)(line - 1) * width;
                std::fill(row, row + width, 0xDEADBEEFu);
                ref_compose_row(ppu, line, sub_drawn);
                std::memcpy(want.data(), row, width * sizeof(uint32_t));
                std::fill(row, row + width, 0xDEADBEEFu);
                ppu_compose_row(ppu, line, sub_drawn);
                for (int x = 0; x < width; x++) {
                    if (row[x] != want[x]) {
                        ADD_FAILURE() << "margin " << margin << " cgwsel " << (int)cgwsel << " cgadsub " << cgadsub
                                      << " mode " << (ppu->bgmode & 7) << " brightness " << (int)ppu->inidisp
                                      << " line " << line << " x " << x - margin << ": " << std::hex << row[x]
                                      << " want " << want[x];
                        ppu_test_frame_free(&f);
                        return;
                    }
                }
                checked++;
            }
        }
        EXPECT_EQ(checked, 64 * 256);
        ppu_test_frame_free(&f);
    }
}

// Brightness tables that belong to no level (not built by the brightness
// rebuild) are used as they stand.
TEST(PpuComposeDifferential, TablesOfNoBrightnessLevelAreUsedAsTheyStand) {
    PpuTestRng rng{7};
    PpuTestFrame f = ppu_test_frame(kPpuOutWholeLine, 0);
    PpuState* ppu = f.ppu;
    std::vector<uint32_t> want(256);
    for (int round = 0; round < 64; round++) {
        random_row(ppu, rng);
        random_colour_window(ppu, rng);
        ppu_write(ppu, 0x30, (uint8_t)rng.next());
        ppu_write(ppu, 0x31, (uint8_t)(rng.next() | 1));
        ppu_write(ppu, 0x05, (uint8_t)rng.below(8));
        for (auto& v : ppu->bright_add) v = (uint8_t)rng.next();
        for (auto& v : ppu->bright_half) v = (uint8_t)rng.next();
        uint32_t* row = f.pixels.data();
        ref_compose_row(ppu, 1, true);
        std::memcpy(want.data(), row, 256 * sizeof(uint32_t));
        std::fill(row, row + 256, 0u);
        ppu_compose_row(ppu, 1, true);
        for (int x = 0; x < 256; x++) ASSERT_EQ(row[x], want[x]) << "round " << round << " x " << x;
    }
    ppu_test_frame_free(&f);
}

}  // namespace
