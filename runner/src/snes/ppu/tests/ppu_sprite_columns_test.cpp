// Differential test of the sprite evaluation that fetches a flat list of
// tile columns (visible columns counted per sprite, the time limit cut in
// the column list) against the evaluation as it was, column by column with
// a visibility test each (kept below as the reference). Random OAM tables,
// every OBSEL value, mid-frame writes through the OAM, OBSEL, OAMADD, SETINI
// and layer ports, and the host controls that move sprites: margin
// capacities and uneven widths, the X offset, HUD sprite bands (ranges,
// anchors, the stretch), the keep mask, and extra layer 4's rectangle. Each
// line's sprite line, extra-layer line, result, and range-over and
// time-over flags must agree, and nothing else in the line buffers changes.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "snes/ppu/ppu.h"
#include "snes/ppu/ppu_internal.h"
#include "ppu_test_support.h"

using namespace ppu_detail;

namespace {

constexpr uint8_t kSizes[8][2] = {
    {8, 16}, {8, 32}, {8, 64}, {16, 32}, {16, 64}, {32, 64}, {16, 32}, {16, 32},
};

int ref_size(const PpuState* ppu, int index) {
    int n = index >> 1;
    int large = (ppu->mem.oam_high[n >> 2] >> ((n & 3) * 2 + 1)) & 1;
    return kSizes[ppu->obsel >> 5][large];
}

// The evaluation before the column list: sprites in range by a full scan,
// every column of every listed sprite tested and counted on its own.
bool reference_evaluate(PpuState* ppu, int y) {
    int widen = (ppu->output_flags & kPpuOutWideSpriteLimits) ? (ppu->margin_left + 7 + ppu->margin_right) >> 3 : 0;
    bool unlimited = ppu->output_flags & kPpuOutNoSpriteLimits;
    int sprite_limit = unlimited ? 128 : 32 + widen;
    int tile_limit = unlimited ? 1 << 30 : 34 + widen;
    bool interlace = ppu->setini & 2;
    const uint16_t* oam = ppu->mem.oam;
    const OverlayRect& rect = ppu->overlay[4];
    bool slot4 = ppu->extra_buf[4] && rect.sprite_count && ppu_overlay_active(ppu, 4, y);
    const bool draw = layer_enabled(ppu, 4, 0) || layer_enabled(ppu, 4, 1) || slot4;

    uint8_t list[128];
    int16_t list_x[128];
    uint8_t list_wide[128];
    int count = 0;
    int first = ((ppu->oamaddh & 0x80) ? (ppu->oamaddl & 0xFE) : 0) >> 1;
    for (int k = 0; k < 128; k++) {
        int n = (first + k) & 127;
        int index = n * 2;
        int sy = oam[index] >> 8;
        int size = ref_size(ppu, index);
        if (((y - sy) & 255) >= (size >> (interlace ? 1 : 0))) continue;
        int x = ppu_sprite_screen_x(ppu, index, sy, ppu_sprite_x(ppu, index));
        bool wide = ppu_sprite_is_hud(ppu, index, sy) && (ppu->hud_lines & 0x80);
        int reach = wide ? ppu->margin_capacity : ppu->margin_left;
        if (x + size > -reach) {
            if (count == sprite_limit) {
                ppu->range_over = 1;
                break;
            }
            list_x[count] = (int16_t)x;
            list_wide[count] = wide;
            list[count++] = (uint8_t)index;
        }
    }

    uint16_t* buf = ppu->line_buf[kPpuBufSprites] + kPpuLineOrigin;
    uint16_t* work4 = ppu->line_buf[kPpuBufExtra0 + 4] + kPpuLineOrigin;
    int tiles = 0;
    const uint16_t* vram = ppu->mem.vram;
    for (int k = count - 1; k >= 0; k--) {
        int idx = list[k];
        int row = (y - (oam[idx] >> 8)) & 255;
        int size = ref_size(ppu, idx);
        int x = list_x[k];
        int left = ppu->margin_left, right = ppu->margin_right;
        if (list_wide[k]) left = right = ppu->margin_capacity;
        if (interlace) row = row * 2 + (ppu->field ? 0 : 1);
        uint16_t attr = oam[idx + 1];
        uint32_t name_base = (uint32_t)(ppu->obsel & 7) << 13;
        if (attr & 0x100) name_base += (uint32_t)(((ppu->obsel >> 3) & 3) + 1) << 12;
        if (attr & 0x8000) row = size - 1 - row;
        bool hflip = attr & 0x4000;
        int pal = (attr >> 9) & 7;
        uint16_t value = (uint16_t)(((attr >> 12) & 3) * 0x4000 + 0x2400 + (pal < 4 ? 0x200 : 0) + 128 + pal * 16);
        int tn = attr & 0xFF;
        int number = idx >> 1;
        bool divert = slot4 && number >= rect.first_sprite && number < rect.first_sprite + rect.sprite_count;
        for (int c = 0; c < size; c += 8) {
            int pos = x + c;
            if (!(pos > -8 - left && pos < 256 + right)) continue;
            if (++tiles > tile_limit) {
                ppu->time_over = 1;
                return draw;
            }
            if (!draw) continue;
            int e = hflip ? size - 1 - c : c;
            int tile = ((((tn >> 4) + (row >> 3)) & 15) << 4) | (((tn & 15) + (e >> 3)) & 15);
            uint32_t a = name_base + (uint32_t)tile * 16 + (row & 7);
            uint64_t colours = decode8_4bpp(vram[a & 0x7FFF], vram[(a + 8) & 0x7FFF], hflip);
            for (int p = 0; p < 8; p++) {
                int px = pos + p;
                uint16_t colour = (uint16_t)((colours >> (8 * p)) & 0xFF);
                if (!colour || px < -kPpuLineOrigin || px >= kPpuLineWords - kPpuLineOrigin) continue;
                if (divert && px >= rect.x0 && px < rect.x1) {
                    work4[px] = (uint16_t)(value + colour);
                    if (rect.exclusive & 1) continue;
                }
                buf[px] = (uint16_t)(value + colour);
            }
        }
    }
    return draw && tiles > 0;
}

using Pair = PpuPair;

// OAM through the ports: X spread over the whole nine bits (so sprites sit
// at both ends of the line buffer), Y uniform or crowded into a band.
void random_oam(Pair& p, PpuTestRng& rng) {
    p.write(0x02, 0);
    p.write(0x03, 0);
    int band = (int)rng.below(256);
    bool crowded = rng.below(2);
    for (int s = 0; s < 128; s++) {
        int y = crowded && rng.below(3) ? (band + (int)rng.below(24)) & 255 : (int)rng.below(256);
        uint16_t attr = (uint16_t)rng.next();
        p.write(0x04, (uint8_t)rng.next());
        p.write(0x04, (uint8_t)y);
        p.write(0x04, (uint8_t)attr);
        p.write(0x04, (uint8_t)(attr >> 8));
    }
    for (int i = 0; i < 32; i++) p.write(0x04, (uint8_t)rng.next());
}

void random_change(Pair& p, PpuTestRng& rng) {
    switch (rng.below(6)) {
    case 0:
    case 1: {  // OAM bytes: a few, or an upload of many
        p.write(0x02, (uint8_t)rng.next());
        p.write(0x03, (uint8_t)(rng.next() & 0x81));
        int n = rng.below(4) ? 1 + (int)rng.below(8) : 64 + (int)rng.below(300);
        for (int i = 0; i < n; i++) p.write(0x04, (uint8_t)rng.next());
        break;
    }
    case 2: p.write(0x01, (uint8_t)rng.next()); break;  // OBSEL
    case 3:                                              // OAMADD: the rotation
        p.write(0x02, (uint8_t)rng.next());
        p.write(0x03, (uint8_t)(rng.next() & 0x81));
        break;
    case 4: p.write(0x33, (uint8_t)(rng.next() & 2)); break;  // SETINI interlace
    default:
        p.write(0x2C, (uint8_t)(rng.below(3) ? 0x10 : 0));
        p.write(0x2D, (uint8_t)(rng.below(3) ? 0 : 0x10));
        break;
    }
}

// The host controls that move sprites or widen their reach.
void random_host(Pair& p, PpuTestRng& rng) {
    static const uint32_t kFlags[3] = {0, kPpuOutNoSpriteLimits, kPpuOutWideSpriteLimits};
    uint32_t flags = kFlags[rng.below(3)];
    int capacity = rng.below(3) ? (int)rng.below(97) : 96;
    int left = (int)rng.below((uint32_t)capacity + 1), right = (int)rng.below((uint32_t)capacity + 1);
    int offset = rng.below(3) ? 0 : (int)rng.below(193) - 96;
    bool hud = rng.below(2);
    int hud_lines = 8 + (int)rng.below(60), la = (int)rng.below(128), ra = 128 + (int)rng.below(129);
    bool stretch = rng.below(2);
    int f1 = (int)rng.below(128), c1 = (int)rng.below(64), f2 = (int)rng.below(128), c2 = (int)rng.below(32);
    uint8_t keep[16];
    for (uint8_t& k : keep) k = (uint8_t)rng.next();
    bool use_keep = rng.below(2);
    p.both([&](PpuState* s) {
        ppu_set_output(s, nullptr, 0, flags);
        ppu_set_margin_capacity(s, capacity);
        ppu_set_margin_widths(s, left, right, 0);
        ppu_set_x_offset(s, offset);
        if (hud) {
            ppu_set_hud_band(s, hud_lines, la, ra);
            ppu_set_hud_stretch(s, stretch);
            ppu_set_hud_sprite_range(s, f1, c1);
            ppu_set_hud_sprite_range2(s, f2, c2);
        }
        ppu_set_sprite_keep_mask(s, use_keep ? keep : nullptr);
    });
}

// One of the left margin, the right margin and the X offset alone, as a
// host changes one between lines.
void random_layout_change(Pair& p, PpuTestRng& rng) {
    int which = (int)rng.below(3), v = (int)rng.below(97);
    p.both([&](PpuState* s) {
        if (which == 0) ppu_set_margin_widths(s, v, s->margin_right, s->extra_width);
        if (which == 1) ppu_set_margin_widths(s, s->margin_left, v, s->extra_width);
        if (which == 2) ppu_set_x_offset(s, v * 2 - 96);
    });
}

void expect_line(Pair& p, int y, int seed) {
    SCOPED_TRACE(testing::Message() << "seed " << seed << " line " << y);
    p.both([](PpuState* s) {
        for (uint16_t& w : s->line_buf[kPpuBufSprites]) w = kPpuEmptyWord;
        std::memset(s->line_buf[kPpuBufExtra0 + 4], 0, sizeof s->line_buf[0]);
    });
    bool drawn_fast = ppu_evaluate_sprites(p.fast, y);
    bool drawn_ref = reference_evaluate(p.ref, y);
    ASSERT_EQ(drawn_ref, drawn_fast);
    ASSERT_EQ(p.ref->range_over, p.fast->range_over);
    ASSERT_EQ(p.ref->time_over, p.fast->time_over);
    // All line buffers: the sprite line, extra layer 4's, and no word
    // written past either end of the sprite line.
    ASSERT_EQ(0, std::memcmp(p.ref->line_buf, p.fast->line_buf, sizeof p.ref->line_buf));
}

TEST(PpuSpriteColumns, ColumnListMatchesTheColumnByColumnEvaluation) {
    for (int seed = 1; seed <= 64; seed++) {
        PpuTestRng rng{(uint32_t)seed * 104729u};
        Pair p;
        for (int i = 0; i < 32768; i++) {
            uint16_t w = (uint16_t)(rng.next() & rng.next());
            p.fast->mem.vram[i] = p.ref->mem.vram[i] = w;
        }
        random_oam(p, rng);
        p.write(0x01, (uint8_t)rng.next());
        p.write(0x02, (uint8_t)rng.next());
        p.write(0x03, (uint8_t)(rng.next() & 0x80));
        p.write(0x33, (uint8_t)(rng.next() & 2));
        p.write(0x2C, (uint8_t)(rng.below(3) ? 0x10 : 0));
        p.write(0x2D, (uint8_t)(rng.below(3) ? 0 : 0x10));
        random_host(p, rng);
        if (rng.below(3) == 0) {
            int x = (int)rng.below(300) - 96, yy = (int)rng.below(150);
            int w = 8 + (int)rng.below(200), first = (int)rng.below(100), count = 1 + (int)rng.below(28);
            uint32_t excl = rng.below(2);
            for (int k = 0; k < 2; k++) {
                PpuState* s = k ? p.ref : p.fast;
                ASSERT_TRUE(ppu_set_extra_layer(s, 4, p.extra[k].data(), 448 * 4));
                ASSERT_TRUE(ppu_set_overlay_rect(s, 4, x, yy, w, 60, excl));
                ASSERT_TRUE(ppu_set_overlay_tint(s, first, count));
            }
        }
        for (int frame = 0; frame < 2; frame++) {
            p.both([](PpuState* s) { ppu_run_line(s, 0); });
            for (int y = 0; y < 240; y++) {
                if (seed % 2 == 0 && rng.below(12) == 0) random_change(p, rng);
                if (seed % 4 == 1 && rng.below(60) == 0) random_host(p, rng);
                if (seed % 4 == 3 && rng.below(30) == 0) random_layout_change(p, rng);
                expect_line(p, y, seed);
                if (testing::Test::HasFatalFailure()) return;
            }
        }
    }
}

}  // namespace
