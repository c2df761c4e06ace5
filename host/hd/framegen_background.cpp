#include "framegen_background.h"

#include "util/env.h"
#include "util/output_file.h"
#include "framegen_colour.h"
#include "hd_band_pool.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Per BG layer and priority class: colour sums, weight and the rank of the
// last contribution.
struct Slot {
    float r, g, b, w;
    int rank;
};

struct Tap {
    const uint16_t* src;  // the layer plane's source row, shifted by the column offset
    float w;
};

struct LayerTaps {
    Tap tap[4];
    int count;
    bool unmoved;
};

// Colours of every layer code and the backdrop under one line record, for
// both window sides; channels as floats.
struct ColourTables {
    bool valid;
    uint16_t cgram[256];
    uint16_t fixed_colour;
    uint8_t brightness, cgadsub, cgwsel;
    float backdrop[2][3];
    // r, g, b and 1: one multiply by a tap weight gives the weighted channels
    // and the weight itself.
    alignas(16) float layer[2][3][256][4];
};

// Colours of the sprite codes met on one line, by window side and code & 0xFFF
// (all that row_pixel_colour reads of a sprite code), valid where the stamp
// equals the line's stamp.
struct SpriteColours {
    uint32_t line_stamp;
    uint32_t stamp[2][4096];
    uint32_t colour[2][4096];
};

// The lines of one re-composition go to the band pool in chunks; each chunk
// has its own colour tables and sprite colours, which are caches whose
// contents follow from the line alone, so that the chunks give what one pass
// over the lines gives.
constexpr int kChunks = 8;
constexpr int kChunkRows = (kFramegenRows + kChunks - 1) / kChunks;

struct ChunkScratch {
    ColourTables tables;
    SpriteColours sprites;
};

struct BgModule {
    bool switches_read;
    bool on;
    std::FILE* log;
    BgResampleStats stats;
    ChunkScratch chunk[kChunks];
};

// What re-compositions wrote into one set of layered pixels since it was last
// cleared: per row, the columns [lo, hi) at `width`. Width 0: nothing; -1:
// unknown, the next clear zeroes the whole set.
struct Written {
    int32_t width;
    int16_t lo[kFramegenRows], hi[kFramegenRows];
};

LayeredPixel g_layered[2][kFramegenPlane];
Written g_written[2];
int32_t g_selected;  // main thread only
BgModule g_bg;

inline void zero_pixels(LayeredPixel* layered, int from, int to) {
    if (to > from) std::memset(static_cast<void*>(layered + from), 0, sizeof(LayeredPixel) * static_cast<size_t>(to - from));
}

void clear_written(int set) {
    Written& w = g_written[set];
    LayeredPixel* layered = g_layered[set];
    if (w.width < 0) {
        std::memset(static_cast<void*>(layered), 0, sizeof g_layered[set]);
    } else if (w.width > 0) {
        for (int y = 0; y < kFramegenRows; ++y) zero_pixels(layered, y * w.width + w.lo[y], y * w.width + w.hi[y]);
    }
    w.width = 0;
    std::memset(w.lo, 0, sizeof w.lo);
    std::memset(w.hi, 0, sizeof w.hi);
}

// A decimal switch: the value read as a decimal integer, `unset` when absent.
long decimal_switch(const char* name, long unset) {
    const char* v = env_value(name);
    if (!v) return unset;
    return std::strtol(v, nullptr, 10);
}

void read_switches() {
    if (g_bg.switches_read) return;
    g_bg.switches_read = true;
    g_bg.on = decimal_switch("QVR1_FRAMEGEN_BG", 1) != 0;
    const char* path = env_value("QVR1_BG_MOTION_LOG");
    g_bg.log = output_log_open("framegen", "QVR1_BG_MOTION_LOG", path, OutputFileMode::kTruncate);
}

inline void split(uint32_t c, float* out) {
    out[0] = static_cast<float>((c >> 16) & 0xFF);
    out[1] = static_cast<float>((c >> 8) & 0xFF);
    out[2] = static_cast<float>(c & 0xFF);
}

void build_tables(ColourTables& t, const LineRecord& r) {
    if (t.valid && t.fixed_colour == r.fixed_colour && t.brightness == r.brightness && t.cgadsub == r.cgadsub &&
        t.cgwsel == r.cgwsel && std::memcmp(t.cgram, r.cgram, sizeof t.cgram) == 0)
        return;
    std::memcpy(t.cgram, r.cgram, sizeof t.cgram);
    t.fixed_colour = r.fixed_colour;
    t.brightness = r.brightness;
    t.cgadsub = r.cgadsub;
    t.cgwsel = r.cgwsel;
    for (int inside = 0; inside < 2; ++inside) {
        split(row_pixel_colour(&r, inside != 0, 0x0500, 0x0500), t.backdrop[inside]);
        for (int m = 0; m < 3; ++m)
            for (int n = 0; n < 256; ++n) {
                const uint16_t code = static_cast<uint16_t>(m << 8 | n);
                float* ch = t.layer[inside][m][n];
                split(row_pixel_colour(&r, inside != 0, code, code), ch);
                ch[3] = 1.0f;
            }
    }
    t.valid = true;
}

inline bool sub_takes_part(const LineRecord& r) {
    return ((r.cgwsel >> 4) & 3) != 3 && (r.cgwsel & 2) && (r.cgadsub & 0x3F);
}

// Class by rank: high (1) for the high-priority tiles of BG1, BG2 and BG3 in
// mode 1 (ranks 12, 11, 3 and 15), low (0) otherwise.
constexpr uint8_t kClassOfRank[16] = {0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 1};

inline float wrap_offset(float d) {
    while (d > 512.0f) d -= 1024.0f;
    while (d < -512.0f) d += 1024.0f;
    return d;
}

// The line check: every drawn column's main code (and sub code, when the sub
// screen takes part in colour math) is the top of the three layer codes.
// Fills the line maxima of the layer ranks; false at the first failing column.
bool line_reproduces(const CaptureSet& s, int width, int y, int max_rank[3]) {
    const LineRecord& r = s.lines[y];
    const bool sub = sub_takes_part(r);
    int x0 = r.left_bound < 0 ? 0 : r.left_bound;
    int x1 = r.right_bound < width ? r.right_bound : width;
    const int base = y * width;
    int x = x0;
#if defined(__SSE2__)
    // Eight columns at a time. The codes compare as unsigned 16-bit numbers:
    // flipping the top bit makes the signed maximum the unsigned one. A
    // failing line's maxima are not used, so they may cover the whole group.
    const __m128i flip = _mm_set1_epi16(static_cast<short>(0x8000));
    const __m128i floor_code = _mm_set1_epi16(static_cast<short>(0x0500 ^ 0x8000));
    __m128i most[3] = {flip, flip, flip};
    const uint16_t* l0 = s.layer_planes[0] + base;
    const uint16_t* l1 = s.layer_planes[1] + base;
    const uint16_t* l2 = s.layer_planes[2] + base;
    const uint16_t* mp = s.main_plane + base;
    const uint16_t* sp = s.sub_plane + base;
    auto load = [&flip](const uint16_t* p) {
        return _mm_xor_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)), flip);
    };
    for (; x + 8 <= x1; x += 8) {
        const __m128i a = load(l0 + x), b = load(l1 + x), c = load(l2 + x);
        most[0] = _mm_max_epi16(most[0], a);
        most[1] = _mm_max_epi16(most[1], b);
        most[2] = _mm_max_epi16(most[2], c);
        const __m128i top = _mm_max_epi16(_mm_max_epi16(a, b), _mm_max_epi16(c, floor_code));
        __m128i same = _mm_cmpeq_epi16(load(mp + x), top);
        if (sub) same = _mm_and_si128(same, _mm_cmpeq_epi16(load(sp + x), top));
        if (_mm_movemask_epi8(same) != 0xFFFF) return false;
    }
    for (int j = 0; j < 3; ++j) {
        __m128i m = most[j];
        m = _mm_max_epi16(m, _mm_srli_si128(m, 8));
        m = _mm_max_epi16(m, _mm_srli_si128(m, 4));
        m = _mm_max_epi16(m, _mm_srli_si128(m, 2));
        const int rank = ((_mm_cvtsi128_si32(m) & 0xFFFF) ^ 0x8000) >> 12;
        if (rank > max_rank[j]) max_rank[j] = rank;
    }
#endif
    for (; x < x1; ++x) {
        uint16_t top = 0x0500;
        for (int j = 0; j < 3; ++j) {
            const uint16_t c = s.layer_planes[j][base + x];
            if (c > top) top = c;
            if ((c >> 12) > max_rank[j]) max_rank[j] = c >> 12;
        }
        if (s.main_plane[base + x] != top) return false;
        if (sub && s.sub_plane[base + x] != top) return false;
    }
    return true;
}

void composite(const Slot slots[3][2], const float backdrop[3], LayeredPixel& px) {
    const Slot* top = nullptr;
    for (int j = 0; j < 3; ++j)
        for (int c = 0; c < 2; ++c)
            if (slots[j][c].w > 0.0f && (!top || slots[j][c].rank > top->rank)) top = &slots[j][c];
    float colour[3] = {0.0f, 0.0f, 0.0f};
    for (int q = 0; q < 4; ++q) px.planes[q] = {0.0f, 0.0f, 0.0f, 1.0f};
    if (top && top->w == 1.0f) {
        colour[0] = top->r;
        colour[1] = top->g;
        colour[2] = top->b;
        for (int q = 0; q < 4; ++q)
            if (4 * q + 2 < top->rank) px.planes[q] = {top->r, top->g, top->b, 0.0f};
    } else {
        float t = 1.0f;
        for (int j = 0; j < 3; ++j) t *= 1.0f - (slots[j][0].w + slots[j][1].w);
        for (int i = 0; i < 3; ++i) colour[i] = t * backdrop[i];
        for (int q = 0; q < 4; ++q) {
            float tq = 1.0f;
            for (int j = 0; j < 3; ++j) {
                float covered = 0.0f;
                for (int c = 0; c < 2; ++c)
                    if (slots[j][c].w > 0.0f && slots[j][c].rank > 4 * q + 2) covered += slots[j][c].w;
                tq *= 1.0f - covered;
            }
            px.planes[q].t = tq;
        }
        for (int j = 0; j < 3; ++j)
            for (int c = 0; c < 2; ++c) {
                const Slot& s = slots[j][c];
                if (s.w == 0.0f) continue;
                float f = 1.0f;
                for (int k = 0; k < 3; ++k) {
                    if (k == j) continue;
                    float covered = 0.0f;
                    for (int d = 0; d < 2; ++d)
                        if (slots[k][d].w > 0.0f && slots[k][d].rank > s.rank) covered += slots[k][d].w;
                    f *= 1.0f - covered;
                }
                const float add[3] = {s.r * f, s.g * f, s.b * f};
                for (int i = 0; i < 3; ++i) colour[i] += add[i];
                for (int q = 0; q < 4; ++q)
                    if (4 * q + 2 < s.rank) {
                        px.planes[q].r += add[0];
                        px.planes[q].g += add[1];
                        px.planes[q].b += add[2];
                    }
            }
    }
    px.colour = rgb_pack(colour[0], colour[1], colour[2]);
    px.valid = 1;
}

// Re-composes line y of s into out and the layered pixels; the number of
// pixels re-composed, or -1 when the line check failed. The columns it went
// over are [*span_lo, *span_hi) (empty when it wrote nothing); pixels of that
// span it leaves are zeroed where they lie in [stale_lo, stale_hi), which an
// earlier re-composition may have written.
int resample_line(const PoseHistoryEntry* e, const PoseHistoryEntry* p, int half, const CaptureSet& s, int width,
                  int y, uint32_t* out, LayeredPixel* layered, int stale_lo, int stale_hi, int* span_lo,
                  int* span_hi, ColourTables& tables, SpriteColours& sprite_colours) {
    *span_lo = *span_hi = 0;
    const LineRecord& rec = s.lines[y];
    int max_rank[3] = {0, 0, 0};
    if (!line_reproduces(s, width, y, max_rank)) return -1;
    int left = rec.left_bound > 0 ? rec.left_bound : 0;
    int right = rec.right_bound < width ? rec.right_bound : width;

    LayerTaps taps[3];
    bool all_unmoved = true, vertical = false;
    for (int j = 0; j < 3; ++j) {
        const float hx = bg_layer_scroll_estimate(e, p, half, 0, j, y);
        const float vy = bg_layer_scroll_estimate(e, p, half, 1, j, y);
        if (y == 112) {
            g_bg.stats.h[j] = hx;
            g_bg.stats.v[j] = vy;
        }
        const float dh = wrap_offset(hx - static_cast<float>(s.layer_hscroll[j][y]));
        const float dv = wrap_offset(vy - static_cast<float>(s.layer_vscroll[j][y]));
        LayerTaps& lt = taps[j];
        lt.unmoved = dh == 0.0f && dv == 0.0f;
        if (!lt.unmoved) all_unmoved = false;
        if (dv != 0.0f) vertical = true;
        const float fih = std::floor(dh), fiv = std::floor(dv);
        const int ih = static_cast<int>(fih), iv = static_cast<int>(fiv);
        const float fh = dh - fih, fv = dv - fiv;
        const float weights[4] = {(1.0f - fh) * (1.0f - fv), fh * (1.0f - fv), (1.0f - fh) * fv, fh * fv};
        lt.count = 0;
        for (int k = 0; k < 4; ++k) {
            if (weights[k] < 1e-5f) continue;
            const int row = y + iv + (k >> 1);
            if (row < 0 || row >= kFramegenRows || !s.line_eligible[row] ||
                s.layer_hscroll[j][row] != s.layer_hscroll[j][y] || s.layer_vscroll[j][row] != s.layer_vscroll[j][y])
                return 0;  // an invalid tap drops the line
            const int dx = ih + (k & 1);
            const LineRecord& src = s.lines[row];
            const int src_left = src.left_bound > 0 ? src.left_bound : 0;
            const int src_right = src.right_bound < width ? src.right_bound : width;
            if (left < src_left - dx) left = src_left - dx;
            if (right > src_right - dx) right = src_right - dx;
            lt.tap[lt.count++] = {s.layer_planes[j] + row * width + dx, weights[k]};
        }
    }
    if (vertical)
        for (int& m : max_rank) m = 15;
    if (all_unmoved) return 0;

    // The highest line maximum of the layers after each layer.
    const int later_max[3] = {max_rank[1] > max_rank[2] ? max_rank[1] : max_rank[2], max_rank[2], -1};
    build_tables(tables, rec);
    const int margin = (width - 256) / 2;
    const int base = y * width;
    const uint32_t stamp = ++sprite_colours.line_stamp;
    if (stamp == 0) {
        // The stamp wrapped: forget every entry so none passes as current.
        std::memset(sprite_colours.stamp, 0, sizeof sprite_colours.stamp);
        sprite_colours.line_stamp = 1;
    }
    const uint32_t line_stamp = sprite_colours.line_stamp;
    const bool sub_sprite = (rec.ts & 0x10) != 0;
    int pixels = 0;
    if (left < right) {
        *span_lo = left;
        *span_hi = right;
    }
    for (int x = left; x < right; ++x) {
        if (taps[0].unmoved) {
            const uint16_t c = s.layer_planes[0][base + x];
            const int rank = c >> 12;
            if ((c & 0xFF) && rank > max_rank[1] && rank > max_rank[2]) {
                if (x >= stale_lo && x < stale_hi) zero_pixels(layered, base + x, base + x + 1);
                continue;
            }
        }
        const int inside = row_colour_window(&rec, x - margin, margin) ? 1 : 0;
#if defined(__SSE2__)
        // Every sampled layer stores both its slots; only the layers after a
        // covering one are zeroed (a whole-array clear per pixel cost more
        // than the sampling).
        Slot slots[3][2];
        // Each class's r, g, b and weight sums in one register. A tap adds
        // its weighted channels to its own class and +0 to the other: the
        // sums start at +0 and only grow, so adding +0 changes no bit, and
        // each lane does the single-precision multiply and add of the plain
        // form.
        int j = 0;
        for (; j < 3; ++j) {
            const LayerTaps& lt = taps[j];
            __m128 low = _mm_setzero_ps(), high = _mm_setzero_ps();
            int rank_low = 0, rank_high = 0;
            for (int k = 0; k < lt.count; ++k) {
                const uint16_t c = lt.tap[k].src[x];
                const bool opaque = (c & 0xFF) != 0;
                const int rank = c >> 12;
                const float w = opaque ? lt.tap[k].w : 0.0f;
                const bool is_high = kClassOfRank[rank] != 0;
                const __m128 add = _mm_mul_ps(_mm_set1_ps(w), _mm_load_ps(tables.layer[inside][j][c & 0xFF]));
                const __m128 zero = _mm_setzero_ps();
                low = _mm_add_ps(low, is_high ? zero : add);
                high = _mm_add_ps(high, is_high ? add : zero);
                rank_low = opaque && !is_high ? rank : rank_low;
                rank_high = opaque && is_high ? rank : rank_high;
            }
            _mm_storeu_ps(&slots[j][0].r, low);
            _mm_storeu_ps(&slots[j][1].r, high);
            slots[j][0].rank = rank_low;
            slots[j][1].rank = rank_high;
            const float w_low = _mm_cvtss_f32(_mm_shuffle_ps(low, low, _MM_SHUFFLE(3, 3, 3, 3)));
            const float w_high = _mm_cvtss_f32(_mm_shuffle_ps(high, high, _MM_SHUFFLE(3, 3, 3, 3)));
            const bool covers = (w_low == 1.0f && rank_low > later_max[j]) || (w_high == 1.0f && rank_high > later_max[j]);
            if (covers) {
                ++j;
                break;
            }
        }
        for (; j < 3; ++j) slots[j][0] = slots[j][1] = Slot{0.0f, 0.0f, 0.0f, 0.0f, 0};
#else
        Slot slots[3][2] = {};
        for (int j = 0; j < 3; ++j) {
            const LayerTaps& lt = taps[j];
            for (int k = 0; k < lt.count; ++k) {
                // A transparent code adds nothing: weight 0 leaves the sums
                // exactly as they are, without a branch on tile data.
                const uint16_t c = lt.tap[k].src[x];
                const bool opaque = (c & 0xFF) != 0;
                const int rank = c >> 12;
                const float w = opaque ? lt.tap[k].w : 0.0f;
                Slot& sl = slots[j][kClassOfRank[rank]];
                const float* ch = tables.layer[inside][j][c & 0xFF];
                sl.w += w;
                sl.rank = opaque ? rank : sl.rank;
                sl.r += w * ch[0];
                sl.g += w * ch[1];
                sl.b += w * ch[2];
            }
            const bool covers = (slots[j][0].w == 1.0f && slots[j][0].rank > later_max[j]) ||
                                (slots[j][1].w == 1.0f && slots[j][1].rank > later_max[j]);
            if (covers) break;
        }
#endif
        LayeredPixel& px = layered[base + x];
        composite(slots, tables.backdrop[inside], px);
        ++pixels;
        const uint16_t sprite = s.sprite_plane[base + x];
        if ((sprite & 0xFF) && (rec.tm & 0x10)) {
            const int key = sprite & 0xFFF;
            if (sprite_colours.stamp[inside][key] != line_stamp) {
                sprite_colours.stamp[inside][key] = line_stamp;
                sprite_colours.colour[inside][key] =
                    row_pixel_colour(&rec, inside != 0, sprite, sub_sprite ? sprite : 0x0500);
            }
            float sc[3];
            split(sprite_colours.colour[inside][key], sc);
            const LayeredPlane& pl = px.planes[sprite >> 14];
            out[base + x] = rgb_pack(sc[0] * pl.t + pl.r, sc[1] * pl.t + pl.g, sc[2] * pl.t + pl.b);
        } else {
            out[base + x] = px.colour;
        }
    }
    return pixels;
}

} // namespace

LayeredPixel* framegen_layered_pixels() { return g_layered[g_selected]; }

void framegen_layered_use(int32_t set) { g_selected = set == 1 ? 1 : 0; }

int32_t framegen_layered_selected() { return g_selected; }

void framegen_layered_clear(int32_t width) {
    if (width < 0 || width > kFramegenMaxWidth) width = kFramegenMaxWidth;
    clear_written(g_selected);
    std::memset(static_cast<void*>(g_layered[g_selected]), 0,
                sizeof(LayeredPixel) * static_cast<size_t>(width) * kFramegenRows);
}

void framegen_layered_clear_written() { clear_written(g_selected); }

void framegen_layered_forget() {
    g_written[0].width = -1;
    g_written[1].width = -1;
}

const BgResampleStats* bg_layer_resample_stats() { return &g_bg.stats; }

void framegen_bg_read_switches() { read_switches(); }

void framegen_bg_reset_switches() {
    framegen_bg_worker_reset();
    if (g_bg.log) std::fclose(g_bg.log);
    g_bg.log = nullptr;
    g_bg.switches_read = false;
    g_bg.on = false;
    for (ChunkScratch& c : g_bg.chunk) c.tables.valid = false;
}

int32_t scroll_diff10(int32_t a, int32_t b) {
    const int32_t d = (a - b) & 0x3FF;
    return d >= 512 ? d - 1024 : d;
}

float bg_layer_scroll_estimate(const PoseHistoryEntry* e, const PoseHistoryEntry* p, int32_t half, int32_t axis,
                               int32_t layer, int32_t line) {
    if (!e || layer < 0 || layer > 2 || line < 0 || line >= kFramegenRows) return 0.0f;
    auto value = [axis, layer, line](const PoseHistoryEntry* x) {
        return static_cast<int32_t>(axis ? x->set_a.layer_vscroll[layer][line] : x->set_a.layer_hscroll[layer][line]);
    };
    const int32_t d = value(e);
    float base = static_cast<float>(d);
    if (half == 1 && p) base = static_cast<float>(d) - 0.5f * static_cast<float>(scroll_diff10(d, value(p)));
    if (e->stream_layer == -1 || e->stream_layer == layer) return base;
    const int64_t f = e->sequence;
    const int64_t first = f - 4, last = half == 1 ? f + 3 : f + 4;
    float sum = 0.0f;
    int32_t previous = 0;
    for (int64_t i = first; i <= last; ++i) {
        if (i < 1) return base;
        const PoseHistoryEntry* n = pose_history_find(static_cast<uint32_t>(i));
        if (!n || n->register_hash != e->register_hash || n->width != e->width || n->stream_layer != e->stream_layer ||
            !n->set_a.line_eligible[line])
            return base;
        const int32_t h = scroll_diff10(value(n), d);
        if (i > first && std::abs(h - previous) > 8) return base;
        previous = h;
        const float w = half == 0 && (i == first || i == last) ? 0.5f : 1.0f;
        sum += w * static_cast<float>(h);
    }
    return static_cast<float>(d) + sum / 8.0f;
}

namespace {

// One re-composition handed to the band pool: the lines go in chunks, each
// line writing only its own row of out, of the layered pixels and of the
// written spans, and its own result.
struct ResampleJob {
    const PoseHistoryEntry* e;
    const PoseHistoryEntry* p;
    int half;
    const CaptureSet* s;
    int width;
    uint32_t* out;
    LayeredPixel* layered;
    Written* w;
    bool fresh, track;
    int row_result[kFramegenRows];  // pixels re-composed, -1 for a failed line check
};
ResampleJob g_job;

void resample_chunk(void* context, int32_t chunk) {
    ResampleJob& job = *static_cast<ResampleJob*>(context);
    ChunkScratch& scratch = g_bg.chunk[chunk];
    const CaptureSet& s = *job.s;
    const int width = job.width;
    LayeredPixel* layered = job.layered;
    Written& w = *job.w;
    const bool fresh = job.fresh, track = job.track;
    const int y1 = std::min(kFramegenRows, (chunk + 1) * kChunkRows);
    for (int y = chunk * kChunkRows; y < y1; ++y) {
        const int stale_lo = fresh ? w.lo[y] : 0, stale_hi = fresh ? w.hi[y] : 0;
        int span_lo = 0, span_hi = 0;
        job.row_result[y] = 0;
        if (s.line_eligible[y])
            job.row_result[y] = resample_line(job.e, job.p, job.half, s, width, y, job.out, layered, stale_lo,
                                              stale_hi, &span_lo, &span_hi, scratch.tables, scratch.sprites);
        const int base = y * width;
        if (fresh) {
            if (span_lo < span_hi) {
                zero_pixels(layered, base + stale_lo, base + std::min(stale_hi, span_lo));
                zero_pixels(layered, base + std::max(stale_lo, span_hi), base + stale_hi);
            } else {
                zero_pixels(layered, base + stale_lo, base + stale_hi);
            }
            w.lo[y] = static_cast<int16_t>(span_lo);
            w.hi[y] = static_cast<int16_t>(span_hi);
        } else if (track && span_lo < span_hi) {
            if (w.lo[y] == w.hi[y]) {
                w.lo[y] = static_cast<int16_t>(span_lo);
                w.hi[y] = static_cast<int16_t>(span_hi);
            } else {
                w.lo[y] = static_cast<int16_t>(std::min<int>(w.lo[y], span_lo));
                w.hi[y] = static_cast<int16_t>(std::max<int>(w.hi[y], span_hi));
            }
        }
    }
}

// bg_layer_resample into a set of layered pixels. Fresh: the set ends up
// holding this re-composition alone; what earlier ones wrote is zeroed line
// by line, where this one does not write over it. Otherwise what this one
// does not write is kept.
void resample_into(const PoseHistoryEntry* e, const PoseHistoryEntry* p, int32_t half, uint32_t* out, int set,
                   bool fresh) {
    read_switches();
    if (!g_bg.on || !e || !out) {
        if (fresh) clear_written(set);
        return;
    }
    BgResampleStats& st = g_bg.stats;
    st = BgResampleStats{};
    const auto started = std::chrono::steady_clock::now();
    const CaptureSet& s = half == 1 ? e->set_b : e->set_a;
    const int width = e->width;
    if (width < 256 || width > kFramegenMaxWidth) {
        if (fresh) clear_written(set);
        return;
    }
    Written& w = g_written[set];
    LayeredPixel* layered = g_layered[set];
    if (fresh && w.width != width) clear_written(set);
    if (!fresh && w.width > 0 && w.width != width) w.width = -1;  // rows of another width: no longer known
    const bool track = w.width >= 0;
    if (track) w.width = width;
    ResampleJob& job = g_job;
    job = ResampleJob{e, p, half, &s, width, out, layered, &w, fresh, track, {}};
    hd_band_pool_run(resample_chunk, &job, kChunks);
    for (int y = 0; y < kFramegenRows; ++y) {
        if (job.row_result[y] < 0)
            ++st.failed_rows;
        else
            st.pixels += job.row_result[y];
    }
    st.source = static_cast<float>(e->sequence) - (half == 1 ? 0.5f : 0.0f);
    if (g_bg.log) {
        st.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
        std::fprintf(g_bg.log,
                     "{\"source\":%.1f,\"pixels\":%d,\"oracle_failed_rows\":%d,\"h\":[%.4f,%.4f,%.4f],"
                     "\"v\":[%.4f,%.4f,%.4f],\"ms\":%.3f}\n",
                     st.source, st.pixels, st.failed_rows, st.h[0], st.h[1], st.h[2], st.v[0], st.v[1], st.v[2],
                     st.ms);
        std::fflush(g_bg.log);
    }
}

} // namespace

void bg_layer_resample(const PoseHistoryEntry* e, const PoseHistoryEntry* p, int32_t half, uint32_t* out) {
    resample_into(e, p, half, out, g_selected, false);
}

void bg_layer_resample_fresh(const PoseHistoryEntry* e, const PoseHistoryEntry* p, int32_t half, uint32_t* out,
                             int32_t set) {
    resample_into(e, p, half, out, set == 1 ? 1 : 0, true);
}
