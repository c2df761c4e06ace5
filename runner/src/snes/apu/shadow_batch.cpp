// The shadow mixer's batch: the samples an unarmed mixer holds (ShadowBatch)
// and their measurement all together (shadow_flush). Every statistic,
// follower and decision comes out as measuring each sample on its own makes
// it: the same single-precision operations in the same order on every value.
//
// With SSE2 (every x86-64 processor) the samples are taken several at once;
// with the eight-lane forms (shadow_wide.h) twice as many, with the same
// operations. Elsewhere one sample at a time.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "audio_stats.h"
#include "dsp.h"
#include "shadow_lanes.h"
#include "shadow_mixer.h"
#include "shadow_wide.h"

namespace {

void flush_hook(void* shadow) { shadow_flush(static_cast<ShadowMixer*>(shadow)); }

inline int clamp16(int v) { return v < -32768 ? -32768 : v > 32767 ? 32767 : v; }

// Sample j of the batch as shadow_mix_ready scales it: the shadow pair.
inline void scaled_sums(const ShadowMixer* shadow, uint32_t j, float* sl, float* sr) {
    const ShadowBatch& b = shadow->batch;
    *sl = b.sum[j][0] * ((float)b.mvol[j][0] / 128.0f * shadow->gain);
    *sr = b.sum[j][1] * ((float)b.mvol[j][1] / 128.0f * shadow->gain);
}

// The mix statistics of the n samples held noted one by one, as
// shadow_mix_ready notes them.
void note_mix_one_by_one(const ShadowMixer* shadow, uint32_t n) {
    const ShadowBatch& b = shadow->batch;
    for (uint32_t j = 0; j < n; j++) {
        float sl, sr;
        scaled_sums(shadow, j, &sl, &sr);
        const int left = b.mix[j][0], right = b.mix[j][1];
        if (left != 0 || right != 0) audio_stats_note_mix_diff_units(left - (int)sl, right - (int)sr);
    }
}


// The interpolation audit's difference of slot k in sample j of the batch,
// one value at a time: the S-DSP's interpolated value (its products shifted
// by 10, the first three summed in 16 bits, the fourth added with the clamp,
// halved) minus the reference (shadow_gauss_ref).
int32_t sparse_diff(const ShadowBatch& b, int k, uint32_t j) {
    int16_t s[4];
    std::memcpy(s, &b.samples[k][j], sizeof s);
    const int16_t* w = kDspGaussRows.w[b.pos[k][j]];
    const int sum3 = (int16_t)(((w[0] * s[0]) >> 10) + ((w[1] * s[1]) >> 10) + ((w[2] * s[2]) >> 10));
    const int interp = clamp16(sum3 + ((w[3] * s[3]) >> 10)) >> 1;
    return interp - shadow_gauss_ref(s, 0, b.pos[k][j]);
}

// The audit's differences of the n samples held noted (count voices with
// noise off in all, the squares' sum, the largest magnitude, all exact in
// 16 bits when in_16_bits): all at once when the room takes them all (every
// sample's would then have been taken in it one after the other), otherwise
// sample by sample, each one's voices in voice order.
void note_audit(const ShadowBatch& b, uint32_t n, int slots, const int16_t (*diff)[kShadowDecimation],
                bool in_16_bits, uint32_t count, uint64_t squares, uint32_t largest) {
    if (count == 0) return;
    if (in_16_bits && audio_stats_pend_voice_sums(count, squares, largest)) [[likely]]
        return;
    for (uint32_t j = 0; j < n; j++) {
        int32_t diffs[kShadowSparseVoices];
        uint64_t sum_sq = 0;
        uint32_t top = 0, voices = 0;
        for (int k = 0; k < slots; k++) {
            if (b.noise_on[k][j]) continue;
            const int32_t d = in_16_bits ? diff[k][j] : sparse_diff(b, k, j);
            const uint32_t m = (uint32_t)(d < 0 ? -d : d);
            sum_sq += (uint64_t)m * m;
            if (m > top) top = m;
            diffs[voices++] = d;
        }
        if (voices != 0 && !audio_stats_pend_voice_sums(voices, sum_sq, top))
            audio_stats_note_voice_sums_slow(voices, sum_sq, top, diffs);
    }
}

#if SHADOW_LANES

using namespace shadow_lanes;

// The voices recorded in the batch (bits 2v of active).
inline int slot_count(uint32_t active) {
    int slots = 0;
    for (uint32_t rest = active; rest != 0; rest &= rest - 1) slots++;
    return slots;
}

// The audit's running totals over the samples held.
struct AuditSums {
    __m128i squares; // two 64-bit lanes
    __m128i largest; // 16-bit lanes
    __m128i exact;   // every difference exact in 16 bits so far
    __m128i noisy;   // noise-voice lanes counted, 16-bit lanes
};

// Slot k of samples g .. g + 7 (keep: the lanes of samples held): the
// samples and positions in v, the S-DSP's interpolation and the audit's
// reference from the same products (shifted by 10 and by 11), and the
// difference stored and added to the totals.
SHADOW_LANES_INLINE void audit_group(const ShadowBatch& b, int k, uint32_t g, __m128i keep, ShadowVoiceRegs& v,
                                     AuditSums& t, int16_t* diff) {
    const __m128i zero = _mm_setzero_si128();
    // From the group's first record, at fixed distances.
    const uint64_t* samples = &b.samples[k][g];
    const uint8_t* pos = &b.pos[k][g];
    __m128i q[8], w[8];
#pragma GCC unroll 8
    for (int l = 0; l < 8; l++) {
        q[l] = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(samples + l));
        w[l] = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(kDspGaussRows.w[pos[l]]));
    }
    __m128i wt[4];
    transpose_quads(q, v.sample);
    transpose_quads(w, wt);
    __m128i i3 = zero, r3 = zero, i4 = zero, r4 = zero;
#pragma GCC unroll 4
    for (int u = 0; u < 4; u++) {
        const __m128i lo = _mm_mullo_epi16(wt[u], v.sample[u]);
        const __m128i hi = _mm_mulhi_epi16(wt[u], v.sample[u]);
        const __m128i t10 = _mm_or_si128(_mm_srli_epi16(lo, 10), _mm_slli_epi16(hi, 6));
        const __m128i t11 = _mm_or_si128(_mm_srli_epi16(lo, 11), _mm_slli_epi16(hi, 5));
        if (u < 3) {
            i3 = _mm_add_epi16(i3, t10);
            r3 = _mm_add_epi16(r3, t11);
        } else {
            i4 = _mm_srai_epi16(_mm_adds_epi16(i3, t10), 1);
            r4 = _mm_and_si128(_mm_adds_epi16(r3, t11), _mm_set1_epi16(-2));
        }
    }
    // Noise voices are left out of the audit.
    v.noise_on = _mm_sub_epi16(zero, _mm_unpacklo_epi8(
                                         _mm_loadl_epi64(reinterpret_cast<const __m128i*>(&b.noise_on[k][g])), zero));
    const __m128i counted = _mm_andnot_si128(v.noise_on, keep);
    t.noisy = _mm_sub_epi16(t.noisy, _mm_and_si128(v.noise_on, keep));
    const __m128i d = _mm_and_si128(_mm_subs_epi16(i4, r4), counted);
    t.exact = _mm_and_si128(t.exact, _mm_cmpeq_epi16(d, _mm_and_si128(_mm_sub_epi16(i4, r4), counted)));
    t.exact = _mm_andnot_si128(_mm_cmpeq_epi16(d, _mm_set1_epi16(-32768)), t.exact);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(diff + g), d);
    const __m128i sq = _mm_madd_epi16(d, d);
    t.squares = _mm_add_epi64(t.squares, _mm_add_epi64(_mm_unpacklo_epi32(sq, zero), _mm_unpackhi_epi32(sq, zero)));
    t.largest = _mm_max_epi16(t.largest, _mm_max_epi16(d, _mm_sub_epi16(zero, d)));
    v.pos = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(pos)), zero);
    v.level = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&b.level[k][g]));
    const __m128i vol = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&b.vol[k][g]));
    v.vol_l = _mm_srai_epi16(_mm_slli_epi16(vol, 8), 8);
    v.vol_r = _mm_srai_epi16(vol, 8);
}

// The audit's totals noted.
SHADOW_LANES_INLINE void finish_audit(const ShadowBatch& b, uint32_t n, int slots,
                                      const int16_t (*diff)[kShadowDecimation], AuditSums t) {
    const bool in_16_bits = _mm_movemask_epi8(t.exact) == 0xFFFF;
    __m128i big = t.largest;
    big = _mm_max_epi16(big, _mm_shuffle_epi32(big, 0x4E));
    big = _mm_max_epi16(big, _mm_shuffle_epi32(big, 0xB1));
    big = _mm_max_epi16(big, _mm_srli_epi32(big, 16));
    alignas(16) uint64_t sq[2];
    _mm_store_si128(reinterpret_cast<__m128i*>(sq), t.squares);
    __m128i noisy = t.noisy;
    noisy = _mm_add_epi16(noisy, _mm_shuffle_epi32(noisy, 0x4E));
    noisy = _mm_add_epi16(noisy, _mm_shuffle_epi32(noisy, 0xB1));
    noisy = _mm_add_epi16(noisy, _mm_srli_epi32(noisy, 16));
    const uint32_t count = n * (uint32_t)slots - ((uint32_t)_mm_cvtsi128_si32(noisy) & 0xFFFF);
    note_audit(b, n, slots, diff, in_16_bits, count, sq[0] + sq[1], (uint32_t)_mm_cvtsi128_si32(big) & 0xFFFF);
}

// The dry sums and the interpolation audit of the n samples held whose
// voices the S-DSP recorded, eight samples a vector (one per lane): per
// voice, in voice order, the operations of shadow_remix_regs and
// shadow_audit_regs on the values the voice step had (its interpolated value
// and the reference from the same products). The sums are left in the
// batch's sum rows.
void sparse_sums_sse2(ShadowMixer* shadow, uint32_t n) {
    ShadowBatch& b = shadow->batch;
    const int slots = slot_count(b.active);
    const __m128i lane = _mm_setr_epi16(0, 1, 2, 3, 4, 5, 6, 7);
    alignas(16) int16_t diff[kShadowSparseVoices][kShadowDecimation];
    AuditSums t{_mm_setzero_si128(), _mm_setzero_si128(), _mm_set1_epi16(-1), _mm_setzero_si128()};
    for (uint32_t g = 0; g < n; g += 8) {
        const __m128i keep = _mm_cmpgt_epi16(_mm_set1_epi16((int16_t)(n - g)), lane);
        __m128 sum_l0 = _mm_setzero_ps(), sum_r0 = _mm_setzero_ps();
        __m128 sum_l1 = _mm_setzero_ps(), sum_r1 = _mm_setzero_ps();
        for (int k = 0; k < slots; k++) {
            ShadowVoiceRegs v;
            audit_group(b, k, g, keep, v, t, diff[k]);
            Parts4 lo, hi;
            if (_mm_movemask_epi8(v.noise_on) == 0) [[likely]] {
                lo = remix4<false, false>(v, _mm_setzero_ps());
                hi = remix4<true, false>(v, _mm_setzero_ps());
            } else {
                // 4 x the noise value of each sample.
                const __m128i noise = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&b.noise[g]));
                const __m128 four = _mm_set1_ps(4.0f);
                lo = remix4<false, true>(
                    v, _mm_mul_ps(four, _mm_cvtepi32_ps(_mm_srai_epi32(_mm_unpacklo_epi16(noise, noise), 16))));
                hi = remix4<true, true>(
                    v, _mm_mul_ps(four, _mm_cvtepi32_ps(_mm_srai_epi32(_mm_unpackhi_epi16(noise, noise), 16))));
            }
            sum_l0 = _mm_add_ps(sum_l0, lo.l);
            sum_r0 = _mm_add_ps(sum_r0, lo.r);
            sum_l1 = _mm_add_ps(sum_l1, hi.l);
            sum_r1 = _mm_add_ps(sum_r1, hi.r);
        }
        _mm_storeu_ps(b.sum[g], _mm_unpacklo_ps(sum_l0, sum_r0));
        _mm_storeu_ps(b.sum[g + 2], _mm_unpackhi_ps(sum_l0, sum_r0));
        _mm_storeu_ps(b.sum[g + 4], _mm_unpacklo_ps(sum_l1, sum_r1));
        _mm_storeu_ps(b.sum[g + 6], _mm_unpackhi_ps(sum_l1, sum_r1));
    }
    finish_audit(b, n, slots, diff, t);
}

// The totals of the mix statistics over the samples held, and the
// followers.
struct MixSums {
    __m128 level;     // the four followers
    __m128i squares;  // two 64-bit lanes
    __m128i bits;     // the magnitudes or-ed together
    __m128 largest;   // the largest magnitude (as floats, exact below 2^24)
    __m128i skipped;  // per lane, the lanes left out
};

struct MixConsts {
    __m128 gain, rate, floor, unit, magnitude;
};

inline MixConsts mix_consts(const ShadowMixer* shadow) {
    return MixConsts{_mm_set1_ps(shadow->gain), _mm_set1_ps(kShadowFollowRate), _mm_set1_ps(kShadowFollowerFloor),
                     _mm_set1_ps(1.0f / 32768.0f), _mm_castsi128_ps(_mm_set1_epi32(0x7FFFFFFF))};
}

// One sample's followers: |integer L, R and shadow L, R| over 32768 in x.
// Floor: a follower may come below kShadowFollowerFloor in the batch (else
// the test that takes it as 0 would change nothing and is left out).
template <bool Floor>
SHADOW_LANES_INLINE void follow(__m128& level, const MixConsts& c, __m128 x) {
    level = _mm_add_ps(level, _mm_mul_ps(c.rate, _mm_sub_ps(x, level)));
    if constexpr (Floor) level = _mm_and_ps(level, _mm_cmpge_ps(level, c.floor));
}

// A follower of at least this much cannot come below the floor within a
// batch: with every input at least 0, a step leaves at least
// f x (1 - rate) to the rounding of three operations (relative, as nothing
// here is subnormal), more than 0.992 f, and 64 steps more than 0.61 f.
constexpr float kShadowFollowerSafe = 2.0f * kShadowFollowerFloor;

// (MVOL / 128) x gain for the MVOL pairs of two samples (four bytes).
SHADOW_LANES_INLINE __m128 factor_of(uint32_t mvol4, __m128 gain) {
    __m128i m = _mm_cvtsi32_si128((int)mvol4);
    m = _mm_unpacklo_epi8(m, m);
    m = _mm_srai_epi32(_mm_unpacklo_epi16(m, m), 24);
    return _mm_mul_ps(_mm_mul_ps(_mm_cvtepi32_ps(m), _mm_set1_ps(1.0f / 128.0f)), gain);
}

// Samples j .. n - 1 of the batch, two a vector (left and right side by
// side), as shadow_mix_ready takes them one by one. ConstFactor: every
// sample has the first one's MVOL (factor). Defer: the followers' inputs are
// left in the batch's follow_in for shadow_follow_held.
template <bool ConstFactor, bool Floor, bool Defer>
void measure_pairs(ShadowMixer* shadow, uint32_t j, uint32_t n, __m128 factor, MixSums& m) {
    ShadowBatch& b = shadow->batch;
    const MixConsts c = mix_consts(shadow);
    const __m128i zero = _mm_setzero_si128();
    auto step = [&](__m128 sum, __m128i mix, uint32_t mvol4, auto two) {
        const __m128 scaled = _mm_mul_ps(sum, ConstFactor ? factor : factor_of(mvol4, c.gain));
        // The integer pair minus the scaled sums truncated, for the samples
        // whose pair is not 0, 0 (the others, and a missing second sample,
        // give 0, which changes neither the squares nor the largest).
        const __m128i is_zero = _mm_cmpeq_epi32(mix, zero);
        __m128i skip = _mm_and_si128(is_zero, _mm_shuffle_epi32(is_zero, 0xB1));
        if constexpr (!two) skip = _mm_or_si128(skip, _mm_set_epi32(-1, -1, 0, 0));
        m.skipped = _mm_sub_epi32(m.skipped, skip);
        const __m128i d = _mm_andnot_si128(skip, _mm_sub_epi32(mix, _mm_cvttps_epi32(scaled)));
        const __m128i sign = _mm_srai_epi32(d, 31);
        const __m128i a = _mm_sub_epi32(_mm_xor_si128(d, sign), sign);
        m.bits = _mm_or_si128(m.bits, a);
        m.largest = _mm_max_ps(m.largest, _mm_cvtepi32_ps(a));
        const __m128i odd = _mm_srli_epi64(a, 32);
        m.squares = _mm_add_epi64(m.squares, _mm_add_epi64(_mm_mul_epu32(a, a), _mm_mul_epu32(odd, odd)));
        const __m128 ints = _mm_and_ps(_mm_mul_ps(_mm_cvtepi32_ps(mix), c.unit), c.magnitude);
        const __m128 shadows = _mm_and_ps(_mm_mul_ps(scaled, c.unit), c.magnitude);
        if constexpr (Defer) {
            _mm_store_ps(b.follow_in[j], _mm_movelh_ps(ints, shadows));
            if constexpr (two) _mm_store_ps(b.follow_in[j + 1], _mm_movehl_ps(shadows, ints));
        } else {
            follow<Floor>(m.level, c, _mm_movelh_ps(ints, shadows));
            if constexpr (two) follow<Floor>(m.level, c, _mm_movehl_ps(shadows, ints));
        }
    };
    for (; j + 2 <= n; j += 2) {
        uint32_t mvol4 = 0;
        if constexpr (!ConstFactor) std::memcpy(&mvol4, b.mvol[j], 4);
        step(_mm_loadu_ps(b.sum[j]), _mm_loadu_si128(reinterpret_cast<const __m128i*>(b.mix[j])), mvol4,
             std::true_type{});
    }
    if (j < n) {
        uint16_t mvol2 = 0;
        if constexpr (!ConstFactor) std::memcpy(&mvol2, b.mvol[j], 2);
        step(_mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(b.sum[j]))),
             _mm_loadl_epi64(reinterpret_cast<const __m128i*>(b.mix[j])), mvol2, std::false_type{});
        // The missing sample's two lanes are not samples left out.
        m.skipped = _mm_sub_epi32(m.skipped, _mm_set_epi32(1, 1, 0, 0));
    }
}

// The totals noted, the followers stored.
void finish_mix(ShadowMixer* shadow, uint32_t n, MixSums m) {
    _mm_storeu_ps(shadow->follower, m.level);
    __m128i skipped = m.skipped;
    skipped = _mm_add_epi32(skipped, _mm_shuffle_epi32(skipped, 0x4E));
    skipped = _mm_add_epi32(skipped, _mm_shuffle_epi32(skipped, 0xB1));
    const uint32_t count = n - (uint32_t)_mm_cvtsi128_si32(skipped) / 2; // two lanes a sample
    if (count == 0) return;
    __m128i bits = m.bits;
    bits = _mm_or_si128(bits, _mm_shuffle_epi32(bits, 0x4E));
    bits = _mm_or_si128(bits, _mm_shuffle_epi32(bits, 0xB1));
    // Every sample's magnitudes below 2^20 and all of the squares within
    // the room: each note would have been taken in the room, one after the
    // other, as here all at once. Otherwise one by one.
    AudioStatsPending& p = g_audio_stats_pending;
    alignas(16) uint64_t sq[2];
    _mm_store_si128(reinterpret_cast<__m128i*>(sq), m.squares);
    const uint64_t total = sq[0] + sq[1];
    if (((uint32_t)_mm_cvtsi128_si32(bits) >> 20) != 0 || total > p.mix_room) [[unlikely]] {
        note_mix_one_by_one(shadow, n);
        return;
    }
    __m128 largest = m.largest;
    largest = _mm_max_ps(largest, _mm_movehl_ps(largest, largest));
    largest = _mm_max_ps(largest, _mm_shuffle_ps(largest, largest, 0x55));
    const uint32_t big = (uint32_t)_mm_cvtss_f32(largest);
    p.mix_room -= total;
    p.mix_squares += total;
    p.mix_count += count;
    if (big > p.mix_largest) p.mix_largest = big;
}

// True when every sample held has the first one's MVOL pair.
bool same_mvol(const ShadowBatch& b, uint32_t n) {
    uint16_t first;
    std::memcpy(&first, b.mvol[0], 2);
    const __m128i want = _mm_set1_epi16((int16_t)first);
    __m128i same = _mm_set1_epi16(-1);
    uint32_t j = 0;
    for (; j + 8 <= n; j += 8)
        same = _mm_and_si128(same, _mm_cmpeq_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(b.mvol[j])), want));
    if (_mm_movemask_epi8(same) != 0xFFFF) return false;
    for (; j < n; j++)
        if (std::memcmp(b.mvol[j], &first, 2) != 0) return false;
    return true;
}

#if SHADOW_WIDE

// The audit's running totals over the samples held, sixteen 16-bit lanes a
// vector: the squares (four 64-bit lanes), the largest magnitude (unsigned,
// 0x8000 for a difference of -32768, which does not fit) and, not 0 where a
// difference was not exact in 16 bits, inexact.
struct AuditSums16 {
    __m256i squares, largest, inexact;
};

// The 64-bit rows at p + 0 .. 7 in the low halves of the 128-bit lanes
// (lane 0 from p[l], lane 1 from p[l + 8]) turned into four registers of
// sixteen lanes, value u of the sixteen rows in order in out[u]: the rows'
// pairs p[l], p[l + 1] | p[l + 8], p[l + 9] (l = 0, 2, 4, 6) loaded as
// 128 bits each.
[[gnu::always_inline]] SHADOW_WIDE_FN inline __m256i load_pair16(const uint64_t* p) {
    return _mm256_inserti128_si256(_mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p))),
                                   _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 8)), 1);
}

[[gnu::always_inline]] SHADOW_WIDE_FN inline void transpose_pairs16(const uint64_t* p, __m256i* out) {
    const __m256i A = load_pair16(p), B = load_pair16(p + 2), C = load_pair16(p + 4), D = load_pair16(p + 6);
    const __m256i a = _mm256_unpacklo_epi16(A, B), b = _mm256_unpackhi_epi16(A, B);
    const __m256i c = _mm256_unpacklo_epi16(C, D), d = _mm256_unpackhi_epi16(C, D);
    const __m256i e = _mm256_unpacklo_epi16(a, b), f = _mm256_unpackhi_epi16(a, b);
    const __m256i h = _mm256_unpacklo_epi16(c, d), i = _mm256_unpackhi_epi16(c, d);
    out[0] = _mm256_unpacklo_epi64(e, h);
    out[1] = _mm256_unpackhi_epi64(e, h);
    out[2] = _mm256_unpacklo_epi64(f, i);
    out[3] = _mm256_unpackhi_epi64(f, i);
}

// The Gaussian rows of sixteen positions turned likewise: out[u] holds
// weight u of each position, in order.
[[gnu::always_inline]] SHADOW_WIDE_FN inline __m256i load_rows16(const uint8_t* pos) {
    int64_t h;
    std::memcpy(&h, kDspGaussRows.w[pos[8]], 8);
    return _mm256_blend_epi32(
        _mm256_castsi128_si256(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(kDspGaussRows.w[pos[0]]))),
        _mm256_set1_epi64x(h), 0xF0);
}

[[gnu::always_inline]] SHADOW_WIDE_FN inline void transpose_rows16(const uint8_t* pos, __m256i* out) {
    __m256i q[8];
#pragma GCC unroll 8
    for (int l = 0; l < 8; l++) q[l] = load_rows16(pos + l);
    const __m256i a = _mm256_unpacklo_epi16(q[0], q[1]), b = _mm256_unpacklo_epi16(q[2], q[3]);
    const __m256i c = _mm256_unpacklo_epi16(q[4], q[5]), d = _mm256_unpacklo_epi16(q[6], q[7]);
    const __m256i ab0 = _mm256_unpacklo_epi32(a, b), ab1 = _mm256_unpackhi_epi32(a, b);
    const __m256i cd0 = _mm256_unpacklo_epi32(c, d), cd1 = _mm256_unpackhi_epi32(c, d);
    out[0] = _mm256_unpacklo_epi64(ab0, cd0);
    out[1] = _mm256_unpackhi_epi64(ab0, cd0);
    out[2] = _mm256_unpacklo_epi64(ab1, cd1);
    out[3] = _mm256_unpackhi_epi64(ab1, cd1);
}

// audit_group on samples g .. g + 15 of slot k: the S-DSP's interpolation
// and the audit's reference from the same products (shifted by 10 and by
// 11), the difference stored and added to the totals. The samples are left
// in s, the noise mask in noise_on.
[[gnu::always_inline]] SHADOW_WIDE_FN inline void audit_group16(const ShadowBatch& b, int k, uint32_t g,
                                                                __m256i keep, __m256i* s, __m256i& noise_on,
                                                                AuditSums16& t, int16_t* diff) {
    const __m256i zero = _mm256_setzero_si256();
    __m256i w[4];
    transpose_pairs16(&b.samples[k][g], s);
    transpose_rows16(&b.pos[k][g], w);
    __m256i i3 = zero, r3 = zero, interp = zero, ref = zero;
#pragma GCC unroll 4
    for (int u = 0; u < 4; u++) {
        const __m256i lo = _mm256_mullo_epi16(w[u], s[u]);
        const __m256i hi = _mm256_mulhi_epi16(w[u], s[u]);
        const __m256i t10 = _mm256_or_si256(_mm256_srli_epi16(lo, 10), _mm256_slli_epi16(hi, 6));
        const __m256i t11 = _mm256_or_si256(_mm256_srli_epi16(lo, 11), _mm256_slli_epi16(hi, 5));
        if (u < 3) {
            i3 = _mm256_add_epi16(i3, t10);
            r3 = _mm256_add_epi16(r3, t11);
        } else {
            interp = _mm256_srai_epi16(_mm256_adds_epi16(i3, t10), 1);
            ref = _mm256_and_si256(_mm256_adds_epi16(r3, t11), _mm256_set1_epi16(-2));
        }
    }
    // Noise voices are left out of the audit.
    noise_on = _mm256_sub_epi16(
        zero, _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(&b.noise_on[k][g]))));
    const __m256i counted = _mm256_andnot_si256(noise_on, keep);
    const __m256i d = _mm256_and_si256(_mm256_subs_epi16(interp, ref), counted);
    t.inexact = _mm256_or_si256(
        t.inexact, _mm256_xor_si256(d, _mm256_and_si256(_mm256_sub_epi16(interp, ref), counted)));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(diff + g), d);
    const __m256i sq = _mm256_madd_epi16(d, d);
    t.squares = _mm256_add_epi64(t.squares,
                                 _mm256_add_epi64(_mm256_unpacklo_epi32(sq, zero), _mm256_unpackhi_epi32(sq, zero)));
    t.largest = _mm256_max_epu16(t.largest, _mm256_abs_epi16(d));
}

// The 128-bit half H of x.
template <int H>
[[gnu::always_inline]] SHADOW_WIDE_FN inline __m128i half16(__m256i x) {
    if constexpr (H != 0) return _mm256_extracti128_si256(x, 1);
    else return _mm256_castsi256_si128(x);
}

// One slot's contributions of samples j .. j + 7 from its samples [i+1],
// [i+2], [i+3] (s: rows of the batch's length) and the batch's records.
template <bool Noise>
[[gnu::always_inline]] SHADOW_WIDE_FN inline shadow_wide::Parts8 remix_at(const ShadowBatch& b, int k, uint32_t j,
                                                                         const int16_t (*s)[kShadowDecimation]) {
    auto row = [](const int16_t* p) { return _mm_load_si128(reinterpret_cast<const __m128i*>(p)); };
    const __m256i s1 = _mm256_cvtepi16_epi32(row(&s[0][j]));
    const __m256i s2 = _mm256_cvtepi16_epi32(row(&s[1][j]));
    const __m256i s3 = _mm256_cvtepi16_epi32(row(&s[2][j]));
    const __m256i pos = _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(&b.pos[k][j])));
    const __m256i level = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(&b.level[k][j])));
    // VOLL | VOLR << 16 in each lane, both sign-extended to 16 bits.
    const __m256i vol = _mm256_cvtepi8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(&b.vol[k][j])));
    const __m256i vol_l = _mm256_srai_epi32(_mm256_slli_epi32(vol, 16), 16);
    const __m256i vol_r = _mm256_srai_epi32(vol, 16);
    uint64_t noise_bits = 0;
    if constexpr (Noise) std::memcpy(&noise_bits, &b.noise_on[k][j], 8);
    if (noise_bits == 0) [[likely]]
        return shadow_wide::remix8_lanes<false>(s1, s2, s3, pos, level, vol_l, vol_r, _mm256_setzero_si256(),
                                                _mm256_setzero_ps());
    // 4 x the noise value of each sample where noise is on.
    const __m256i noise_on = _mm256_sub_epi32(_mm256_setzero_si256(),
                                              _mm256_cvtepu8_epi32(_mm_cvtsi64_si128((long long)noise_bits)));
    const __m128i noise = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&b.noise[j]));
    return shadow_wide::remix8_lanes<true>(
        s1, s2, s3, pos, level, vol_l, vol_r, noise_on,
        _mm256_mul_ps(_mm256_set1_ps(4.0f), _mm256_cvtepi32_ps(_mm256_cvtepi16_epi32(noise))));
}

// sparse_sums_sse2 for Slots voices: the audit sixteen samples a vector
// (each voice's samples [i+1] .. [i+3] left in rows), then each voice's
// contributions of eight samples in one vector of eight floats. Noise: a
// noise bit may be set in the samples held (else the curve is taken in
// every lane; those beyond the samples held are not read).
template <int Slots, bool Noise>
SHADOW_WIDE_FN void sparse_sums_avx2(ShadowMixer* shadow, uint32_t n, uint32_t noisy) {
    ShadowBatch& b = shadow->batch;
    const __m256i lane = _mm256_setr_epi16(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    alignas(32) int16_t diff[kShadowSparseVoices][kShadowDecimation];
    alignas(32) int16_t rows[Slots][3][kShadowDecimation];
    AuditSums16 t{_mm256_setzero_si256(), _mm256_setzero_si256(), _mm256_setzero_si256()};
    for (uint32_t g = 0; g < n; g += 16) {
        const __m256i keep = _mm256_cmpgt_epi16(_mm256_set1_epi16((int16_t)(n - g)), lane);
#pragma GCC unroll 3
        for (int k = 0; k < Slots; k++) {
            __m256i s[4], noise_on;
            audit_group16(b, k, g, keep, s, noise_on, t, diff[k]);
#pragma GCC unroll 3
            for (int u = 0; u < 3; u++) _mm256_store_si256(reinterpret_cast<__m256i*>(&rows[k][u][g]), s[u + 1]);
        }
    }
    for (uint32_t j = 0; j < n; j += 8) {
        __m256 sum_l = _mm256_setzero_ps(), sum_r = _mm256_setzero_ps();
#pragma GCC unroll 3
        for (int k = 0; k < Slots; k++) {
            const shadow_wide::Parts8 p = remix_at<Noise>(b, k, j, rows[k]);
            sum_l = _mm256_add_ps(sum_l, p.l);
            sum_r = _mm256_add_ps(sum_r, p.r);
        }
        // Left and right side by side, samples j .. j + 3, then j + 4 .. j + 7.
        const __m256 lo = _mm256_unpacklo_ps(sum_l, sum_r), hi = _mm256_unpackhi_ps(sum_l, sum_r);
        _mm256_storeu_ps(b.sum[j], _mm256_permute2f128_ps(lo, hi, 0x20));
        _mm256_storeu_ps(b.sum[j + 4], _mm256_permute2f128_ps(lo, hi, 0x31));
    }
    // Every difference exact and none -32768: all lanes of exact set (the
    // largest magnitudes then below 0x8000, where signed and unsigned agree).
    const __m128i largest = _mm_max_epu16(half16<0>(t.largest), half16<1>(t.largest));
    const __m128i inexact = _mm_or_si128(half16<0>(t.inexact), half16<1>(t.inexact));
    const bool exact = _mm_testz_si128(inexact, inexact) &&
                       _mm_testz_si128(largest, _mm_set1_epi16((int16_t)0x8000));
    const AuditSums t4{_mm_add_epi64(half16<0>(t.squares), half16<1>(t.squares)), largest,
                       exact ? _mm_set1_epi16(-1) : _mm_setzero_si128(), _mm_cvtsi32_si128((int)noisy)};
    finish_audit(b, n, Slots, diff, t4);
}

// The noise bits set in the n samples held of the first slots.
SHADOW_WIDE_FN uint32_t noise_count(const ShadowBatch& b, uint32_t n, int slots) {
    static_assert(kShadowDecimation == 64);
    const __m256i lane = _mm256_setr_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20,
                                          21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31);
    // Bytes 0 .. 31 and 32 .. 63 of a row kept below n.
    const __m256i keep0 = _mm256_cmpgt_epi8(_mm256_set1_epi8((char)n), lane);
    const __m256i keep1 = _mm256_cmpgt_epi8(_mm256_set1_epi8((char)(n - 32)), lane);
    __m256i bits = _mm256_setzero_si256();
    for (int k = 0; k < slots; k++) {
        const __m256i* row = reinterpret_cast<const __m256i*>(b.noise_on[k]);
        bits = _mm256_add_epi8(bits, _mm256_and_si256(_mm256_loadu_si256(row), keep0));
        bits = _mm256_add_epi8(bits, _mm256_and_si256(_mm256_loadu_si256(row + 1), keep1));
    }
    // At most 6 a byte; the bytes summed in groups of eight.
    const __m256i sums = _mm256_sad_epu8(bits, _mm256_setzero_si256());
    const __m128i two = _mm_add_epi64(_mm256_castsi256_si128(sums), _mm256_extracti128_si256(sums, 1));
    return (uint32_t)_mm_cvtsi128_si32(_mm_add_epi64(two, _mm_unpackhi_epi64(two, two)));
}

template <int Slots>
SHADOW_WIDE_FN void sparse_sums_avx2(ShadowMixer* shadow, uint32_t n) {
    const uint32_t noisy = noise_count(shadow->batch, n, Slots);
    if (noisy != 0) [[unlikely]]
        sparse_sums_avx2<Slots, true>(shadow, n, noisy);
    else
        sparse_sums_avx2<Slots, false>(shadow, n, 0);
}

SHADOW_WIDE_FN void sparse_sums_avx2(ShadowMixer* shadow, uint32_t n) {
    switch (slot_count(shadow->batch.active)) {
    case 1: sparse_sums_avx2<1>(shadow, n); break;
    case 2: sparse_sums_avx2<2>(shadow, n); break;
    default: sparse_sums_avx2<3>(shadow, n); break;
    }
}

// (MVOL / 128) x gain of samples j .. j + 3, left and right side by side
// (factor8 when every sample has the first one's MVOL).
template <bool ConstFactor>
SHADOW_WIDE_FN inline __m256 quad_factor(const ShadowBatch& b, uint32_t j, __m256 factor8, __m256 gain8) {
    if constexpr (ConstFactor) return factor8;
    const __m256i mvol = _mm256_cvtepi8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(b.mvol[j])));
    return _mm256_mul_ps(_mm256_mul_ps(_mm256_cvtepi32_ps(mvol), _mm256_set1_ps(1.0f / 128.0f)), gain8);
}

// The magnitudes of the differences of samples j .. j + 3 (0 for a sample
// whose pair is 0, 0), and in skip both lanes of such a sample.
template <bool ConstFactor>
SHADOW_WIDE_FN inline __m256i quad_magnitudes(const ShadowBatch& b, uint32_t j, __m256 factor8, __m256 gain8,
                                              __m256* scaled, __m256i* mix, __m256i* skip) {
    *scaled = _mm256_mul_ps(_mm256_loadu_ps(b.sum[j]), quad_factor<ConstFactor>(b, j, factor8, gain8));
    *mix = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(b.mix[j]));
    *skip = _mm256_cmpeq_epi64(*mix, _mm256_setzero_si256());
    return _mm256_abs_epi32(_mm256_andnot_si256(*skip, _mm256_sub_epi32(*mix, _mm256_cvttps_epi32(*scaled))));
}

// The squares' sum of the differences of samples 0 .. j - 1 (j a multiple of
// four) in 64-bit lanes, exact whatever their size.
template <bool ConstFactor>
[[gnu::noinline]] SHADOW_WIDE_FN __m128i quad_squares_exact(const ShadowBatch& b, uint32_t j, __m256 factor8,
                                                            __m256 gain8) {
    __m256i squares = _mm256_setzero_si256();
    for (uint32_t i = 0; i < j; i += 4) {
        __m256 scaled;
        __m256i mix, skip;
        const __m256i a = quad_magnitudes<ConstFactor>(b, i, factor8, gain8, &scaled, &mix, &skip);
        const __m256i odd = _mm256_srli_epi64(a, 32);
        squares = _mm256_add_epi64(squares, _mm256_add_epi64(_mm256_mul_epu32(a, a), _mm256_mul_epu32(odd, odd)));
    }
    return _mm_add_epi64(_mm256_castsi256_si128(squares), _mm256_extracti128_si256(squares, 1));
}

// measure_pairs with four samples a vector of eight lanes, over the samples
// from 0 in groups of four; returns the samples taken. The largest
// magnitude is an unsigned maximum, which also serves the magnitudes' 2^20
// test (a difference of INT_MIN gives 2^31 and sends the batch one by one).
// The squares are summed in 32-bit lanes from 16-bit products while every
// magnitude stays below 2^14 (at most 16 squares a lane, each below 2^28,
// so the unsigned sums are exact); otherwise they are taken again in 64
// bits. Each sample's four followers' inputs are paired before they are
// scaled, which gives the same values with fewer shuffles.
template <bool ConstFactor, bool Floor, bool Defer>
SHADOW_WIDE_FN uint32_t measure_quads(ShadowMixer* shadow, uint32_t n, __m128 factor, MixSums& m) {
    static_assert(kShadowDecimation / 4 <= 16, "at most 16 squares a 32-bit lane");
    ShadowBatch& b = shadow->batch;
    const MixConsts c = mix_consts(shadow);
    const __m256 factor8 = _mm256_set_m128(factor, factor);
    const __m256 gain8 = _mm256_set1_ps(shadow->gain);
    const __m256 unit8 = _mm256_set1_ps(1.0f / 32768.0f);
    const __m256 magnitude8 = _mm256_castsi256_ps(_mm256_set1_epi32(0x7FFFFFFF));
    const __m256i zero = _mm256_setzero_si256();
    __m256i squares = zero, top = zero, skipped = zero;
    __m128 level = m.level;
    uint32_t j = 0;
    for (; j + 4 <= n; j += 4) {
        __m256 scaled;
        __m256i mix, skip;
        const __m256i a = quad_magnitudes<ConstFactor>(b, j, factor8, gain8, &scaled, &mix, &skip);
        skipped = _mm256_sub_epi32(skipped, skip);
        top = _mm256_max_epu32(top, a);
        squares = _mm256_add_epi32(squares, _mm256_madd_epi16(a, a));
        // Integer L, R and shadow L, R of samples j and j + 2 in x02, of
        // j + 1 and j + 3 in x13.
        const __m256 ints = _mm256_cvtepi32_ps(mix);
        const __m256 x02 = _mm256_and_ps(
            _mm256_mul_ps(_mm256_castpd_ps(_mm256_unpacklo_pd(_mm256_castps_pd(ints), _mm256_castps_pd(scaled))),
                          unit8),
            magnitude8);
        const __m256 x13 = _mm256_and_ps(
            _mm256_mul_ps(_mm256_castpd_ps(_mm256_unpackhi_pd(_mm256_castps_pd(ints), _mm256_castps_pd(scaled))),
                          unit8),
            magnitude8);
        if constexpr (Defer) {
            _mm_store_ps(b.follow_in[j], _mm256_castps256_ps128(x02));
            _mm_store_ps(b.follow_in[j + 1], _mm256_castps256_ps128(x13));
            _mm_store_ps(b.follow_in[j + 2], _mm256_extractf128_ps(x02, 1));
            _mm_store_ps(b.follow_in[j + 3], _mm256_extractf128_ps(x13, 1));
        } else {
            follow<Floor>(level, c, _mm256_castps256_ps128(x02));
            follow<Floor>(level, c, _mm256_castps256_ps128(x13));
            follow<Floor>(level, c, _mm256_extractf128_ps(x02, 1));
            follow<Floor>(level, c, _mm256_extractf128_ps(x13, 1));
        }
    }
    m.level = level;
    const __m128i top4 = _mm_max_epu32(_mm256_castsi256_si128(top), _mm256_extracti128_si256(top, 1));
    __m128i big = _mm_max_epu32(top4, _mm_shuffle_epi32(top4, 0x4E));
    big = _mm_max_epu32(big, _mm_shuffle_epi32(big, 0xB1));
    __m128i sq;
    if ((uint32_t)_mm_cvtsi128_si32(big) < (1u << 14)) [[likely]] {
        const __m256i sq64 =
            _mm256_add_epi64(_mm256_unpacklo_epi32(squares, zero), _mm256_unpackhi_epi32(squares, zero));
        sq = _mm_add_epi64(_mm256_castsi256_si128(sq64), _mm256_extracti128_si256(sq64, 1));
    } else {
        sq = quad_squares_exact<ConstFactor>(b, j, factor8, gain8);
    }
    m.squares = _mm_add_epi64(m.squares, sq);
    // The magnitudes' 2^20 test and the largest as finish_mix takes them.
    m.bits = _mm_or_si128(m.bits, top4);
    m.largest = _mm_max_ps(m.largest, _mm_cvtepi32_ps(top4));
    m.skipped = _mm_add_epi32(m.skipped, _mm_add_epi32(_mm256_castsi256_si128(skipped),
                                                       _mm256_extracti128_si256(skipped, 1)));
    return j;
}

#endif

// The mix statistics and the followers of the n samples held (Defer: their
// inputs, the followers to come).
template <bool ConstFactor, bool Floor, bool Defer>
void measure_batch(ShadowMixer* shadow, uint32_t n) {
    const ShadowBatch& b = shadow->batch;
    uint16_t first_mvol;
    std::memcpy(&first_mvol, b.mvol[0], 2);
    const __m128 factor = factor_of((uint32_t)first_mvol * 0x10001u, _mm_set1_ps(shadow->gain));
    MixSums m{_mm_loadu_ps(shadow->follower), _mm_setzero_si128(), _mm_setzero_si128(), _mm_setzero_ps(),
              _mm_setzero_si128()};
    uint32_t j = 0;
#if SHADOW_WIDE
    if (shadow_wide_on()) j = measure_quads<ConstFactor, Floor, Defer>(shadow, n, factor, m);
#endif
    measure_pairs<ConstFactor, Floor, Defer>(shadow, j, n, factor, m);
    finish_mix(shadow, n, m);
    if constexpr (Defer) shadow->batch.follow_count = n;
}

// Defer (at a batch's limit): the followers are left to come where the
// floor test could change nothing.
void measure_batch(ShadowMixer* shadow, uint32_t n, bool defer) {
    const __m128 level = _mm_loadu_ps(shadow->follower);
    const bool floor = _mm_movemask_ps(_mm_cmpge_ps(level, _mm_set1_ps(kShadowFollowerSafe))) != 0xF;
    if (same_mvol(shadow->batch, n)) [[likely]] {
        if (floor) [[unlikely]]
            measure_batch<true, true, false>(shadow, n);
        else if (defer) [[likely]]
            measure_batch<true, false, true>(shadow, n);
        else
            measure_batch<true, false, false>(shadow, n);
    } else {
        if (floor)
            measure_batch<false, true, false>(shadow, n);
        else if (defer)
            measure_batch<false, false, true>(shadow, n);
        else
            measure_batch<false, false, false>(shadow, n);
    }
}

// The followers still to come from the samples measured last, after the
// first taken of them (those the samples held since have taken), and then
// their history point, keeping the count of the samples since.
void follow_rest(ShadowMixer* shadow, uint32_t taken) {
    ShadowBatch& b = shadow->batch;
    const uint32_t n = b.follow_count;
    b.follow_count = 0;
    const MixConsts c = mix_consts(shadow);
    __m128 level = _mm_loadu_ps(shadow->follower);
    for (uint32_t j = taken; j < n; j++) follow<false>(level, c, _mm_load_ps(b.follow_in[j]));
    _mm_storeu_ps(shadow->follower, level);
    if (b.point_due) {
        b.point_due = 0;
        const uint32_t since = shadow->decimation;
        shadow_history_point(shadow);
        shadow->decimation = since;
    }
}

void sparse_sums(ShadowMixer* shadow, uint32_t n) {
#if SHADOW_WIDE
    if (shadow_wide_on()) {
        sparse_sums_avx2(shadow, n);
        return;
    }
#endif
    sparse_sums_sse2(shadow, n);
}

#else

// One sample at a time (no batch ever records voices here, and no follower
// is left to come).
void measure_batch(ShadowMixer* shadow, uint32_t n, bool) {
    const ShadowBatch& b = shadow->batch;
    float* f = shadow->follower;
    for (uint32_t j = 0; j < n; j++) {
        float sl, sr;
        scaled_sums(shadow, j, &sl, &sr);
        const int left = b.mix[j][0], right = b.mix[j][1];
        if (left != 0 || right != 0) audio_stats_note_mix_diff_units(left - (int)sl, right - (int)sr);
        const float x[4] = {(float)left / 32768.0f, (float)right / 32768.0f, sl / 32768.0f, sr / 32768.0f};
        for (int k = 0; k < 4; k++) {
            f[k] += kShadowFollowRate * (std::fabs(x[k]) - f[k]);
            f[k] = f[k] >= kShadowFollowerFloor ? f[k] : 0.0f;
        }
    }
}

void follow_rest(ShadowMixer*, uint32_t) {}

#endif

// True when the followers are +0.0, the gain is finite and the n samples
// held have dry sums of +0.0 and integer pairs of 0, 0: measuring them then
// leaves every follower at +0.0 (each step takes 0 + rate x (0 - 0)) and
// notes nothing (a pair of 0, 0 is left out of the mix statistics).
bool silent_batch(const ShadowMixer* shadow, uint32_t n) {
    uint32_t f[4];
    std::memcpy(f, shadow->follower, sizeof f);
    if ((f[0] | f[1] | f[2] | f[3]) != 0 || !std::isfinite(shadow->gain)) return false;
    const ShadowBatch& b = shadow->batch;
    uint64_t bits = 0;
    uint32_t j = 0;
#if SHADOW_LANES
    __m128i wide = _mm_setzero_si128();
    for (; j + 2 <= n; j += 2)
        wide = _mm_or_si128(wide, _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(b.sum[j])),
                                               _mm_loadu_si128(reinterpret_cast<const __m128i*>(b.mix[j]))));
    if (_mm_movemask_epi8(_mm_cmpeq_epi8(wide, _mm_setzero_si128())) != 0xFFFF) return false;
#endif
    for (; j < n; j++) {
        uint64_t sum, mix;
        std::memcpy(&sum, b.sum[j], sizeof sum);
        std::memcpy(&mix, b.mix[j], sizeof mix);
        bits |= sum | mix;
    }
    return bits == 0;
}

// The samples held measured; at_limit: a batch's end in the S-DSP's step,
// where the followers may be left to come.
void flush(ShadowMixer* shadow, bool at_limit) {
    ShadowBatch& b = shadow->batch;
    const uint32_t n = b.count;
    if ((n | b.follow_count) == 0) return;
    if (b.follow_count != 0) follow_rest(shadow, n < b.follow_count ? n : b.follow_count);
    b.count = 0;
    audio_stats_release(shadow);
    if (n != 0) {
#if SHADOW_LANES
        if (b.active != 0) sparse_sums(shadow, n);
#endif
        // The followers are left to come only where their history point
        // does not end a window: a window's verdict, and what the decision
        // makes of it, come in the same sample as measuring each sample on
        // its own gives them. Only for samples whose voices were recorded:
        // the eight-voice step's own work already runs beside the chain.
        const bool ends_window = shadow->decimation + n >= (uint32_t)kShadowDecimation &&
                                 shadow->fill == (uint32_t)kShadowHistory - 1;
        if (b.active != 0 || !silent_batch(shadow, n))
            measure_batch(shadow, n, at_limit && !ends_window && b.active != 0);
        // Only the last sample can reach the history point (the batch's limit).
        shadow->decimation += n;
        if (shadow->decimation >= (uint32_t)kShadowDecimation) {
            if (b.follow_count != 0) {
                b.point_due = 1;
                shadow->decimation = 0;
            } else {
                shadow_history_point(shadow);
            }
        }
        // Whoever reads the statistics has the followers to come taken first.
        if (b.follow_count != 0) audio_stats_hold(flush_hook, shadow);
    }
    if (shadow->pending[0]) shadow_print_pending(shadow);
}

} // namespace

void shadow_batch_open(ShadowMixer* shadow) {
    const uint32_t d = shadow->decimation;
    shadow->batch.limit = d < (uint32_t)kShadowDecimation ? (uint32_t)kShadowDecimation - d : 1;
    audio_stats_hold(flush_hook, shadow);
    // A reason left by a degrade outside the measurement comes out in the
    // sample after it, as it did when every sample was measured on its own.
    if (shadow->pending[0]) shadow_print_pending(shadow);
}

void shadow_flush(ShadowMixer* shadow) { flush(shadow, false); }

void shadow_flush_at_limit(ShadowMixer* shadow) { flush(shadow, true); }
