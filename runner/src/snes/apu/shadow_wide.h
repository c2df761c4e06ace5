// The shadow mixer's re-mix on eight single-precision lanes, for processors
// with AVX2 (checked once, when the program starts): the same operations as
// shadow_lanes::remix4 on twice the lanes, none fused (no multiply-add), so
// both give the same bits. The side-by-side voice step and the batch use it
// when shadow_wide_on() says so.
#pragma once

#include "shadow_lanes.h"

#if SHADOW_LANES && defined(__x86_64__) && defined(__GNUC__)
#define SHADOW_WIDE 1

#include <immintrin.h>

#define SHADOW_WIDE_FN __attribute__((target("avx2")))

// Process-wide state: whether the eight-lane forms are used.
struct ShadowWideState {
    bool available; // the processor has AVX2
    bool on;        // available, and not switched off for a test
};
extern ShadowWideState g_shadow_wide;

inline bool shadow_wide_on() { return g_shadow_wide.on; }

namespace shadow_wide {

struct Parts8 {
    __m256 l, r;
};

// remix4 on eight lanes of 32-bit values: samples [i+1], [i+2], [i+3]
// (sign-extended), position, level, VOLL and VOLR (sign-extended) and, with
// Noise, the noise mask (-1 where noise is on, then noise4 is taken).
template <bool Noise>
[[gnu::always_inline]] SHADOW_WIDE_FN inline Parts8 remix8_lanes(__m256i s1, __m256i s2, __m256i s3, __m256i pos,
                                                                 __m256i level, __m256i vol_l, __m256i vol_r,
                                                                 __m256i noise_on, __m256 noise4) {
    // The curve's coefficients in integers: 2 p1, p2 - p0,
    // 2 p0 - 5 p1 + 4 p2 - p3, -p0 + 3 p1 - 3 p2 + p3 with p0 = [i+1],
    // p1 = [i+2], p2 = p3 = [i+3].
    const __m256 c0 = _mm256_cvtepi32_ps(_mm256_slli_epi32(s2, 1));
    const __m256 c1 = _mm256_cvtepi32_ps(_mm256_sub_epi32(s3, s1));
    const __m256i s2x5 = _mm256_add_epi32(_mm256_slli_epi32(s2, 2), s2);
    const __m256i s3x3 = _mm256_add_epi32(_mm256_slli_epi32(s3, 1), s3);
    const __m256 c2 = _mm256_cvtepi32_ps(_mm256_add_epi32(_mm256_sub_epi32(_mm256_slli_epi32(s1, 1), s2x5), s3x3));
    const __m256i s2x3 = _mm256_add_epi32(_mm256_slli_epi32(s2, 1), s2);
    const __m256 c3 = _mm256_cvtepi32_ps(_mm256_sub_epi32(_mm256_sub_epi32(s2x3, s1), _mm256_slli_epi32(s3, 1)));
    const __m256 t = _mm256_mul_ps(_mm256_cvtepi32_ps(pos), _mm256_set1_ps(1.0f / 256.0f));
    __m256 x = _mm256_add_ps(c0, _mm256_mul_ps(c1, t));
    x = _mm256_add_ps(x, _mm256_mul_ps(_mm256_mul_ps(c2, t), t));
    x = _mm256_add_ps(x, _mm256_mul_ps(_mm256_mul_ps(_mm256_mul_ps(c3, t), t), t));
    if constexpr (Noise) x = _mm256_blendv_ps(x, noise4, _mm256_castsi256_ps(noise_on));
    const __m256 scaled =
        _mm256_mul_ps(x, _mm256_mul_ps(_mm256_cvtepi32_ps(level), _mm256_set1_ps(1.0f / 524288.0f)));
    return Parts8{_mm256_mul_ps(scaled, _mm256_cvtepi32_ps(vol_l)), _mm256_mul_ps(scaled, _mm256_cvtepi32_ps(vol_r))};
}

// remix4 on the eight lanes of v: each lane's contribution to the left and
// the right sum, from its curve (or, with Noise, noise4 where noise is on).
template <bool Noise>
[[gnu::always_inline]] SHADOW_WIDE_FN inline Parts8 remix8(const ShadowVoiceRegs& v, __m256 noise4) {
    return remix8_lanes<Noise>(_mm256_cvtepi16_epi32(v.sample[1]), _mm256_cvtepi16_epi32(v.sample[2]),
                               _mm256_cvtepi16_epi32(v.sample[3]), _mm256_cvtepu16_epi32(v.pos),
                               _mm256_cvtepu16_epi32(v.level), _mm256_cvtepi16_epi32(v.vol_l),
                               _mm256_cvtepi16_epi32(v.vol_r), _mm256_cvtepi16_epi32(v.noise_on), noise4);
}

} // namespace shadow_wide

// shadow_remix_regs with the eight voices' contributions in one vector each
// (the sums still taken in voice order).
void shadow_remix_regs_wide(const ShadowVoiceRegs& v, int noise, float* left, float* right);

#else
#define SHADOW_WIDE 0
inline bool shadow_wide_on() { return false; }
#endif

// Tests: while set, the eight-lane forms are left unused.
void shadow_wide_use_sse2_only_for_tests(bool sse2_only);
