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

#include "audio_stats.h"

#define SHADOW_LANES_INLINE [[gnu::always_inline]] inline

// The voices as the re-mix and the audit read them.
struct ShadowVoiceRegs {
    __m128i weight[4];  // Gaussian weights of samples [i] .. [i+3]
    __m128i sample[4];  // decoded samples [i] .. [i+3]
    __m128i pos;        // interpolation position 0-255
    __m128i level;      // envelope level
    __m128i vol_l;      // VOLL, sign-extended
    __m128i vol_r;
    __m128i noise_on;   // -1 when noise is on, else 0
    __m128i interp;     // the S-DSP's interpolated value at [i] and the position
};

namespace shadow_lanes {

struct Parts4 {
    __m128 l, r;
};

// The contributions of four voices (lanes 0-3 of the 16-bit vectors, or 4-7
// when Hi) to the left and the right sum, each the value of the one-voice
// form: 0.5 x the Catmull-Rom curve through [i+1], [i+2], [i+3], [i+3] at
// position / 256 (or the noise), x level / 2048, x volume / 64. The curve's
// four coefficients are sums of small multiples of 16-bit samples, exact in
// single precision, so they are taken in integers; 0.5 x 0.5 x the curve x
// level / 2048 is the curve x level / 8192 (a power of two moves no
// rounding), and a noise voice's noise x level / 2048 is 4 x noise x
// level / 8192. A silent voice contributes -0.0, which leaves every sum as
// it is.
template <bool Hi>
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
    const __m128i level32 = half(v.level, zero);
    const __m128 noisy = _mm_castsi128_ps(_mm_srai_epi32(half(v.noise_on, v.noise_on), 16));
    const __m128 x = _mm_or_ps(_mm_and_ps(noisy, noise4), _mm_andnot_ps(noisy, curve));
    const __m128 scaled =
        _mm_mul_ps(x, _mm_mul_ps(_mm_cvtepi32_ps(level32), _mm_set1_ps(1.0f / 8192.0f)));
    auto vol = [&](__m128i w) {
        return _mm_mul_ps(_mm_cvtepi32_ps(_mm_srai_epi32(half(w, w), 16)), _mm_set1_ps(1.0f / 64.0f));
    };
    const __m128 silent = _mm_castsi128_ps(_mm_cmpeq_epi32(level32, zero));
    const __m128 minus_zero = _mm_and_ps(silent, _mm_set1_ps(-0.0f));
    auto part = [&](__m128 p) { return _mm_or_ps(minus_zero, _mm_andnot_ps(silent, p)); };
    return Parts4{part(_mm_mul_ps(scaled, vol(v.vol_l))), part(_mm_mul_ps(scaled, vol(v.vol_r)))};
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
        const Parts4 a = remix4<false>(v, noise4);
        const Parts4 b = remix4<true>(v, noise4);
        // Lanes 0 and 1 of each term: left and right of one voice.
        const __m128 a01 = _mm_unpacklo_ps(a.l, a.r), a23 = _mm_unpackhi_ps(a.l, a.r);
        const __m128 b01 = _mm_unpacklo_ps(b.l, b.r), b23 = _mm_unpackhi_ps(b.l, b.r);
        sum = _mm_add_ps(sum, a01);
        sum = _mm_add_ps(sum, _mm_movehl_ps(a01, a01));
        sum = _mm_add_ps(sum, a23);
        sum = _mm_add_ps(sum, _mm_movehl_ps(a23, a23));
        sum = _mm_add_ps(sum, b01);
        sum = _mm_add_ps(sum, _mm_movehl_ps(b01, b01));
        sum = _mm_add_ps(sum, b23);
        sum = _mm_add_ps(sum, _mm_movehl_ps(b23, b23));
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
    auto term = [](__m128i w, __m128i x) {
        return _mm_or_si128(_mm_srli_epi16(_mm_mullo_epi16(w, x), 11),
                            _mm_slli_epi16(_mm_mulhi_epi16(w, x), 5));
    };
    __m128i ref = _mm_add_epi16(_mm_add_epi16(term(v.weight[0], v.sample[0]),
                                              term(v.weight[1], v.sample[1])),
                                term(v.weight[2], v.sample[2]));
    // The fourth term (at most 370 x 32768 >> 11 in size) with the clamp.
    ref = _mm_and_si128(_mm_adds_epi16(ref, term(v.weight[3], v.sample[3])), _mm_set1_epi16(-2));
    auto widen = [](__m128i x, bool hi) {
        return _mm_srai_epi32(hi ? _mm_unpackhi_epi16(x, x) : _mm_unpacklo_epi16(x, x), 16);
    };
    // The differences, 0 for the voices left out (they change neither the
    // sum of the squares nor the largest magnitude).
    const __m128i d_lo = _mm_andnot_si128(widen(skip, false),
                                          _mm_sub_epi32(widen(v.interp, false), widen(ref, false)));
    const __m128i d_hi = _mm_andnot_si128(widen(skip, true),
                                          _mm_sub_epi32(widen(v.interp, true), widen(ref, true)));
    auto magnitude = [](__m128i x) {
        const __m128i sign = _mm_srai_epi32(x, 31);
        return _mm_sub_epi32(_mm_xor_si128(x, sign), sign);
    };
    const __m128i m_lo = magnitude(d_lo), m_hi = magnitude(d_hi);
    // Squares of the even and the odd lanes as 64-bit sums.
    auto squares2 = [](__m128i m) {
        const __m128i odd = _mm_srli_epi64(m, 32);
        return _mm_add_epi64(_mm_mul_epu32(m, m), _mm_mul_epu32(odd, odd));
    };
    const __m128i sq = _mm_add_epi64(squares2(m_lo), squares2(m_hi));
    const uint64_t squares = (uint64_t)_mm_cvtsi128_si64(_mm_add_epi64(sq, _mm_unpackhi_epi64(sq, sq)));
    // The largest magnitude (all below 2^31, so a signed compare serves).
    auto larger = [](__m128i a, __m128i b) {
        const __m128i gt = _mm_cmpgt_epi32(a, b);
        return _mm_or_si128(_mm_and_si128(gt, a), _mm_andnot_si128(gt, b));
    };
    __m128i big = larger(m_lo, m_hi);
    big = larger(big, _mm_shuffle_epi32(big, 0x4E));
    big = larger(big, _mm_shuffle_epi32(big, 0xB1));
    const uint32_t largest = (uint32_t)_mm_cvtsi128_si32(big);
    // The voices counted (the bits of an 8-bit mask).
    unsigned bits = include - ((include >> 1) & 0x55);
    bits = (bits & 0x33) + ((bits >> 2) & 0x33);
    const uint32_t count = (bits + (bits >> 4)) & 0x0F;
    if (audio_stats_pend_voice_sums(count, squares, largest)) [[likely]]
        return;
    alignas(16) int32_t d[8];
    _mm_store_si128(reinterpret_cast<__m128i*>(d), d_lo);
    _mm_store_si128(reinterpret_cast<__m128i*>(d + 4), d_hi);
    int32_t diffs[8];
    int n = 0;
    while (include) {
        const int k = __builtin_ctz(include);
        include &= include - 1;
        diffs[n++] = d[k];
    }
    audio_stats_note_voice_sums_slow(count, squares, largest, diffs);
}

#else
#define SHADOW_LANES 0
#endif
