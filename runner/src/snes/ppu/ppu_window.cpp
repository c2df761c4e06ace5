// Window spans, colour math, brightness and the output row.
#include "ppu.h"
#include "ppu_internal.h"

#include <cstring>
#include <type_traits>

using namespace ppu_detail;

namespace {

// Output pixels of the 256 CGRAM colours at the current brightness, kept
// between rows. A brightness change converts all of them again; otherwise
// only the groups of eight colours that differ from the kept copy are
// converted (a colour written per line, as gradients do, costs one group).
// After the CGRAM colours, rgb holds the output pixels of the 2048 direct
// colours (palette x 256 + colour), converted when first asked for at a
// brightness.
struct PpuColourCache {
    bool valid;
    bool direct_valid;
    // Advanced whenever an output pixel of a CGRAM colour changes, so that
    // what is kept from them elsewhere can tell it is stale.
    uint32_t generation;
    uint8_t add[63];
    alignas(16) uint16_t cgram[256];
    uint32_t rgb[256 + 2048];
};
PpuColourCache g_colours;

// The CGRAM colours' 5-bit components one to a byte in the output pixel's
// order (blue in byte 0, green in 1, red in 2), as colour math reads them,
// kept apart from the output pixels (rows without colour math never convert
// them; no brightness changes them), followed by the 2048 direct colours'.
struct PpuLaneCache {
    bool valid;
    bool direct;  // the direct colours' lanes are there
    alignas(16) uint16_t cgram[256];
    uint32_t lanes[256 + 2048];
};
PpuLaneCache g_lanes;

// A 15-bit colour's components one to a byte, blue in byte 0, red in byte 2.
inline uint32_t colour_lanes(uint16_t c) {
    return ((uint32_t)(c & 31) << 16) | ((uint32_t)((c >> 5) & 31) << 8) | ((c >> 10) & 31);
}

// A 15-bit colour's output pixel at the brightness table `add`.
inline uint32_t output_pixel(const uint8_t* add, uint16_t c) {
    return ((uint32_t)add[c & 31] << 16) | ((uint32_t)add[(c >> 5) & 31] << 8) | add[(c >> 10) & 31];
}

inline void convert_colours(PpuColourCache& k, int from, int to) {
    for (int i = from; i < to; i++) k.rgb[i] = output_pixel(k.add, k.cgram[i]);
}

// True when the eight colours at a and b differ.
inline bool group_differs(const uint16_t* a, const uint16_t* b) {
#if defined(PPU_SSE2)
    __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a));
    __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b));
    return _mm_movemask_epi8(_mm_cmpeq_epi8(x, y)) != 0xFFFF;
#else
    return std::memcmp(a, b, 16) != 0;
#endif
}

// Bit g set where the eight colours of group g differ from the kept copy.
inline uint32_t changed_groups(const uint16_t* kept, const uint16_t* cgram) {
    uint32_t bits = 0;
    for (int g = 0; g < 32; g++) bits |= (uint32_t)group_differs(kept + 8 * g, cgram + 8 * g) << g;
    return bits;
}

// Copies into `kept` the groups of eight CGRAM colours that differ from it,
// calling convert(first, end) for each group copied.
template <typename Convert> inline void refresh_changed(uint16_t* kept, const uint16_t* cgram, Convert convert) {
    for (uint32_t bits = changed_groups(kept, cgram); bits; bits &= bits - 1) {
        int g = __builtin_ctz(bits);
        std::memcpy(kept + 8 * g, cgram + 8 * g, 16);
        convert(8 * g, 8 * g + 8);
    }
}

// The cache brought up to date with the PPU's CGRAM and brightness.
const PpuColourCache& colour_cache(const PpuState* ppu) {
    PpuColourCache& k = g_colours;
    if (!k.valid || std::memcmp(k.add, ppu->bright_add, sizeof k.add) != 0) {
        std::memcpy(k.cgram, ppu->mem.cgram, sizeof k.cgram);
        std::memcpy(k.add, ppu->bright_add, sizeof k.add);
        convert_colours(k, 0, 256);
        k.valid = true;
        k.direct_valid = false;
        k.generation++;
        return k;
    }
    // The library compare is the fastest test of the common case, nothing changed.
    if (std::memcmp(k.cgram, ppu->mem.cgram, sizeof k.cgram) == 0) return k;
    refresh_changed(k.cgram, ppu->mem.cgram, [&](int from, int to) { convert_colours(k, from, to); });
    k.generation++;
    return k;
}

// The cache with its direct colours converted.
const PpuColourCache& direct_cache(const PpuState* ppu) {
    colour_cache(ppu);
    PpuColourCache& k = g_colours;
    if (!k.direct_valid) {
        for (int i = 0; i < 2048; i++) k.rgb[256 + i] = output_pixel(k.add, direct_colour(i & 0xFF, i >> 8));
        k.direct_valid = true;
    }
    return k;
}

// The lanes of the PPU's CGRAM colours, and with `direct` the direct colours'.
const uint32_t* lane_colours(const PpuState* ppu, bool direct) {
    PpuLaneCache& k = g_lanes;
    if (!k.valid) {
        std::memcpy(k.cgram, ppu->mem.cgram, sizeof k.cgram);
        for (int i = 0; i < 256; i++) k.lanes[i] = colour_lanes(k.cgram[i]);
        k.valid = true;
    } else if (std::memcmp(k.cgram, ppu->mem.cgram, sizeof k.cgram) != 0) {
        refresh_changed(k.cgram, ppu->mem.cgram, [&](int from, int to) {
            for (int i = from; i < to; i++) k.lanes[i] = colour_lanes(k.cgram[i]);
        });
    }
    if (direct && !k.direct) {
        for (int i = 0; i < 2048; i++) k.lanes[256 + i] = colour_lanes(direct_colour(i & 0xFF, i >> 8));
        k.direct = true;
    }
    return k.lanes;
}

}  // namespace

const uint32_t* ppu_detail::cgram_pixels(const PpuState* ppu) { return colour_cache(ppu).rgb; }

const uint32_t* ppu_detail::cgram_pixels(const PpuState* ppu, uint32_t* generation) {
    const PpuColourCache& k = colour_cache(ppu);
    *generation = k.generation;
    return k.rgb;
}

namespace {

inline void insert_edge(PpuSpans* s, int edge) {
    int n = s->count + 1;  // edges in use
    for (int i = 0; i < n; i++) {
        if (s->edge[i] == edge) return;
        if (s->edge[i] > edge) {
            for (int j = n; j > i; j--) s->edge[j] = s->edge[j - 1];
            s->edge[i] = (int16_t)edge;
            s->count++;
            return;
        }
    }
}

// True when the line lies in any BG layer's wrap or stretch lines.
bool any_fill_line(const PpuState* ppu, int line) {
    for (int layer = 0; layer < 4; layer++) {
        const uint8_t* w = ppu->wrap_lines[layer];
        const uint8_t* s = ppu->stretch_lines[layer];
        if ((w[0] < w[1] && line >= w[0] && line < w[1]) || (s[0] < s[1] && line >= s[0] && line < s[1])) return true;
    }
    return false;
}

}  // namespace

void ppu_window_spans(PpuSpans* spans, const PpuState* ppu, int layer, int line, int left, int right) {
    // A margin of width 0 is 0 whatever the layer and line.
    int start = left ? -ppu_layer_margin(ppu, layer, line, left) : 0;
    int end = 256 + (right ? ppu_layer_margin(ppu, layer, line, right) : 0);
    spans->edge[0] = (int16_t)start;
    spans->edge[1] = (int16_t)end;
    spans->count = 1;
    spans->inside = 0;
    // Neither window on for the layer: one span outside them, whatever their
    // positions, stretches and widenings.
    uint32_t nibble = (ppu->window_sel >> (4 * layer)) & 15;
    if (!(nibble & 10)) return;

    int l[2] = {ppu->window_pos[0], ppu->window_pos[2]};
    int r[2] = {ppu->window_pos[1], ppu->window_pos[3]};
    bool stretch = !(start == 0 && end == 256);
    for (int w = 0; w < 2; w++) {
        if (!stretch) break;
        if (l[w] == 0) l[w] = start;
        if (r[w] == 255) r[w] = end - 1;
    }
    if ((ppu->widen_mask >> layer) & 1) {
        for (int w = 0; w < 2; w++) {
            if (!((ppu->widen_flags >> w) & 1) || r[w] < l[w]) continue;
            int nl = l[w] - ppu->margin_left, nr = r[w] + ppu->margin_right;
            l[w] = nl > start ? nl : start;
            r[w] = nr < end - 1 ? nr : end - 1;
        }
    }
    bool enabled[2] = {(nibble & 2) != 0, (nibble & 8) != 0};
    for (int w = 0; w < 2; w++) {
        if (!enabled[w] || r[w] < l[w]) continue;
        if (start < l[w]) insert_edge(spans, l[w]);
        if (r[w] + 1 < end) insert_edge(spans, r[w] + 1);
    }
    // Every window edge inside the line is a span edge, so a span lies wholly
    // inside or outside each window: its first pixel decides. The windows'
    // combination is a truth table over (window 1, window 2): one window on
    // alone is itself, both on take the logic of WxxLOG.
    static constexpr uint8_t kLogic[4] = {0xE, 0x8, 0x6, 0x9};  // OR, AND, XOR, XNOR
    uint32_t table = enabled[0] && enabled[1] ? kLogic[(ppu->window_logic >> (2 * layer)) & 3] : enabled[0] ? 0xA : 0xC;
    uint32_t inv0 = nibble & 1, inv1 = (nibble >> 2) & 1;
    uint8_t inside = 0;
    for (int i = 0; i < spans->count; i++) {
        int x = spans->edge[i];
        uint32_t a = (uint32_t)(l[0] <= x && x <= r[0]) ^ inv0;
        uint32_t b = (uint32_t)(l[1] <= x && x <= r[1]) ^ inv1;
        inside |= (uint8_t)(((table >> (a | (b << 1))) & 1) << i);
    }
    spans->inside = inside;
}

void ppu_layer_window_spans(PpuSpans* spans, const PpuState* ppu, int layer, int line) {
    ppu_window_spans(spans, ppu, layer, line, ppu->margin_left, ppu->margin_right);
}

void ppu_full_spans(PpuSpans* spans, const PpuState* ppu, int layer, int line) {
    int left = ppu->margin_left, right = ppu->margin_right;
    spans->edge[0] = (int16_t)(left ? -ppu_layer_margin(ppu, layer, line, left) : 0);
    spans->edge[1] = (int16_t)(256 + (right ? ppu_layer_margin(ppu, layer, line, right) : 0));
    spans->count = 1;
    spans->inside = 0;
}

void ppu_rebuild_brightness(PpuState* ppu) {
    int b = ppu->inidisp & 15;
    auto bright = [b](int v) { return (uint8_t)(b * ((v << 3) | (v >> 2)) / 15); };
    for (int i = 0; i < 63; i++) ppu->bright_add[i] = bright(i < 31 ? i : 31);
    for (int i = 0; i < 64; i++) ppu->bright_half[i] = bright(i >> 1);
}

namespace {

// Colour math of n pixels of one span, one pixel at a time: the portable form,
// and the one taken when the brightness tables are not those of a brightness
// level (the vector form computes the level's values itself).
struct MathSpan {
    const uint16_t* main;
    const uint16_t* sub;
    const uint8_t* main_pal;
    const uint8_t* sub_pal;
    uint16_t cmask;     // 0x7FFF, or 0 where the main colour is clipped to black
    bool math;          // the span takes colour math
    bool direct;        // BG1 words are direct colour
    bool add_sub;       // the sub screen is the other operand
    bool subtract, halve;
    uint8_t math_layers;
    uint16_t fixed;
};

void math_span_scalar(const PpuState* ppu, const MathSpan& m, uint32_t* out, int x0, int x1) {
    const uint8_t* add = ppu->bright_add;
    const uint8_t* half = ppu->bright_half;
    int fr = m.fixed & 31, fg = (m.fixed >> 5) & 31, fbl = (m.fixed >> 10) & 31;
    uint8_t layers = m.math ? m.math_layers : 0;
    for (int x = x0; x < x1; x++) {
        uint16_t w = m.main[x];
        uint16_t c = word_colour(ppu, w, m.direct, m.main_pal, x) & m.cmask;
        int r = c & 31, g = (c >> 5) & 31, b = (c >> 10) & 31;
        int s = (w >> 8) & 15;
        if (!((layers >> s) & 1)) {
            out[x] = ((uint32_t)add[r] << 16) | ((uint32_t)add[g] << 8) | add[b];
            continue;
        }
        int orr, og, ob;
        const uint8_t* table;
        if (m.add_sub && (m.sub[x] & 0xFF)) {
            uint16_t o = word_colour(ppu, m.sub[x], m.direct, m.sub_pal, x);
            orr = o & 31, og = (o >> 5) & 31, ob = (o >> 10) & 31;
            table = m.halve ? half : add;
        } else {
            orr = fr, og = fg, ob = fbl;
            table = (!m.add_sub && m.halve) ? half : add;
        }
        if (m.subtract) {
            r = r > orr ? r - orr : 0;
            g = g > og ? g - og : 0;
            b = b > ob ? b - ob : 0;
        } else {
            r += orr, g += og, b += ob;
        }
        out[x] = ((uint32_t)table[r] << 16) | ((uint32_t)table[g] << 8) | table[b];
    }
}

#if defined(PPU_SSE2)

// The brightness tables of every level, as ppu_rebuild_brightness builds them.
struct BrightnessLevels {
    uint8_t add[16][63];
    uint8_t half[16][64];
    constexpr BrightnessLevels() : add(), half() {
        for (int b = 0; b < 16; b++) {
            for (int i = 0; i < 63; i++) {
                int v = i < 31 ? i : 31;
                add[b][i] = (uint8_t)(b * ((v << 3) | (v >> 2)) / 15);
            }
            for (int i = 0; i < 64; i++) {
                int v = i >> 1;
                half[b][i] = (uint8_t)(b * ((v << 3) | (v >> 2)) / 15);
            }
        }
    }
};
constexpr BrightnessLevels kBrightness{};

// The level whose tables the PPU holds, or -1 when they are not a level's.
int brightness_level(const PpuState* ppu) {
    int b = ppu->bright_add[31] / 17;  // bright(31) = 17 x level
    if (std::memcmp(ppu->bright_add, kBrightness.add[b], sizeof kBrightness.add[b]) != 0 ||
        std::memcmp(ppu->bright_half, kBrightness.half[b], sizeof kBrightness.half[b]) != 0)
        return -1;
    return b;
}

inline __m128i select16(__m128i mask, __m128i a, __m128i b) {
    return _mm_or_si128(_mm_and_si128(mask, a), _mm_andnot_si128(mask, b));
}

// What a span's vector form is instantiated for: the sources that take math
// form a range (else any set), the brightness is full, the main colours are
// kept (else clipped to black).
constexpr int kLanesRange = 1;
constexpr int kLanesFull = 2;
constexpr int kLanesKeep = 4;

// The vector form: four pixels a vector, each pixel's components one to a
// byte (colour_lanes), so the operation, the halving, the clamp and the
// expansion to 8 bits are one byte operation each for all three components,
// and the result is the output pixel as it stands.
struct LaneVec {
    __m128i cmask;         // all ones, or 0 where the main colour is clipped to black
    __m128i below, above;  // with `range`: the sources that take math are below < s < above
    __m128i layer[6];
    __m128i fixed;         // the fixed colour's lanes
    __m128i level;
    bool math, range;
    int bright;
};

// Four colours of the indexes in the low bytes of four pixel words (with
// Whole, the entry numbers w as they stand).
template <bool Whole = false>
inline __m128i gather_lanes(const uint32_t* t, const uint16_t* w) {
    auto e = [w](int i) { return Whole ? w[i] : (w[i] & 0xFF); };
    __m128i a = _mm_unpacklo_epi32(_mm_cvtsi32_si128((int)t[e(0)]), _mm_cvtsi32_si128((int)t[e(1)]));
    __m128i b = _mm_unpacklo_epi32(_mm_cvtsi32_si128((int)t[e(2)]), _mm_cvtsi32_si128((int)t[e(3)]));
    return _mm_unpacklo_epi64(a, b);
}

// Entry numbers of eight words in a table of the CGRAM colours followed by
// the 2048 direct colours: BG1's words (source 0) direct colour with the tile
// palettes from `pal` (null: palette 0), the others their CGRAM index.
inline void direct_entries(uint16_t* at, __m128i w, const uint8_t* pal) {
    __m128i d = _mm_set1_epi16(256);
    if (pal) {
        __m128i p = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(pal)), _mm_setzero_si128());
        d = _mm_add_epi16(d, _mm_slli_epi16(_mm_and_si128(p, _mm_set1_epi16(7)), 8));
    }
    __m128i bg1 = _mm_cmpeq_epi16(_mm_and_si128(w, _mm_set1_epi16(0x0F00)), _mm_setzero_si128());
    _mm_store_si128(reinterpret_cast<__m128i*>(at),
                    _mm_add_epi16(_mm_and_si128(w, _mm_set1_epi16(0xFF)), _mm_and_si128(bg1, d)));
}

// Four output pixels from main lanes c, operand lanes o (0 where no math)
// and the halving mask h (32-bit lanes).
template <bool Subtract, bool Halve, int Kind>
[[gnu::always_inline]] inline __m128i lanes_out(const LaneVec& v, __m128i c, __m128i o, __m128i h) {
    const __m128i five = _mm_set1_epi8(31);
    __m128i r = Subtract ? _mm_subs_epu8(c, o) : _mm_add_epi8(c, o);
    if (Halve)
        r = select16(h, _mm_and_si128(_mm_srli_epi16(r, 1), five), _mm_min_epu8(r, five));
    else if (!Subtract)
        r = _mm_min_epu8(r, five);
    // (r << 3) | (r >> 2) in each byte: r < 32, so the left shift stays in its byte.
    __m128i e = _mm_or_si128(_mm_slli_epi16(r, 3), _mm_and_si128(_mm_srli_epi16(r, 2), _mm_set1_epi8(7)));
    if (!(Kind & kLanesFull)) {
        const __m128i zero = _mm_setzero_si128();
        const __m128i div = _mm_set1_epi16((short)0x8889);
        __m128i lo = _mm_unpacklo_epi8(e, zero), hi = _mm_unpackhi_epi8(e, zero);
        lo = _mm_srli_epi16(_mm_mulhi_epu16(_mm_mullo_epi16(lo, v.level), div), 3);
        hi = _mm_srli_epi16(_mm_mulhi_epu16(_mm_mullo_epi16(hi, v.level), div), 3);
        e = _mm_packus_epi16(lo, hi);
    }
    return e;
}

// With SubIsMain the sub words are the main words (checked for the span), so
// the main colours serve as the sub colours without a second look-up. With
// Direct BG1's words are direct colour (`lanes` holding the direct colours
// after CGRAM's), their tile palettes at main_pal and sub_pal.
template <bool AddSub, bool Subtract, bool Halve, bool SubIsMain, bool Direct, int Kind>
[[gnu::always_inline]] inline void lanes8(const LaneVec& v, const uint32_t* lanes, const uint16_t* main,
                                          const uint16_t* sub, const uint8_t* main_pal, const uint8_t* sub_pal,
                                          uint32_t* out) {
    __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i*>(main));
    alignas(16) uint16_t at[8], sat[8];
    if (Direct) {
        direct_entries(at, w, main_pal);
        if (AddSub) direct_entries(sat, _mm_loadu_si128(reinterpret_cast<const __m128i*>(sub)), sub_pal);
#if defined(__GNUC__)
        asm("" : "+m"(at), "+m"(sat));
#endif
    }
    auto gather = [lanes](const uint16_t* words, const uint16_t* entries) {
        return Direct ? gather_lanes<true>(lanes, entries) : gather_lanes(lanes, words);
    };
    // The sources that take math: a range of them, or any set (none where
    // the span takes no math: its layer vectors then match no source).
    __m128i m;
    {
        __m128i s = _mm_and_si128(_mm_srli_epi16(w, 8), _mm_set1_epi16(15));
        if constexpr (Kind & kLanesRange) {
            m = _mm_and_si128(_mm_cmpgt_epi16(s, v.below), _mm_cmplt_epi16(s, v.above));
        } else {
            m = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi16(s, v.layer[0]), _mm_cmpeq_epi16(s, v.layer[1])),
                             _mm_or_si128(_mm_cmpeq_epi16(s, v.layer[2]), _mm_cmpeq_epi16(s, v.layer[3])));
            m = _mm_or_si128(m, _mm_or_si128(_mm_cmpeq_epi16(s, v.layer[4]), _mm_cmpeq_epi16(s, v.layer[5])));
        }
    }
    // The main colours, black where the span clips them (looked up then
    // only as the sub colours of a sub screen that is the main screen).
    __m128i g0 = _mm_setzero_si128(), g1 = _mm_setzero_si128();
    if ((Kind & kLanesKeep) || (AddSub && SubIsMain)) {
        g0 = gather(main, at);
        g1 = gather(main + 4, at + 4);
    }
    __m128i c0 = (Kind & kLanesKeep) ? g0 : _mm_setzero_si128();
    __m128i c1 = (Kind & kLanesKeep) ? g1 : _mm_setzero_si128();
    __m128i o0, o1, h;
    if (AddSub) {
        __m128i sw = SubIsMain ? w : _mm_loadu_si128(reinterpret_cast<const __m128i*>(sub));
        __m128i clear = _mm_cmpeq_epi16(_mm_and_si128(sw, _mm_set1_epi16(0xFF)), _mm_setzero_si128());
        __m128i clear0 = _mm_unpacklo_epi16(clear, clear), clear1 = _mm_unpackhi_epi16(clear, clear);
        o0 = select16(clear0, v.fixed, SubIsMain ? g0 : gather(sub, sat));
        o1 = select16(clear1, v.fixed, SubIsMain ? g1 : gather(sub + 4, sat + 4));
        h = _mm_andnot_si128(clear, m);
    } else {
        o0 = o1 = v.fixed;
        h = m;
    }
    __m128i m0 = _mm_unpacklo_epi16(m, m), m1 = _mm_unpackhi_epi16(m, m);
    __m128i h0 = _mm_unpacklo_epi16(h, h), h1 = _mm_unpackhi_epi16(h, h);
    o0 = _mm_and_si128(o0, m0);
    o1 = _mm_and_si128(o1, m1);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), lanes_out<Subtract, Halve, Kind>(v, c0, o0, h0));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 4), lanes_out<Subtract, Halve, Kind>(v, c1, o1, h1));
}

// True when the sub words of [x0, x1) (at least eight) are the main words.
inline bool same_words(const uint16_t* a, const uint16_t* b, int x0, int x1) {
    for (int x = x0;; x += 8) {
        if (x > x1 - 8) x = x1 - 8;
        __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + x));
        __m128i q = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + x));
        if (_mm_movemask_epi8(_mm_cmpeq_epi16(p, q)) != 0xFFFF) return false;
        if (x + 8 >= x1) return true;
    }
}

template <bool AddSub, bool Subtract, bool Halve, bool SubIsMain, bool Direct, int Kind>
void lanes_run(const LaneVec& v, const uint32_t* lanes, const MathSpan& m, uint32_t* out, int x0, int x1) {
    auto pal = [](const uint8_t* p, int x) { return p ? p + x : nullptr; };
    for (int x = x0;; x += 8) {
        // The last group ends at the span's end, redoing a few pixels.
        if (x > x1 - 8) x = x1 - 8;
        lanes8<AddSub, Subtract, Halve, SubIsMain, Direct, Kind>(v, lanes, m.main + x, m.sub + x, pal(m.main_pal, x),
                                                           pal(m.sub_pal, x), out + x);
        if (x + 8 >= x1) break;
    }
}

template <bool AddSub, bool Subtract, bool Halve, bool Direct, int Kind>
void lanes_span(const LaneVec& v, const uint32_t* lanes, const MathSpan& m, uint32_t* out, int x0, int x1) {
    if (x1 - x0 >= 8) {
        // The sub screen's tile palettes are its own: direct colour shares no look-ups.
        if (AddSub && !Direct && same_words(m.main, m.sub, x0, x1))
            lanes_run<AddSub, Subtract, Halve, true, Direct, Kind>(v, lanes, m, out, x0, x1);
        else
            lanes_run<AddSub, Subtract, Halve, false, Direct, Kind>(v, lanes, m, out, x0, x1);
        return;
    }
    // A span narrower than a group goes through copies of its words.
    int n = x1 - x0;
    uint16_t mw[8] = {}, sw[8] = {};
    uint8_t mp[8] = {}, sp[8] = {};
    uint32_t px[8];
    for (int i = 0; i < n; i++) {
        mw[i] = m.main[x0 + i];
        sw[i] = m.sub[x0 + i];
        if (m.main_pal) mp[i] = m.main_pal[x0 + i];
        if (m.sub_pal) sp[i] = m.sub_pal[x0 + i];
    }
    lanes8<AddSub, Subtract, Halve, false, Direct, Kind>(v, lanes, mw, sw, m.main_pal ? mp : nullptr,
                                                   m.sub_pal ? sp : nullptr, px);
    std::memcpy(out + x0, px, (size_t)n * sizeof px[0]);
}

template <bool Direct>
void lanes_span_sse2(const PpuState* ppu, const MathSpan& m, int level, uint32_t* out, int x0, int x1) {
    const uint32_t* lanes = lane_colours(ppu, Direct);
    LaneVec v;
    v.cmask = _mm_set1_epi32(m.cmask ? -1 : 0);
    for (int k = 0; k < 6; k++) v.layer[k] = _mm_set1_epi16((short)(((m.math_layers >> k) & 1) ? k : 0xFFFF));
    v.fixed = _mm_set1_epi32((int)colour_lanes(m.fixed));
    v.level = _mm_set1_epi16((short)level);
    v.math = m.math && m.math_layers;
    if (!v.math)
        for (auto& l : v.layer) l = _mm_set1_epi16(-1);
    unsigned layers = m.math_layers, lo = layers ? (unsigned)__builtin_ctz(layers) : 0;
    v.range = v.math && ((layers >> lo) & ((layers >> lo) + 1)) == 0;
    unsigned hi = lo + (unsigned)__builtin_popcount(layers) - 1;
    v.below = _mm_set1_epi16((short)((int)lo - 1));
    v.above = _mm_set1_epi16((short)(hi + 1));
    v.bright = level;
    const int op = (m.add_sub ? 4 : 0) | (m.subtract ? 2 : 0) | (m.halve ? 1 : 0);
    const int kind = (v.range ? kLanesRange : 0) | (level == 15 ? kLanesFull : 0) | (m.cmask ? kLanesKeep : 0);
    auto span = [&](auto op_c, auto kind_c) {
        constexpr int O = decltype(op_c)::value, K = decltype(kind_c)::value;
        lanes_span<(O & 4) != 0, (O & 2) != 0, (O & 1) != 0, Direct, K>(v, lanes, m, out, x0, x1);
    };
    auto with_kind = [&](auto op_c) {
        using std::integral_constant;
        switch (kind) {
        case 0: span(op_c, integral_constant<int, 0>{}); break;
        case 1: span(op_c, integral_constant<int, 1>{}); break;
        case 2: span(op_c, integral_constant<int, 2>{}); break;
        case 3: span(op_c, integral_constant<int, 3>{}); break;
        case 4: span(op_c, integral_constant<int, 4>{}); break;
        case 5: span(op_c, integral_constant<int, 5>{}); break;
        case 6: span(op_c, integral_constant<int, 6>{}); break;
        default: span(op_c, integral_constant<int, 7>{}); break;
        }
    };
    using std::integral_constant;
    switch (op) {
    case 0: with_kind(integral_constant<int, 0>{}); break;
    case 1: with_kind(integral_constant<int, 1>{}); break;
    case 2: with_kind(integral_constant<int, 2>{}); break;
    case 3: with_kind(integral_constant<int, 3>{}); break;
    case 4: with_kind(integral_constant<int, 4>{}); break;
    case 5: with_kind(integral_constant<int, 5>{}); break;
    case 6: with_kind(integral_constant<int, 6>{}); break;
    default: with_kind(integral_constant<int, 7>{}); break;
    }
}

void math_span_sse2(const PpuState* ppu, const MathSpan& m, int level, uint32_t* out, int x0, int x1) {
    if (x0 >= x1) return;
    if (m.direct)
        lanes_span_sse2<true>(ppu, m, level, out, x0, x1);
    else
        lanes_span_sse2<false>(ppu, m, level, out, x0, x1);
}

#endif

// Output pixels of n main words without colour math: each word's CGRAM
// colour at the current brightness (`rgb` from cgram_pixels). Eight pixels a
// group, their table entries loaded straight into vector lanes and stored
// two lanes of four at a time.
inline void plain_span(uint32_t* out, const uint16_t* main, const uint32_t* rgb, int x0, int x1) {
    int x = x0;
#if defined(PPU_SSE2)
    for (; x + 8 <= x1; x += 8) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), gather_lanes(rgb, main + x));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x + 4), gather_lanes(rgb, main + x + 4));
    }
#endif
    for (; x < x1; x++) out[x] = rgb[main[x] & 0xFF];
}

// Output pixels of main words without colour math where BG1's words are
// direct colour (`pal` their tile palettes, null: palette 0): each word's
// entry of the cache's CGRAM or direct colours (`rgb` from direct_cache).
inline void direct_plain_span(uint32_t* out, const uint16_t* main, const uint8_t* pal, const uint32_t* rgb, int x0,
                              int x1) {
    int x = x0;
#if defined(PPU_SSE2)
    // Eight entry numbers a group computed side by side and read back from
    // memory, their entries loaded straight into vector lanes.
    alignas(16) uint16_t at[8];
    for (; x + 8 <= x1; x += 8) {
        direct_entries(at, _mm_loadu_si128(reinterpret_cast<const __m128i*>(main + x)), pal ? pal + x : nullptr);
#if defined(__GNUC__)
        asm("" : "+m"(at));
#endif
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), gather_lanes<true>(rgb, at));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x + 4), gather_lanes<true>(rgb, at + 4));
    }
#endif
    for (; x < x1; x++) {
        uint32_t w = main[x];
        uint32_t p = pal ? pal[x] & 7u : 0u;
        // Without a branch: the sources are as good as random.
        uint32_t bg1 = 0u - (uint32_t)((w & 0x0F00) == 0);
        out[x] = rgb[(w & 0xFF) + (bg1 & (256 + (p << 8)))];
    }
}

// Output pixels [x0, x1) of one colour: vector stores (a string store is slow
// to start for spans as short as a window leaves).
inline void colour_span(uint32_t* out, int x0, int x1, uint32_t pixel) {
    int x = x0;
#if defined(PPU_SSE2)
    const __m128i v = _mm_set1_epi32((int)pixel);
    for (; x + 4 <= x1; x += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), v);
#endif
    for (; x < x1; x++) out[x] = pixel;
}

}  // namespace

void ppu_detail::compose_plain_row(PpuState* ppu, int line, bool backdrop) {
    uint32_t* out = ppu->output + (size_t)(line - 1) * (ppu->output_pitch / 4);
    const uint32_t* rgb = cgram_pixels(ppu);
    if (!backdrop) {
        plain_span(out, ppu->line_buf[kPpuBufMain] + kPpuLineOrigin, rgb, 0, 256);
        return;
    }
    // Every word is the empty word: one colour.
    colour_span(out, 0, 256, rgb[kPpuEmptyWord & 0xFF]);
}

void ppu_compose_row(PpuState* ppu, int line, bool sub_drawn) {
    static constexpr uint8_t kM[4] = {0, 1, 1, 0};
    static constexpr uint8_t kX[4] = {1, 0, 1, 0};
    // On HUD band and band-layer lines the colour window covers the whole
    // capacity, and so does a plain one on HUD lines and wrap or stretch lines;
    // there pixels beyond the margin widths show only the layers allowed there.
    PpuSpans spans;
    int cap = ppu->margin_capacity;
    bool hud_bg3 = ppu_hud_bg3_line(ppu, line);
    bool hud_sprites = ppu_hud_sprite_line(ppu, line);
    int band_layer = ppu_band_layer(ppu, line);
    if (hud_bg3 || hud_sprites || band_layer >= 0) {
        ppu_window_spans(&spans, ppu, 5, line, cap, cap);
    } else {
        ppu_layer_window_spans(&spans, ppu, 5, line);
        if (cap && spans.count == 1 && !spans.inside && (line < (ppu->hud_lines & 0x7F) || any_fill_line(ppu, line))) {
            spans.edge[0] = (int16_t)-cap;
            spans.edge[1] = (int16_t)(256 + cap);
        }
    }
    uint32_t* out = ppu->output + (size_t)(line - 1) * (ppu->output_pitch / 4) + ppu->margin_capacity;
    const uint16_t* main = ppu->line_buf[kPpuBufMain] + kPpuLineOrigin;
    int mode = ppu->bgmode & 7;
    bool tile_palettes = mode == 3 || mode == 4;
    MathSpan m;
    m.main = main;
    m.sub = ppu->line_buf[kPpuBufSub] + kPpuLineOrigin;
    m.main_pal = tile_palettes ? direct_palette_row(0) + kPpuLineOrigin : nullptr;
    m.sub_pal = tile_palettes ? direct_palette_row(1) + kPpuLineOrigin : nullptr;
    m.direct = (ppu->cgwsel & 1) && (mode == 3 || mode == 4 || mode == 7);
    m.add_sub = ppu->cgwsel & 2;
    m.subtract = ppu->cgadsub & 0x80;
    m.halve = ppu->cgadsub & 0x40;
    m.math_layers = ppu->cgadsub & 0x3F;
    m.fixed = ppu->fixed_colour;
    int cfb = ppu->cgwsel >> 6;
    int cmr = (ppu->cgwsel >> 4) & 3;
    int left = ppu->margin_left, right = ppu->margin_right;
    const uint32_t* rgb = nullptr;  // the colour cache, looked up at the first plain span
#if defined(PPU_SSE2)
    int level = -2;  // brightness level of the vector form, found at its first span
#endif

    for (int i = 0; i < spans.count; i++) {
        int inside = (spans.inside >> i) & 1;
        bool keep = (inside & kM[cfb]) ^ kX[cfb];
        m.math = (inside & kM[cmr]) ^ kX[cmr];
        int x0 = spans.edge[i], x1 = spans.edge[i + 1];
        if (x0 < -cap) x0 = -cap;
        if (x1 > 256 + cap) x1 = 256 + cap;
        bool plain = !m.math || !m.math_layers || (m.fixed == 0 && !m.halve && !sub_drawn);
        m.cmask = keep ? 0x7FFF : 0;
        if (plain) {
            if (!keep) {
                colour_span(out, x0, x1, 0);
                continue;
            }
            if (!m.direct) {
                if (!rgb) rgb = cgram_pixels(ppu);
                plain_span(out, main, rgb, x0, x1);
                continue;
            }
            direct_plain_span(out, main, m.main_pal, direct_cache(ppu).rgb, x0, x1);
            continue;
        }
#if defined(PPU_SSE2)
        if (level == -2) level = brightness_level(ppu);
        if (level >= 0) {
            math_span_sse2(ppu, m, level, out, x0, x1);
            continue;
        }
#endif
        math_span_scalar(ppu, m, out, x0, x1);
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
