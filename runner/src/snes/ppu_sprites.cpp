// Sprite evaluation and drawing into the sprite line buffer, and its merge
// into the screen buffers.
#include <bit>
#include <cstring>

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

// Sprite X from OAM: nine bits, wrapped to negative past the right margin,
// and past the picture's right edge unless the keep mask holds the sprite.
inline int sprite_x(const PpuState* ppu, int index) {
    int n = (index >> 1) & 127;
    int x = (ppu->mem.oam[index & 0xFF] & 0xFF) | (((ppu->mem.oam_high[n >> 2] >> ((n & 3) * 2)) & 1) << 8);
    if (x >= 256 + ppu->margin_right)
        x -= 512;
    else if (x >= 256 && ppu->sprite_keep && !((ppu->sprite_keep_mask[n >> 3] >> (n & 7)) & 1))
        x -= 512;
    return x;
}

// A sprite of the HUD ranges on the HUD sprite lines (or above the picture).
inline bool sprite_is_hud(const PpuState* ppu, int index, int sprite_y) {
    if (!ppu->hud_sprite_lines) return false;
    if (!(sprite_y >= 224 || sprite_y < ppu->hud_sprite_lines)) return false;
    int n = (index >> 1) & 127;
    for (int r = 0; r < 2; r++) {
        int first = ppu->hud_sprite_first[r], count = ppu->hud_sprite_count[r];
        if (count && n >= first && n < first + count) return true;
    }
    return false;
}

// Screen X: a HUD sprite left of the left anchor moves out by the left
// margin, right of the right anchor by the right one (the whole capacity
// under the stretch).
inline int sprite_screen_x(const PpuState* ppu, bool hud, int x) {
    if (hud) {
        bool stretch = ppu->hud_lines & 0x80;
        if (x >= 0 && x < ppu->hud_left_anchor)
            x -= stretch ? ppu->margin_capacity : ppu->margin_left;
        else if (x >= ppu->hud_right_anchor && x < 256)
            x += stretch ? ppu->margin_capacity : ppu->margin_right;
    }
    return x - ppu->x_offset;
}

// Rebuilds the line table: sprite n covers the lines sy .. sy + height - 1,
// wrapping at 256. Each sprite toggles its bit where its run of lines starts
// and where it ends; a running XOR over the lines then turns the toggles into
// the runs.
void build_sprite_lines(PpuState* ppu, int size_select, int interlace) {
    PpuSpriteLines& t = ppu->sprite_lines;
    std::memset(t.hits, 0, sizeof t.hits);
    const uint8_t* sizes = kSpriteSizes[size_select];
    const int heights[2] = {sizes[0] >> interlace, sizes[1] >> interlace};
    const uint16_t* oam = ppu->mem.oam;
    for (int n = 0; n < 128; n++) {
        int sy = oam[n * 2] >> 8;
        int h = heights[(ppu->mem.oam_high[n >> 2] >> ((n & 3) * 2 + 1)) & 1];
        t.top[n] = (uint8_t)sy;
        t.height[n] = (uint8_t)h;
        int end = sy + h;
        uint64_t bit = 1ull << (n & 63);
        int w = n >> 6;
        t.hits[sy][w] ^= bit;
        if (end < 256) {
            t.hits[end][w] ^= bit;
        } else if (end > 256) {  // wraps to the top: lines 0 .. end - 257 as well
            t.hits[0][w] ^= bit;
            t.hits[end - 256][w] ^= bit;
        }
    }
#if defined(PPU_SSE2)
    __m128i run = _mm_setzero_si128();
    for (int y = 0; y < 256; y++) {
        __m128i* row = reinterpret_cast<__m128i*>(t.hits[y]);
        run = _mm_xor_si128(run, _mm_loadu_si128(row));
        _mm_storeu_si128(row, run);
    }
#else
    for (int y = 1; y < 256; y++) {
        t.hits[y][0] ^= t.hits[y - 1][0];
        t.hits[y][1] ^= t.hits[y - 1][1];
    }
#endif
    t.moved[0] = t.moved[1] = 0;
    t.valid = 1;
    t.size_select = (uint8_t)size_select;
    t.interlace = (uint8_t)interlace;
    t.field = ppu->field;
}

// Flips sprite n's bit on `height` lines from `top`, wrapping at 256.
inline void toggle_lines(PpuSpriteLines& t, int n, int top, int height) {
    uint64_t bit = 1ull << (n & 63);
    int w = n >> 6;
    for (int r = 0; r < height; r++) t.hits[(top + r) & 255][w] ^= bit;
}

// Moves the sprites that OAM writes moved or resized since the table was
// built from their old lines to their new ones; many at once (an OAM upload)
// rebuild the whole table instead.
void update_moved_sprites(PpuState* ppu, int size_select, int interlace) {
    PpuSpriteLines& t = ppu->sprite_lines;
    if (std::popcount(t.moved[0]) + std::popcount(t.moved[1]) > 16) {
        build_sprite_lines(ppu, size_select, interlace);
        return;
    }
    const uint8_t* sizes = kSpriteSizes[size_select];
    for (int w = 0; w < 2; w++) {
        for (uint64_t bits = t.moved[w]; bits; bits &= bits - 1) {
            int n = w * 64 + std::countr_zero(bits);
            int sy = ppu->mem.oam[n * 2] >> 8;
            int h = sizes[(ppu->mem.oam_high[n >> 2] >> ((n & 3) * 2 + 1)) & 1] >> interlace;
            if (sy == t.top[n] && h == t.height[n]) continue;
            toggle_lines(t, n, t.top[n], t.height[n]);
            toggle_lines(t, n, sy, h);
            t.top[n] = (uint8_t)sy;
            t.height[n] = (uint8_t)h;
        }
    }
    t.moved[0] = t.moved[1] = 0;
}

// The sprites covering line y, from the table. It is rebuilt when stale: a
// snapshot was loaded, the size selection or interlace differ from the ones
// it was built with, or a new frame began (the field flipped, or the line is
// above the last one evaluated) - so OAM written straight into the record
// between frames is seen as well. Sprites moved through the OAM port within
// the frame are moved in it.
inline const uint64_t* sprite_line_hits(PpuState* ppu, int y) {
    PpuSpriteLines& t = ppu->sprite_lines;
    int size_select = ppu->obsel >> 5;
    int interlace = (ppu->setini >> 1) & 1;
    if (!t.valid || t.size_select != size_select || t.interlace != interlace || t.field != ppu->field ||
        y < t.last_y)
        build_sprite_lines(ppu, size_select, interlace);
    else if (t.moved[0] | t.moved[1])
        update_moved_sprites(ppu, size_select, interlace);
    t.last_y = y;
    return t.hits[y & 255];
}

}  // namespace

int ppu_sprite_x(const PpuState* ppu, int index) { return sprite_x(ppu, index); }

bool ppu_sprite_is_hud(const PpuState* ppu, int index, int sprite_y) { return sprite_is_hud(ppu, index, sprite_y); }

int ppu_sprite_screen_x(const PpuState* ppu, int index, int sprite_y, int x) {
    return sprite_screen_x(ppu, sprite_is_hud(ppu, index, sprite_y), x);
}

bool ppu_evaluate_sprites(PpuState* ppu, int y) {
    int widen = (ppu->output_flags & kPpuOutWideSpriteLimits) ? (ppu->margin_left + 7 + ppu->margin_right) >> 3 : 0;
    bool unlimited = ppu->output_flags & kPpuOutNoSpriteLimits;
    int sprite_limit = unlimited ? 128 : 32 + widen;
    int tile_limit = unlimited ? 1 << 30 : 34 + widen;
    bool interlace = ppu->setini & 2;
    const uint16_t* oam = ppu->mem.oam;

    // Sprites of rectangle 4's range go to extra layer 4 inside it as well,
    // or, with the exclusive flag, only there.
    const OverlayRect& rect = ppu->overlay[4];
    bool slot4 = ppu->extra_buf[4] && rect.sprite_count && ppu_overlay_active(ppu, 4, y);

    // With sprites on neither screen (nor in extra layer 4) nothing is drawn,
    // but the tiles are still counted for the time-over flag ($213E).
    const bool draw = layer_enabled(ppu, 4, 0) || layer_enabled(ppu, 4, 1) || slot4;

    // Which sprites touch line y, in evaluation order: the set bits of the
    // line's table entry from the first sprite on, wrapping at 128.
    const uint64_t* hits = sprite_line_hits(ppu, y);
    if (!draw) {
        // Only the two flags can change, and they stay set until the frame
        // ends: a line changes one only with more sprites than the limit in
        // range, or with more tiles than the limit even if every sprite in
        // range were large and whole on the line.
        int in_range = std::popcount(hits[0]) + std::popcount(hits[1]);
        int most_tiles = in_range * (kSpriteSizes[ppu->obsel >> 5][1] >> 3);
        if ((ppu->range_over || in_range <= sprite_limit) && (ppu->time_over || most_tiles <= tile_limit))
            return false;
    }
    uint8_t list[128];
    int count = 0;
    int first = ((ppu->oamaddh & 0x80) ? (ppu->oamaddl & 0xFE) : 0) >> 1;
    uint8_t candidates[128];
    int n_candidates = 0;
    for (int part = 0; part < 2; part++) {
        // Sprites first..127, then 0..first-1.
        int lo = part == 0 ? first : 0, hi = part == 0 ? 128 : first;
        for (int half = 0; half < 2; half++) {
            int base = half * 64;
            int a = lo > base ? lo - base : 0, b = hi < base + 64 ? hi - base : 64;
            if (a >= b) continue;
            uint64_t bits = hits[half] >> a;
            if (b - a < 64) bits &= (1ull << (b - a)) - 1;
            while (bits) {
                int n = base + a + std::countr_zero(bits);
                bits &= bits - 1;
                candidates[n_candidates++] = (uint8_t)(n * 2);
            }
        }
    }
    int16_t list_x[128];  // screen X of each listed sprite
    uint8_t list_wide[128];  // under the HUD stretch: margins of the full capacity
    for (int k = 0; k < n_candidates; k++) {
        int index = candidates[k];
        int sy = oam[index] >> 8;
        int size = sprite_size(ppu, index);
        bool hud = sprite_is_hud(ppu, index, sy);
        int x = sprite_screen_x(ppu, hud, sprite_x(ppu, index));
        bool wide = hud && (ppu->hud_lines & 0x80);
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

    // Draw pass, last listed first, so the first listed ends on top.
    uint16_t* buf = ppu->line_buf[kPpuBufSprites] + kPpuLineOrigin;
    uint16_t* work4 = ppu->line_buf[kPpuBufExtra0 + 4] + kPpuLineOrigin;
    int tiles = 0;
    const uint16_t* vram = ppu->mem.vram;
    for (int k = count - 1; k >= 0; k--) {
        int idx = list[k];
        int sy = oam[idx] >> 8;
        int row = (y - sy) & 255;
        int size = sprite_size(ppu, idx);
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
            // Rows and columns of a large sprite wrap within its name table.
            int tile = ((((tn >> 4) + (row >> 3)) & 15) << 4) | (((tn & 15) + (e >> 3)) & 15);
            uint32_t a = name_base + (uint32_t)tile * 16 + (row & 7);
            uint64_t colours = decode8_4bpp(vram[a & 0x7FFF], vram[(a + 8) & 0x7FFF], hflip);
            if (!colours) continue;
            int p0 = -(pos + kPpuLineOrigin);
            if (p0 < 0) p0 = 0;
            int p1 = kPpuLineWords - kPpuLineOrigin - pos;
            if (p1 > 8) p1 = 8;
            if (p0 == 0 && p1 == 8) {
                if (!divert) {
                    put_sprite8(buf + pos, colours, value);
                    continue;
                }
                if (pos >= rect.x0 && pos + 8 <= rect.x1) {  // the whole column inside the rectangle
                    put_sprite8(work4 + pos, colours, value);
                    if (!(rect.exclusive & 1)) put_sprite8(buf + pos, colours, value);
                    continue;
                }
            }
            for (int p = p0; p < p1; p++) {
                uint16_t colour = (uint16_t)((colours >> (8 * p)) & 0xFF);
                if (!colour) continue;
                int px = pos + p;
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
    // HUD sprites under the stretch reach the whole capacity.
    if (spans.count == 1 && !spans.inside && ppu_hud_sprite_line(ppu, line)) {
        spans.edge[0] = (int16_t)-ppu->margin_capacity;
        spans.edge[1] = (int16_t)(256 + ppu->margin_capacity);
    }
    const uint16_t* src = ppu->line_buf[kPpuBufSprites] + kPpuLineOrigin;
    uint16_t* dst = ppu->line_buf[screen] + kPpuLineOrigin;
    for (int i = 0; i < spans.count; i++) {
        if ((spans.inside >> i) & 1) continue;
        int x0 = spans.edge[i], x1 = spans.edge[i + 1];
        if (copy) {
            std::memcpy(dst + x0, src + x0, (size_t)(x1 - x0) * sizeof(uint16_t));
        } else {
            merge_max(dst + x0, src + x0, x1 - x0);
        }
    }
}
