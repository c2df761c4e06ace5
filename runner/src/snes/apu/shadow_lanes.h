// The shadow mixer's per-sample work on the eight voices held side by side in
// SSE2 registers, one voice per 16-bit lane: the floating-point re-mix and
// the interpolation audit. The S-DSP's voice step calls them with the values
// it has just computed (so nothing is stored and read back, and the audit's
// products are the voice step's own); the shadow mixer calls them with lanes
// it gathers from the state. Only where the target has SSE2 and QVR1_NO_SIMD
// is not defined; elsewhere the shadow mixer computes one voice at a time.
#pragma once

#if defined(__SSE2__) && !defined(QVR1_NO_SIMD)
#define SHADOW_LANES 1

#include <emmintrin.h>

#include <cstdint>
#include <cstring>

#include "audio_stats.h"
#include "dsp.h"
#include "shadow_mixer.h"

#define SHADOW_LANES_INLINE [[gnu::always_inline]] inline

// The voices as the re-mix and the audit read them.
struct ShadowVoiceRegs {
    // Products of the Gaussian weights and samples [i] .. [i+3], their low
    // and high 16 bits (the S-DSP's interpolation takes its terms from the
    // same products).
    __m128i prod_lo[4];
    __m128i prod_hi[4];
    __m128i sample[4];  // decoded samples [i] .. [i+3]
    __m128i pos;        // interpolation position 0-255
    __m128i level;      // envelope level
    __m128i vol_l;      // VOLL, sign-extended
    __m128i vol_r;
    __m128i noise_on;   // -1 when noise is on, else 0
    __m128i interp;     // the S-DSP's interpolated value at [i] and the position
};

namespace shadow_lanes {

// Eight quads of 16-bit values (one per voice or sample, in the low half of
// each register) turned into four registers of eight lanes: out[k] holds
// value k of every quad.
SHADOW_LANES_INLINE void transpose_quads(const __m128i* q, __m128i* out) {
    const __m128i a = _mm_unpacklo_epi16(q[0], q[1]);
    const __m128i b = _mm_unpacklo_epi16(q[2], q[3]);
    const __m128i c = _mm_unpacklo_epi16(q[4], q[5]);
    const __m128i d = _mm_unpacklo_epi16(q[6], q[7]);
    const __m128i ab0 = _mm_unpacklo_epi32(a, b);
    const __m128i ab1 = _mm_unpackhi_epi32(a, b);
    const __m128i cd0 = _mm_unpacklo_epi32(c, d);
    const __m128i cd1 = _mm_unpackhi_epi32(c, d);
    out[0] = _mm_unpacklo_epi64(ab0, cd0);
    out[1] = _mm_unpackhi_epi64(ab0, cd0);
    out[2] = _mm_unpacklo_epi64(ab1, cd1);
    out[3] = _mm_unpackhi_epi64(ab1, cd1);
}

// The number of bits set in each byte value (SSE2 has no population count).
struct BitCount8 {
    uint8_t n[256];
};
inline constexpr BitCount8 kBitCount8 = [] {
    BitCount8 t{};
    for (int i = 1; i < 256; i++) t.n[i] = (uint8_t)(t.n[i >> 1] + (i & 1));
    return t;
}();

struct Parts4 {
    __m128 l, r;
};

// The contributions of four voices (lanes 0-3 of the 16-bit vectors, or 4-7
// when Hi) to the left and the right sum, each the value of the one-voice
// form: 0.5 x the Catmull-Rom curve through [i+1], [i+2], [i+3], [i+3] at
// position / 256 (or the noise), x level / 2048, x volume / 64. The curve's
// four coefficients are sums of small multiples of 16-bit samples, exact in
// single precision, so they are taken in integers. Powers of two move no
// rounding (no value here comes near the subnormal range), so 0.5 x 0.5 x
// the curve x level / 2048 x volume / 64 is the curve x level / 2^19 x
// volume, and a noise voice's noise x level / 2048 x volume / 64 is
// 4 x noise x level / 2^19 x volume, with the same roundings. A silent voice
// (level 0) contributes a zero, which leaves the sums as they are: a sum
// that starts at +0.0 is never -0.0, so adding a zero of either sign never
// changes it.
template <bool Hi, bool Noise>
SHADOW_LANES_INLINE Parts4 remix4(const ShadowVoiceRegs& v, __m128 noise4) {
    const __m128i zero = _mm_setzero_si128();
    auto half = [](__m128i a, __m128i b) {
        return Hi ? _mm_unpackhi_epi16(a, b) : _mm_unpacklo_epi16(a, b);
    };
    auto pair = [](int a, int b) {
        return _mm_set1_epi32((int)((uint32_t)(uint16_t)a | (uint32_t)(uint16_t)b << 16));
    };
    // p0 = [i+1], p1 = [i+2], p2 = p3 = [i+3]: 2 p1, p2 - p0,
    // 2 p0 - 5 p1 + 4 p2 - p3, -p0 + 3 p1 - 3 p2 + p3.
    const __m128i s1 = v.sample[1], s2 = v.sample[2], s3 = v.sample[3];
    const __m128i a12 = half(s1, s2), a33 = half(s3, s3), a31 = half(s3, s1);
    const __m128 c0 = _mm_cvtepi32_ps(_mm_madd_epi16(a12, pair(0, 2)));
    const __m128 c1 = _mm_cvtepi32_ps(_mm_madd_epi16(a31, pair(1, -1)));
    const __m128 c2 = _mm_cvtepi32_ps(
        _mm_add_epi32(_mm_madd_epi16(a12, pair(2, -5)), _mm_madd_epi16(a33, pair(1, 2))));
    const __m128 c3 = _mm_cvtepi32_ps(
        _mm_add_epi32(_mm_madd_epi16(a12, pair(-1, 3)), _mm_madd_epi16(a33, pair(-1, -1))));
    const __m128 t = _mm_mul_ps(_mm_cvtepi32_ps(half(v.pos, zero)), _mm_set1_ps(1.0f / 256.0f));
    __m128 curve = _mm_add_ps(c0, _mm_mul_ps(c1, t));
    curve = _mm_add_ps(curve, _mm_mul_ps(_mm_mul_ps(c2, t), t));
    curve = _mm_add_ps(curve, _mm_mul_ps(_mm_mul_ps(_mm_mul_ps(c3, t), t), t));
    __m128 x = curve;
    if constexpr (Noise) {
        const __m128 noisy = _mm_castsi128_ps(_mm_srai_epi32(half(v.noise_on, v.noise_on), 16));
        x = _mm_or_ps(_mm_and_ps(noisy, noise4), _mm_andnot_ps(noisy, curve));
    }
    const __m128 scaled = _mm_mul_ps(
        x, _mm_mul_ps(_mm_cvtepi32_ps(half(v.level, zero)), _mm_set1_ps(1.0f / 524288.0f)));
    auto vol = [&](__m128i w) { return _mm_cvtepi32_ps(_mm_srai_epi32(half(w, w), 16)); };
    return Parts4{_mm_mul_ps(scaled, vol(v.vol_l)), _mm_mul_ps(scaled, vol(v.vol_r))};
}

// The sum of eight voices' contributions from +0.0, in voice order, left and
// right side by side: v01 holds voices 0 and 1 (left, right, left, right),
// v23 voices 2 and 3, and so on.
SHADOW_LANES_INLINE __m128 add_in_voice_order(__m128 v01, __m128 v23, __m128 v45, __m128 v67) {
    __m128 sum = _mm_add_ps(_mm_setzero_ps(), v01);
    sum = _mm_add_ps(sum, _mm_movehl_ps(v01, v01));
    sum = _mm_add_ps(sum, v23);
    sum = _mm_add_ps(sum, _mm_movehl_ps(v23, v23));
    sum = _mm_add_ps(sum, v45);
    sum = _mm_add_ps(sum, _mm_movehl_ps(v45, v45));
    sum = _mm_add_ps(sum, v67);
    return _mm_add_ps(sum, _mm_movehl_ps(v67, v67));
}

// The differences in 32 bits: their sum of squares and largest magnitude.
[[gnu::noinline]] inline void audit_wide(__m128i interp, __m128i ref, __m128i skip, uint64_t* squares,
                                         uint32_t* largest) {
    alignas(16) int16_t a[8], b[8], s[8];
    _mm_store_si128(reinterpret_cast<__m128i*>(a), interp);
    _mm_store_si128(reinterpret_cast<__m128i*>(b), ref);
    _mm_store_si128(reinterpret_cast<__m128i*>(s), skip);
    uint64_t sum = 0;
    uint32_t big = 0;
    for (int k = 0; k < 8; k++) {
        if (s[k]) continue;
        const int32_t d = a[k] - b[k];
        const uint32_t m = (uint32_t)(d < 0 ? -d : d);
        sum += (uint64_t)m * m;
        if (m > big) big = m;
    }
    *squares = sum;
    *largest = big;
}

// The differences of the voices in include noted one by one.
[[gnu::noinline]] inline void audit_slow(__m128i interp, __m128i ref, unsigned include, uint32_t count,
                                         uint64_t squares, uint32_t largest) {
    alignas(16) int16_t a[8], b[8];
    _mm_store_si128(reinterpret_cast<__m128i*>(a), interp);
    _mm_store_si128(reinterpret_cast<__m128i*>(b), ref);
    int32_t diffs[8];
    int n = 0;
    for (int k = 0; k < 8; k++)
        if (include >> k & 1) diffs[n++] = a[k] - b[k];
    audio_stats_note_voice_sums_slow(count, squares, largest, diffs);
}

} // namespace shadow_lanes

// The shadow dry mix of the eight voices before master volume and gain: the
// contributions summed in voice order from 0, left and right side by side.
SHADOW_LANES_INLINE void shadow_remix_regs(const ShadowVoiceRegs& v, int noise, float* left,
                                           float* right) {
    using namespace shadow_lanes;
    __m128 sum = _mm_setzero_ps();
    if (_mm_movemask_epi8(_mm_cmpeq_epi16(v.level, _mm_setzero_si128())) != 0xFFFF) {
        const __m128 noise4 = _mm_set1_ps(4.0f * (float)noise);
        // Most samples have no noise voice.
        const bool any_noise = _mm_movemask_epi8(v.noise_on) != 0;
        const Parts4 a = any_noise ? remix4<false, true>(v, noise4) : remix4<false, false>(v, noise4);
        const Parts4 b = any_noise ? remix4<true, true>(v, noise4) : remix4<true, false>(v, noise4);
        // Lanes 0 and 1 of each term: left and right of one voice.
        sum = add_in_voice_order(_mm_unpacklo_ps(a.l, a.r), _mm_unpackhi_ps(a.l, a.r), _mm_unpacklo_ps(b.l, b.r),
                                 _mm_unpackhi_ps(b.l, b.r));
    }
    *left = _mm_cvtss_f32(sum);
    *right = _mm_cvtss_f32(_mm_shuffle_ps(sum, sum, 0x55));
}

// The interpolation audit of the eight voices: for every voice with noise
// off and a level that is not 0, in voice order, the S-DSP's value minus the
// reference interpolation (the Gaussian sum with each product shifted by 11,
// truncated to 16 bits after three terms, clamped, low bit cleared) is noted.
SHADOW_LANES_INLINE void shadow_audit_regs(const ShadowVoiceRegs& v) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i skip = _mm_or_si128(_mm_cmpeq_epi16(v.level, zero), v.noise_on);
    unsigned include = ~(unsigned)_mm_movemask_epi8(_mm_packs_epi16(skip, zero)) & 0xFF;
    if (include == 0) return;
    // (w x s) >> 11 truncated to 16 bits: bits 11-26 of the 32-bit product.
    auto term = [&](int k) {
        return _mm_or_si128(_mm_srli_epi16(v.prod_lo[k], 11), _mm_slli_epi16(v.prod_hi[k], 5));
    };
    __m128i ref = _mm_add_epi16(_mm_add_epi16(term(0), term(1)), term(2));
    // The fourth term (at most 370 x 32768 >> 11 in size) with the clamp.
    ref = _mm_and_si128(_mm_adds_epi16(ref, term(3)), _mm_set1_epi16(-2));
    // The differences in 16 bits (0 for the voices left out, which change
    // neither the sum of the squares nor the largest magnitude) when none
    // saturates; their squares summed in pairs, at most 2 x 32767^2, fit
    // 32 bits.
    const __m128i wrapped = _mm_andnot_si128(skip, _mm_sub_epi16(v.interp, ref));
    const __m128i d16 = _mm_andnot_si128(skip, _mm_subs_epi16(v.interp, ref));
    uint64_t squares;
    uint32_t largest;
    if (_mm_movemask_epi8(_mm_cmpeq_epi16(wrapped, d16)) == 0xFFFF &&
        _mm_movemask_epi8(_mm_cmpeq_epi16(d16, _mm_set1_epi16(-32768))) == 0) [[likely]] {
        const __m128i sq = _mm_madd_epi16(d16, d16);
        const __m128i sq64 = _mm_add_epi64(_mm_unpacklo_epi32(sq, zero), _mm_unpackhi_epi32(sq, zero));
        squares = (uint64_t)_mm_cvtsi128_si64(_mm_add_epi64(sq64, _mm_unpackhi_epi64(sq64, sq64)));
        __m128i big = _mm_max_epi16(d16, _mm_sub_epi16(zero, d16));
        big = _mm_max_epi16(big, _mm_shuffle_epi32(big, 0x4E));
        big = _mm_max_epi16(big, _mm_shuffle_epi32(big, 0xB1));
        big = _mm_max_epi16(big, _mm_srli_epi32(big, 16));
        largest = (uint32_t)(_mm_cvtsi128_si32(big) & 0xFFFF);
    } else {
        shadow_lanes::audit_wide(v.interp, ref, skip, &squares, &largest);
    }
    // The voices counted (the bits of an 8-bit mask).
    const uint32_t count = shadow_lanes::kBitCount8.n[include];
    if (audio_stats_pend_voice_sums(count, squares, largest)) [[likely]]
        return;
    shadow_lanes::audit_slow(v.interp, ref, include, count, squares, largest);
}

// The followers' step of sample j of those measured last, while sample j of
// the next ones is held (no floor test, which shadow_flush_at_limit leaves
// out only where it could change nothing). The step f + rate x (x - f) is
// taken as f + (f - x) x -rate, which gives the same bits (the difference
// and the product only change sign), with the input and the rate read from
// memory by the operations themselves.
SHADOW_LANES_INLINE void shadow_follow_held(ShadowMixer* shadow, uint32_t j) {
    const ShadowBatch& b = shadow->batch;
    if (j < b.follow_count) [[likely]] {
        __m128 level = _mm_loadu_ps(shadow->follower);
        level = _mm_add_ps(level, _mm_mul_ps(_mm_sub_ps(level, _mm_load_ps(b.follow_in[j])),
                                             _mm_load_ps(b.follow_rate)));
        _mm_storeu_ps(shadow->follower, level);
    }
}

// shadow_mix_sampled for a sample whose voice step has computed the dry sums
// and run the interpolation audit (DspState::shadow_ready): the output pair
// (left, right: the integer dry mix after master volume), the mix statistics
// and the followers; the history points and a pending message out of line.
// Unarmed, the output is the integer pair whatever the measurement finds, so
// the sample is held for shadow_flush.
SHADOW_LANES_INLINE void shadow_mix_ready(ShadowMixer* shadow, const DspBlock& st, float sum_l,
                                          float sum_r, int left, int right, int* out_left,
                                          int* out_right) {
    if (shadow_holds_samples(shadow)) [[likely]] {
        ShadowBatch& b = shadow->batch;
        uint32_t j = b.count;
        if (b.active != 0) [[unlikely]] {
            // Also the followers left to come: these batches leave none.
            if (shadow_has_held(shadow)) shadow_flush(shadow);
            j = 0;
            b.active = 0;
        }
        b.sum[j][0] = sum_l;
        b.sum[j][1] = sum_r;
        if (j == 0) [[unlikely]]
            shadow_batch_open(shadow);
        b.mix[j][0] = left;
        b.mix[j][1] = right;
        std::memcpy(b.mvol[j], &st.mvol_l, 2);
        b.count = ++j;
        if (j >= b.limit) [[unlikely]]
            shadow_flush_at_limit(shadow);
        *out_left = left;
        *out_right = right;
        return;
    }
    if (shadow_has_held(shadow)) shadow_flush(shadow);
    const float sl = sum_l * ((float)st.mvol_l / 128.0f * shadow->gain);
    const float sr = sum_r * ((float)st.mvol_r / 128.0f * shadow->gain);
    const int il = (int)sl, ir = (int)sr;
    if (left != 0 || right != 0) audio_stats_note_mix_diff_units(left - il, right - ir);
    // The four followers side by side: integer L, R and shadow L, R over
    // 32768 (a power of two, so the product is the quotient).
    const __m128 x = _mm_and_ps(
        _mm_mul_ps(_mm_setr_ps((float)left, (float)right, sl, sr), _mm_set1_ps(1.0f / 32768.0f)),
        _mm_castsi128_ps(_mm_set1_epi32(0x7FFFFFFF)));
    __m128 level = _mm_loadu_ps(shadow->follower);
    level = _mm_add_ps(level, _mm_mul_ps(_mm_set1_ps(kShadowFollowRate), _mm_sub_ps(x, level)));
    level = _mm_and_ps(level, _mm_cmpge_ps(level, _mm_set1_ps(kShadowFollowerFloor)));
    _mm_storeu_ps(shadow->follower, level);
    if (++shadow->decimation >= (uint32_t)kShadowDecimation) [[unlikely]]
        shadow_history_point(shadow);
    if (shadow->pending[0]) [[unlikely]]
        shadow_print_pending(shadow);
    if (shadow->armed && shadow->locked) {
        *out_left = il < -32768 ? -32768 : il > 32767 ? 32767 : il;
        *out_right = ir < -32768 ? -32768 : ir > 32767 ? 32767 : ir;
    } else {
        *out_left = left;
        *out_right = right;
    }
}

// shadow_mix_ready of n samples with dry sums of 0 and an integer pair of 0,
// 0, for a mixer that holds samples (shadow_holds_samples): each is held
// with the current MVOL, a batch at a time up to its limit, and the output
// pair is 0, 0 for all of them.
SHADOW_LANES_INLINE void shadow_hold_silent(ShadowMixer* shadow, const DspBlock& st, uint32_t n) {
    ShadowBatch& b = shadow->batch;
    if (n == 0) return;
    if (b.active != 0) [[unlikely]] {
        if (shadow_has_held(shadow)) shadow_flush(shadow);
        b.active = 0;
    }
    uint16_t mvol;
    std::memcpy(&mvol, &st.mvol_l, 2);
    while (n != 0) {
        const uint32_t j = b.count;
        if (j == 0) shadow_batch_open(shadow);
        const uint32_t c = n < b.limit - j ? n : b.limit - j;
        std::memset(b.sum[j], 0, c * sizeof b.sum[0]);
        std::memset(b.mix[j], 0, c * sizeof b.mix[0]);
        for (uint32_t k = 0; k < c; k++) std::memcpy(b.mvol[j + k], &mvol, 2);
        b.count = j + c;
        n -= c;
        if (b.count >= b.limit) shadow_flush_at_limit(shadow);
    }
}

// The rest of a sample whose voices the S-DSP's voice step has recorded in
// the batch (DspState::shadow_ready 2, which it gives only to an unarmed
// mixer, having opened the batch at its first sample): the integer pair
// after master volume (also the output) and MVOL held with them.
SHADOW_LANES_INLINE void shadow_hold_mix(ShadowMixer* shadow, const DspBlock& st, int left, int right) {
    ShadowBatch& b = shadow->batch;
    const uint32_t j = b.count;
    b.mix[j][0] = left;
    b.mix[j][1] = right;
    std::memcpy(b.mvol[j], &st.mvol_l, 2);
    shadow_follow_held(shadow, j);
    b.count = j + 1;
    if (j + 1 >= b.limit) [[unlikely]]
        shadow_flush_at_limit(shadow);
}

#else
#define SHADOW_LANES 0
#endif
