// Sprite evaluation and drawing into the sprite line buffer, and its merge
// into the screen buffers.
#include <algorithm>
#include <bit>
#include <cstring>

#include "ppu.h"
#include "ppu_bg_decode.h"
#include "ppu_internal.h"

using namespace ppu_detail;

namespace {

constexpr uint8_t kSpriteSizes[8][2] = {
    {8, 16}, {8, 32}, {8, 64}, {16, 32}, {16, 64}, {32, 64}, {16, 32}, {16, 32},
};

// Sprite n's X in OAM, nine bits.
inline int sprite_x_bits(const PpuState* ppu, int n) {
    return (ppu->mem.oam[n * 2] & 0xFF) | (((ppu->mem.oam_high[n >> 2] >> ((n & 3) * 2)) & 1) << 8);
}

// Sprite n's size bit in OAM: 1 for the large size of the selection.
inline int sprite_size_bit(const PpuState* ppu, int n) {
    return (ppu->mem.oam_high[n >> 2] >> ((n & 3) * 2 + 1)) & 1;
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

// One fetched tile column, packed in one word so that a sprite's columns
// are one store each: bits 0-15 its screen X, 16-30 its row's VRAM word
// address (the second bit-plane pair 8 words on), 32-47 the sprite's pixel
// word base, bit 48 the horizontal flip, bit 49 extra layer 4's sprite
// inside its rectangle's range.
using SpriteColumn = uint64_t;
constexpr uint64_t kColumnFlip = 1ull << 48;
constexpr uint64_t kColumnDivert = 1ull << 49;
inline int column_pos(SpriteColumn c) { return (int16_t)(uint16_t)c; }
inline uint16_t column_value(SpriteColumn c) { return (uint16_t)(c >> 32); }

// The column word's bits 32-48 from a sprite's attribute bits 9-14
// (palette, priority, horizontal flip): the pixel word base, whose colour's
// CGRAM index is 128 + palette * 16 + colour, and the flip.
struct SpriteColumnHigh {
    uint64_t v[64];
    constexpr SpriteColumnHigh() : v() {
        for (int a = 0; a < 64; a++) {
            int pal = a & 7, prio = (a >> 3) & 3;
            uint64_t value = (uint64_t)(prio * 0x4000 + 0x2400 + (pal < 4 ? 0x200 : 0) + 128 + pal * 16);
            v[a] = (value << 32) | ((a & 32) ? kColumnFlip : 0);
        }
    }
    constexpr uint64_t operator[](int a) const { return v[a]; }
};
inline constexpr SpriteColumnHigh kSpriteColumnHigh{};

// The tile columns of a sprite at screen X `x`, `size` pixels wide, that lie
// on the line between -8 - left (exclusive) and 256 + right: [*first, *first + n).
inline int visible_columns(int x, int size, int left, int right, int* first) {
    int lo = ((-8 - left - x) >> 3) + 1;  // first column c with x + 8c > -8 - left
    if (lo < 0) lo = 0;
    int hi = (256 + right - x + 7) >> 3;  // first column c with x + 8c >= 256 + right
    if (hi > size >> 3) hi = size >> 3;
    *first = lo;
    return hi > lo ? hi - lo : 0;
}

// Sprite n's attributes from OAM, for the sizes and name tables of OBSEL.
inline void derive_attrs(PpuState* ppu, int n, uint8_t obsel) {
    const uint16_t* oam = ppu->mem.oam;
    int high = ppu->mem.oam_high[n >> 2] >> ((n & 3) * 2);
    int size = kSpriteSizes[obsel >> 5][(high >> 1) & 1];
    uint16_t attr = oam[n * 2 + 1];
    uint32_t name_base = (uint32_t)(obsel & 7) << 13;
    if (attr & 0x100) name_base += (uint32_t)(((obsel >> 3) & 3) + 1) << 12;
    PpuSpriteAttrs& a = ppu->sprite_lines.attrs[n];
    a.name_base = name_base;
    a.x = (int16_t)((oam[n * 2] & 0xFF) | ((high & 1) << 8));
    a.size = (uint8_t)size;
    // Flips: size - 1 - row is row ^ (size - 1), the sizes being powers of two.
    a.row_flip = (uint8_t)((attr & 0x8000) ? size - 1 : 0);
    a.column_flip = (uint8_t)((attr & 0x4000) ? (size >> 3) - 1 : 0);
    a.tile_row = (uint8_t)((attr >> 4) & 15);
    a.tile_column = (uint8_t)(attr & 15);
    a.high = (uint8_t)((attr >> 9) & 63);
    // Its columns on the line, laid out as the range pass lists them: from
    // the last visible one down, every sprite padded to the largest size's.
    const PpuSpriteLines& t = ppu->sprite_lines;
    const int left = t.layout_left, right = t.layout_right;
    int x = a.x >= 256 + right ? a.x - 512 : a.x;
    x -= t.layout_x_offset;
    a.hidden = x + size <= -left;
    int first_column;
    int columns = visible_columns(x, size, left, right, &first_column);
    a.visible = (uint8_t)columns;
    int last_column = first_column + columns - 1;
    int pos = x + 8 * last_column;
    int column = a.tile_column + (last_column ^ a.column_flip);
    int step = (attr & 0x4000) ? 1 : -1;  // the tile of the column to the left
    const uint64_t high_bits = kSpriteColumnHigh[a.high];
    const int max_columns = kSpriteSizes[obsel >> 5][1] >> 3;
    uint64_t* out = ppu->sprite_lines.columns[n];
    for (int j = 0; j < max_columns; j++) {
        out[j] = high_bits + ((uint64_t)(column & 15) << 20) + (uint16_t)(pos - 8 * j);
        column += step;
    }
}

// Brings the derived attributes up to date before a line draws: all of them
// after a new table or an OBSEL change, else the sprites OAM writes changed.
inline void refresh_attrs(PpuState* ppu) {
    PpuSpriteLines& t = ppu->sprite_lines;
    const uint8_t obsel = ppu->obsel;
    if (t.attr_obsel != obsel || (t.changed[0] & t.changed[1]) == ~0ull || t.layout_left != ppu->margin_left ||
        t.layout_right != ppu->margin_right || t.layout_x_offset != ppu->x_offset) {
        t.layout_left = (int16_t)ppu->margin_left;
        t.layout_right = (int16_t)ppu->margin_right;
        t.layout_x_offset = ppu->x_offset;
        for (int n = 0; n < 128; n++) derive_attrs(ppu, n, obsel);
        t.attr_obsel = obsel;
    } else {
        for (int w = 0; w < 2; w++)
            for (uint64_t bits = t.changed[w]; bits; bits &= bits - 1)
                derive_attrs(ppu, w * 64 + std::countr_zero(bits), obsel);
    }
    t.changed[0] = t.changed[1] = 0;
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
    t.large[0] = t.large[1] = 0;
    for (int n = 0; n < 128; n++) {
        int sy = oam[n * 2] >> 8;
        const int big = sprite_size_bit(ppu, n);
        int h = heights[big];
        t.top[n] = (uint8_t)sy;
        t.height[n] = (uint8_t)h;
        int end = sy + h;
        uint64_t bit = 1ull << (n & 63);
        int w = n >> 6;
        t.large[w] |= (uint64_t)big << (n & 63);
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
    t.changed[0] = t.changed[1] = ~0ull;  // every sprite's attributes, when a line draws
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
            const int big = sprite_size_bit(ppu, n);
            int h = sizes[big] >> interlace;
            t.large[w] = (t.large[w] & ~(1ull << (n & 63))) | (uint64_t)big << (n & 63);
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

namespace {

// Colour indexes of a column's eight pixels. The column's row is row 0-7 of
// a tile whose data starts at a multiple of 16 words, so its second plane
// pair lies 8 words on without wrapping past the end of VRAM.
inline uint64_t column_colours(const uint16_t* vram, SpriteColumn c) {
    return decode_row_at<4>(vram, (uint32_t)(c >> 15) & 0xFFFEu, (c & kColumnFlip) != 0);
}

// put_sprite8 for a whole column, the pixel value taken from the column word
// in the vector unit (its bits 32-47 spread to every word).
inline void put_column(uint16_t* buf, const uint16_t* vram, SpriteColumn col) {
#if defined(PPU_SSE2)
    const __m128i zero = _mm_setzero_si128();
    __m128i c = _mm_unpacklo_epi8(_mm_cvtsi64_si128((long long)column_colours(vram, col)), zero);
    __m128i v = _mm_shufflelo_epi16(_mm_cvtsi64_si128((long long)col), 0xAA);
    v = _mm_unpacklo_epi64(v, v);
    uint16_t* dst = buf + column_pos(col);
    __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst));
    __m128i keep = _mm_cmpeq_epi16(c, zero);
    __m128i out = _mm_or_si128(_mm_and_si128(keep, d), _mm_andnot_si128(keep, _mm_add_epi16(v, c)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), out);
#else
    put_sprite8(buf + column_pos(col), column_colours(vram, col), column_value(col));
#endif
}

// Draws one column at the edge of the line buffer or diverted to extra
// layer 4: pixel by pixel, only the words inside the buffer.
void put_column_pixels(PpuState* ppu, SpriteColumn col, uint64_t colours) {
    uint16_t* buf = ppu->line_buf[kPpuBufSprites] + kPpuLineOrigin;
    uint16_t* work4 = ppu->line_buf[kPpuBufExtra0 + 4] + kPpuLineOrigin;
    const OverlayRect& rect = ppu->overlay[4];
    const int pos = column_pos(col);
    const uint16_t value = column_value(col);
    const bool divert = col & kColumnDivert;
    int p0 = -(pos + kPpuLineOrigin);
    if (p0 < 0) p0 = 0;
    int p1 = kPpuLineWords - kPpuLineOrigin - pos;
    if (p1 > 8) p1 = 8;
    if (divert && p0 == 0 && p1 == 8 && pos >= rect.x0 && pos + 8 <= rect.x1) {
        put_sprite8(work4 + pos, colours, value);  // the whole column inside the rectangle
        if (!(rect.exclusive & 1)) put_sprite8(buf + pos, colours, value);
        return;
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

// What the range pass reads of the line once.
struct RangeLine {
    uint64_t rot[2];  // the line's sprites, rotated so that bit 0 is the first one evaluated
    int y, first;
    const uint8_t* sizes;
    int max_columns, sprite_limit;
    int left, right, x_offset;  // the margin widths and the X offset
    uint32_t name_base0, name_base1;
    int interlace, field_row;
    int divert_first = 0, divert_end = 0;  // extra layer 4's sprite range, when it is active
};

// The range pass: the sprites in evaluation order up to the sprite limit
// (range-over past it), each one's visible tile columns counted and, with
// kDraw, written to `cols` from its last visible column down. Every sprite
// writes as many columns as the largest size has and keeps its visible
// ones: the loop count is the same for every sprite, and the columns past a
// sprite's own are overwritten by the next one's. kPlain: no HUD sprites and
// no keep mask; drawn, each sprite's columns are the frame's layout of them
// plus the line's row address. Returns the columns counted.
template <bool kPlain, bool kDraw>
int list_sprites(PpuState* ppu, const RangeLine& line, SpriteColumn* cols, int* n_cols_out) {
    const PpuSpriteAttrs* attrs = ppu->sprite_lines.attrs;
    const uint8_t* tops = ppu->sprite_lines.top;
    const int wrap_x = 256 + line.right;
    int count = 0, tiles = 0, n_cols = 0;
    for (int w = 0; w < 2; w++) {
        for (uint64_t bits = line.rot[w]; bits; bits &= bits - 1) {
            int n = (line.first + w * 64 + std::countr_zero(bits)) & 127;
            if constexpr (kPlain && kDraw) {
                // The sprite's columns as laid out for the frame, moved to the line's row.
                const PpuSpriteAttrs& a = attrs[n];
                if (a.hidden) continue;
                if (count == line.sprite_limit) {
                    ppu->range_over = 1;
                    *n_cols_out = n_cols;
                    return tiles;
                }
                count++;
                tiles += a.visible;
                int row = ((((line.y - tops[n]) & 255) << line.interlace) + line.field_row) ^ a.row_flip;
                uint32_t row_base = a.name_base + (uint32_t)(((a.tile_row + (row >> 3)) & 15) << 8) + (uint32_t)(row & 7);
                uint64_t add = (uint64_t)(row_base & 0x7FFF) << 16;
                if (n >= line.divert_first && n < line.divert_end) add |= kColumnDivert;
                const uint64_t* src = ppu->sprite_lines.columns[n];
                SpriteColumn* out = cols + n_cols;
                for (int j = 0; j < line.max_columns; j++) out[j] = src[j] + add;
                n_cols += a.visible;
                continue;
            }
            int size, x, left = line.left, right = line.right;
            if constexpr (kDraw) {
                size = attrs[n].size;
            } else {
                size = line.sizes[sprite_size_bit(ppu, n)];
            }
            if constexpr (kPlain) {
                if constexpr (kDraw) {
                    x = attrs[n].x;
                } else {
                    x = sprite_x_bits(ppu, n);
                }
                x = (x >= wrap_x ? x - 512 : x) - line.x_offset;
            } else {
                bool hud = sprite_is_hud(ppu, n * 2, tops[n]);
                x = sprite_screen_x(ppu, hud, sprite_x(ppu, n * 2));
                if (hud && (ppu->hud_lines & 0x80)) left = right = ppu->margin_capacity;
            }
            if (x + size <= -left) continue;
            if (count == line.sprite_limit) {
                ppu->range_over = 1;
                *n_cols_out = n_cols;
                return tiles;
            }
            count++;
            int first_column;
            int columns = visible_columns(x, size, left, right, &first_column);
            tiles += columns;
            if constexpr (kDraw) {
                const PpuSpriteAttrs& a = attrs[n];
                int row = ((((line.y - tops[n]) & 255) << line.interlace) + line.field_row) ^ a.row_flip;
                // Rows and columns of a large sprite wrap within its name table.
                uint32_t row_base = a.name_base + (uint32_t)(((a.tile_row + (row >> 3)) & 15) << 8) + (uint32_t)(row & 7);
                uint64_t col_high = kSpriteColumnHigh[a.high];
                if (n >= line.divert_first && n < line.divert_end) col_high |= kColumnDivert;
                int last_column = first_column + columns - 1;
                int pos = x + 8 * last_column;
                int column = a.tile_column + (last_column ^ a.column_flip);
                int step = (a.high & 32) ? 1 : -1;  // the tile of the column to the left
                // The address may carry into bit 31, which column_colours drops.
                const uint64_t base = col_high | ((uint64_t)(row_base & 0x7FFF) << 16);
                SpriteColumn* out = cols + n_cols;
                for (int j = 0; j < line.max_columns; j++) {
                    out[j] = base + ((uint64_t)(column & 15) << 20) + (uint16_t)(pos - 8 * j);
                    column += step;
                }
                n_cols += columns;
            }
        }
    }
    *n_cols_out = n_cols;
    return tiles;
}

}  // namespace

// The sprites in range of line y in two passes: the range pass lists them
// in evaluation order (range-over past the sprite limit) as a flat list of
// their visible tile columns; time-over, when the columns are more than the
// tile limit, keeps the ones fetched before it; and the draw pass decodes
// and writes the kept columns, last listed first, in one loop over the
// columns without a branch on the sprite.
bool ppu_evaluate_sprites(PpuState* ppu, int y) {
    // Which sprites touch line y, in evaluation order: the set bits of the
    // line's table entry from the first sprite on, wrapping at 128. A line
    // that none touches changes nothing, so it is told first.
    const uint64_t* hits = sprite_line_hits(ppu, y);
    if (!(hits[0] | hits[1])) return false;
    int widen = (ppu->output_flags & kPpuOutWideSpriteLimits) ? (ppu->margin_left + 7 + ppu->margin_right) >> 3 : 0;
    bool unlimited = ppu->output_flags & kPpuOutNoSpriteLimits;
    int sprite_limit = unlimited ? 128 : 32 + widen;
    int tile_limit = unlimited ? 1 << 30 : 34 + widen;

    // Sprites of rectangle 4's range go to extra layer 4 inside it as well,
    // or, with the exclusive flag, only there.
    const OverlayRect& rect = ppu->overlay[4];
    bool slot4 = ppu->extra_buf[4] && rect.sprite_count && ppu_overlay_active(ppu, 4, y);

    // With sprites on neither screen (nor in extra layer 4) nothing is drawn,
    // but the tiles are still counted for the time-over flag ($213E).
    const bool draw = layer_enabled(ppu, 4, 0) || layer_enabled(ppu, 4, 1) || slot4;

    const uint8_t* sizes = kSpriteSizes[ppu->obsel >> 5];
    if (!draw) {
        // Only the two flags can change, and they stay set until the frame
        // ends: a line changes one only with more sprites than the limit in
        // range, or with more tiles than the limit even if every sprite in
        // range were large and whole on the line.
        // At most the sprite limit's worth of them count their columns, at
        // most a whole sprite's each: the large ones first at worst.
        const PpuSpriteLines& t = ppu->sprite_lines;
        int in_range = std::popcount(hits[0]) + std::popcount(hits[1]);
        const int large = std::popcount(hits[0] & t.large[0]) + std::popcount(hits[1] & t.large[1]);
        const int counted_large = std::min(large, sprite_limit);
        const int counted_small = std::min(in_range - large, sprite_limit - counted_large);
        int most_tiles = counted_large * (sizes[1] >> 3) + counted_small * (sizes[0] >> 3);
        if ((ppu->range_over || in_range <= sprite_limit) && (ppu->time_over || most_tiles <= tile_limit))
            return false;
    }

    // Range pass: the sprites in evaluation order up to the sprite limit,
    // each one's visible tile columns counted and, when drawn, written to
    // the column list.
    SpriteColumn cols[128 * 8 + 8];
    int n_cols = 0;
    int tiles;
    {
        RangeLine line;
        line.y = y;
        line.first = ((ppu->oamaddh & 0x80) ? (ppu->oamaddl & 0xFE) : 0) >> 1;
        // Sprites first..127, then 0..first-1: the line's bits rotated so
        // that sprite `first` comes out as bit 0.
        const int first = line.first;
        if (first == 0) {
            line.rot[0] = hits[0];
            line.rot[1] = hits[1];
        } else if (first < 64) {
            line.rot[0] = (hits[0] >> first) | (hits[1] << (64 - first));
            line.rot[1] = (hits[1] >> first) | (hits[0] << (64 - first));
        } else if (first == 64) {
            line.rot[0] = hits[1];
            line.rot[1] = hits[0];
        } else {
            int s = first - 64;
            line.rot[0] = (hits[1] >> s) | (hits[0] << (64 - s));
            line.rot[1] = (hits[0] >> s) | (hits[1] << (64 - s));
        }
        line.sizes = sizes;
        line.max_columns = sizes[1] >> 3;
        line.sprite_limit = sprite_limit;
        line.left = ppu->margin_left;
        line.right = ppu->margin_right;
        line.x_offset = ppu->x_offset;
        line.name_base0 = (uint32_t)(ppu->obsel & 7) << 13;
        line.name_base1 = line.name_base0 + ((uint32_t)(((ppu->obsel >> 3) & 3) + 1) << 12);
        line.interlace = (ppu->setini >> 1) & 1;
        line.field_row = line.interlace && !ppu->field ? 1 : 0;
        if (slot4) {
            line.divert_first = rect.first_sprite;
            line.divert_end = rect.first_sprite + rect.sprite_count;
        }
        // Without HUD sprites and the keep mask a sprite's screen X is its
        // OAM X, past the right margin wrapped to the left, less the offset.
        const bool plain = !ppu->hud_sprite_lines && !ppu->sprite_keep;
        if (draw) refresh_attrs(ppu);
        if (!draw)
            tiles = plain ? list_sprites<true, false>(ppu, line, cols, &n_cols)
                          : list_sprites<false, false>(ppu, line, cols, &n_cols);
        else
            tiles = plain ? list_sprites<true, true>(ppu, line, cols, &n_cols)
                          : list_sprites<false, true>(ppu, line, cols, &n_cols);
    }

    // Time-over: the columns are fetched from the last listed sprite on,
    // each sprite's from its first visible column, up to the tile limit -
    // the last `tile_limit` entries of the list.
    int first_fetched = 0;
    if (tiles > tile_limit) {
        ppu->time_over = 1;
        first_fetched = n_cols - tile_limit;
    }
    if (!draw || !tiles) return false;

    // Draw pass, last listed first, so the first listed ends on top.
    // A visible column starts after -8 - left and before 256 + right, so with
    // margins of at most 89 pixels every column lies whole in the line
    // buffer; otherwise, or with extra layer 4, columns take the pixel path.
    constexpr int kWholeReach = kPpuLineOrigin - 7;
    const bool edge = slot4 || ppu->margin_left > kWholeReach || ppu->margin_right > kWholeReach ||
                      (ppu->hud_sprite_lines && ppu->margin_capacity > kWholeReach);
    uint16_t* buf = ppu->line_buf[kPpuBufSprites] + kPpuLineOrigin;
    const uint16_t* vram = ppu->mem.vram;
    if (!edge) {
        for (int i = n_cols - 1; i >= first_fetched; i--) {
            SpriteColumn col = cols[i];
            put_column(buf, vram, col);
        }
    } else {
        for (int i = n_cols - 1; i >= first_fetched; i--) {
            SpriteColumn col = cols[i];
            int pos = column_pos(col);
            if ((col & kColumnDivert) || pos < -kPpuLineOrigin || pos > kPpuLineWords - kPpuLineOrigin - 8)
                put_column_pixels(ppu, col, column_colours(vram, col));
            else
                put_column(buf, vram, col);
        }
    }
    return true;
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
