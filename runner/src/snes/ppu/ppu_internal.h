// Helpers shared by the PPU's renderer files: layer tests, span selection and
// the bit-plane expansion tables. Everything here is inline and allocation-free.
#pragma once

#include <cstdint>
// Every x86-64 processor has SSE2; other targets take the scalar forms.
#if defined(__x86_64__) || defined(_M_X64)
#define PPU_SSE2 1
#include <emmintrin.h>
#endif

#include "ppu.h"

namespace ppu_detail {

// Expands one bit-plane byte into eight bytes: byte f holds the bit of pixel
// f (bit 7 - f, or bit f for a horizontally flipped tile).
struct PlaneTables8 {
    uint64_t normal[256];
    uint64_t flipped[256];
    constexpr PlaneTables8() : normal(), flipped() {
        for (int v = 0; v < 256; v++) {
            uint64_t n = 0, f = 0;
            for (int p = 0; p < 8; p++) {
                if (v & (0x80 >> p)) n |= 1ull << (8 * p);
                if (v & (1 << p)) f |= 1ull << (8 * p);
            }
            normal[v] = n;
            flipped[v] = f;
        }
    }
};
inline constexpr PlaneTables8 kPlanes8{};

#if defined(PPU_SSE2)
// Eight copies of a 16-bit value, built from a 32-bit word: a 16-bit variable
// broadcast directly is often spilled as a halfword and reloaded as a word,
// a load that has to wait for the store to retire.
inline __m128i splat16(uint32_t v) { return _mm_set1_epi32((int)((v & 0xFFFFu) * 0x10001u)); }
#endif

// Writes a whole tile row: pixel i (colour byte i of `colours`) goes where
// its colour is not 0 and the buffer word is lower than `value`. Branch-free,
// since tile data is as good as random to a branch predictor.
inline void put_tile8(uint16_t* dst, uint64_t colours, uint16_t value) {
#if defined(PPU_SSE2)
    const __m128i zero = _mm_setzero_si128();
    const __m128i bias = _mm_set1_epi16((short)0x8000);
    __m128i c = _mm_unpacklo_epi8(_mm_cvtsi64_si128((long long)colours), zero);
    __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst));
    __m128i v = splat16(value);
    __m128i lower = _mm_cmplt_epi16(_mm_xor_si128(d, bias), _mm_xor_si128(v, bias));
    __m128i write = _mm_andnot_si128(_mm_cmpeq_epi16(c, zero), lower);
    __m128i out = _mm_or_si128(_mm_and_si128(write, _mm_add_epi16(v, c)), _mm_andnot_si128(write, d));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), out);
#else
    for (int i = 0; i < 8; i++) {
        uint16_t c = (uint16_t)((colours >> (8 * i)) & 0xFF);
        uint16_t d = dst[i];
        uint16_t mask = (uint16_t)-(uint16_t)((c != 0) & (d < value));
        dst[i] = (uint16_t)((d & ~mask) | ((uint16_t)(value + c) & mask));
    }
#endif
}

// Pixels fx.. of a tile row's colour bytes kept for n pixels (n <= 8 - fx)
// from screen x, placed for an eight-word store at `*at`: x, or near the
// line's right end where the group ends at its last pixel, so the store stays
// inside the line. The other bytes come out colour 0.
inline uint64_t tile_part_bytes(uint64_t colours, int fx, int n, int x, int* at) {
    colours >>= 8 * fx;
    if (n < 8) colours &= (1ull << (8 * n)) - 1;
    *at = x;
    if (x + 8 > kPpuLineWords - kPpuLineOrigin) {
        *at = x + n - 8;
        colours <<= 8 * (8 - n);
    }
    return colours;
}

// The same pixels drawn at screen x of a line (`row` at x = 0).
inline void put_tile_part(uint16_t* row, int x, uint64_t colours, int fx, int n, uint16_t value) {
    int at;
    uint64_t c = tile_part_bytes(colours, fx, n, x, &at);
    put_tile8(row + at, c, value);
}

// Sprite pixels of a whole tile column: every non-zero colour byte i
// overwrites dst[i] with value + colour.
inline void put_sprite8(uint16_t* dst, uint64_t colours, uint16_t value) {
#if defined(PPU_SSE2)
    const __m128i zero = _mm_setzero_si128();
    __m128i c = _mm_unpacklo_epi8(_mm_cvtsi64_si128((long long)colours), zero);
    __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst));
    __m128i keep = _mm_cmpeq_epi16(c, zero);
    __m128i out = _mm_or_si128(_mm_and_si128(keep, d), _mm_andnot_si128(keep, _mm_add_epi16(splat16(value), c)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), out);
#else
    for (int i = 0; i < 8; i++) {
        uint16_t c = (uint16_t)((colours >> (8 * i)) & 0xFF);
        if (c) dst[i] = (uint16_t)(value + c);
    }
#endif
}

// Colour indexes of the eight pixels of a 4-bit tile row, one byte each.
inline uint64_t decode8_4bpp(uint16_t w0, uint16_t w1, bool hflip) {
    const uint64_t* t = hflip ? kPlanes8.flipped : kPlanes8.normal;
    return t[w0 & 0xFF] | (t[w0 >> 8] << 1) | (t[w1 & 0xFF] << 2) | (t[w1 >> 8] << 3);
}

// Colour of pixel column f (0-7) of an 8-bit tile row starting at word addr.
inline int tile_pixel_8bpp(const uint16_t* vram, uint32_t addr, int f) {
    int bit = 7 - f;
    int c = 0;
    for (int plane = 0; plane < 4; plane++) {
        uint16_t w = vram[(addr + plane * 8) & 0x7FFF];
        c |= ((w >> bit) & 1) << (plane * 2);
        c |= ((w >> (bit + 8)) & 1) << (plane * 2 + 1);
    }
    return c;
}

// Colour of pixel column f of a 2- or 4-bit tile row.
inline int tile_pixel(const uint16_t* vram, uint32_t addr, int f, int bpp) {
    if (bpp == 8) return tile_pixel_8bpp(vram, addr, f);
    int bit = 7 - f;
    uint16_t w0 = vram[addr & 0x7FFF];
    int c = ((w0 >> bit) & 1) | (((w0 >> (bit + 8)) & 1) << 1);
    if (bpp == 4) {
        uint16_t w1 = vram[(addr + 8) & 0x7FFF];
        c |= (((w1 >> bit) & 1) << 2) | (((w1 >> (bit + 8)) & 1) << 3);
    }
    return c;
}

// Output pixels of the 256 CGRAM colours at the current brightness (kept
// between rows while CGRAM and the brightness stay the same).
const uint32_t* cgram_pixels(const PpuState* ppu);
// The same, with the colour cache's generation: it changes whenever any of
// the output pixels returned changes.
const uint32_t* cgram_pixels(const PpuState* ppu, uint32_t* generation);

// dst[i] = max(dst[i], src[i]) for n words.
inline void merge_max(uint16_t* dst, const uint16_t* src, int n) {
    int i = 0;
#if defined(PPU_SSE2)
    for (; i + 8 <= n; i += 8) {
        __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        // max(a, b) = (a - b, floored at 0) + b, all unsigned
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_add_epi16(_mm_subs_epu16(a, b), b));
    }
#endif
    for (; i < n; i++)
        if (src[i] > dst[i]) dst[i] = src[i];
}

inline bool layer_enabled(const PpuState* ppu, int layer, int screen) {
    uint8_t designation = screen ? ppu->ts : ppu->tm;
    return ((designation & ppu_layer_mask()) >> layer) & 1;
}

inline bool layer_windowed(const PpuState* ppu, int layer, int screen) {
    return (((screen ? ppu->tsw : ppu->tmw) >> layer) & 1) != 0;
}

// The spans a layer draws on this line for this screen.
inline void layer_spans(PpuSpans* spans, const PpuState* ppu, int layer, int line, int screen) {
    if (layer_windowed(ppu, layer, screen))
        ppu_layer_window_spans(spans, ppu, layer, line);
    else
        ppu_full_spans(spans, ppu, layer, line);
}

// A layer's spans outside its windows as draw spans (unshifted); true when
// the layer has one plain span.
inline bool draw_spans(PpuDrawSpans* out, const PpuState* ppu, int layer, int line, int screen) {
    PpuSpans spans;
    layer_spans(&spans, ppu, layer, line, screen);
    int n = 0;
    for (int i = 0; i < spans.count; i++) {
        if ((spans.inside >> i) & 1 || spans.edge[i] >= spans.edge[i + 1]) continue;
        out->start[n] = spans.edge[i];
        out->end[n] = spans.edge[i + 1];
        out->shift[n] = 0;
        n++;
    }
    out->count = (uint8_t)n;
    return spans.count == 1 && !spans.inside;
}

// A layer's tilemap from its BGnSC: the first screen's word address, and what
// the screen below (64 rows high) and the screen to the right (64 columns
// wide) add.
struct MapLayout {
    uint32_t base, below, right;
};
inline MapLayout map_layout(uint8_t sc) {
    return {(uint32_t)(sc >> 2) * 1024, (sc & 2) ? ((sc & 1) ? 2048u : 1024u) : 0u, (sc & 1) ? 1024u : 0u};
}
// The word address of tile row `row` at column 0 of the left screen.
inline uint32_t layout_row(const MapLayout& m, int row) {
    uint32_t a = m.base + (uint32_t)(row & 31) * 32;
    if (row & 32) a += m.below;
    return a;
}
// The entry at tile column `column` of a row from layout_row.
inline uint16_t layout_entry(const uint16_t* vram, const MapLayout& m, uint32_t row_addr, int column) {
    uint32_t a = row_addr + (uint32_t)(column & 31);
    if (column & 32) a += m.right;
    return vram[a & 0x7FFF];
}

inline uint32_t tile_base(const PpuState* ppu, int layer) {
    return (uint32_t)((ppu->tile_bases >> (4 * layer)) & 15) << 12;
}

inline int mosaic_size(const PpuState* ppu) { return (ppu->mosaic >> 4) + 1; }

// A plain line's two passes (ppu_render_whole_line's fast path): a 4-bit layer
// of mode 1 in 8x8 tiles over the one span of the picture, without mosaic,
// windows, margins, exclusions or the tile cache, drawn into a line whose
// words outside the picture are empty as ppu_draw_bg_4bpp draws it into an
// empty line (it writes every word of the picture); and a row of 256
// main words without colour math, colour window or direct colour (with
// `backdrop`, all of them the empty word), composed as ppu_compose_row
// composes it then.
void draw_bg_plain_4bpp(PpuState* ppu, uint16_t* buf, int line, int screen, int layer, uint16_t prio0,
                        uint16_t prio1);
void compose_plain_row(PpuState* ppu, int line, bool backdrop);
// Both passes of a plain line whose 4-bit layer is drawn (draw_bg_plain_4bpp
// into `buf`, then compose_plain_row without `backdrop`), with the same words
// and output pixels.
void draw_plain_4bpp_line(PpuState* ppu, uint16_t* buf, int line, int layer, uint16_t prio0, uint16_t prio1);

// Bits per pixel of each BG layer in each mode (0: the mode has no such layer).
inline constexpr uint8_t kBgDepth[8][4] = {
    {2, 2, 2, 2}, {4, 4, 2, 0}, {4, 4, 0, 0}, {8, 4, 0, 0}, {8, 2, 0, 0}, {4, 2, 0, 0}, {4, 0, 0, 0}, {8, 0, 0, 0},
};

// Tile palettes of the 8-bit BG1 pixels of the current line, per screen, for
// direct colour (the pixel word has no room for them). Scratch of the line
// renderer, valid only where the screen buffer's word comes from BG1.
uint8_t* direct_palette_row(int screen);

// Direct colour: 5-bit components from an 8-bit colour and the tile palette.
inline uint16_t direct_colour(int colour, int palette) {
    int c = colour + palette * 256;
    int r = ((c & 7) << 2) | ((c & 0x100) >> 7);
    int g = ((c & 0x38) >> 1) | ((c & 0x200) >> 8);
    int b = ((c & 0xC0) >> 3) | ((c & 0x400) >> 8);
    return (uint16_t)(r | (g << 5) | (b << 10));
}

// Colour of a pixel word: CGRAM, or direct colour for a BG1 word of an 8-bit
// background when `direct` is set (`palettes` null: palette 0).
inline uint16_t word_colour(const PpuState* ppu, uint16_t word, bool direct, const uint8_t* palettes, int x) {
    uint8_t index = (uint8_t)word;
    if (direct && ((word >> 8) & 15) == 0) return direct_colour(index, palettes ? palettes[x] : 0);
    return ppu->mem.cgram[index];
}

inline int floor_mod(int a, int m) {
    int r = a % m;
    return r < 0 ? r + m : r;
}

// First line of the mosaic block that holds `line`: blocks count from the
// mosaic start line (the first line of the picture).
inline int mosaic_row(const PpuState* ppu, int line) {
    int size = mosaic_size(ppu);
    return size > 1 ? line - floor_mod(line - ppu->mosaic_start_line, size) : line;
}

}  // namespace ppu_detail
