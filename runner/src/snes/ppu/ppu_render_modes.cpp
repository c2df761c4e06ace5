// Whole-line drawing of background layers by the console's per-pixel
// position rules: the layers of modes 0, 1, 4, 5 and 6 (2-bit layers with
// mode 0's per-layer palettes, 8-bit BG1 with direct colour, the
// 16-pixel-wide tiles of the hi-res modes 5 and 6, interlace rows,
// offset-per-tile), the 8-bit BG1 and 4-bit BG2 of mode 3, and mosaic layers
// of mode 2.
//
// A layer is drawn along each of its spans. Background positions follow the
// console: hi-res modes sample two background pixels per screen x (the odd
// one on the main screen, the even one on the sub screen), interlace doubles
// the row and picks the field's half. Pixels that fall in the same tile row
// share one tilemap fetch and one bit-plane decode. With widescreen margins
// the layers take their span shapes (bands, margin shifts, BG3's HUD split)
// and margin exclusions, and BG1 and BG2 of modes 1 and 3 take their
// margin tiles from the widescreen tile cache.
#include "ppu.h"
#include "ppu_bg_decode.h"
#include "ppu_bg_run.h"
#include "ppu_internal.h"
#include "snes/ppu/ws_cache/ws_layer_cache.h"
#include "snes/ppu/ws_cache/ws_layer_cache_line.h"

#include <type_traits>

using namespace ppu_detail;

namespace {

// Layer constants of one line.
struct LayerGeometry {
    bool wide, tall;     // 16-pixel tiles across / down
    int xs, ys;          // tilemap shifts
    MapLayout map;       // from BGnSC
    uint32_t tiles;      // tile data base (words)
    uint16_t pal_mul;    // CGRAM entries per palette
    uint16_t pal_base;   // mode 0: the layer's 32-entry block
};

// The tilemap entry under background pixel (X, Y).
inline uint32_t map_row_base(const LayerGeometry& g, int Y) { return layout_row(g.map, Y >> g.ys); }
inline uint16_t map_entry(const PpuState* ppu, const LayerGeometry& g, int X, int Y) {
    return layout_entry(ppu->mem.vram, g.map, map_row_base(g, Y), X >> g.xs);
}

// The decoded tile row of `entry` under background pixel (X, Y).
template <int BPP>
[[gnu::always_inline]] inline uint64_t entry_row(const PpuState* ppu, const LayerGeometry& g, uint16_t entry, int X,
                                                 int Y) {
    bool hflip = entry & 0x4000, vflip = entry & 0x8000;
    uint32_t tile = entry & 0x3FF;
    if (g.wide) tile += ((X >> 3) ^ (hflip ? 1 : 0)) & 1;
    if (g.tall) tile += (((Y >> 3) ^ (vflip ? 1 : 0)) & 1) * 16;
    tile &= 0x3FF;
    int row = (Y & 7) ^ (-(int)vflip & 7);  // flipped rows count from the bottom
    uint32_t addr = g.tiles + tile * 4u * (uint32_t)BPP + (uint32_t)row;
    return decode_row<BPP>(ppu->mem.vram, addr, hflip);
}

// Offset-per-tile of one layer on one line (the console's column rule): the
// screen's tile column k >= 1 takes BG3's entries at column k - 1 of the
// rows at BG3's vertical scroll and 8 below (in mode 4 one entry, vertical
// when its bit 15 is set); with the layer's bit set, an entry replaces the
// column's horizontal or vertical position.
template <int MODE>
struct OptLine {
    static constexpr int mode = MODE;
    const uint16_t* vram;
    int hs, vs, h3, mask3, sh3;
    uint16_t bit;
    int bit_up = 0;  // shift that moves the layer's bit to bit 31
    MapLayout map3;
    uint32_t rows[2];  // map addresses of the two BG3 rows, without the column
    // The column state, for the last k looked up.
    int k = -1 << 30;
    int has_h = 0, has_v = 0;  // ints: narrow members stored and read back as a wider word stall the load
    int h = 0, v = 0;

    OptLine(const PpuState* ppu, int layer) : vram(ppu->mem.vram) {
        if constexpr (mode != 2 && mode != 4 && mode != 6) return;  // modes without offsets
        hs = ppu->hofs[layer];
        vs = ppu->vofs[layer];
        h3 = ppu->hofs[2];
        bool big3 = (ppu->bgmode >> 6) & 1;
        sh3 = big3 ? 4 : 3;
        mask3 = big3 ? 0x3FF : 0x1FF;
        bit = (uint16_t)(0x2000 << layer);
        bit_up = 18 - layer;
        map3 = map_layout(ppu->bgsc[2]);
        for (int r = 0; r < 2; r++) rows[r] = layout_row(map3, ((ppu->vofs[2] + 8 * r) & mask3) >> sh3);
        for (int r = 0; r < (mode == 4 ? 1 : 2); r++) map_row_entries(vram, map3, rows[r], row_entries[r]);
    }
    // BG3's two rows, all 64 columns (mode 4 reads only the first).
    uint16_t row_entries[2][64];

    uint16_t entry(int r, int column) const { return row_entries[r][column & 63]; }

    // Background X (already scrolled, doubled in hi-res) and Y of a pixel.
    void apply(int* px, int* py) {
        int x = *px;
        // Floor divisions; in mode 6 the doubled scroll keeps 16 bits.
        int kk = mode == 6 ? (x >> 4) - (((hs << 1) & 0xFFF0) >> 4) : (x >> 3) - (hs >> 3);
        if (kk <= 0) return;
        if (kk != k) {
            k = kk;
            int c = ((h3 + (k - 1) * 8) & mask3) >> sh3;
            uint16_t first = entry(0, c);
            if (mode == 4) {
                bool vertical = first & 0x8000;
                bool on = first & bit;
                has_h = !vertical & on;
                has_v = vertical & on;
                h = v = first;
            } else {
                uint16_t second = entry(1, c);
                has_h = (first & bit) != 0;
                has_v = (second & bit) != 0;
                h = first;
                v = second;
            }
        }
        int hx = mode == 6 ? ((h & 0x3F8) + k * 8) * 2 + (x & 15) : (h & 0x3F8) + k * 8 + (x & 7);
        int y = *py;
        int vy = (v & 0x3FF) + y - vs;
        // Selected by masks: the entries' bits are as good as random to a
        // branch predictor (a conditional move is not kept).
        *px = x ^ ((x ^ hx) & -has_h);
        *py = y ^ ((y ^ vy) & -has_v);
    }

    // The same for the first pixel of a group of eight (each group is a
    // column of its own, so nothing is kept between calls).
    void apply_group(int* px, int* py) const {
        int x = *px;
        int kk = mode == 6 ? (x >> 4) - (((hs << 1) & 0xFFF0) >> 4) : (x >> 3) - (hs >> 3);
        if (kk <= 0) return;
        int c = ((h3 + (kk - 1) * 8) & mask3) >> sh3;
        int first = entry(0, c);
        int mh, mv, vv;
        // The layer's bit (13 + layer) and bit 15 moved to bit 31 give the masks.
        if (mode == 4) {
            int on = (int)((uint32_t)first << bit_up) >> 31;
            int vertical = (int)((uint32_t)first << 16) >> 31;
            mh = on & ~vertical;
            mv = on & vertical;
            vv = first;
        } else {
            vv = entry(1, c);
            mh = (int)((uint32_t)first << bit_up) >> 31;
            mv = (int)((uint32_t)vv << bit_up) >> 31;
        }
        int hx = mode == 6 ? ((first & 0x3F8) + kk * 8) * 2 + (x & 15) : (first & 0x3F8) + kk * 8 + (x & 7);
        int y = *py;
        int vy = (vv & 0x3FF) + y - vs;
        *px = x ^ ((x ^ hx) & mh);
        *py = y ^ ((y ^ vy) & mv);
    }
};

// Eight pixels whose colours are the 16-bit lanes of `c`: a pixel is written
// where its colour is not 0 and the buffer word is lower than `cmp`; the
// word becomes base + colour, and with `pal_dst` the tile palette is noted
// for direct colour. Branch-free, since tile data is as good as random to a
// branch predictor.
#if defined(PPU_SSE2)
// The compare value (biased by $8000 for a signed compare) and the base of
// one priority and palette setting, each in all eight lanes, so a group
// loads them and broadcasts nothing.
struct GroupValues {
    __m128i cmp, base;
};
inline GroupValues group_values(uint16_t cmp, uint16_t base) {
    return {_mm_set1_epi16((short)(cmp ^ 0x8000u)), _mm_set1_epi16((short)base)};
}
inline void put_group(uint16_t* dst, __m128i c, const GroupValues& values, uint8_t* pal_dst, uint8_t pal) {
    const __m128i zero = _mm_setzero_si128();
    if (!pal_dst) {
        // The compare value's low byte is 0 and base + colour keeps its high
        // byte (priority class and source), which no other word of the line
        // buffer has: a buffer word is then lower than the compare value
        // exactly when it is lower than the new word, and the write is the
        // unsigned maximum of the two (colour 0 gives 0, which never wins).
        __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst));
        __m128i v = _mm_andnot_si128(_mm_cmpeq_epi16(c, zero), _mm_add_epi16(values.base, c));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), _mm_add_epi16(_mm_subs_epu16(v, d), d));
        return;
    }
    const __m128i bias = _mm_set1_epi16((short)0x8000);
    const __m128i cmp_v = values.cmp;
    const __m128i base_v = values.base;
    __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst));
    __m128i lower = _mm_cmplt_epi16(_mm_xor_si128(d, bias), cmp_v);
    __m128i write = _mm_andnot_si128(_mm_cmpeq_epi16(c, zero), lower);
    __m128i v = _mm_add_epi16(base_v, c);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), _mm_or_si128(_mm_and_si128(write, v), _mm_andnot_si128(write, d)));
    if (pal_dst) {
        __m128i m8 = _mm_packs_epi16(write, write);
        __m128i old = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(pal_dst));
        __m128i out = _mm_or_si128(_mm_and_si128(m8, _mm_set1_epi8((char)pal)), _mm_andnot_si128(m8, old));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(pal_dst), out);
    }
}
// put_group's draw without direct colour: the unsigned maximum of the buffer
// words and base + colour where the colour is not 0.
inline void put_max_lanes(uint16_t* dst, __m128i c, __m128i base) {
    __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst));
    __m128i v = _mm_andnot_si128(_mm_cmpeq_epi16(c, _mm_setzero_si128()), _mm_add_epi16(base, c));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), _mm_add_epi16(_mm_subs_epu16(v, d), d));
}
// The words a layer leaves in a line whose words are all empty: base +
// colour where the colour is not 0, the empty word elsewhere.
inline __m128i fresh_words(__m128i c, __m128i base, __m128i empty) {
    const __m128i clear = _mm_cmpeq_epi16(c, _mm_setzero_si128());
    return _mm_or_si128(_mm_andnot_si128(clear, _mm_add_epi16(base, c)), _mm_and_si128(clear, empty));
}
// The colour bytes of a tile row as 16-bit lanes.
inline __m128i lanes_of(uint64_t c) { return _mm_unpacklo_epi8(_mm_cvtsi64_si128((long long)c), _mm_setzero_si128()); }
// Every other byte of two tile rows (16 pixels, from the second byte when
// `odd`): the eight colour bytes of a hi-res group.
inline uint64_t pair_bytes(uint64_t c0, uint64_t c1, int odd) {
    __m128i v = _mm_set_epi64x((long long)c1, (long long)c0);
    v = odd ? _mm_srli_epi16(v, 8) : _mm_and_si128(v, _mm_set1_epi16(0xFF));
    return (uint64_t)_mm_cvtsi128_si64(_mm_packus_epi16(v, v));
}
// Lanes whose pixel (background position bg_x + lane) the margin exclusion
// withholds come out colour 0.
inline __m128i exclude_lanes(const PpuState* ppu, int layer, __m128i v, int bg_x) {
    alignas(16) uint16_t keep[8];
    for (int i = 0; i < 8; i++) keep[i] = ppu_margin_pixel_allowed(ppu, layer, bg_x + i) ? 0xFFFF : 0;
    return _mm_and_si128(v, _mm_load_si128(reinterpret_cast<const __m128i*>(keep)));
}
#else
struct Lanes {
    uint16_t c[8];
};
struct GroupValues {
    uint16_t cmp, base;
};
inline GroupValues group_values(uint16_t cmp, uint16_t base) { return {cmp, base}; }
inline void put_group(uint16_t* dst, const Lanes& l, const GroupValues& values, uint8_t* pal_dst, uint8_t pal) {
    uint16_t cmp = values.cmp, base = values.base;
    for (int i = 0; i < 8; i++) {
        bool write = (l.c[i] != 0) & (dst[i] < cmp);
        dst[i] = write ? (uint16_t)(base + l.c[i]) : dst[i];
        if (pal_dst) pal_dst[i] = write ? pal : pal_dst[i];
    }
}
inline Lanes lanes_of(uint64_t c) {
    Lanes l;
    for (int i = 0; i < 8; i++) l.c[i] = (uint16_t)((c >> (8 * i)) & 0xFF);
    return l;
}
inline uint64_t pair_bytes(uint64_t c0, uint64_t c1, int odd) {
    uint64_t r = 0;
    for (int i = 0; i < 8; i++) {
        uint64_t c = i < 4 ? c0 : c1;
        r |= ((c >> (8 * (2 * (i & 3) + odd))) & 0xFF) << (8 * i);
    }
    return r;
}
inline Lanes exclude_lanes(const PpuState* ppu, int layer, Lanes v, int bg_x) {
    for (int i = 0; i < 8; i++)
        if (!ppu_margin_pixel_allowed(ppu, layer, bg_x + i)) v.c[i] = 0;
    return v;
}
#endif

// The compare and base values of the 16 priority and palette settings of a
// layer (tile bit 13 and the palette, entry bits 10-13), kept from line to
// line for each layer and screen while the priorities and the palette layout
// stay the same: a line then builds none of them.
struct GroupTable {
    uint64_t key;  // the inputs, 0 before the first build
    GroupValues values[16];
};
thread_local GroupTable t_group_tables[4][2];

[[gnu::always_inline]] inline const GroupValues* group_table(int layer, int screen, uint16_t prio0, uint16_t prio1,
                                                             uint16_t pal_base, uint16_t pal_mul) {
    GroupTable& t = t_group_tables[layer & 3][screen & 1];
    const uint64_t key =
        (uint64_t)prio0 | (uint64_t)prio1 << 16 | (uint64_t)pal_base << 32 | (uint64_t)pal_mul << 48 | 1ull << 63;
    if (t.key != key) {
        t.key = key;
        for (int k = 0; k < 16; k++) {
            uint16_t cmp = (k & 8) ? prio1 : prio0;
            t.values[k] = group_values(cmp, (uint16_t)(cmp + pal_base + (k & 7) * pal_mul));
        }
    }
    return t.values;
}

// How a layer's spans are shaped with widescreen margins: window spans
// alone, bands and margin shifts (the 4-bit layers and the layers of modes
// 0, 4, 5 and 6), or BG3's split at the HUD anchors and margin shifts.
enum class SpanRule { kWindows, kBands, kBg3Split };

void line_spans(PpuDrawSpans* spans, const PpuState* ppu, int layer, int line, int screen, SpanRule rule) {
    bool plain = true;
    if (!ppu->margin_left && !ppu->margin_right && !layer_windowed(ppu, layer, screen)) {
        // No margins and no window: the one span of the picture, as the
        // layer's full span is then, without its margin look-ups.
        spans->start[0] = 0;
        spans->end[0] = 256;
        spans->shift[0] = 0;
        spans->count = 1;
    } else {
        plain = draw_spans(spans, ppu, layer, line, screen);
    }
    if (rule == SpanRule::kWindows || !ppu->margin_capacity) return;
    if (rule == SpanRule::kBands) {
        if (!(plain && ppu_band_spans(spans, ppu, layer, line))) ppu_apply_span_shifts(spans, ppu, layer);
    } else if (!(layer == 2 && ppu_bg3_split_spans(spans, ppu, line, plain))) {
        ppu_apply_span_shifts(spans, ppu, layer);
    }
}

// The widescreen tile cache's look-ups of one layer on one line (BG1 or BG2
// of modes 1 and 3): the entry a tile or pixel shows, from the cache outside
// its live window.
struct CacheLine {
    int layer = 0, line = 0;
    unsigned y = 0;          // the layer's background row (scrolled, 10 bits)
    uint16_t hofs = 0;
    bool split = false;      // pixel-exact tile boundaries
    int inset = 0, bound = 256;  // the live window [inset, bound) of screen x
    // The world position of the layer's origin, for 16-pixel tiles.
    int world_x = 0, world_y_draw = 0, world_y_alt = 0;

    CacheLine() : look{} {}
    // look is left for ws_cache_line_begin to set whole.
    CacheLine(const PpuState* ppu, int layer_, int line_, int Y)
        : layer(layer_), line(line_), y((unsigned)(Y & 0x3FF)), hofs(ppu->hofs[layer_]),
          split(ws_pixel_boundaries_on()), inset(ws_layer_left_inset(layer_)), bound(ws_layer_right_bound(layer_)),
          world_x(ws_layer_world_x(layer_)), world_y_draw(ws_layer_world_y_for_draw(layer_, 0)),
          world_y_alt(ws_layer_world_y_alt(layer_)) {
        ws_cache_line_begin(&look, layer_, line_, y, hofs);
    }
    WsCacheLine look;  // the cache's look-up for this line

    // The entry for n pixels from screen x whose live entry is at `index`.
    // With pixel-exact boundaries a piece inside the live window is the live
    // entry (the cache's own answer, which it gives without a record), so
    // only the pieces at and past the window's edges ask.
    uint16_t entry(int x, int n, uint32_t index, uint16_t live) const {
        if (split && x >= inset && x + n <= bound) return live;
        return ws_cache_line_read(&look, x, n, (uint16_t)(index & 0x7FFF), live);
    }
    // With pixel-exact boundaries, a piece [x, x + n) that a window edge cuts
    // shows the cached entry only left of the inset and from the bound on.
    bool straddles(int x, int n) const {
        return split && ((x < inset && inset < x + n) || (x < bound && bound < x + n));
    }
    bool cached_pixel(int px) const { return px < inset || px >= bound; }
};

// What the dispatcher picked for a layer line.
struct LayerLine {
    bool big;     // 16x16 tiles
    bool mosaic;  // mosaic blocks (size may be 1)
};

// EXCLUSION: a margin callback withholds pixels (an instance of its own, so
// the common one has no call in its loop). CACHE: BG1 or BG2 consults the
// widescreen tile cache (modes 1 and 3 only): every 8x8 tile piece outside
// the cache's live window, split at the window's edges with pixel-exact
// boundaries; every mosaic block piece; with 16x16 tiles every margin pixel,
// sampled at its world position.
template <int BPP, int MODE, bool EXCLUSION, bool CACHE>
void draw_line(PpuState* ppu, uint16_t* buf, int line, int screen, int layer, uint16_t prio0, uint16_t prio1,
               const PpuDrawSpans& spans, LayerLine ll) {
    constexpr int mode = MODE;
    constexpr bool hires = MODE == 5 || MODE == 6;
    constexpr bool opt = MODE == 2 || MODE == 4 || MODE == 6;
    static_assert(!CACHE || (!hires && !opt && BPP != 8), "the tile cache serves modes 1 and 3");
    LayerGeometry g;
    const bool big = ll.big;
    g.wide = big || hires;
    g.tall = big;
    g.xs = g.wide ? 4 : 3;
    g.ys = g.tall ? 4 : 3;
    g.map = map_layout(ppu->bgsc[layer]);
    g.tiles = tile_base(ppu, layer);
    g.pal_mul = (uint16_t)(BPP == 2 ? 4 : BPP == 4 ? 16 : 0);
    g.pal_base = (uint16_t)(mode == 0 ? layer * 32 : 0);
    int size = mosaic_size(ppu);
    const bool mosaic = ll.mosaic;
    bool interlace = hires && (ppu->setini & 1);
    int odd = (screen == 0 && !mosaic) ? 1 : 0;
    int by = mosaic ? line - floor_mod(line - ppu->mosaic_start_line, size) : line;
    int Y0 = interlace ? by * 2 + ((ppu->field == 0 && !mosaic) ? 1 : 0) : by;
    Y0 += ppu->vofs[layer];
    int hofs = ppu->hofs[layer];
    // Tile palettes are kept for direct colour only.
    uint8_t* palettes = BPP == 8 && (ppu->cgwsel & 1) ? direct_palette_row(screen) + kPpuLineOrigin : nullptr;
    constexpr bool exclusion = EXCLUSION;
    OptLine<MODE> col(ppu, layer);
    uint16_t* row = buf + kPpuLineOrigin;
    const uint16_t* vram = ppu->mem.vram;
    // The map address of background pixel (X, Y), 10-bit positions.
    auto map_index = [&](int X, int Y) {
        uint32_t r = map_row_base(g, Y);
        int column = X >> g.xs;
        return r + (uint32_t)(column & 31) + ((column & 32) ? g.map.right : 0u);
    };
    [[maybe_unused]] const CacheLine cl = CACHE ? CacheLine(ppu, layer, line, Y0) : CacheLine{};
    // A 16x16 margin pixel at screen x from the cache: its entry, sampled
    // at its world position (the background position where that is
    // negative). X and Y are its background position.
    [[maybe_unused]] auto cached_big_pixel = [&](int x, int X, int Y, uint16_t* entry_out) -> int {
        uint32_t index = map_index(X, Y);
        uint16_t entry = cl.entry(x, 1, index, vram[index & 0x7FFF]);
        int fX = X, fY = Y;
        int wx = cl.world_x + x;
        if (wx >= 0) fX = wx;
        int wy = cl.world_y_draw + (int)((cl.y - (unsigned)cl.world_y_alt) & 0x3FF);
        if (wy >= 0) fY = wy;
        *entry_out = entry;
        return (int)((entry_row<BPP>(ppu, g, entry, fX, fY) >> (8 * (fX & 7))) & 0xFF);
    };
    if (!mosaic) {
        // Groups of eight screen pixels that start where (x + scroll) is a
        // multiple of 8: one tile row (two in hi-res, whose tiles are 16
        // background pixels wide at 2 per screen pixel) of one map column of
        // one background row, the row of the line or the one an offset-per-
        // tile column moves it to. A group cut by the span's ends keeps the
        // pixels inside.
        //
        // Compare and base values of the 16 priority and palette settings.
        const GroupValues* values = group_table(layer, screen, prio0, prio1, g.pal_base, g.pal_mul);
        // Draws a group's colours: c0 its tile row, c1 in hi-res the right
        // half's.
        auto draw_colours = [&](int x, int n, int skip, int shift, uint16_t entry, uint64_t c0, uint64_t c1) {
            // A row without colours draws nothing: skipped only where the draw
            // costs more than a mispredicted branch (exclusions, direct colour);
            // elsewhere its colour-0 lanes leave every word as it is.
            if ((exclusion || palettes) && (c0 | c1) == 0) return;
            uint8_t pal = (uint8_t)((entry >> 10) & 7);
            uint64_t bytes = hires ? pair_bytes(c0, c1, odd) : c0;
            int at = x;
            if (n != 8) bytes = tile_part_bytes(bytes, skip, n, x, &at);
            auto lanes = lanes_of(bytes);
            if constexpr (exclusion) lanes = exclude_lanes(ppu, layer, lanes, at + shift);
            (void)shift;
            put_group(row + at, lanes, values[(entry >> 10) & 15], palettes ? palettes + at : nullptr, pal);
        };
        // The group from screen x of a span ending at x1: its first `skip`
        // pixels lie left of x, n of its pixels are drawn, and the result is
        // the background X of its first pixel (unmasked).
        auto group_start = [&](int x, int x1, int shift, int* skip, int* n) {
            *skip = (x + shift + hofs) & 7;
            *n = 8 - *skip;
            if (*n > x1 - x) *n = x1 - x;
            int X = x + shift - *skip + hofs;
            return hires ? X * 2 + odd : X;
        };
        if (!opt) {
            // One background row for the whole line: its map row on both
            // screens of a 64-wide map, and its tile row.
            const uint32_t row0 = map_row_base(g, Y0 & 0x3FF);
            const uint32_t screens[2] = {row0, row0 + g.map.right};
            const int fine_y = Y0 & 7;
            // The tile row of an 8x8 entry (the left half's in hi-res, c1 the right's).
            auto small_row = [&](uint16_t entry, uint64_t* c1) {
                bool hflip = entry & 0x4000;
                uint32_t trow = (uint32_t)(fine_y ^ (-(int)(entry >> 15) & 7));
                uint32_t tile = entry & 0x3FF;
                if (hires) {
                    // The two 8-pixel halves of a 16-pixel tile, swapped when
                    // flipped (the flip bit taken as a number: a branch on it
                    // is mispredicted as often as not).
                    uint32_t flip = (uint32_t)(entry >> 14) & 1;
                    uint32_t t0 = (tile + flip) & 0x3FF, t1 = (tile + (flip ^ 1)) & 0x3FF;
                    *c1 = decode_row<BPP>(vram, g.tiles + t1 * 4u * BPP + trow, hflip);
                    return decode_row<BPP>(vram, g.tiles + t0 * 4u * BPP + trow, hflip);
                }
                return decode_row<BPP>(vram, g.tiles + tile * 4u * BPP + trow, hflip);
            };
            // A run of `count` whole 8x8 tile rows (16-pixel tiles in hi-res)
            // from screen x and map column `column`: the entries and their
            // tile-row addresses first, then each tile decoded and drawn.
            // The map row is copied out on the line's first run.
            [[maybe_unused]] alignas(16) uint16_t map_row[CACHE ? 1 : 128];
            [[maybe_unused]] bool map_row_read = false;
            //
            // A span's run: its first tile row may start inside the tile
            // (its first skip0 pixels left of x, n0 pixels drawn) and only
            // its last may end inside one (at x1); both take the group call.
            [[maybe_unused]] auto draw_run = [&](int x, int column, int count, int shift, int skip0, int n0,
                                                 int x1) {
                alignas(16) uint16_t a0[kRunMax];
                alignas(16) uint16_t a1[hires ? kRunMax : 1];
                if (!map_row_read) {
                    run_row(vram, screens, map_row);
                    map_row_read = true;
                }
                const uint16_t* ent = map_row + column;
                run_addresses<BPP, hires>(ent, count, g.tiles, fine_y, a0, a1);
                auto draw_part = [&](int k, int at, int n, int skip) {
                    const bool hflip = (ent[k] & 0x4000) != 0;
                    uint64_t c0 = decode_row_at<BPP>(vram, a0[k], hflip);
                    uint64_t c1 = 0;
                    if constexpr (hires) c1 = decode_row_at<BPP>(vram, a1[k], hflip);
                    draw_colours(at, n, skip, shift, ent[k], c0, c1);
                };
                draw_part(0, x, n0, skip0);
                x += n0;
                const int last = count - 1;
                if (last > 0) draw_part(last, x + (last - 1) * 8, x1 - (x + (last - 1) * 8), 0);
#if defined(PPU_SSE2)
                if constexpr (!exclusion) {
                    if (!palettes) {
                        // The common run: each tile's base words (entry bits
                        // 10-13 pick them) found from a byte offset worked out
                        // eight at a time, and drawn as the unsigned maximum.
                        // In hi-res the group's colours are every other byte
                        // of its two tile rows (from the second when `odd`),
                        // taken straight as 16-bit lanes.
                        static_assert(sizeof(GroupValues) == 32, "a table entry is two vectors");
                        alignas(16) uint16_t voff[kRunMax];
                        run_value_offsets(ent, count, voff);
                        const char* bases = reinterpret_cast<const char*>(&values[0].base);
                        const __m128i odd_shift = _mm_cvtsi32_si128(odd * 8);
                        const __m128i low_bytes = _mm_set1_epi16(0xFF);
                        for (int k = 1; k < last; k++, x += 8) {
                            const bool hflip = (ent[k] & 0x4000) != 0;
                            const uint64_t c0 = decode_row_at<BPP>(vram, a0[k], hflip);
                            __m128i lanes;
                            if constexpr (hires) {
                                const uint64_t c1 = decode_row_at<BPP>(vram, a1[k], hflip);
                                lanes = _mm_and_si128(_mm_srl_epi16(_mm_set_epi64x((long long)c1, (long long)c0), odd_shift),
                                                      low_bytes);
                            } else {
                                lanes = lanes_of(c0);
                            }
                            const __m128i base = _mm_load_si128(reinterpret_cast<const __m128i*>(bases + voff[k]));
                            put_max_lanes(row + x, lanes, base);
                        }
                        return;
                    }
                }
#endif
                for (int k = 1; k < last; k++, x += 8) draw_part(k, x, 8, 0);
            };
            for (int i = 0; i < spans.count; i++) {
                const int shift = spans.shift[i];
                for (int x = spans.start[i], x1 = spans.end[i]; x < x1;) {
                    int skip, n;
                    int X = group_start(x, x1, shift, &skip, &n) & 0x3FF;
                    uint16_t entry;
                    uint64_t c0, c1 = 0;
                    if constexpr (!CACHE) {
                        if (!big) {
                            // The whole span as one run.
                            const int count = 1 + (x1 - x - n + 7) / 8;
                            draw_run(x, (X >> (hires ? 4 : 3)) & 63, count, shift, skip, n, x1);
                            break;
                        }
                    }
                    if (CACHE && !hires && !big && skip == 0) {
                        // A run of whole 8x8 tile rows: one map column each.
                        // With the cache, each tile outside its live window
                        // asks it for the entry; the run stops before a tile
                        // that a window edge cuts (drawn below, pixel by pixel).
                        bool run = x + 8 <= x1;
                        if constexpr (CACHE) run = run && !cl.straddles(x, 8);
                        if (run) {
                            // The map row of each screen is 32 words in a row of
                            // VRAM (its start is a multiple of 32).
                            const uint16_t* maps[2] = {vram + (screens[0] & 0x7FFF), vram + (screens[1] & 0x7FFF)};
                            int column = (X >> 3) & 63;
                            do {
                                entry = maps[column >> 5][column & 31];
                                if constexpr (CACHE) {
                                    if (!cl.split || x < cl.inset || x + 8 > cl.bound)
                                        entry = cl.entry(x, 8, screens[column >> 5] + (uint32_t)(column & 31), entry);
                                }
                                draw_colours(x, 8, 0, shift, entry, small_row(entry, &c1), 0);
                                x += 8;
                                column = (column + 1) & 63;
                                if constexpr (CACHE) {
                                    if (cl.straddles(x, 8)) break;
                                }
                            } while (x + 8 <= x1);
                            continue;
                        }
                    }
                    if (!big) {
                        constexpr int xs = hires ? 4 : 3;  // 16-pixel columns in hi-res
                        uint32_t index = screens[(X >> (xs + 5)) & 1] + ((X >> xs) & 31);
                        entry = vram[index & 0x7FFF];
                        if constexpr (CACHE) {
                            uint16_t live = entry;
                            entry = cl.entry(x, n, index, live);
                            if (entry != live && cl.straddles(x, n)) {
                                // Each pixel takes the cached or the live entry.
                                uint64_t cached_cols = 0;
                                for (int k = 0; k < n; k++)
                                    if (cl.cached_pixel(x + k)) cached_cols |= 0xFFull << (8 * (skip + k));
                                uint64_t unused;
                                draw_colours(x, n, skip, shift, entry, small_row(entry, &unused) & cached_cols, 0);
                                draw_colours(x, n, skip, shift, live, small_row(live, &unused) & ~cached_cols, 0);
                                x += n;
                                continue;
                            }
                        }
                        c0 = small_row(entry, &c1);
                    } else {
                        int Y = Y0 & 0x3FF;
                        if constexpr (CACHE) {
                            if (x < 0 || x + n > 256) {
                                // Pixel by pixel: the margin pixels from the cache.
                                for (int k = 0; k < n; k++) {
                                    int px = x + k, Xp = (X + skip + k) & 0x3FF;
                                    uint16_t e;
                                    int c;
                                    if (px < 0 || px > 255) {
                                        c = cached_big_pixel(px, Xp, Y, &e);
                                    } else {
                                        e = vram[map_index(Xp, Y) & 0x7FFF];
                                        c = (int)((entry_row<BPP>(ppu, g, e, Xp, Y) >> (8 * (Xp & 7))) & 0xFF);
                                    }
                                    if (!c) continue;
                                    uint16_t cmp = (e & 0x2000) ? prio1 : prio0;
                                    if (row[px] < cmp &&
                                        (!exclusion || ppu_margin_pixel_allowed(ppu, layer, px + shift)))
                                        row[px] = (uint16_t)(cmp + ((e >> 10) & 7) * g.pal_mul + c);
                                }
                                x += n;
                                continue;
                            }
                        }
                        entry = vram[(screens[(X >> (g.xs + 5)) & 1] + ((X >> g.xs) & 31)) & 0x7FFF];
                        c0 = entry_row<BPP>(ppu, g, entry, X, Y);
                        // In hi-res X & 15 is `odd`: the right half is the next tile row.
                        if (hires) c1 = entry_row<BPP>(ppu, g, entry, X | 8, Y);
                    }
                    draw_colours(x, n, skip, shift, entry, c0, c1);
                    x += n;
                }
            }
            return;
        }
        if constexpr (opt) {
#if defined(PPU_SSE2)
            // Every group of a span is one tile column further than the one
            // before (8 background pixels, 16 in hi-res), so the columns'
            // offset entries, positions, map addresses and tile-row addresses
            // are worked out eight groups at a time; only the loads from
            // VRAM, the decode and the drawing go group by group.
            constexpr int kStep = hires ? 16 : 8;
            constexpr int kColShift = hires ? 4 : 3;
            constexpr int kTileShift = BPP == 2 ? 3 : BPP == 4 ? 4 : 5;
            const int hk = mode == 6 ? (((col.hs << 1) & 0xFFF0) >> 4) : (col.hs >> 3);
            const __m128i lane = _mm_setr_epi16(0, 1, 2, 3, 4, 5, 6, 7);
            const __m128i m3ff = _mm_set1_epi16(0x3FF), m7fff = _mm_set1_epi16(0x7FFF);
            const __m128i one = _mm_set1_epi16(1);
            const __m128i bit_up = _mm_cvtsi32_si128(2 - layer);  // entry bit 13 + layer to bit 15
            const __m128i xs_v = _mm_cvtsi32_si128(g.xs), ys_v = _mm_cvtsi32_si128(g.ys);
            const __m128i map_base = _mm_set1_epi16((short)(uint16_t)g.map.base);
            const __m128i map_below = _mm_set1_epi16((short)(uint16_t)g.map.below);
            const __m128i map_right = _mm_set1_epi16((short)(uint16_t)g.map.right);
            const __m128i tiles_v = _mm_set1_epi16((short)(uint16_t)g.tiles);
            const __m128i y0_v = _mm_set1_epi16((short)Y0);
            const __m128i vy_base = _mm_set1_epi16((short)(Y0 - col.vs));
            // BG3's rows repeated, so that any run of columns from column
            // 0-63 lies in a row: bg3_rep[r][i] is column i & 63 (8x8 BG3
            // tiles only; mode 4 reads only the first row).
            constexpr int kRep = 64 + kRunMax + 8;
            alignas(16) uint16_t bg3_rep[2][kRep];
            if (col.sh3 == 3) {
                for (int r = 0; r < (mode == 4 ? 1 : 2); r++)
                    for (int i = 0; i < kRep; i += 64)
                        std::memcpy(bg3_rep[r] + i, col.row_entries[r],
                                    (size_t)(kRep - i < 64 ? kRep - i : 64) * sizeof(uint16_t));
            }
            for (int i = 0; i < spans.count; i++) {
                const int shift = spans.shift[i];
                const int x1 = spans.end[i];
                const int xstart = spans.start[i];
                if (xstart >= x1) continue;
                int skip0, n0;
                const int X0 = group_start(xstart, x1, shift, &skip0, &n0);
                const int count = 1 + (x1 - xstart - n0 + 7) / 8;
                const int kk0 = (X0 >> kColShift) - hk;
                alignas(16) uint16_t ent[kRunMax], voff[kRunMax], a0[kRunMax], a1[hires ? kRunMax : 1];
                // Group k's offset column is kk0 + k (none where that is not
                // above 0). With 8x8 BG3 tiles its BG3 column is one more
                // than the group's before, so eight groups' offset entries
                // are one load from the repeated rows.
                const __m128i low = _mm_set1_epi16((short)(X0 & (kStep - 1)));
                const int rep_at = ((col.h3 >> 3) + kk0 - 1) & 63;
                for (int k = 0; k < count; k += 8) {
                    __m128i idx = _mm_add_epi16(_mm_set1_epi16((short)k), lane);
                    __m128i kk = _mm_add_epi16(_mm_set1_epi16((short)kk0), idx);
                    __m128i f, v;
                    if (col.sh3 == 3) {
                        f = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bg3_rep[0] + rep_at + k));
                        v = mode == 4 ? f : _mm_loadu_si128(reinterpret_cast<const __m128i*>(bg3_rep[1] + rep_at + k));
                    } else {
                        alignas(16) uint16_t ff[8], vv[8];
                        for (int j = 0; j < 8; j++) {
                            const int c = ((col.h3 + (kk0 + k + j - 1) * 8) & col.mask3) >> col.sh3;
                            ff[j] = col.row_entries[0][c & 63];
                            vv[j] = mode == 4 ? ff[j] : col.row_entries[1][c & 63];
                        }
                        f = _mm_load_si128(reinterpret_cast<const __m128i*>(ff));
                        v = _mm_load_si128(reinterpret_cast<const __m128i*>(vv));
                    }
                    const __m128i has = _mm_cmpgt_epi16(kk, _mm_setzero_si128());
                    f = _mm_and_si128(f, has);
                    v = _mm_and_si128(v, has);
                    __m128i on = _mm_srai_epi16(_mm_sll_epi16(f, bit_up), 15);
                    __m128i mh, mv;
                    if (mode == 4) {
                        __m128i vertical = _mm_srai_epi16(f, 15);
                        mh = _mm_andnot_si128(vertical, on);
                        mv = _mm_and_si128(on, vertical);
                    } else {
                        mh = on;
                        mv = _mm_srai_epi16(_mm_sll_epi16(v, bit_up), 15);
                    }
                    __m128i hx = _mm_add_epi16(_mm_and_si128(f, _mm_set1_epi16(0x3F8)), _mm_slli_epi16(kk, 3));
                    if (mode == 6) hx = _mm_slli_epi16(hx, 1);
                    hx = _mm_add_epi16(hx, low);
                    __m128i xg = _mm_add_epi16(_mm_set1_epi16((short)X0), _mm_mullo_epi16(idx, _mm_set1_epi16(kStep)));
                    __m128i X = _mm_and_si128(_mm_xor_si128(xg, _mm_and_si128(_mm_xor_si128(xg, hx), mh)), m3ff);
                    __m128i vy = _mm_add_epi16(_mm_and_si128(v, m3ff), vy_base);
                    __m128i Y = _mm_and_si128(_mm_xor_si128(y0_v, _mm_and_si128(_mm_xor_si128(y0_v, vy), mv)), m3ff);
                    __m128i r = _mm_srl_epi16(Y, ys_v), c = _mm_srl_epi16(X, xs_v);
                    __m128i a = map_address8(map_base, map_below, map_right, r, c);
                    // The map entries gathered into the lanes (a lane past
                    // the last group reads some word of VRAM, unused).
                    __m128i e = gather_vram8(vram, a);
                    // Tile-row addresses (entry_row's rule).
                    __m128i hf = _mm_and_si128(_mm_srli_epi16(e, 14), one);
                    __m128i vf = _mm_srli_epi16(e, 15);
                    __m128i tile = _mm_and_si128(e, m3ff);
                    if (g.tall)
                        tile = _mm_add_epi16(
                            tile, _mm_slli_epi16(_mm_and_si128(_mm_xor_si128(_mm_srli_epi16(Y, 3), vf), one), 4));
                    __m128i row = _mm_xor_si128(_mm_and_si128(Y, _mm_set1_epi16(7)), _mm_mullo_epi16(vf, _mm_set1_epi16(7)));
                    __m128i base = _mm_add_epi16(tiles_v, row);
                    auto addr_of = [&](__m128i Xh) {
                        __m128i t = tile;
                        if (g.wide) t = _mm_add_epi16(t, _mm_and_si128(_mm_xor_si128(_mm_srli_epi16(Xh, 3), hf), one));
                        t = _mm_and_si128(t, m3ff);
                        // As a byte offset (decode_row_at).
                        return _mm_slli_epi16(_mm_and_si128(_mm_add_epi16(base, _mm_slli_epi16(t, kTileShift)), m7fff), 1);
                    };
                    _mm_store_si128(reinterpret_cast<__m128i*>(ent + k), e);
                    // Byte offsets of the priority and palette settings (entry bits 10-13).
                    _mm_store_si128(reinterpret_cast<__m128i*>(voff + k),
                                    _mm_and_si128(_mm_srli_epi16(e, 5), _mm_set1_epi16(15 << 5)));
                    _mm_store_si128(reinterpret_cast<__m128i*>(a0 + k), addr_of(X));
                    if constexpr (hires)
                        _mm_store_si128(reinterpret_cast<__m128i*>(a1 + k), addr_of(_mm_or_si128(X, _mm_set1_epi16(8))));
                }
                // Decoded and drawn: the first group may start inside its
                // tile and only the last may end inside one.
                auto draw_group = [&](int k, int x, int n, int skip) __attribute__((always_inline)) {
                    const uint16_t entry = ent[k];
                    const bool hflip = entry & 0x4000;
                    uint64_t c0 = decode_row_at<BPP>(vram, a0[k], hflip);
                    uint64_t c1 = 0;
                    if constexpr (hires) c1 = decode_row_at<BPP>(vram, a1[k], hflip);
                    draw_colours(x, n, skip, shift, entry, c0, c1);
                };
                draw_group(0, xstart, n0, skip0);
                int x = xstart + n0;
                bool drawn = false;
                if constexpr (!exclusion) {
                    if (!palettes) {
                        // The whole groups without direct colour: the base
                        // words from the byte offsets, the unsigned-maximum
                        // draw (the common run's).
                        const char* bases = reinterpret_cast<const char*>(&values[0].base);
                        const __m128i odd_shift = _mm_cvtsi32_si128(odd * 8);
                        const __m128i low_bytes = _mm_set1_epi16(0xFF);
                        for (int k = 1; k < count - 1; k++, x += 8) {
                            const bool hflip = (ent[k] & 0x4000) != 0;
                            const uint64_t c0 = decode_row_at<BPP>(vram, a0[k], hflip);
                            __m128i lanes;
                            if constexpr (hires) {
                                const uint64_t c1 = decode_row_at<BPP>(vram, a1[k], hflip);
                                lanes = _mm_and_si128(
                                    _mm_srl_epi16(_mm_set_epi64x((long long)c1, (long long)c0), odd_shift), low_bytes);
                            } else {
                                lanes = lanes_of(c0);
                            }
                            const __m128i base = _mm_load_si128(reinterpret_cast<const __m128i*>(bases + voff[k]));
                            put_max_lanes(row + x, lanes, base);
                        }
                        drawn = true;
                    }
                }
                if (!drawn)
                    for (int k = 1; k < count - 1; k++, x += 8) draw_group(k, x, 8, 0);
                if (count > 1) draw_group(count - 1, x, x1 - x, 0);
            }
#else
            // With offset-per-tile the map reads wait for the column's
            // offsets: the span's are gathered first, so that they do not
            // wait for one another, then the groups are decoded and drawn.
            struct Group {
                int16_t x, n, shift;
                uint16_t X, Y;
                uint16_t entry;
                uint8_t skip;
            };
            Group groups[kPpuLineWords / 8 + 2];
            for (int i = 0; i < spans.count; i++) {
                int count = 0;
                const int shift = spans.shift[i];
                const int x1 = spans.end[i];
                int x = spans.start[i];
                if (x < x1) {
                    // The first group may start inside a tile; every later
                    // one starts on a tile boundary, 8 background pixels
                    // (16 in hi-res) after the one before.
                    int skip, n;
                    int X0 = group_start(x, x1, shift, &skip, &n);
                    for (;;) {
                        int X = X0, Y = Y0;
                        col.apply_group(&X, &Y);
                        X &= 0x3FF;
                        Y &= 0x3FF;
                        groups[count++] = {(int16_t)x, (int16_t)n, (int16_t)shift, (uint16_t)X, (uint16_t)Y,
                                           map_entry(ppu, g, X, Y), (uint8_t)skip};
                        x += n;
                        if (x >= x1) break;
                        X0 += hires ? 16 : 8;
                        skip = 0;
                        n = x1 - x < 8 ? x1 - x : 8;
                    }
                }
                for (int k = 0; k < count; k++) {
                    const Group& gr = groups[k];
                    uint64_t c0 = entry_row<BPP>(ppu, g, gr.entry, gr.X, gr.Y);
                    uint64_t c1 = hires ? entry_row<BPP>(ppu, g, gr.entry, gr.X | 8, gr.Y) : 0;
                    draw_colours(gr.x, gr.n, gr.skip, gr.shift, gr.entry, c0, c1);
                }
            }
#endif
        }
        return;
    }
    for (int i = 0; i < spans.count; i++) {
        int x0 = spans.start[i], x1 = spans.end[i], shift = spans.shift[i];
        int last_key = -1;
        uint64_t colours = 0;
        uint16_t base = 0, value_p0 = 0;
        uint8_t pal = 0;
        auto take_entry = [&](uint16_t entry, int X, int Y) {
            colours = entry_row<BPP>(ppu, g, entry, X, Y);
            pal = (uint8_t)((entry >> 10) & 7);
            value_p0 = (entry & 0x2000) ? prio1 : prio0;
            base = (uint16_t)(value_p0 + g.pal_base + pal * g.pal_mul);
        };
        for (int x = x0; x < x1; x++) {
            // Blocks count along the background position a span's shift gives.
            int sx = x + shift;
            int X = sx - floor_mod(sx, size) + hofs;
            if (hires) X = X * 2 + odd;
            int Y = Y0;
            if (opt) col.apply(&X, &Y);
            X &= 0x3FF;
            Y &= 0x3FF;
            uint16_t c;
            if constexpr (CACHE) {
                if (big && (x < 0 || x > 255)) {
                    // A margin pixel from the cache, at its world position.
                    uint16_t e;
                    c = (uint16_t)cached_big_pixel(x, X, Y, &e);
                    take_entry(e, X, Y);
                    last_key = -1;
                } else if (!big && (x == x0 || floor_mod(sx, size) == 0)) {
                    // Each block piece asks the cache for its entry.
                    int n = size - floor_mod(sx, size);
                    if (n > x1 - x) n = x1 - x;
                    uint32_t index = map_index(X, Y);
                    take_entry(cl.entry(x, n, index, vram[index & 0x7FFF]), X, Y);
                    c = (uint16_t)((colours >> (8 * (X & 7))) & 0xFF);
                } else {
                    int key = (X >> 3) | (Y << 7);
                    if (big && key != last_key) {
                        last_key = key;
                        take_entry(map_entry(ppu, g, X, Y), X, Y);
                    }
                    c = (uint16_t)((colours >> (8 * (X & 7))) & 0xFF);
                }
            } else {
                int key = (X >> 3) | (Y << 7);
                if (key != last_key) {
                    last_key = key;
                    take_entry(map_entry(ppu, g, X, Y), X, Y);
                }
                c = (uint16_t)((colours >> (8 * (X & 7))) & 0xFF);
            }
            // Branch-free: tile data is as good as random to a predictor.
            uint16_t d = row[x];
            bool write = (c != 0) & (d < value_p0);
            if constexpr (exclusion) write = write && ppu_margin_pixel_allowed(ppu, layer, x + shift);
            row[x] = write ? (uint16_t)(base + c) : d;
            if (palettes) palettes[x] = write ? pal : palettes[x];
        }
    }
}

}  // namespace

void ppu_draw_bg_line(PpuState* ppu, uint16_t* buf, int line, int screen, int layer, uint16_t prio0,
                      uint16_t prio1) {
    // Widescreen margins of the modes drawn only here take the 4-bit
    // layers' span shapes (bands, margin shifts) and exclusions; a span's
    // shift moves the background position of its pixels.
    const int mode = ppu->bgmode & 7;
    const bool margin_rules = mode == 0 || mode >= 4;
    PpuDrawSpans spans;
    line_spans(&spans, ppu, layer, line, screen, margin_rules ? SpanRule::kBands : SpanRule::kWindows);
    const LayerLine ll{((ppu->bgmode >> (4 + layer)) & 1) != 0, ((ppu->mosaic >> layer) & 1) && mosaic_size(ppu) > 1};
    // One instance per mode and colour depth the mode gives the layer.
    auto draw = [&](auto mode_c, auto depth) {
        constexpr int M = decltype(mode_c)::value;
        constexpr int D = decltype(depth)::value;
        // Margin exclusions apply in the modes drawn by the line rules alone.
        if (ppu->margin_cb && ppu->margin_capacity && (M == 0 || M >= 4))
            draw_line<D, M, true, false>(ppu, buf, line, screen, layer, prio0, prio1, spans, ll);
        else
            draw_line<D, M, false, false>(ppu, buf, line, screen, layer, prio0, prio1, spans, ll);
    };
    using std::integral_constant;
    switch (mode * 16 + kBgDepth[mode][layer & 3]) {
    case 0x02: draw(integral_constant<int, 0>{}, integral_constant<int, 2>{}); break;
    case 0x12: draw(integral_constant<int, 1>{}, integral_constant<int, 2>{}); break;
    case 0x14: draw(integral_constant<int, 1>{}, integral_constant<int, 4>{}); break;
    case 0x24: draw(integral_constant<int, 2>{}, integral_constant<int, 4>{}); break;
    case 0x34: draw(integral_constant<int, 3>{}, integral_constant<int, 4>{}); break;
    case 0x38: draw(integral_constant<int, 3>{}, integral_constant<int, 8>{}); break;
    case 0x42: draw(integral_constant<int, 4>{}, integral_constant<int, 2>{}); break;
    case 0x48: draw(integral_constant<int, 4>{}, integral_constant<int, 8>{}); break;
    case 0x52: draw(integral_constant<int, 5>{}, integral_constant<int, 2>{}); break;
    case 0x54: draw(integral_constant<int, 5>{}, integral_constant<int, 4>{}); break;
    case 0x64: draw(integral_constant<int, 6>{}, integral_constant<int, 4>{}); break;
    default: break;
    }
}

namespace {

// draw_line<BPP, 1, false, false>'s run over the one span [0, 256) of a layer
// in 8x8 tiles: every tile row is drawn whole, the cut ones at the ends past
// the picture's edges, and the eight words beyond each edge are then put back
// as they were, so the words of the picture come out as draw_line draws them
// and no other word changes. FRESH: the line's words are all empty (those of
// the picture need not be), so each is written without reading it: a layer's
// words (priority class above the empty word's) win wherever their colour is
// not 0.
// The tiles of a layer's one span of the picture in 8x8 tiles: the map
// entries of the line's tile row into `map_row`, each shown tile's row as a
// VRAM byte offset into `a0`, and the fine scroll; returns the entry of the
// first tile the scroll shows (a cut tile at each end when the fine scroll
// is not 0: 33 tiles, else 32).
template <int BPP>
[[gnu::always_inline]] inline const uint16_t* full_span_run(const PpuState* ppu, int line, int layer,
                                                            uint16_t* map_row, uint16_t* a0, int* fine) {
    const MapLayout map = map_layout(ppu->bgsc[layer]);
    const int Y = (line + ppu->vofs[layer]) & 0x3FF;
    const int hofs = ppu->hofs[layer];
    const uint32_t row0 = layout_row(map, Y >> 3);
    const uint32_t screens[2] = {row0, row0 + map.right};
    run_row(ppu->mem.vram, screens, map_row);
    *fine = hofs & 7;
    const uint16_t* ent = map_row + ((hofs >> 3) & 63);
    run_addresses<BPP, false>(ent, *fine ? 33 : 32, tile_base(ppu, layer), Y & 7, a0, nullptr);
    return ent;
}

template <int BPP, bool FRESH>
void draw_full_span(PpuState* ppu, uint16_t* buf, int line, int screen, int layer, uint16_t prio0, uint16_t prio1) {
    const uint16_t* vram = ppu->mem.vram;
    alignas(16) uint16_t map_row[128];
    alignas(16) uint16_t a0[kRunMax], voff[kRunMax];
    int fine;
    const uint16_t* const ent = full_span_run<BPP>(ppu, line, layer, map_row, a0, &fine);
    const int count = fine ? 33 : 32;
    const GroupValues* values = group_table(layer, screen, prio0, prio1, 0, BPP == 2 ? 4 : 16);
    uint16_t* row = buf + kPpuLineOrigin - fine;
#if defined(PPU_SSE2)
    __m128i* left = reinterpret_cast<__m128i*>(buf + kPpuLineOrigin - 8);
    __m128i* right = reinterpret_cast<__m128i*>(buf + kPpuLineOrigin + 256);
    const __m128i empty = _mm_set1_epi16((short)kPpuEmptyWord);
    const __m128i kept_left = FRESH ? empty : _mm_loadu_si128(left);
    const __m128i kept_right = FRESH ? empty : _mm_loadu_si128(right);
    run_value_offsets(ent, count, voff);
    const char* bases = reinterpret_cast<const char*>(&values[0].base);
#pragma GCC unroll 2
    for (int k = 0; k < count; k++) {
        const __m128i c = lanes_of(decode_row_at<BPP>(vram, a0[k], (ent[k] & 0x4000) != 0));
        const __m128i base = _mm_load_si128(reinterpret_cast<const __m128i*>(bases + voff[k]));
        __m128i* dst = reinterpret_cast<__m128i*>(row + 8 * k);
        if constexpr (FRESH) {
            _mm_storeu_si128(dst, fresh_words(c, base, empty));
        } else {
            put_max_lanes(reinterpret_cast<uint16_t*>(dst), c, base);
        }
    }
    _mm_storeu_si128(left, kept_left);
    _mm_storeu_si128(right, kept_right);
#else
    (void)voff;
    uint16_t kept[16];
    for (int i = 0; i < 8; i++) {
        kept[i] = FRESH ? kPpuEmptyWord : buf[kPpuLineOrigin - 8 + i];
        kept[8 + i] = FRESH ? kPpuEmptyWord : buf[kPpuLineOrigin + 256 + i];
    }
    for (int k = 0; k < count; k++)
        put_group(row + 8 * k, lanes_of(decode_row_at<BPP>(vram, a0[k], (ent[k] & 0x4000) != 0)),
                  values[(ent[k] >> 10) & 15], nullptr, 0);
    for (int i = 0; i < 8; i++) {
        buf[kPpuLineOrigin - 8 + i] = kept[i];
        buf[kPpuLineOrigin + 256 + i] = kept[8 + i];
    }
#endif
}

// A 2- or 4-bit layer of mode 1, or mode 3's 4-bit BG2 (the two modes draw
// them alike): spans by `rule`, margin exclusions where `exclusion` and a
// margin callback is set, and for BG1 and BG2 the tile cache where `cache`
// and the cache holds the layer.
void draw_tile_layer(PpuState* ppu, uint16_t* buf, int line, int screen, int layer, uint16_t prio0, uint16_t prio1,
                     int bpp, LayerLine ll, SpanRule rule, bool exclusion, bool cache) {
    const bool excl = exclusion && ppu->margin_cb != nullptr;
    const bool cached = cache && layer < 2 && ws_layer_cache_present(layer);
    if (!ll.big && !ll.mosaic && !excl && !cached && !ppu->margin_capacity && !ppu->margin_left &&
        !ppu->margin_right && !layer_windowed(ppu, layer, screen)) {
        // The one span of the picture, drawn whole.
        if (bpp == 4)
            draw_full_span<4, false>(ppu, buf, line, screen, layer, prio0, prio1);
        else
            draw_full_span<2, false>(ppu, buf, line, screen, layer, prio0, prio1);
        return;
    }
    PpuDrawSpans spans;
    line_spans(&spans, ppu, layer, line, screen, rule);
    auto draw = [&](auto depth) {
        constexpr int D = decltype(depth)::value;
        if (cached) {
            if (excl)
                draw_line<D, 1, true, true>(ppu, buf, line, screen, layer, prio0, prio1, spans, ll);
            else
                draw_line<D, 1, false, true>(ppu, buf, line, screen, layer, prio0, prio1, spans, ll);
        } else if (excl) {
            draw_line<D, 1, true, false>(ppu, buf, line, screen, layer, prio0, prio1, spans, ll);
        } else {
            draw_line<D, 1, false, false>(ppu, buf, line, screen, layer, prio0, prio1, spans, ll);
        }
    };
    if (bpp == 4)
        draw(std::integral_constant<int, 4>{});
    else
        draw(std::integral_constant<int, 2>{});
}

}  // namespace

// The 8x8 layers: bands and margin shifts (BG3: its HUD split) and margin
// exclusions; the 4-bit ones with the tile cache.
void ppu_draw_bg_4bpp(PpuState* ppu, uint16_t* buf, int line, int screen, int layer, uint16_t prio0, uint16_t prio1) {
    draw_tile_layer(ppu, buf, line, screen, layer, prio0, prio1, 4, {false, false}, SpanRule::kBands, true, true);
}

void ppu_draw_bg_2bpp(PpuState* ppu, uint16_t* buf, int line, int screen, int layer, uint16_t prio0, uint16_t prio1) {
    draw_tile_layer(ppu, buf, line, screen, layer, prio0, prio1, 2, {false, false}, SpanRule::kBg3Split, true,
                    false);
}

void ppu_detail::draw_bg_plain_4bpp(PpuState* ppu, uint16_t* buf, int line, int screen, int layer, uint16_t prio0,
                                    uint16_t prio1) {
    draw_full_span<4, true>(ppu, buf, line, screen, layer, prio0, prio1);
}

namespace {

#if defined(PPU_SSE2)
// A plain line's tile rows drawn before: a row's eight line-buffer words and
// their eight output pixels, found by what they follow from (the row's four
// bit-plane bytes and its entry's palette, priority and flip bits) and
// stamped with the generation of the colour cache and priorities they were
// made with. A row of the same tile data in the same setting draws the same
// words and pixels however often and wherever it recurs, so a hit copies
// them; the tag holds the whole key, so a hit is never another row's.
struct PlainRowEntry {
    uint64_t tag;  // 0: empty
    uint64_t pad;
    __m128i words;
    __m128i rgb[2];
};
constexpr int kPlainRowBits = 12;
struct PlainRowCache {
    uint32_t colour_generation;  // the colour cache's, when `stamp` was taken
    uint32_t prios;              // prio0 | prio1 << 16 then
    uint32_t generation;         // ours: a new one whenever either changes
    alignas(64) PlainRowEntry rows[1 << kPlainRowBits];
};
PlainRowCache g_plain_rows;
// The key's bits above the row's 37 (plane bytes and entry bits 10-14).
constexpr int kPlainRowGenerationShift = 37;
constexpr uint32_t kPlainRowGenerations = 1u << (63 - kPlainRowGenerationShift);

// The stamp of this line's rows: a new generation whenever the colours or
// the priorities differ from the last line's (the table emptied when the
// generations run out, so that no old tag can come back).
inline uint64_t plain_row_stamp(uint32_t colour_generation, uint32_t prios) {
    PlainRowCache& k = g_plain_rows;
    if (k.generation == 0 || k.colour_generation != colour_generation || k.prios != prios) {
        k.colour_generation = colour_generation;
        k.prios = prios;
        if (++k.generation >= kPlainRowGenerations) {
            std::memset(k.rows, 0, sizeof k.rows);
            k.generation = 1;
        }
    }
    return (uint64_t)k.generation << kPlainRowGenerationShift | 1ull << 63;
}

// A tile row's cache entry made (out of the drawing loop, which then keeps
// its few values in registers).
__attribute__((noinline)) void plain_row_make(PlainRowEntry& e, uint64_t tag, const uint16_t* vram, uint32_t at,
                                              uint16_t entry, const GroupValues* values, const uint32_t* rgb) {
    const __m128i c = lanes_of(decode_row_at<4>(vram, at, (entry & 0x4000) != 0));
    const __m128i words = fresh_words(c, values[(entry >> 10) & 15].base, _mm_set1_epi16((short)kPpuEmptyWord));
    alignas(16) uint16_t w[8];
    alignas(16) uint32_t px[8];
    _mm_store_si128(reinterpret_cast<__m128i*>(w), words);
    for (int i = 0; i < 8; i++) px[i] = rgb[w[i] & 0xFF];
    e.words = words;
    e.rgb[0] = _mm_load_si128(reinterpret_cast<const __m128i*>(px));
    e.rgb[1] = _mm_load_si128(reinterpret_cast<const __m128i*>(px + 4));
    e.tag = tag;
}
#endif

}  // namespace

void ppu_detail::draw_plain_4bpp_line(PpuState* ppu, uint16_t* buf, int line, int layer, uint16_t prio0,
                                      uint16_t prio1) {
#if defined(PPU_SSE2)
    // draw_full_span<4, true>'s run, each tile row's words and pixels taken
    // from the row cache or made and kept there.
    const uint16_t* vram = ppu->mem.vram;
    const uint8_t* vram_bytes = reinterpret_cast<const uint8_t*>(vram);
    alignas(16) uint16_t map_row[128];
    alignas(16) uint16_t a0[kRunMax];
    int fine;
    const uint16_t* const ent = full_span_run<4>(ppu, line, layer, map_row, a0, &fine);
    const int count = fine ? 33 : 32;
    const GroupValues* values = group_table(layer, 0, prio0, prio1, 0, 16);
    uint32_t colour_generation = 0;
    const uint32_t* rgb = cgram_pixels(ppu, &colour_generation);
    const uint64_t stamp = plain_row_stamp(colour_generation, (uint32_t)prio0 | (uint32_t)prio1 << 16);
    uint16_t* row = buf + kPpuLineOrigin - fine;
    uint32_t* out = ppu->output + (size_t)(line - 1) * (ppu->output_pitch / 4);
    __m128i* left = reinterpret_cast<__m128i*>(buf + kPpuLineOrigin - 8);
    __m128i* right = reinterpret_cast<__m128i*>(buf + kPpuLineOrigin + 256);
    const __m128i empty = _mm_set1_epi16((short)kPpuEmptyWord);
    PlainRowEntry* const rows = g_plain_rows.rows;
    // Tile k's entry, made where the cache does not hold it; its words
    // written to the line.
    auto tile = [&](int k) __attribute__((always_inline)) -> const PlainRowEntry& {
        const uint32_t at = a0[k];
        uint16_t p01, p23;
        std::memcpy(&p01, vram_bytes + at, sizeof p01);
        std::memcpy(&p23, vram_bytes + at + 16, sizeof p23);
        // The entry's bits 10-14 as the key's bits 32-36.
        const uint64_t key = ((uint64_t)p01 | (uint64_t)p23 << 16) | (uint64_t)(ent[k] & 0x7C00u) << 22;
        PlainRowEntry& e = rows[(key * 0x9E3779B97F4A7C15ull) >> (64 - kPlainRowBits)];
        if (__builtin_expect(e.tag != (key | stamp), 0)) plain_row_make(e, key | stamp, vram, at, ent[k], values, rgb);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row + 8 * k), e.words);
        return e;
    };
    // The tiles inside the picture put their pixels straight into the
    // output row; with a fine scroll the first and the last one show only
    // a part of theirs.
    const int inner_end = fine ? count - 1 : count;
    uint32_t* px = out - fine;
#pragma GCC unroll 2
    for (int k = fine ? 1 : 0; k < inner_end; k++) {
        const PlainRowEntry& e = tile(k);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(px + 8 * k), e.rgb[0]);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(px + 8 * k + 4), e.rgb[1]);
    }
    if (fine) {
        const PlainRowEntry& first = tile(0);
        std::memcpy(out, reinterpret_cast<const uint32_t*>(first.rgb) + fine, (size_t)(8 - fine) * sizeof(uint32_t));
        const PlainRowEntry& last = tile(count - 1);
        std::memcpy(out + 256 - fine, last.rgb, (size_t)fine * sizeof(uint32_t));
    }
    _mm_storeu_si128(left, empty);
    _mm_storeu_si128(right, empty);
#else
    draw_bg_plain_4bpp(ppu, buf, line, 0, layer, prio0, prio1);
    compose_plain_row(ppu, line, false);
#endif
}

// Mosaic layers keep to their window spans; the 4-bit ones take the margin
// exclusions and the tile cache.
void ppu_draw_bg_4bpp_mosaic(PpuState* ppu, uint16_t* buf, int line, int screen, int layer, uint16_t prio0,
                             uint16_t prio1) {
    draw_tile_layer(ppu, buf, line, screen, layer, prio0, prio1, 4, {false, true}, SpanRule::kWindows, true, true);
}

void ppu_draw_bg_2bpp_mosaic(PpuState* ppu, uint16_t* buf, int line, int screen, int layer, uint16_t prio0,
                             uint16_t prio1) {
    draw_tile_layer(ppu, buf, line, screen, layer, prio0, prio1, 2, {false, true}, SpanRule::kWindows, false,
                    false);
}

// 16x16 tiles keep to their window spans, without exclusions; BG1 and BG2
// take the tile cache in the margins.
void ppu_draw_bg_16x16(PpuState* ppu, uint16_t* buf, int line, int screen, int layer, uint16_t prio0, uint16_t prio1,
                       int bpp, bool mosaic) {
    draw_tile_layer(ppu, buf, line, screen, layer, prio0, prio1, bpp == 4 ? 4 : 2, {true, mosaic},
                    SpanRule::kWindows, false, true);
}
