// Mode 7: BG1 as a rotated and scaled 1024 x 1024 plane.
#include "ppu.h"
#include "ppu_internal.h"

using namespace ppu_detail;

namespace {

inline int sext13(uint16_t v) { return (v & 0x1000) ? (int)(v | ~0x1FFF) : (int)(v & 0x1FFF); }

inline int fold10(int v) { return (v & 0x2000) ? (v | ~0x3FF) : (v & 0x3FF); }

// Plane position of x = 0 on background line y (after flips and mosaic).
void mode7_start(const PpuState* ppu, int y, int32_t* sx, int32_t* sy) {
    int32_t a = ppu->m7_matrix[0], b = ppu->m7_matrix[1], c = ppu->m7_matrix[2], d = ppu->m7_matrix[3];
    int cx = sext13(ppu->m7_centre[0]), cy = sext13(ppu->m7_centre[1]);
    int dh = fold10(sext13(ppu->m7_scroll[0]) - cx);
    int dv = fold10(sext13(ppu->m7_scroll[1]) - cy);
    if (ppu->m7sel & 2) y = 255 - y;
    *sx = ((a * dh) & ~63) + ((b * y) & ~63) + ((b * dv) & ~63) + cx * 256;
    *sy = ((c * dh) & ~63) + ((d * y) & ~63) + ((d * dv) & ~63) + cy * 256;
}

inline int mode7_colour(const uint16_t* vram, int32_t X, int32_t Y, bool outside, bool fill, bool* drawn) {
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

// Pixel colour of plane position (X, Y) in tile `tile`.
inline uint32_t mode7_tile_pixel(const uint16_t* vram, uint32_t tile, int32_t X, int32_t Y) {
    return vram[tile * 64 + (((uint32_t)Y >> 5) & 0x38) + (((uint32_t)X >> 8) & 7)] >> 8;
}

// Colour of plane position (X, Y), the plane repeating every 1024 pixels.
inline uint32_t mode7_plane_pixel(const uint16_t* vram, int32_t X, int32_t Y) {
    uint32_t tile = vram[(((uint32_t)Y >> 4) & 0x3F80) + (((uint32_t)X >> 11) & 127)] & 0xFF;
    return mode7_tile_pixel(vram, tile, X, Y);
}

// Draws n pixels from (X, Y) on, stepping (dx, dy): a pixel of colour c != 0
// becomes prio + c, colour 0 leaves the word. With Tile0 every pixel reads
// tile 0 (the fill outside the field), else the plane repeats. Eight pixels
// a group: their map and tile-row offsets computed side by side, their
// colours gathered into vector lanes and stored without a branch.
template <bool Tile0>
void mode7_run(uint16_t* dst, int n, int32_t X, int32_t Y, int32_t dx, int32_t dy, const uint16_t* vram,
               uint16_t prio) {
    auto pixel = [vram](int32_t px, int32_t py) {
        return Tile0 ? mode7_tile_pixel(vram, 0, px, py) : mode7_plane_pixel(vram, px, py);
    };
    int i = 0;
#if defined(PPU_SSE2)
    if (n >= 8) {
        // Lanes k = 0-3 of the first and second four pixels of a group.
        __m128i x0 = _mm_set_epi32(X + 3 * dx, X + 2 * dx, X + dx, X);
        __m128i y0 = _mm_set_epi32(Y + 3 * dy, Y + 2 * dy, Y + dy, Y);
        const __m128i x4 = _mm_set1_epi32(4 * dx), y4 = _mm_set1_epi32(4 * dy);
        const __m128i x8 = _mm_set1_epi32(8 * dx), y8 = _mm_set1_epi32(8 * dy);
        const __m128i m_row = _mm_set1_epi32(0x3F80), m_col = _mm_set1_epi32(127);
        const __m128i f_row = _mm_set1_epi32(0x38), f_col = _mm_set1_epi32(7);
        // The offsets stay 32-bit lanes in memory: read back one at a time as
        // scalar loads, which are cheaper than moving lanes out of a register.
        alignas(16) uint32_t map[8], fine[8];
        auto store = [](uint32_t* at, __m128i v) { _mm_store_si128(reinterpret_cast<__m128i*>(at), v); };
        for (; i + 8 <= n; i += 8) {
            __m128i x1 = _mm_add_epi32(x0, x4), y1 = _mm_add_epi32(y0, y4);
            store(fine, _mm_or_si128(_mm_and_si128(_mm_srli_epi32(y0, 5), f_row), _mm_and_si128(_mm_srli_epi32(x0, 8), f_col)));
            store(fine + 4,
                  _mm_or_si128(_mm_and_si128(_mm_srli_epi32(y1, 5), f_row), _mm_and_si128(_mm_srli_epi32(x1, 8), f_col)));
            if (!Tile0) {
                store(map, _mm_or_si128(_mm_and_si128(_mm_srli_epi32(y0, 4), m_row),
                                        _mm_and_si128(_mm_srli_epi32(x0, 11), m_col)));
                store(map + 4, _mm_or_si128(_mm_and_si128(_mm_srli_epi32(y1, 4), m_row),
                                            _mm_and_si128(_mm_srli_epi32(x1, 11), m_col)));
            }
#if defined(__GNUC__)
            // Keeps the compiler from moving the lanes out of the registers
            // instead (a shuffle and a move each).
            asm("" : "+m"(map), "+m"(fine));
#endif
            // The pixels' VRAM words, inserted into the lanes straight from
            // VRAM (two halves side by side); their high bytes are the colours.
            auto word = [&](int k) {
                uint32_t tile = Tile0 ? 0 : (vram[map[k]] & 0xFF);
                return vram[tile * 64 + fine[k]];
            };
            __m128i lo = _mm_cvtsi32_si128(word(0));
            __m128i hi = _mm_cvtsi32_si128(word(4));
            lo = _mm_insert_epi16(lo, word(1), 1);
            hi = _mm_insert_epi16(hi, word(5), 1);
            lo = _mm_insert_epi16(lo, word(2), 2);
            hi = _mm_insert_epi16(hi, word(6), 2);
            lo = _mm_insert_epi16(lo, word(3), 3);
            hi = _mm_insert_epi16(hi, word(7), 3);
            __m128i c = _mm_srli_epi16(_mm_unpacklo_epi64(lo, hi), 8);
            __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
            __m128i keep = _mm_cmpeq_epi16(c, _mm_setzero_si128());
            __m128i put = _mm_add_epi16(splat16(prio), c);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i),
                             _mm_or_si128(_mm_and_si128(keep, d), _mm_andnot_si128(keep, put)));
            x0 = _mm_add_epi32(x0, x8);
            y0 = _mm_add_epi32(y0, y8);
        }
        X += i * dx;
        Y += i * dy;
    }
#endif
    for (; i + 8 <= n; i += 8) {
        uint64_t colours = 0;
        for (int k = 0; k < 8; k++, X += dx, Y += dy) colours |= (uint64_t)pixel(X, Y) << (8 * k);
        put_sprite8(dst + i, colours, prio);
    }
    for (; i < n; i++, X += dx, Y += dy) {
        uint32_t c = pixel(X, Y);
        dst[i] = c ? (uint16_t)(prio + c) : dst[i];
    }
}

inline int64_t floor_div(int64_t a, int64_t b) {  // b > 0
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// The steps k in [*lo, *hi) of [0, n) where 0 <= v + k * d <= 0x3FFFF.
inline void field_steps(int32_t v, int32_t d, int n, int* lo, int* hi) {
    const int64_t top = 0x3FFFF;
    int64_t a = 0, b = n;
    if (d == 0) {
        if (v < 0 || v > top) b = 0;
    } else if (d > 0) {
        int64_t first = -floor_div(v, d);        // ceil(-v / d)
        int64_t last = floor_div(top - v, d);    // last k with v + k d <= top
        if (first > a) a = first;
        if (last + 1 < b) b = last + 1;
    } else {
        int64_t e = -(int64_t)d;
        int64_t last = floor_div(v, e);          // last k with v - k e >= 0
        int64_t first = -floor_div(top - v, e);  // ceil((v - top) / e)
        if (first > a) a = first;
        if (last + 1 < b) b = last + 1;
    }
    if (b < a) b = a;
    *lo = (int)a;
    *hi = (int)b;
}

// One span of pixels [s, end) without mosaic: with a large field the line is
// split into the run inside the 1024 x 1024 field and the runs outside it,
// which show tile 0 (fill) or nothing.
void mode7_span(uint16_t* dst, int s, int end, int32_t X, int32_t Y, int32_t dx, int32_t dy, bool large, bool fill,
                const uint16_t* vram, uint16_t prio) {
    int n = end - s;
    if (n <= 0) return;
    if (!large) {
        mode7_run<false>(dst + s, n, X, Y, dx, dy, vram, prio);
        return;
    }
    int xl, xh, yl, yh;
    field_steps(X, dx, n, &xl, &xh);
    field_steps(Y, dy, n, &yl, &yh);
    int lo = xl > yl ? xl : yl, hi = xh < yh ? xh : yh;
    if (hi <= lo) lo = hi = n;  // the whole span outside
    if (fill && lo > 0) mode7_run<true>(dst + s, lo, X, Y, dx, dy, vram, prio);
    if (hi > lo) mode7_run<false>(dst + s + lo, hi - lo, X + lo * dx, Y + lo * dy, dx, dy, vram, prio);
    if (fill && hi < n) mode7_run<true>(dst + s + hi, n - hi, X + hi * dx, Y + hi * dy, dx, dy, vram, prio);
}

}  // namespace

void ppu_mode7_line_start(PpuState* ppu, int line) {
    int y = line;
    int size = mosaic_size(ppu);
    if ((ppu->mosaic & 1) && size > 1) y = line - floor_mod(line - ppu->mosaic_start_line, size);
    mode7_start(ppu, y, &ppu->m7_line_x, &ppu->m7_line_y);
}

void ppu_draw_mode7(PpuState* ppu, uint16_t* buf, int line, int screen, uint16_t prio) {
    if (!layer_enabled(ppu, 0, screen)) return;
    PpuSpans spans;
    layer_spans(&spans, ppu, 0, line, screen);
    bool mosaic = (ppu->mosaic & 1) != 0;
    int y = mosaic ? mosaic_row(ppu, line) : line;
    int32_t sx, sy;
    mode7_start(ppu, y, &sx, &sy);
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
            mode7_span(dst, s, end, X, Y, step_x, step_y, large, fill, vram, prio);
            continue;
        }
        int block = size - floor_mod(s, size);
        if (block < 1) block = 1;
        for (int x = s; x < end;) {
            int n = block < end - x ? block : end - x;
            // The block shows its first pixel, also where a window cuts it.
            int bx = x - floor_mod(x, size);
            int bxs = hflip ? 255 - bx : bx;
            X = sx + a * bxs;
            Y = sy + c * bxs;
            bool outside = large && (uint32_t)(X | Y) > 0x3FFFF;
            bool drawn;
            int colour = mode7_colour(vram, X, Y, outside, fill, &drawn);
            if (drawn && colour)
                for (int k = 0; k < n; k++) dst[x + k] = (uint16_t)(prio + colour);
            x += n;
            block = size;
        }
    }
}

int ppu_mode7_pixel(const PpuState* ppu, int x, int layer, int priority) {
    int xs = (ppu->m7sel & 1) ? 255 - x : x;
    int32_t X = xs * ppu->m7_matrix[0] + ppu->m7_line_x;
    int32_t Y = xs * ppu->m7_matrix[2] + ppu->m7_line_y;
    bool outside = X < 0 || Y < 0 || X > 0x3FFFF || Y > 0x3FFFF;
    bool large = ppu->m7sel & 0x80;
    const uint16_t* vram = ppu->mem.vram;
    int tile;
    if (outside && large)
        tile = 0;
    else
        tile = vram[((((Y >> 8) & 0x3FF) >> 3) * 128 + (((X >> 8) & 0x3FF) >> 3)) & 0x7FFF] & 0xFF;
    int colour;
    if (outside && large && !(ppu->m7sel & 0x40))
        colour = 0;
    else
        colour = vram[(tile * 64 + ((Y >> 8) & 7) * 8 + ((X >> 8) & 7)) & 0x7FFF] >> 8;
    if (layer == 1) return ((colour >> 7) & 1) == priority ? (colour & 0x7F) : 0;
    return colour;
}
