// Frame driver and the whole-line renderer's line structure: which layers a
// mode draws in which order (the background layers themselves are drawn in
// ppu_render_modes.cpp, mode 2's offset-per-tile and the capture planes here).
//
// A line is drawn layer by layer into priority-coded line buffers: a pixel
// word carries its priority class in bits 12-15, its source in bits 8-11 and
// its CGRAM index in bits 0-7, and a layer writes only where the buffer word is
// lower than its own, so plain integer comparison yields the console's order.
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "ppu.h"
#include "ppu_bg_decode.h"
#include "ppu_bg_run.h"
#include "ppu_internal.h"
#include "snes/ppu/ws_cache/ws_layer_cache.h"

using namespace ppu_detail;

namespace {

struct PpuRenderScratch {
    uint8_t direct_palette[2][kPpuLineWords];
    uint16_t fill[kPpuLineWords];  // a layer drawn before its margin fill
};
PpuRenderScratch g_scratch;

}  // namespace

uint8_t* ppu_detail::direct_palette_row(int screen) { return g_scratch.direct_palette[screen & 1]; }

namespace {

// Priority values per mode: {tile priority 0, tile priority 1}.
struct LayerPrio {
    uint16_t p0, p1;
};
constexpr LayerPrio kMode1Bg1 = {0x8000, 0xC000};
constexpr LayerPrio kMode1Bg2 = {0x7100, 0xB100};
// Modes 2 and 3 interleave their two layers with the sprites differently
// from mode 1: BG2's high tiles sit between sprite priorities 1 and 2, BG1's
// low tiles between sprite priorities 0 and 1, BG2's low tiles below all.
constexpr LayerPrio kMode23Bg1 = {0x4000, 0xC000};
constexpr LayerPrio kMode23Bg2 = {0x1100, 0x9100};
constexpr uint16_t kMode7Prio = 0x5000;
// Mode 0 keeps two priority classes per layer in the console's order: sprites
// 3, BG1 and BG2 high, sprites 2, BG1 and BG2 low, sprites 1, BG3 and BG4
// high, sprites 0, BG3 and BG4 low.
constexpr LayerPrio kMode0[4] = {{0x8000, 0xC000}, {0x7100, 0xB100}, {0x2200, 0x5200}, {0x1300, 0x4300}};

// A whole line set to `value`: four vector stores a step.
inline void fill_words(uint16_t* buf, uint16_t value) {
#if defined(__SSE2__)
    static_assert(kPpuLineWords % 32 == 0, "a line is whole steps of 32 words");
    const __m128i v = _mm_set1_epi16((short)value);
    for (int i = 0; i < kPpuLineWords; i += 32) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(buf + i), v);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(buf + i + 8), v);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(buf + i + 16), v);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(buf + i + 24), v);
    }
#else
    for (int i = 0; i < kPpuLineWords; i++) buf[i] = value;
#endif
}

// Words [a, b) of a line set to the empty word, eight at a time.
inline void fill_range(uint16_t* buf, int a, int b) {
#if defined(__SSE2__)
    const __m128i v = _mm_set1_epi16((short)kPpuEmptyWord);
    for (; a + 8 <= b; a += 8) _mm_storeu_si128(reinterpret_cast<__m128i*>(buf + a), v);
#endif
    for (; a < b; a++) buf[a] = kPpuEmptyWord;
}

// Words [A, B) of a line (whole groups of eight) set to the empty word,
// stores unrolled.
template <int A, int B> inline void fill_fixed(uint16_t* buf) {
    static_assert(A % 8 == 0 && B % 8 == 0 && A <= B && B <= kPpuLineWords, "whole groups inside the line");
#if defined(__SSE2__)
    const __m128i v = _mm_set1_epi16((short)kPpuEmptyWord);
#pragma GCC unroll 16
    for (int i = A; i < B; i += 8) _mm_storeu_si128(reinterpret_cast<__m128i*>(buf + i), v);
#else
    for (int i = A; i < B; i++) buf[i] = kPpuEmptyWord;
#endif
}

// Clears a screen's line before its layers. On a line with sprites on the
// screen and no sprite window, every mode but 7 first copies the sprite line
// over [-margin_left, 256 + margin_right), so only the words outside it are
// cleared here.
inline void clear_screen_line(const PpuState* ppu, uint16_t* buf, int screen) {
    if ((ppu->bgmode & 7) != 7 && ppu->line_has_sprites && layer_enabled(ppu, 4, screen) &&
        !layer_windowed(ppu, 4, screen)) {
        int lo = kPpuLineOrigin - ppu->margin_left, hi = kPpuLineOrigin + 256 + ppu->margin_right;
        if (lo >= 0 && hi <= kPpuLineWords) {
            fill_range(buf, 0, lo);
            fill_range(buf, hi, kPpuLineWords);
            return;
        }
    }
    fill_words(buf, kPpuEmptyWord);
}

inline bool output_usable(const PpuState* ppu) {
    uint32_t need = (256u + 2u * ppu->margin_capacity) * 4u;
    return ppu->output && ppu->output_pitch >= need;
}

// Colour and entry of the background pixel at (X, Y) in tiles of 8 or 16
// pixels; 16x16 tiles combine four 8x8 tiles.
struct BgSample {
    uint16_t entry;
    int colour;
};
inline BgSample sample_bg(const PpuState* ppu, int layer, int bpp, int X, int Y, bool wide, bool tall,
                          uint16_t entry) {
    int fx = X & (wide ? 15 : 7);
    int fy = Y & (tall ? 15 : 7);
    if (entry & 0x4000) fx = (wide ? 15 : 7) - fx;
    if (entry & 0x8000) fy = (tall ? 15 : 7) - fy;
    uint32_t tile = entry & 0x3FF;
    if (wide) tile += fx >> 3;
    if (tall) tile += (fy >> 3) * 16;
    tile &= 0x3FF;
    uint32_t a = tile_base(ppu, layer) + tile * (uint32_t)(bpp * 4) + (fy & 7);
    return {entry, tile_pixel(ppu->mem.vram, a, fx & 7, bpp)};
}

}  // namespace

// ---------------------------------------------------------------- public renderers

uint16_t ppu_tilemap_entry(const PpuState* ppu, int layer, int column, int row) {
    MapLayout m = map_layout(ppu->bgsc[layer]);
    return layout_entry(ppu->mem.vram, m, layout_row(m, row), column);
}

void ppu_draw_bg_8bpp(PpuState* ppu, uint16_t* buf, int line, int screen, int layer, uint16_t prio0, uint16_t prio1) {
    // One tilemap fetch and one decode per tile row, with mosaic.
    ppu_draw_bg_line(ppu, buf, line, screen, layer, prio0, prio1);
}

void ppu_draw_bg_offset_per_tile(PpuState* ppu, uint16_t* buf, int line, int screen, int layer, uint16_t prio0,
                                 uint16_t prio1) {
    PpuDrawSpans spans;
    bool plain = draw_spans(&spans, ppu, layer, line, screen);
    if (plain && ppu->margin_capacity) ppu_band_spans(&spans, ppu, layer, line);
    uint8_t* plane_a = nullptr;
    uint8_t* plane_b = nullptr;
    if (screen == 0 && ppu->capture_selector == layer + 1 && line >= 1 && line <= 224) {
        plane_a = ppu->capture_plane_a[line - 1];
        plane_b = ppu->capture_plane_b[line - 1];
    }
    bool big = (ppu->bgmode >> (4 + layer)) & 1;
    int sh = big ? 4 : 3;
    int mask = big ? 0x3FF : 0x1FF;
    bool big3 = (ppu->bgmode >> 6) & 1;
    int sh3 = big3 ? 4 : 3;
    int mask3 = big3 ? 0x3FF : 0x1FF;
    int h3 = ppu->hofs[2], v3 = ppu->vofs[2];
    int own_h = ppu->hofs[layer], own_v = ppu->vofs[layer];
    uint16_t apply_bit = (uint16_t)(0x2000 << layer);
    bool exclusion = ppu->margin_cb != nullptr;
    // BG3's two offset rows are the same for the whole line.
    const MapLayout map3 = map_layout(ppu->bgsc[2]);
    uint32_t rows3[2];
    for (int r = 0; r < 2; r++) rows3[r] = layout_row(map3, ((r ? v3 + 7 : v3 - 1) & mask3) >> sh3);
    // The layer's map and tile bases, the same for the whole line.
    const MapLayout map = map_layout(ppu->bgsc[layer]);
    const uint32_t tiles = tile_base(ppu, layer);
    auto bg3_entry = [&](int r, int column) { return layout_entry(ppu->mem.vram, map3, rows3[r], column); };
    // The scrolls of the step at x of a span starting at s: the layer's own
    // for a first step left of the first column boundary, else with BG3's
    // entries applied.
    auto step_scrolls = [&](int x, int s, int shift, int* hs, int* vs) {
        *hs = own_h;
        *vs = own_v;
        if (x == s && s < 8 - (own_h & 7)) return;
        int col = ((h3 - 1 + x + shift) & mask3) >> sh3;
        uint16_t he = bg3_entry(0, col);
        uint16_t ve = bg3_entry(1, col);
        if (he & apply_bit) *hs = (he & ~7) | (own_h & 7);
        if (ve & apply_bit) *vs = (uint16_t)(ve + 1);
    };
    if (!plane_a && !exclusion) {
        // One tile row per step. The map reads wait for the step's offsets:
        // a span's are gathered first, so that they do not wait for one
        // another, then the steps are decoded and drawn. The entries' bits
        // are as good as random to a branch predictor, so the offsets, map
        // screens, flips and priorities are all selected by masks.
        const uint16_t* vram = ppu->mem.vram;
        [[maybe_unused]] const uint32_t bit_shift = 13u + (uint32_t)layer;
        const int fmask = big ? 15 : 7;
        const int own_fine = own_h & 7;
        // The map word of a tile column and row (both below 128).
        [[maybe_unused]] auto map_word = [&](const MapLayout& m, uint32_t row_addr, int column) -> uint32_t {
            return row_addr + (uint32_t)(column & 31) + (m.right & (0u - (((uint32_t)column >> 5) & 1u)));
        };
        [[maybe_unused]] auto row_addr = [&](const MapLayout& m, int row) -> uint32_t {
            return m.base + (uint32_t)(row & 31) * 32u + (m.below & (0u - (((uint32_t)row >> 5) & 1u)));
        };
        // BG3's two offset rows, all 64 columns.
        uint16_t bg3[2][64];
        for (int r = 0; r < 2; r++) map_row_entries(vram, map3, rows3[r], bg3[r]);
#if defined(PPU_SSE2)
        // The rows repeated, so that any run of columns from column 0-63
        // lies in a row: bg3_rep[r][i] is column i & 63.
        constexpr int kRep = 64 + ((kPpuLineWords / 8 + 2 + 7) / 8 * 8 + 8) + 8;
        alignas(16) uint16_t bg3_rep[2][kRep];
        if (!big3) {
            for (int r = 0; r < 2; r++)
                for (int i = 0; i < kRep; i += 64)
                    std::memcpy(bg3_rep[r] + i, bg3[r], (size_t)(kRep - i < 64 ? kRep - i : 64) * sizeof(uint16_t));
        }
#endif
#if defined(PPU_SSE2)
        // Every step after a span's first starts on a tile boundary of the
        // layer, 8 pixels after the one before: the steps' offset entries
        // are read in order, then their positions, map addresses and
        // tile-row addresses are worked out eight at a time; only the loads
        // from VRAM, the decode and the drawing go step by step.
        constexpr int kMax = (kPpuLineWords / 8 + 2 + 7) / 8 * 8 + 8;
        const __m128i lane_bit = _mm_cvtsi32_si128(2 - layer);  // entry bit 13 + layer to bit 15
        const __m128i sh_v = _mm_cvtsi32_si128(sh);
        const __m128i mask_v = _mm_set1_epi16((short)mask), m7fff = _mm_set1_epi16(0x7FFF);
        const __m128i m7 = _mm_set1_epi16(7);
        const __m128i one = _mm_set1_epi16(1), fmask_v = _mm_set1_epi16((short)fmask);
        const __m128i own_h_v = _mm_set1_epi16((short)own_h), own_v_v = _mm_set1_epi16((short)own_v);
        const __m128i own_fine_v = _mm_set1_epi16((short)own_fine), line_v = _mm_set1_epi16((short)line);
        const __m128i map_base = _mm_set1_epi16((short)(uint16_t)map.base);
        const __m128i map_below = _mm_set1_epi16((short)(uint16_t)map.below);
        const __m128i map_right = _mm_set1_epi16((short)(uint16_t)map.right);
        const __m128i tiles_v = _mm_set1_epi16((short)(uint16_t)tiles);
        const __m128i lane = _mm_setr_epi16(0, 1, 2, 3, 4, 5, 6, 7);
        const __m128i prio0_v = _mm_set1_epi16((short)prio0);
        const __m128i prio_diff = _mm_set1_epi16((short)(prio0 ^ prio1));
        for (int i = 0; i < spans.count; i++) {
            const int s = spans.start[i], end = spans.end[i], shift = spans.shift[i];
            if (s >= end) continue;
            const int fine0 = (own_h + s + shift) & 7;
            const int n0 = 8 - fine0 < end - s ? 8 - fine0 : end - s;
            const int count = 1 + (end - s - n0 + 7) / 8;
            alignas(16) uint16_t ent[kMax], addr[kMax], value[kMax];
            // Step k >= 1 starts at x = s + n0 + 8 (k - 1); with 8x8 BG3
            // tiles its BG3 column is one more than the step's before, so
            // eight steps' offset entries are one load from the repeated
            // rows. A first step left of the first column boundary takes none.
            const bool first_offsets = s >= 8 - own_fine;
            const int col0 = ((h3 - 1 + s + shift) & mask3) >> sh3;
            const int col1 = ((h3 - 1 + s + n0 + shift) & mask3) >> sh3;
            const __m128i x_first = _mm_set1_epi16((short)(s + n0 + shift - 8));
            for (int k = 0; k < count; k += 8) {
                __m128i h, v;
                if (!big3) {
                    // Lane j is step k + j: column col1 - 1 + k + j.
                    const int at = ((col1 + 63) & 63) + k;
                    h = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bg3_rep[0] + at));
                    v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bg3_rep[1] + at));
                } else {
                    alignas(16) uint16_t hh[8], vv[8];
                    for (int j = 0; j < 8; j++) {
                        const int col = ((h3 - 1 + s + n0 + 8 * (k + j - 1) + shift) & mask3) >> sh3;
                        hh[j] = bg3[0][col & 63];
                        vv[j] = bg3[1][col & 63];
                    }
                    h = _mm_load_si128(reinterpret_cast<const __m128i*>(hh));
                    v = _mm_load_si128(reinterpret_cast<const __m128i*>(vv));
                }
                __m128i xv = _mm_add_epi16(x_first, _mm_slli_epi16(_mm_add_epi16(_mm_set1_epi16((short)k), lane), 3));
                if (k == 0) {
                    h = _mm_insert_epi16(h, first_offsets ? bg3[0][col0 & 63] : 0, 0);
                    v = _mm_insert_epi16(v, first_offsets ? bg3[1][col0 & 63] : 0, 0);
                    xv = _mm_insert_epi16(xv, s + shift, 0);
                }
                __m128i mh = _mm_srai_epi16(_mm_sll_epi16(h, lane_bit), 15);
                __m128i mv = _mm_srai_epi16(_mm_sll_epi16(v, lane_bit), 15);
                __m128i hnew = _mm_or_si128(_mm_andnot_si128(m7, h), own_fine_v);
                __m128i vnew = _mm_add_epi16(v, one);
                __m128i hs = _mm_xor_si128(own_h_v, _mm_and_si128(_mm_xor_si128(own_h_v, hnew), mh));
                __m128i vs = _mm_xor_si128(own_v_v, _mm_and_si128(_mm_xor_si128(own_v_v, vnew), mv));
                __m128i Y = _mm_and_si128(_mm_add_epi16(vs, line_v), mask_v);
                __m128i X = _mm_and_si128(_mm_andnot_si128(m7, _mm_add_epi16(hs, xv)), mask_v);
                __m128i r = _mm_srl_epi16(Y, sh_v), c = _mm_srl_epi16(X, sh_v);
                __m128i a = map_address8(map_base, map_below, map_right, r, c);
                // The map entries gathered into the lanes (a lane past the
                // last step reads some word of VRAM, unused).
                __m128i e = gather_vram8(vram, a);
                __m128i hf = _mm_srai_epi16(_mm_slli_epi16(e, 1), 15), vf = _mm_srai_epi16(e, 15);
                __m128i fx = _mm_xor_si128(_mm_and_si128(X, fmask_v), _mm_and_si128(hf, fmask_v));
                __m128i fy = _mm_xor_si128(_mm_and_si128(Y, fmask_v), _mm_and_si128(vf, fmask_v));
                __m128i tile = _mm_and_si128(e, _mm_set1_epi16(0x3FF));
                if (big)
                    tile = _mm_add_epi16(tile, _mm_add_epi16(_mm_srli_epi16(fx, 3), _mm_slli_epi16(_mm_srli_epi16(fy, 3), 4)));
                tile = _mm_and_si128(tile, _mm_set1_epi16(0x3FF));
                __m128i ta = _mm_add_epi16(_mm_add_epi16(tiles_v, _mm_slli_epi16(tile, 4)), _mm_and_si128(fy, m7));
                // The step's word base: its priority (entry bit 13) and palette.
                __m128i prio = _mm_xor_si128(prio0_v, _mm_and_si128(prio_diff, _mm_srai_epi16(_mm_slli_epi16(e, 2), 15)));
                __m128i val = _mm_add_epi16(prio, _mm_slli_epi16(_mm_and_si128(_mm_srli_epi16(e, 10), m7), 4));
                _mm_store_si128(reinterpret_cast<__m128i*>(ent + k), e);
                // The tile row as a byte offset (decode_row_at).
                _mm_store_si128(reinterpret_cast<__m128i*>(addr + k), _mm_slli_epi16(_mm_and_si128(ta, m7fff), 1));
                _mm_store_si128(reinterpret_cast<__m128i*>(value + k), val);
            }
            // Drawn step by step: the first step may start inside its tile
            // and only the last may end inside one. The layer's words never
            // carry direct colour: the draw is the unsigned maximum of the
            // buffer and the new words.
            uint16_t* row = buf + kPpuLineOrigin;
            auto colours_of = [&](int k) { return decode_row_at<4>(vram, addr[k], (ent[k] & 0x4000) != 0); };
            {
                int at = s;
                uint64_t colours = colours_of(0);
                if (n0 != 8) colours = tile_part_bytes(colours, fine0, n0, s, &at);
                put_tile8_max(row + at, colours, value[0]);
            }
            int x = s + n0;
            for (int k = 1; k < count - 1; k++, x += 8) put_tile8_max(row + x, colours_of(k), value[k]);
            if (count > 1) {
                const int k = count - 1, n = end - x;
                int at = x;
                uint64_t colours = colours_of(k);
                if (n != 8) colours = tile_part_bytes(colours, 0, n, x, &at);
                put_tile8_max(row + at, colours, value[k]);
            }
        }
#else
        struct Step {
            int16_t x, n;
            uint16_t X, Y, entry;
            uint8_t fine;
        };
        Step steps[kPpuLineWords / 8 + 2];
        for (int i = 0; i < spans.count; i++) {
            int s = spans.start[i], end = spans.end[i], shift = spans.shift[i];
            int count = 0;
            for (int x = s; x < end;) {
                int n = 8 - ((own_h + x + shift) & 7);
                if (n > end - x) n = end - x;
                int hs = own_h, vs = own_v;
                if (!(x == s && s < 8 - own_fine)) {
                    int col = ((h3 - 1 + x + shift) & mask3) >> sh3;
                    uint32_t he = bg3[0][col & 63];
                    uint32_t ve = bg3[1][col & 63];
                    int mh = -(int)((he >> bit_shift) & 1u), mv = -(int)((ve >> bit_shift) & 1u);
                    int hnew = (int)(he & ~7u) | own_fine;
                    int vnew = (int)(uint16_t)(ve + 1);
                    hs ^= (hs ^ hnew) & mh;
                    vs ^= (vs ^ vnew) & mv;
                }
                int Y = (vs + line) & mask;
                int fine = (hs + x + shift) & 7;
                int X = (hs + x + shift - fine) & mask;
                uint16_t entry = vram[map_word(map, row_addr(map, Y >> sh), X >> sh) & 0x7FFF];
                steps[count++] = {(int16_t)x, (int16_t)n, (uint16_t)X, (uint16_t)Y, entry, (uint8_t)fine};
                x += n;
            }
            for (int k = 0; k < count; k++) {
                const Step& st = steps[k];
                const uint32_t entry = st.entry;
                const uint32_t hflip = (entry >> 14) & 1u, vflip = entry >> 15;
                int fx = (st.X & fmask) ^ (-(int)hflip & fmask);
                int fy = (st.Y & fmask) ^ (-(int)vflip & fmask);
                uint32_t tile = entry & 0x3FF;
                if (big) tile += (uint32_t)((fx >> 3) + (fy >> 3) * 16);
                uint32_t a = tiles + (tile & 0x3FF) * 16 + (uint32_t)(fy & 7);
                uint64_t colours = decode8_4bpp(vram[a & 0x7FFF], vram[(a + 8) & 0x7FFF], hflip != 0);
                uint16_t prio = (uint16_t)(prio0 ^ ((prio0 ^ prio1) & (0u - ((entry >> 13) & 1u))));
                uint16_t value = (uint16_t)(prio + ((entry >> 10) & 7) * 16);
                if (st.n == 8)
                    put_tile8(buf + kPpuLineOrigin + st.x, colours, value);
                else
                    put_tile_part(buf + kPpuLineOrigin, st.x, colours, st.fine, st.n, value);
            }
        }
#endif
        return;
    }
    // Capture planes or margin exclusions: pixel by pixel.
    for (int i = 0; i < spans.count; i++) {
        int s = spans.start[i], end = spans.end[i], shift = spans.shift[i];
        int x = s;
        while (x < end) {
            int n = 8 - ((own_h + x + shift) & 7);
            if (n > end - x) n = end - x;
            int hs, vs;
            step_scrolls(x, s, shift, &hs, &vs);
            int Y = (vs + line) & mask;
            for (int k = 0; k < n; k++) {
                int px = x + k;
                int X = (hs + px + shift) & mask;
                uint16_t entry = ppu_tilemap_entry(ppu, layer, X >> sh, Y >> sh);
                BgSample smp = sample_bg(ppu, layer, 4, X, Y, big, big, entry);
                if (plane_a && px >= 0 && px < 256) {
                    uint8_t pal = (uint8_t)(((entry >> 10) & 7) * 16);
                    if (smp.colour) plane_a[px] = (uint8_t)(pal + smp.colour);
                    plane_b[px] = pal;
                }
                if (!smp.colour) continue;
                uint16_t prio = (entry & 0x2000) ? prio1 : prio0;
                uint16_t& dst = buf[kPpuLineOrigin + px];
                if (dst < prio) {
                    if (exclusion && !ppu_margin_pixel_allowed(ppu, layer, px + shift)) continue;
                    dst = (uint16_t)(prio + ((entry >> 10) & 7) * 16 + smp.colour);
                }
            }
            x += n;
        }
    }
}

namespace {

enum class MarginFill { kNone, kStretch, kWrap, kMirror };

// Which margin fill a layer takes on a line: stretch lines first, then wrap
// and reflect (masks or wrap lines), then the mirror range.
MarginFill margin_fill(const PpuState* ppu, int layer, int line) {
    if (!ppu->margin_capacity) return MarginFill::kNone;  // no margins to fill
    auto in = [line](const uint8_t r[2]) { return r[0] < r[1] && line >= r[0] && line < r[1]; };
    if (in(ppu->stretch_lines[layer])) return MarginFill::kStretch;
    if ((((ppu->reflect_mask | ppu->wrap_mask) >> layer) & 1) || in(ppu->wrap_lines[layer])) return MarginFill::kWrap;
    if ((ppu->mirror_range_on >> layer) & 1) return MarginFill::kMirror;
    return MarginFill::kNone;
}

// Draws a layer through `draw`, directly or, when it takes a margin fill,
// into a scratch line whose picture then fills the margins of the target.
template <typename Draw>
void draw_with_fill(PpuState* ppu, uint16_t* buf, int line, int layer, Draw&& draw) {
    MarginFill fill = margin_fill(ppu, layer, line);
    if (fill == MarginFill::kNone) {
        draw(buf);
        return;
    }
    uint16_t* scratch = g_scratch.fill;
    fill_words(scratch, kPpuEmptyWord);
    draw(scratch);
    switch (fill) {
    case MarginFill::kStretch: ppu_fill_margins_stretch(ppu, scratch, buf); break;
    case MarginFill::kWrap: ppu_fill_margins_wrap(ppu, layer, line, scratch, buf); break;
    default: ppu_fill_margins_mirror_range(ppu, layer, line, scratch, buf); break;
    }
}

}  // namespace

void ppu_draw_bg_layer_4bpp(PpuState* ppu, uint16_t* buf, int line, int screen, int layer, uint16_t prio0,
                            uint16_t prio1, bool mosaic) {
    draw_with_fill(ppu, buf, line, layer, [&](uint16_t* t) {
        if ((ppu->bgmode >> (4 + layer)) & 1)
            ppu_draw_bg_16x16(ppu, t, line, screen, layer, prio0, prio1, 4, mosaic);
        else if (mosaic)
            ppu_draw_bg_4bpp_mosaic(ppu, t, line, screen, layer, prio0, prio1);
        else
            ppu_draw_bg_4bpp(ppu, t, line, screen, layer, prio0, prio1);
    });
}

void ppu_draw_bg_layer_2bpp(PpuState* ppu, uint16_t* buf, int line, int screen, int layer, uint16_t prio0,
                            uint16_t prio1, bool mosaic) {
    draw_with_fill(ppu, buf, line, layer, [&](uint16_t* t) {
        if ((ppu->bgmode >> (4 + layer)) & 1)
            ppu_draw_bg_16x16(ppu, t, line, screen, layer, prio0, prio1, 2, mosaic);
        else if (mosaic)
            ppu_draw_bg_2bpp_mosaic(ppu, t, line, screen, layer, prio0, prio1);
        else
            ppu_draw_bg_2bpp(ppu, t, line, screen, layer, prio0, prio1);
    });
}

void ppu_capture_bg_line(PpuState* ppu, int layer, int line) {
    if (line < 1 || line > 224 || layer < 0 || layer > 1) return;
    int row = line - 1;
    uint8_t sel = ppu->capture_selector;
    if (sel == layer + 1) std::memset(ppu->capture_plane_a[row], 0, 256);
    if (sel && layer == 0) std::memset(ppu->capture_plane_b[row], 0, 256);
    if (sel != layer + 1 || !layer_enabled(ppu, layer, 0)) return;
    PpuSpans spans;
    layer_spans(&spans, ppu, layer, line, 0);
    bool big = (ppu->bgmode >> (4 + layer)) & 1;
    int sh = big ? 4 : 3;
    int mask = big ? 0x3FF : 0x1FF;
    int Y = (line + ppu->vofs[layer]) & mask;
    uint8_t* a = ppu->capture_plane_a[row];
    uint8_t* b = ppu->capture_plane_b[row];
    for (int i = 0; i < spans.count; i++) {
        if ((spans.inside >> i) & 1) continue;
        int x0 = spans.edge[i] < 0 ? 0 : spans.edge[i];
        int x1 = spans.edge[i + 1] > 256 ? 256 : spans.edge[i + 1];
        for (int x = x0; x < x1; x++) {
            int X = (ppu->hofs[layer] + x) & mask;
            uint16_t entry = ppu_tilemap_entry(ppu, layer, X >> sh, Y >> sh);
            BgSample smp = sample_bg(ppu, layer, 4, X, Y, big, big, entry);
            uint8_t pal = (uint8_t)(((entry >> 10) & 7) * 16);
            if (smp.colour) a[x] = (uint8_t)(pal + smp.colour);
            b[x] = pal;
        }
    }
}

// ---------------------------------------------------------------- line structure

namespace {

// The layers of `layers` (bit n: BG n + 1, bit 4: the sprites) that the
// screen shows. With `fresh` the screen's line holds nothing yet, so the
// sprite line is copied in rather than merged (modes 0-6; mode 7 draws BG1
// first and merges the sprites over it).
void draw_layers(PpuState* ppu, int line, int screen, uint8_t layers, bool fresh) {
    uint16_t* buf = ppu->line_buf[screen];
    int mode = ppu->bgmode & 7;
    bool mosaic_on = ppu->mosaic > 15;
    auto on = [&](int layer) { return ((layers >> layer) & 1) && layer_enabled(ppu, layer, screen); };
    const bool sprites = ppu->line_has_sprites && ((layers >> 4) & 1);
    auto draw_layer = [&](int layer, auto&& draw) {
        if (!on(layer)) return;
        uint16_t* target = ppu_layer_target(ppu, layer, screen, line, buf);
        draw(target);
        if (target != buf) ppu_merge_layer_target(ppu, layer, screen, line, target, buf);
    };
    switch (mode) {
    case 1: {
        if (sprites) ppu_merge_sprites(ppu, line, screen, fresh);
        if (screen == 0 && ppu->capture_selector) {
            ppu_capture_bg_line(ppu, 0, line);
            ppu_capture_bg_line(ppu, 1, line);
        }
        uint16_t bg3_p1 = (ppu->bgmode & 8) ? 0xF200 : 0x3200;
        draw_layer(0, [&](uint16_t* t) {
            ppu_draw_bg_layer_4bpp(ppu, t, line, screen, 0, kMode1Bg1.p0, kMode1Bg1.p1, mosaic_on && (ppu->mosaic & 1));
        });
        draw_layer(1, [&](uint16_t* t) {
            ppu_draw_bg_layer_4bpp(ppu, t, line, screen, 1, kMode1Bg2.p0, kMode1Bg2.p1, mosaic_on && (ppu->mosaic & 2));
        });
        draw_layer(2, [&](uint16_t* t) {
            ppu_draw_bg_layer_2bpp(ppu, t, line, screen, 2, 0x1200, bg3_p1, mosaic_on && (ppu->mosaic & 4));
        });
        break;
    }
    case 2:
        if (sprites) ppu_merge_sprites(ppu, line, screen, fresh);
        if (screen == 0 && ppu->capture_selector && line >= 1 && line <= 224) {
            // The rows are cleared here; the offset-per-tile renderer fills them.
            std::memset(ppu->capture_plane_a[line - 1], 0, 256);
            std::memset(ppu->capture_plane_b[line - 1], 0, 256);
        }
        for (int layer = 0; layer < 2; layer++) {
            if (!on(layer)) continue;
            const LayerPrio& p = layer ? kMode23Bg2 : kMode23Bg1;
            // A mosaic layer takes the mosaic-aware line renderer.
            if (mosaic_on && ((ppu->mosaic >> layer) & 1) && !ppu->margin_capacity && !ppu->capture_selector)
                ppu_draw_bg_line(ppu, buf, line, screen, layer, p.p0, p.p1);
            else
                ppu_draw_bg_offset_per_tile(ppu, buf, line, screen, layer, p.p0, p.p1);
        }
        break;
    case 3:
        if (sprites) ppu_merge_sprites(ppu, line, screen, fresh);
        if (on(0)) ppu_draw_bg_8bpp(ppu, buf, line, screen, 0, kMode23Bg1.p0, kMode23Bg1.p1);
        if (on(1)) {
            bool mosaic2 = mosaic_on && (ppu->mosaic & 2);
            if (ppu->bgmode & 0x20)
                ppu_draw_bg_16x16(ppu, buf, line, screen, 1, kMode23Bg2.p0, kMode23Bg2.p1, 4, mosaic2);
            else if (mosaic2)
                ppu_draw_bg_4bpp_mosaic(ppu, buf, line, screen, 1, kMode23Bg2.p0, kMode23Bg2.p1);
            else
                ppu_draw_bg_4bpp(ppu, buf, line, screen, 1, kMode23Bg2.p0, kMode23Bg2.p1);
        }
        break;
    case 0:
    case 4:
    case 5:
    case 6: {
        if (sprites) ppu_merge_sprites(ppu, line, screen, fresh);
        // Modes 4-6 order their two layers as modes 2 and 3 do (mode 6 has no BG2).
        int layers = mode == 0 ? 4 : 2;
        for (int layer = 0; layer < layers; layer++) {
            const LayerPrio& p = mode == 0 ? kMode0[layer] : (layer ? kMode23Bg2 : kMode23Bg1);
            draw_layer(layer, [&](uint16_t* t) {
                draw_with_fill(ppu, t, line, layer,
                               [&](uint16_t* u) { ppu_draw_bg_line(ppu, u, line, screen, layer, p.p0, p.p1); });
            });
        }
        break;
    }
    default:
        draw_layer(0, [&](uint16_t* t) { ppu_draw_mode7(ppu, t, line, screen, kMode7Prio); });
        if (sprites) ppu_merge_sprites(ppu, line, screen, false);
        break;
    }
}

// The layers that both screens show alike, drawn once for both (bits as
// draw_layers takes them), or 0. Every layer is drawn into a line as the
// unsigned maximum of its words and the line's (a layer's words carry a
// priority class and source of their own), so the layers may be drawn in
// any order: the shared ones go into the sub screen's line first, which the
// main screen's then starts from. A layer is shared where both screens show
// it with the same window setting and draw it without a difference: not the
// backgrounds of the hi-res modes (each screen its own pixel of a pair),
// not BG1 with direct colour in modes 3 and 4 (its tile palettes are noted
// per screen), not BG1 and BG2 with the widescreen tile cache; and not at
// all with margins, extra layers, capture planes or a margin callback, or
// in mode 7 when BG1 is not shared (it draws over what lies below).
uint8_t shared_layers(const PpuState* ppu, bool extras) {
    if ((ppu->output_flags & kPpuOutSeparateScreens) || extras || ppu->margin_capacity || ppu->margin_left ||
        ppu->margin_right || ppu->capture_selector)
        return 0;
    const uint8_t mask = ppu_layer_mask();
    const uint8_t main = ppu->tm & mask, sub = ppu->ts & mask;
    uint8_t shared = (uint8_t)(main & sub & ~(ppu->tmw ^ ppu->tsw) & 0x1F);
    const int mode = ppu->bgmode & 7;
    if (mode == 5 || mode == 6) shared &= 0x10;
    if ((mode == 3 || mode == 4) && (ppu->cgwsel & 1)) shared &= (uint8_t)~1u;
    if ((mode == 1 || mode == 3) && (shared & 3) && (ws_layer_cache_present(0) || ws_layer_cache_present(1)))
        shared &= (uint8_t)~3u;
    if (mode == 7 && ((main | sub) & 1) && !(shared & 1)) return 0;
    return shared;
}

// A line whose main words ppu_compose_row composes as the plain row of
// compose_plain_row: no margins (the caller tests the callback), nor a sub
// screen drawn for colour math (the caller), nor direct colour; and neither
// the colour window (its one span then lies outside it) nor a clip to black
// there nor math on the fixed colour there.
inline bool plain_compose(const PpuState* ppu) {
    if (ppu->margin_capacity || ppu->margin_left || ppu->margin_right) return false;
    const int mode = ppu->bgmode & 7;
    if ((ppu->cgwsel & 1) && (mode == 3 || mode == 4 || mode == 7)) return false;
    if ((ppu->window_sel >> 20) & 10) return false;
    const int cfb = ppu->cgwsel >> 6, cmr = (ppu->cgwsel >> 4) & 3;
    if (cfb & 1) return false;
    const bool math = !(cmr & 1) && (ppu->cgadsub & 0x3F);
    return !math || (ppu->fixed_colour == 0 && !(ppu->cgadsub & 0x40));
}

// A line that the general path draws as BG1 of mode 1 at most, over the
// backdrop, and composes as a plain row: besides plain_compose, no margin
// callback, capture planes or extra layers (the caller tests those), no
// sprites on the main screen on this line, and either BG1 of mode 1 alone,
// in 8x8 tiles without mosaic, window or tile cache, or no background at all.
// `bg1` tells which.
inline bool plain_line(const PpuState* ppu, bool* bg1) {
    if (ppu->margin_cb || ppu->capture_selector || !plain_compose(ppu)) return false;
    const uint8_t main = ppu->tm & ppu_layer_mask();
    if ((main & 0x10) && ppu->line_has_sprites) return false;
    *bg1 = main & 1;
    if (!(main & 0x0F)) return true;
    return !(main & 0x0E) && (ppu->bgmode & 0x17) == 1 && !(ppu->tmw & 1) && !(ppu->mosaic > 15 && (ppu->mosaic & 1)) &&
           !ws_layer_cache_present(0);
}

}  // namespace

void ppu_draw_screen_layers(PpuState* ppu, int line, int screen) { draw_layers(ppu, line, screen, 0x1F, true); }

void ppu_render_whole_line(PpuState* ppu, int line) {
    if (line < 1 || line > 224 || !output_usable(ppu)) return;
    // The extra layers' rows and layer 4's picture only where a buffer is bound.
    const bool extras =
        ppu->extra_buf[0] || ppu->extra_buf[1] || ppu->extra_buf[2] || ppu->extra_buf[3] || ppu->extra_buf[4];
    if (extras) ppu_clear_extra_rows(ppu, line);
    uint32_t* row = ppu->output + (size_t)(line - 1) * (ppu->output_pitch / 4);
    if (ppu->inidisp & 0x80) {
        std::memset(row, 0, (256u + 2u * ppu->margin_capacity) * 4u);
        return;
    }
    bool margins = ppu->margin_left || ppu->margin_right;
    const bool sub_math = ((ppu->cgwsel >> 4) & 3) != 3 && (ppu->cgwsel & 2) && (ppu->cgadsub & 0x3F);
    bool bg1 = false;
    if (!extras && !sub_math && plain_line(ppu, &bg1)) {
        uint16_t* main = ppu->line_buf[kPpuBufMain];
        if (bg1) {
            // The layer writes every word of the picture.
            fill_fixed<0, kPpuLineOrigin>(main);
            fill_fixed<kPpuLineOrigin + 256, kPpuLineWords>(main);
            draw_plain_4bpp_line(ppu, main, line, 0, kMode1Bg1.p0, kMode1Bg1.p1);
        } else {
            fill_words(main, kPpuEmptyWord);
            compose_plain_row(ppu, line, true);
        }
        return;
    }
    if (sub_math && ppu->ts) {
        if (const uint8_t shared = shared_layers(ppu, extras)) {
            // The shared layers once into the sub screen's line, copied to
            // the main screen's; then each screen's own.
            uint16_t* sub = ppu->line_buf[kPpuBufSub];
            if (shared & 0x10)
                clear_screen_line(ppu, sub, 1);
            else
                fill_words(sub, kPpuEmptyWord);
            draw_layers(ppu, line, 1, shared, true);
            std::memcpy(ppu->line_buf[kPpuBufMain], sub, sizeof ppu->line_buf[0]);
            draw_layers(ppu, line, 0, (uint8_t)~shared, false);
            draw_layers(ppu, line, 1, (uint8_t)~shared, false);
            ppu_compose_row(ppu, line, true);
            return;
        }
    }
    clear_screen_line(ppu, ppu->line_buf[kPpuBufMain], 0);
    ppu_draw_screen_layers(ppu, line, 0);
    if (ppu->margin_cb && margins) ppu->margin_cb(ppu, line, 0, ppu->margin_user);
    bool sub_drawn = false;
    if (sub_math) {
        if (ppu->ts)
            clear_screen_line(ppu, ppu->line_buf[kPpuBufSub], 1);
        else
            fill_words(ppu->line_buf[kPpuBufSub], kPpuEmptyWord);
        if (ppu->ts) {
            ppu_draw_screen_layers(ppu, line, 1);
            if (ppu->margin_cb && margins) ppu->margin_cb(ppu, line, 1, ppu->margin_user);
            sub_drawn = true;
        }
    }
    if (!sub_drawn && plain_compose(ppu))
        compose_plain_row(ppu, line, false);
    else
        ppu_compose_row(ppu, line, sub_drawn);
    if (ppu->extra_buf[4]) ppu_emit_extra_layer(ppu, 4, line);
}

void ppu_run_line(PpuState* ppu, int line) {
    if (line == 0) {
        uint8_t size = (uint8_t)((ppu->mosaic >> 4) + 1);
        if (size != ppu->mosaic_size_cache) {
            ppu->mosaic_size_cache = size;
            for (int x = 0; x < 256; x++) ppu->mosaic_table[x] = (uint8_t)(x - x % size);
        }
        ppu->mosaic_start_line = 1;
        ppu->time_over = 0;
        ppu->range_over = 0;
        ppu->field ^= 1;
        return;
    }
    // Lines past the picture and an unbound or too small output are refused.
    if (line < 1 || line > 224 || !output_usable(ppu)) return;
    if ((ppu->inidisp & 15) != ppu->brightness_cache) {
        ppu->brightness_cache = ppu->inidisp & 15;
        ppu_rebuild_brightness(ppu);
    }
    // The sprite line is written only by a sprite evaluation that reports a
    // drawn line, so it is still empty after a line without sprites and is
    // cleared only after one with them; a zeroed state (creation, reset) is
    // told by its first word, which a cleared line holds as the empty word.
    uint16_t* sprites = ppu->line_buf[kPpuBufSprites];
    if (ppu->line_has_sprites || sprites[0] != kPpuEmptyWord) fill_words(sprites, kPpuEmptyWord);
    if (ppu->extra_buf[4]) std::memset(ppu->line_buf[kPpuBufExtra0 + 4], 0, sizeof ppu->line_buf[0]);
    ppu->line_has_sprites = 0;
    if (!(ppu->inidisp & 0x80)) ppu->line_has_sprites = ppu_evaluate_sprites(ppu, line - 1) ? 1 : 0;
    if (ppu->output_flags & kPpuOutWholeLine)
        ppu_render_whole_line(ppu, line);
    else
        ppu_render_line_pixels(ppu, line);
}
