#include "shadow_wide.h"

#if SHADOW_WIDE

namespace {

// Static initialisers may run before the processor's features are known to
// the compiler's runtime: it is asked to find them first.
bool has_avx2() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
}

} // namespace

ShadowWideState g_shadow_wide = {has_avx2(), has_avx2()};

SHADOW_WIDE_FN void shadow_remix_regs_wide(const ShadowVoiceRegs& v, int noise, float* left, float* right) {
    using namespace shadow_wide;
    __m128 sum = _mm_setzero_ps();
    if (_mm_movemask_epi8(_mm_cmpeq_epi16(v.level, _mm_setzero_si128())) != 0xFFFF) {
        const __m256 noise4 = _mm256_set1_ps(4.0f * (float)noise);
        const Parts8 p = _mm_movemask_epi8(v.noise_on) != 0 ? remix8<true>(v, noise4) : remix8<false>(v, noise4);
        // Left and right of one voice side by side: voices 0, 1 | 4, 5 and
        // 2, 3 | 6, 7.
        const __m256 lo = _mm256_unpacklo_ps(p.l, p.r);
        const __m256 hi = _mm256_unpackhi_ps(p.l, p.r);
        sum = shadow_lanes::add_in_voice_order(_mm256_castps256_ps128(lo), _mm256_castps256_ps128(hi),
                                 _mm256_extractf128_ps(lo, 1), _mm256_extractf128_ps(hi, 1));
    }
    *left = _mm_cvtss_f32(sum);
    *right = _mm_cvtss_f32(_mm_shuffle_ps(sum, sum, 0x55));
}

void shadow_wide_use_sse2_only_for_tests(bool sse2_only) {
    g_shadow_wide.on = g_shadow_wide.available && !sse2_only;
}

#else

void shadow_wide_use_sse2_only_for_tests(bool) {}

#endif
