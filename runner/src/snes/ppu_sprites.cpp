// Sprite evaluation and drawing into the sprite line buffer, and its merge
// into the screen buffers.
#include "ppu.h"
#include "ppu_internal.h"

using namespace ppu_detail;

namespace {

constexpr uint8_t kSpriteSizes[8][2] = {
    {8, 16}, {8, 32}, {8, 64}, {16, 32}, {16, 64}, {32, 64}, {16, 32}, {16, 32},
};

inline int sprite_size(const PpuState* ppu, int index) {
    int n = index >> 1;
    int large = (ppu->mem.oam_high[n >> 2] >> ((n & 3) * 2 + 1)) & 1;
    return kSpriteSizes[ppu->obsel >> 5][large];
}

}  // namespace

int ppu_sprite_x(const PpuState* ppu, int index) {
    int n = (index >> 1) & 127;
    int x = (ppu->mem.oam[index & 0xFF] & 0xFF) | (((ppu->mem.oam_high[n >> 2] >> ((n & 3) * 2)) & 1) << 8);
    if (x >= 256 + ppu->margin_right)
        x -= 512;
    else if (x >= 256 && ppu->sprite_keep && !((ppu->sprite_keep_mask[n >> 3] >> (n & 7)) & 1))
        x -= 512;
    return x;
}

bool ppu_sprite_is_hud(const PpuState* ppu, int index, int sprite_y) {
    if (!ppu->hud_sprite_lines) return false;
    if (!(sprite_y >= 224 || sprite_y < ppu->hud_sprite_lines)) return false;
    int n = (index >> 1) & 127;
    for (int r = 0; r < 2; r++) {
        int first = ppu->hud_sprite_first[r], count = ppu->hud_sprite_count[r];
        if (count && n >= first && n < first + count) return true;
    }
    return false;
}

int ppu_sprite_screen_x(const PpuState* ppu, int index, int sprite_y, int x) {
    if (ppu_sprite_is_hud(ppu, index, sprite_y)) {
        bool stretch = ppu->hud_lines & 0x80;
        if (x >= 0 && x < ppu->hud_left_anchor)
            x -= stretch ? ppu->margin_capacity : ppu->margin_left;
        else if (x >= ppu->hud_right_anchor && x < 256)
            x += stretch ? ppu->margin_capacity : ppu->margin_right;
    }
    return x - ppu->x_offset;
}

bool ppu_evaluate_sprites(PpuState* ppu, int y) {
    int widen = (ppu->output_flags & kPpuOutWideSpriteLimits) ? (ppu->margin_left + 7 + ppu->margin_right) >> 3 : 0;
    bool unlimited = ppu->output_flags & kPpuOutNoSpriteLimits;
    int sprite_limit = unlimited ? 128 : 32 + widen;
    int tile_limit = unlimited ? 1 << 30 : 34 + widen;
    bool interlace = ppu->setini & 2;
    const uint16_t* oam = ppu->mem.oam;

    // Range pass: which sprites touch line y, in evaluation order.
    uint8_t list[128];
    int count = 0;
    int index = (ppu->oamaddh & 0x80) ? (ppu->oamaddl & 0xFE) : 0;
    for (int k = 0; k < 128; k++, index = (index + 2) & 0xFF) {
        int sy = oam[index] >> 8;
        int row = (y - sy) & 255;
        int size = sprite_size(ppu, index);
        int height = interlace ? size / 2 : size;
        if (row >= height) continue;
        int x = ppu_sprite_screen_x(ppu, index, sy, ppu_sprite_x(ppu, index));
        int reach = ppu_sprite_is_hud(ppu, index, sy) && (ppu->hud_lines & 0x80) ? ppu->margin_capacity
                                                                                   : ppu->margin_left;
        if (x + size > -reach) {
            if (count == sprite_limit) {
                ppu->range_over = 1;
                break;
            }
            list[count++] = (uint8_t)index;
        }
    }

    // Draw pass, last listed first, so the first listed ends on top.
    uint16_t* buf = ppu->line_buf[kPpuBufSprites] + kPpuLineOrigin;
    int tiles = 0;
    const uint16_t* vram = ppu->mem.vram;
    for (int k = count - 1; k >= 0; k--) {
        int idx = list[k];
        int sy = oam[idx] >> 8;
        int row = (y - sy) & 255;
        int size = sprite_size(ppu, idx);
        int x = ppu_sprite_screen_x(ppu, idx, sy, ppu_sprite_x(ppu, idx));
        int left = ppu->margin_left, right = ppu->margin_right;
        if (ppu_sprite_is_hud(ppu, idx, sy) && (ppu->hud_lines & 0x80)) left = right = ppu->margin_capacity;
        if (interlace) row = row * 2 + (ppu->field ? 0 : 1);
        uint16_t attr = oam[idx + 1];
        uint32_t name_base = (uint32_t)(ppu->obsel & 7) << 13;
        if (attr & 0x100) name_base += (uint32_t)(((ppu->obsel >> 3) & 3) + 1) << 12;
        if (attr & 0x8000) row = size - 1 - row;
        bool hflip = attr & 0x4000;
        int pal = (attr >> 9) & 7;
        uint16_t value = (uint16_t)(((attr >> 12) & 3) * 0x4000 + 0x2400 + (pal < 4 ? 0x200 : 0) + 128 + pal * 16);
        int tn = attr & 0xFF;
        for (int c = 0; c < size; c += 8) {
            int pos = x + c;
            if (!(pos > -8 - left && pos < 256 + right)) continue;
            if (++tiles > tile_limit) {
                ppu->time_over = 1;
                return true;
            }
            int e = hflip ? size - 1 - c : c;
            // Rows and columns of a large sprite wrap within its name table.
            int tile = ((((tn >> 4) + (row >> 3)) & 15) << 4) | (((tn & 15) + (e >> 3)) & 15);
            uint32_t a = name_base + (uint32_t)tile * 16 + (row & 7);
            uint32_t bits = decode_4bpp(vram[a & 0x7FFF], vram[(a + 8) & 0x7FFF], hflip);
            if (!bits) continue;
            int p0 = -(pos + kPpuLineOrigin);
            if (p0 < 0) p0 = 0;
            int p1 = kPpuLineWords - kPpuLineOrigin - pos;
            if (p1 > 8) p1 = 8;
            for (int p = p0; p < p1; p++) {
                uint32_t colour = (bits >> (4 * p)) & 15;
                if (colour) buf[pos + p] = (uint16_t)(value + colour);
            }
        }
    }
    return tiles > 0;
}

void ppu_merge_sprites(PpuState* ppu, int line, int screen, bool copy) {
    if (!layer_enabled(ppu, 4, screen) || !ppu->line_has_sprites) return;
    PpuSpans spans;
    if (layer_windowed(ppu, 4, screen)) {
        ppu_layer_window_spans(&spans, ppu, 4, line);
    } else {
        spans.edge[0] = (int16_t)-ppu->margin_left;
        spans.edge[1] = (int16_t)(256 + ppu->margin_right);
        spans.count = 1;
        spans.inside = 0;
    }
    const uint16_t* src = ppu->line_buf[kPpuBufSprites] + kPpuLineOrigin;
    uint16_t* dst = ppu->line_buf[screen] + kPpuLineOrigin;
    for (int i = 0; i < spans.count; i++) {
        if ((spans.inside >> i) & 1) continue;
        int x0 = spans.edge[i], x1 = spans.edge[i + 1];
        if (copy) {
            for (int x = x0; x < x1; x++) dst[x] = src[x];
        } else {
            for (int x = x0; x < x1; x++)
                if (src[x] > dst[x]) dst[x] = src[x];
        }
    }
}
