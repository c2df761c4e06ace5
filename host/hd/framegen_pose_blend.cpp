/*
 * Estimates how the drawing of an actor moves between two masks, samples a mask at fractional
 * positions and blends such a sample into a captured frame. Block motion is kept per slot and
 * reused while the hashes of both masks stay the same. Compositing repeats the PPU's layer order,
 * colour window and colour math for the sampled pixel, then mixes the result with the base colour
 * by coverage. The search planes and motion table are static, so estimates must not run at the
 * same time.
 */
#include "framegen_pose_blend.h"

#include "framegen_background.h"
#include "framegen_colour.h"
#include "framegen_history.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr int kSide = 96;
constexpr int kSearch = 6;
constexpr int kStepPenalty = 12;

// The motion of a slot belongs to the pair of mask hashes stored with it.
ActorMotion g_motion[kFramegenActorSlots];

inline uint16_t mask_at(const PoseActor& a, int col, int row) {
    return (col < 0 || col >= kSide || row < 0 || row >= kSide) ? 0 : a.mask[row][col];
}

} // namespace

void actor_motion_table_clear() { std::memset(g_motion, 0, sizeof g_motion); }

const ActorMotion* actor_motion(int slot) {
    return slot >= 0 && slot < kFramegenActorSlots ? &g_motion[slot] : nullptr;
}

int32_t actor_block_cost(const PoseActor& a, const PoseActor& b, int x, int y, int dx, int dy, int32_t limit) {
    int32_t sum = 0;
    const bool inside = x - 2 >= 0 && x + 5 < kSide && y - 2 >= 0 && y + 5 < kSide && x + dx - 2 >= 0 &&
                        x + dx + 5 < kSide && y + dy - 2 >= 0 && y + dy + 5 < kSide;
    for (int row = y - 2; row <= y + 5; ++row) {
        for (int col = x - 2; col <= x + 5; ++col) {
            // Both windows inside the masks (the common case): no edge tests.
            const uint16_t ga = inside ? a.mask[row][col] : mask_at(a, col, row);
            const uint16_t gb = inside ? b.mask[row + dy][col + dx] : mask_at(b, col + dx, row + dy);
            // The low nibble is the colour within the palette. Two opaque pixels differ by at most
            // 3 * 15 = 45, so a mismatch in outline, at 64, weighs more than any difference in
            // colour.
            if ((ga != 0) == (gb != 0))
                sum += 3 * std::abs((ga & 15) - (gb & 15));
            else
                sum += 64;
            if (sum > limit) return sum;
        }
    }
    return sum;
}

namespace {

#if defined(__SSE2__)
// An actor mask split for the block search: per mask pixel the low nibble of
// its code (0 where transparent) and an opacity byte (0xFF opaque, 0 not),
// with a transparent border of kPad pixels so that every window the search
// reads (block rows and columns -2..+5, displaced by up to 6) lies inside.
constexpr int kPad = 8;
// The last block starts at 92, and its farthest read is 92 + 5 + 6 + 8 = 111, the final index of a
// 112 pixel side. A wider search needs a larger kPad.
constexpr int kPadSide = kSide + 2 * kPad;

struct SearchPlanes {
    alignas(16) uint8_t nibble[kPadSide * kPadSide];
    alignas(16) uint8_t opaque[kPadSide * kPadSide];
};

SearchPlanes g_search_a, g_search_b;

void split_mask(const PoseActor& a, SearchPlanes& p) {
    std::memset(&p, 0, sizeof p);
    for (int row = 0; row < kSide; ++row)
        for (int col = 0; col < kSide; ++col) {
            const uint16_t code = a.mask[row][col];
            const int at = (row + kPad) * kPadSide + col + kPad;
            p.nibble[at] = static_cast<uint8_t>(code & 15);
            p.opaque[at] = code ? 0xFF : 0;
        }
}

// Two 8-pixel rows of a plane, one above the other, in one register.
inline __m128i load_rows(const uint8_t* p) {
    return _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)),
                              _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p + kPadSide)));
}

// The 8 x 8 window of a block of a, loaded once per block.
struct BlockWindow {
    __m128i nibble[4];
    __m128i opaque[4];
};

// Each register pair holds two rows, so four steps cover rows -2 to +5 of the block.
inline void load_window(const SearchPlanes& p, int x, int y, BlockWindow& w) {
    const int at = (y - 2 + kPad) * kPadSide + x - 2 + kPad;
    for (int k = 0; k < 4; ++k) {
        w.nibble[k] = load_rows(p.nibble + at + 2 * k * kPadSide);
        w.opaque[k] = load_rows(p.opaque + at + 2 * k * kPadSide);
    }
}

// The full cost of actor_block_cost without its early stop: 3 x the nibble
// difference over the pixels opaque in both (both transparent adds 0), 64 for
// each pixel opaque in one only. Integer sums, so the value is the same.
inline int32_t window_cost(const BlockWindow& a, const SearchPlanes& b, int x, int y, int dx, int dy) {
    const int at = (y + dy - 2 + kPad) * kPadSide + x + dx - 2 + kPad;
    const __m128i one = _mm_set1_epi8(1), zero = _mm_setzero_si128();
    __m128i diff = zero, mixed = zero;
    for (int k = 0; k < 4; ++k) {
        const __m128i ob = load_rows(b.opaque + at + 2 * k * kPadSide);
        const __m128i nb = load_rows(b.nibble + at + 2 * k * kPadSide);
        const __m128i both = _mm_and_si128(a.opaque[k], ob);
        // Masking both nibbles with the shared opacity keeps pixels opaque in only one mask out of
        // this sum; they are counted in mixed instead.
        diff = _mm_add_epi64(diff, _mm_sad_epu8(_mm_and_si128(a.nibble[k], both), _mm_and_si128(nb, both)));
        // Reducing 0xFF to 1 makes the sum of absolute differences against zero a plain count of
        // mismatched pixels.
        mixed = _mm_add_epi64(mixed, _mm_sad_epu8(_mm_and_si128(_mm_xor_si128(a.opaque[k], ob), one), zero));
    }
    // The sum of absolute differences leaves one total in each 64-bit half, so both halves are
    // added.
    const int32_t d = _mm_cvtsi128_si32(diff) + _mm_cvtsi128_si32(_mm_srli_si128(diff, 8));
    const int32_t m = _mm_cvtsi128_si32(mixed) + _mm_cvtsi128_si32(_mm_srli_si128(mixed, 8));
    return 3 * d + 64 * m;
}
#endif

} // namespace

void actor_motion_estimate(int slot, const PoseActor& a, const PoseActor& b) {
    if (slot < 0 || slot >= kFramegenActorSlots) return;
    ActorMotion& m = g_motion[slot];
    // Equal hashes mean the stored vectors already describe this pair, so the search is skipped.
    if (m.from_hash == a.hash && m.to_hash == b.hash) return;
    // Cells that the search skips, or where no displacement wins, keep the zero vector set here.
    std::memset(&m, 0, sizeof m);
    m.from_hash = a.hash;
    m.to_hash = b.hash;
    // Uses the bounds of both masks, so blocks that are empty in a but drawn in b are searched
    // too.
    const int x0 = std::min(a.x0, b.x0), y0 = std::min(a.y0, b.y0);
    const int x1 = std::max(a.x1, b.x1), y1 = std::max(a.y1, b.y1);
#if defined(__SSE2__)
    // actor_block_cost stops once the sum passes its limit; a cost that
    // passes best - penalty cannot win either way, so the full window cost
    // chooses the same vector in the same order.
    split_mask(a, g_search_a);
    split_mask(b, g_search_b);
    BlockWindow window;
#endif
    for (int row = y0 / 4; row < (y1 + 3) / 4 && row < kActorMotionCells; ++row) {
        for (int col = x0 / 4; col < (x1 + 3) / 4 && col < kActorMotionCells; ++col) {
#if defined(__SSE2__)
            load_window(g_search_a, 4 * col, 4 * row, window);
            int32_t best = window_cost(window, g_search_b, 4 * col, 4 * row, 0, 0);
#else
            int32_t best = actor_block_cost(a, b, 4 * col, 4 * row, 0, 0, 0x40000000);
#endif
            if (best == 0) continue;
            for (int dy = -kSearch; dy <= kSearch; ++dy) {
                for (int dx = -kSearch; dx <= kSearch; ++dx) {
                    // Longer vectors must repay 12 per pixel of length. If the block at rest costs
                    // 96, a vector of length 8 or more cannot win, and one of length 7 needs a
                    // window cost below 12.
                    const int32_t penalty = kStepPenalty * (std::abs(dx) + std::abs(dy));
                    // The cost is never negative, so a penalty at or above the
                    // best cannot win.
                    if (penalty >= best) continue;
#if defined(__SSE2__)
                    const int32_t cost = penalty + window_cost(window, g_search_b, 4 * col, 4 * row, dx, dy);
#else
                    const int32_t cost = penalty + actor_block_cost(a, b, 4 * col, 4 * row, dx, dy, best - penalty);
#endif
                    // Vectors point from a to b in mask pixels. Zero displacement comes round
                    // again in the loops but only ties, so it never replaces an equal or better
                    // vector.
                    if (cost < best) {
                        best = cost;
                        m.motion[row][col][0] = static_cast<int8_t>(dx);
                        m.motion[row][col][1] = static_cast<int8_t>(dy);
                    }
                }
            }
        }
    }
}

// Bilinear sample whose r, g and b are already multiplied by coverage, on the 0 to 31 scale.
// Transparent and outside neighbours add nothing, so weight falls below 1 at an outline: at x =
// 10.25 and a whole y, with only column 10 opaque, it is 0.75.
ActorMaskSample actor_mask_sample(const PoseActor& actor, float x, float y, const uint16_t* cgram) {
    ActorMaskSample s = {0.0f, 0.0f, 0.0f, 0.0f, 0};
    // Floor instead of a plain cast, because a cast would round -0.5 up to 0 and pick the wrong
    // neighbours.
    const int e = static_cast<int>(std::floor(x)), f = static_cast<int>(std::floor(y));
    for (int t = 0; t < 4; ++t) {
        const int tx = e + (t & 1), ty = f + (t >> 1);
        if (tx < 0 || tx >= kSide || ty < 0 || ty >= kSide) continue;
        const uint16_t m = actor.mask[ty][tx];
        if (!m) continue;
        const float w = (1.0f - std::fabs(x - static_cast<float>(tx))) * (1.0f - std::fabs(y - static_cast<float>(ty)));
        const uint16_t c = cgram[m & 0xFF];
        s.r += w * static_cast<float>(c & 31);
        s.g += w * static_cast<float>((c >> 5) & 31);
        s.b += w * static_cast<float>((c >> 10) & 31);
        s.weight += w;
        // Codes cannot be averaged, so the last opaque neighbour with real weight supplies it. At
        // a whole position the other three have weight 0 and must not.
        if (w > 0.0f) s.code = m;
    }
    return s;
}

uint32_t pose_base_colour(const CaptureSet& set, int width, int x, int y) {
    const LayeredPixel& lp = framegen_layered_pixels()[y * width + x];
    return lp.valid ? lp.colour : set_pixel_colour(&set, width, x, y, 0);
}

namespace {

// Widens 5 bits to 8 by repeating the top bits, so 31 becomes 255, then scales by brightness out
// of 15.
inline float expand_brightness(int n, int brightness) {
    return static_cast<float>(((n << 3) | (n >> 2)) * brightness / 15);
}

} // namespace

uint32_t pose_composite_pixel(const CaptureSet& set, int width, int x, int y, const ActorMaskSample& sample) {
    const uint32_t base = pose_base_colour(set, width, x, y);
    const LineRecord& rec = set.lines[y];
    const LayeredPixel& lp = framegen_layered_pixels()[y * width + x];
    const int at = y * width + x;
    const uint16_t k = sample.code;
    // The base stays when sprites are off the main screen, when the captured main pixel has an
    // equal or higher code and so lies in front, or when coverage is negligible. The last test
    // also protects the division by weight below.
    if (!(rec.tm & 0x10) || (!lp.valid && set.main_plane[at] >= k) || sample.weight < 0.001f) return base;
    const int margin = (width - 256) / 2;
    const bool inside = row_colour_window(&rec, x - margin, margin);
    const bool keep = row_region_test(rec.cgwsel >> 6, inside);
    const int layer = (k >> 8) & 15;
    // Layer 6, given to sprites of palettes 0 to 3, fails the range test and so takes no part in
    // colour math.
    const bool math = row_region_test((rec.cgwsel >> 4) & 3, inside) && layer < 6 && ((rec.cgadsub >> layer) & 1);
    uint16_t sub = set.sub_plane[at];
    // A sprite shown on the sub screen as well covers what lies behind it there, so its own
    // palette colour can become the addend.
    if ((rec.ts & 0x10) && sub < k) sub = k;
    if (lp.valid && (rec.ts & 0x10)) sub = k;
    uint16_t addend = rec.fixed_colour;
    bool half = false;
    if (math) {
        half = (rec.cgadsub >> 6) & 1;
        if (rec.cgwsel & 2) {
            if (sub & 0xFF)
                addend = rec.cgram[sub & 0xFF];
            else
                half = false;
        }
    }
    const bool subtract = rec.cgadsub & 0x80;
    const float channels[3] = {sample.r / sample.weight, sample.g / sample.weight, sample.b / sample.weight};
    // The top two bits of the code are the sprite priority, which picks the plane whose factor and
    // added colour apply to it.
    const LayeredPlane& plane = lp.planes[k >> 14];
    const float plane_channel[3] = {plane.r, plane.g, plane.b};
    uint32_t out = 0;
    for (int i = 0; i < 3; ++i) {
        float v = keep ? channels[i] : 0.0f;
        if (math) {
            const float a = static_cast<float>((addend >> (5 * i)) & 31);
            v = subtract ? v - a : v + a;
        }
        // Halving must come before the clamp: 31 + 31 gives 31 this way, but 15.5 if clamped
        // first.
        if (half) v *= 0.5f;
        v = std::clamp(v, 0.0f, 31.0f);
        const int g = static_cast<int>(v);
        const int g1 = std::min(g + 1, 31);
        const float eg = expand_brightness(g, rec.brightness);
        // Interpolates between neighbouring levels to keep the fraction: at full brightness 16
        // maps to 132 and 17 to 140, so 16.5 gives 136.
        float value = eg + (expand_brightness(g1, rec.brightness) - eg) * (v - static_cast<float>(g));
        if (lp.valid) value = value * plane.t + plane_channel[i];
        const float base_channel = static_cast<float>((base >> (16 - 8 * i)) & 0xFF);
        // Coverage is applied only here, after the math on the full colour. A value of 200 over a
        // base of 100 with weight 0.25 gives 125.
        int c = static_cast<int>(value * sample.weight + base_channel * (1.0f - sample.weight) + 0.5f);
        c = std::clamp(c, 0, 255);
        out |= static_cast<uint32_t>(c) << (16 - 8 * i);
    }
    return out;
}
