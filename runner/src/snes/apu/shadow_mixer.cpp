#include "shadow_mixer.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "audio_stats.h"
#include "dsp.h"
#include "util/env.h"
#include "shadow_lanes.h"

// The audits check whole blocks and both FIR channels with SSE2 where the
// target has it (every x86-64 processor); elsewhere one value at a time, as
// also when QVR1_NO_SIMD is defined (to build and test that path on x86-64).
#if defined(__SSE2__) && !defined(QVR1_NO_SIMD)
#define SHADOW_SSE2 1
#include <emmintrin.h>
#else
#define SHADOW_SSE2 0
#endif

namespace {

// One value per voice, voice v in lane v, gathered from the
// S-DSP's state: what the re-mix and the interpolation audit read.
struct DspVoiceLanes {
    alignas(16) int16_t weight[4][8]; // Gaussian weights of the four samples interpolated
    alignas(16) int16_t sample[4][8]; // decoded samples [i], [i+1], [i+2], [i+3]
    alignas(16) int16_t pos[8];       // interpolation position (counter >> 4) & $FF
    alignas(16) uint16_t level[8];    // envelope level
    alignas(16) int16_t vol_l[8];
    alignas(16) int16_t vol_r[8];
    alignas(16) int16_t noise_on[8];  // -1 when noise is on, else 0
    alignas(16) int16_t interp[8];    // dsp_interpolate at index i and the position
};

// Process-wide state of the module (tests only).
struct ShadowModule {
    bool fail_alloc;
    bool scalar_lag_sums; // the window's lag search one lag at a time
};
ShadowModule g_shadow_module;

constexpr double kQuietLevel = 0.002;
constexpr int kMaxLag = 56;                             // history points
constexpr int kLagPoints = kShadowHistory - kMaxLag;    // 968 points per lag
constexpr uint32_t kMaxCalibrationRatios = 6;
constexpr uint32_t kDivergenceLimit = 3;
constexpr uint32_t kMaxLockThreshold = 16;

inline int clamp16(int v) { return v < -32768 ? -32768 : v > 32767 ? 32767 : v; }

inline float catmull_rom(float p0, float p1, float p2, float p3, float t) {
    return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t * t +
                   (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t * t * t);
}

// The four Gaussian weights of each position side by side, oldest sample
// first: G[255 - f], G[511 - f], G[256 + f], G[f]. Filled from the S-DSP's
// table when the program starts.
struct RefGaussRows {
    int32_t w[256][4];
};

RefGaussRows build_ref_rows() {
    const uint16_t* g = dsp_gauss_table();
    RefGaussRows r;
    for (int f = 0; f < 256; f++) {
        r.w[f][0] = g[255 - f];
        r.w[f][1] = g[511 - f];
        r.w[f][2] = g[256 + f];
        r.w[f][3] = g[f];
    }
    return r;
}

const RefGaussRows kRefRows = build_ref_rows();

inline int gauss_ref(const int16_t* s, int i, int f) {
    const int32_t* w = kRefRows.w[f];
    int sum = ((w[0] * s[i]) >> 11) + ((w[1] * s[i + 1]) >> 11) + ((w[2] * s[i + 2]) >> 11);
    sum = (int16_t)sum;
    sum += (w[3] * s[i + 3]) >> 11;
    return clamp16(sum) & ~1;
}

inline int fir_ref(const int16_t* h, const int8_t* c, int index) {
    int sum = 0;
#pragma GCC unroll 7
    for (int k = 0; k < 7; k++) sum += (h[(index + k + 1) & 7] * c[k]) >> 6;
    sum = (int16_t)sum + (int16_t)((h[index & 7] * c[7]) >> 6);
    return clamp16(sum) & ~1;
}

// Four lanes of single-precision floats and of 32-bit integers. Lane-wise
// arithmetic rounds exactly as the same operations on single floats do.
typedef float F4 __attribute__((vector_size(16)));
typedef int32_t I4 __attribute__((vector_size(16)));

#if !SHADOW_SSE2
// Voices first .. first + 3 (first is 0 or 4) of a lane array, widened to
// 32 bits (the portable re-mix below).
inline I4 lanes4(const int16_t* field, int first) {
    return I4{field[first], field[first + 1], field[first + 2], field[first + 3]};
}

inline I4 lanes4(const uint16_t* field, int first) {
    return I4{field[first], field[first + 1], field[first + 2], field[first + 3]};
}
#endif

// The voices as the re-mix and the interpolation audit read them, taken from
// the S-DSP's state (when its voice step has not left them): weights and
// samples at each voice's index and position, and the value of
// dsp_interpolate there (from interp when given) for the voices the audit
// looks at.
void gather_lanes(const DspState* dsp, const int32_t* interp, DspVoiceLanes* ln) {
    for (int v = 0; v < 8; v++) {
        const DspVoice& vo = dsp->st.voice[v];
        const int i = vo.counter >> 12, f = (vo.counter >> 4) & 0xFF;
        for (int k = 0; k < 4; k++) {
            ln->weight[k][v] = (int16_t)kRefRows.w[f][k];
            ln->sample[k][v] = vo.samples[i + k];
        }
        ln->pos[v] = (int16_t)f;
        ln->level[v] = vo.level;
        ln->vol_l[v] = vo.vol_l;
        ln->vol_r[v] = vo.vol_r;
        ln->noise_on[v] = vo.noise_on ? -1 : 0;
        ln->interp[v] = 0;
        if (!vo.noise_on && vo.level != 0)
            ln->interp[v] = (int16_t)(interp ? interp[v] : dsp_interpolate(dsp, v, i, f));
    }
}

#if !SHADOW_SSE2
// The contributions of four voices to the two sums, each computed with the
// operations of shadow_catmull_rom and of the scaling in their written
// order. A silent voice (level 0) contributes -0.0, which leaves any sum as
// it is, +0.0 included, exactly as skipping it would.
inline void remix_lanes(const DspVoiceLanes& ln, int first, float noise, float* part_l,
                        float* part_r) {
    // The curve runs between samples [i+2] and [i+3] from [i+1]; the newest
    // is repeated as the fourth point.
    const F4 p0 = __builtin_convertvector(lanes4(ln.sample[1], first), F4);
    const F4 p1 = __builtin_convertvector(lanes4(ln.sample[2], first), F4);
    const F4 p2 = __builtin_convertvector(lanes4(ln.sample[3], first), F4);
    const F4 p3 = p2;
    const I4 level = lanes4(ln.level, first);
    // pos / 256, level / 2048 and vol / 64 are exact as products with the
    // reciprocals (powers of two).
    const F4 t = __builtin_convertvector(lanes4(ln.pos, first), F4) * (1.0f / 256.0f);
    F4 x = 0.5f * (0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t * t +
                           (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t * t * t));
    x = lanes4(ln.noise_on, first) != 0 ? F4{} + noise : x;
    x = x * (__builtin_convertvector(level, F4) * (1.0f / 2048.0f));
    const I4 silent = level == 0;
    const F4 minus_zero = F4{} - 0.0f;
    const F4 l = silent ? minus_zero : x * (__builtin_convertvector(lanes4(ln.vol_l, first), F4) * (1.0f / 64.0f));
    const F4 r = silent ? minus_zero : x * (__builtin_convertvector(lanes4(ln.vol_r, first), F4) * (1.0f / 64.0f));
    std::memcpy(part_l + first, &l, sizeof l);
    std::memcpy(part_r + first, &r, sizeof r);
}
#endif

#if SHADOW_SSE2

// The lanes in registers.
inline ShadowVoiceRegs load_regs(const DspVoiceLanes& ln) {
    auto load = [](const void* p) { return _mm_load_si128(static_cast<const __m128i*>(p)); };
    ShadowVoiceRegs v;
    for (int k = 0; k < 4; k++) {
        v.prod_lo[k] = _mm_mullo_epi16(load(ln.weight[k]), load(ln.sample[k]));
        v.prod_hi[k] = _mm_mulhi_epi16(load(ln.weight[k]), load(ln.sample[k]));
        v.sample[k] = load(ln.sample[k]);
    }
    v.pos = load(ln.pos);
    v.level = load(ln.level);
    v.vol_l = load(ln.vol_l);
    v.vol_r = load(ln.vol_r);
    v.noise_on = load(ln.noise_on);
    v.interp = load(ln.interp);
    return v;
}

#endif

// The dry sums with master volume and gain.
inline void scale_sums(const ShadowMixer* shadow, const DspBlock& st, float l, float r, float* left,
                       float* right) {
    *left = l * ((float)st.mvol_l / 128.0f * shadow->gain);
    *right = r * ((float)st.mvol_r / 128.0f * shadow->gain);
}

inline void remix(const ShadowMixer* shadow, const DspBlock& st, const DspVoiceLanes& ln,
                  float* left, float* right) {
#if SHADOW_SSE2
    float l, r;
    shadow_remix_regs(load_regs(ln), st.noise, &l, &r);
    scale_sums(shadow, st, l, r, left, right);
#else
    // The eight voices are computed four side by side; their contributions
    // are summed one by one in voice order, as the single-voice form does.
    // Four silent voices are skipped: their -0.0 would leave the sums as
    // they are.
    alignas(16) float part_l[8];
    alignas(16) float part_r[8];
    const float noise = (float)st.noise;
    float l = 0.0f, r = 0.0f;
    for (int first = 0; first < 8; first += 4) {
        uint64_t levels;
        std::memcpy(&levels, ln.level + first, sizeof levels);
        if (levels == 0) continue;
        remix_lanes(ln, first, noise, part_l, part_r);
#pragma GCC unroll 4
        for (int v = first; v < first + 4; v++) {
            l += part_l[v];
            r += part_r[v];
        }
    }
    scale_sums(shadow, st, l, r, left, right);
#endif
}

// The interpolation audit of the eight voices: for every voice with noise
// off and a level that is not 0, in voice order, the S-DSP's value minus the
// reference interpolation is noted.
inline void audit_voices(const DspVoiceLanes& ln) {
#if SHADOW_SSE2
    shadow_audit_regs(load_regs(ln));
#else
    int32_t d[8];
    unsigned include = 0;
    uint64_t squares = 0;
    uint32_t largest = 0;
    for (int v = 0; v < 8; v++) {
        if (ln.noise_on[v] || ln.level[v] == 0) continue;
        include |= 1u << v;
        int sum = ((ln.weight[0][v] * ln.sample[0][v]) >> 11) + ((ln.weight[1][v] * ln.sample[1][v]) >> 11) +
                  ((ln.weight[2][v] * ln.sample[2][v]) >> 11);
        sum = (int16_t)sum;
        sum += (ln.weight[3][v] * ln.sample[3][v]) >> 11;
        d[v] = ln.interp[v] - (clamp16(sum) & ~1);
        const uint32_t m = (uint32_t)(d[v] < 0 ? -(int64_t)d[v] : d[v]);
        squares += (uint64_t)m * m;
        if (m > largest) largest = m;
    }
    if (include == 0) return;
    const uint32_t count = (uint32_t)__builtin_popcount(include);
    if (audio_stats_pend_voice_sums(count, squares, largest)) return;
    int32_t diffs[8];
    int n = 0;
    for (int v = 0; v < 8; v++)
        if (include >> v & 1) diffs[n++] = d[v];
    audio_stats_note_voice_sums_slow(count, squares, largest, diffs);
#endif
}

constexpr int kLags = kMaxLag / 2 + 1; // lags 0, 2, ..., kMaxLag

// One channel's sums of the lag search, each as the one-lag loop below adds
// them up: the integer follower's mean and sum of squared deviations over
// the lag window (the same for every lag), and per lag the shadow
// follower's sum of squared deviations and the covariance.
struct LagSums {
    double dx;
    double cov[kLags];
    double dy[kLags];
};

// The lag search's sums for channel ch, one lag at a time.
void lag_sums_scalar(const ShadowMixer* s, int ch, LagSums* out) {
    for (int lag = 0; lag < kLags; lag++) {
        const int k = 2 * lag;
        double mx = 0.0, my = 0.0;
        for (int j = 0; j < kLagPoints; j++) {
            mx += s->int_hist[kMaxLag + j][ch];
            my += s->shadow_hist[kMaxLag + j - k][ch];
        }
        mx /= kLagPoints;
        my /= kLagPoints;
        double cov = 0.0, dx = 0.0, dy = 0.0;
        for (int j = 0; j < kLagPoints; j++) {
            const double a = s->int_hist[kMaxLag + j][ch] - mx;
            const double b = s->shadow_hist[kMaxLag + j - k][ch] - my;
            cov += a * b;
            dx += a * a;
            dy += b * b;
        }
        out->dx = dx;
        out->cov[lag] = cov;
        out->dy[lag] = dy;
    }
}

#if SHADOW_SSE2
// lag_sums_scalar with two lags side by side in the lanes of a double
// vector: every lane adds the same terms in the same order as the one-lag
// loop (the integer follower's terms do not depend on the lag, so they are
// summed once), so every sum is the same.
void lag_sums_sse2(const ShadowMixer* s, int ch, LagSums* out) {
    constexpr int kPairs = (kLags + 1) / 2;
    // pair[i] holds the shadow follower at points i and i - 2 (the second
    // lane of a pair takes the next lag); for the last, odd lag the second
    // lane repeats it and is not used.
    alignas(16) double pair[kShadowHistory][2];
    for (int i = 0; i < kShadowHistory; i++) {
        pair[i][0] = s->shadow_hist[i][ch];
        pair[i][1] = i >= 2 ? (double)s->shadow_hist[i - 2][ch] : 0.0;
    }
    double mx = 0.0;
    for (int j = 0; j < kLagPoints; j++) mx += s->int_hist[kMaxLag + j][ch];
    mx /= kLagPoints;
    // Lanes of vector p: lags 4p and 4p + 2, read from pair[kMaxLag + j - 4p];
    // the last vector (lag kMaxLag alone) reads its lag in both lanes.
    auto row = [&](int p, int j) -> __m128d {
        const int k = 4 * p;
        if (k + 2 > kMaxLag) return _mm_set1_pd(pair[kMaxLag + j - k][0]);
        return _mm_load_pd(pair[kMaxLag + j - k]);
    };
    __m128d my[kPairs];
    for (int p = 0; p < kPairs; p++) my[p] = _mm_setzero_pd();
    for (int j = 0; j < kLagPoints; j++)
        for (int p = 0; p < kPairs; p++) my[p] = _mm_add_pd(my[p], row(p, j));
    for (int p = 0; p < kPairs; p++) my[p] = _mm_div_pd(my[p], _mm_set1_pd((double)kLagPoints));
    __m128d cov[kPairs], dy[kPairs];
    for (int p = 0; p < kPairs; p++) cov[p] = dy[p] = _mm_setzero_pd();
    double dx = 0.0;
    for (int j = 0; j < kLagPoints; j++) {
        const double a = s->int_hist[kMaxLag + j][ch] - mx;
        dx += a * a;
        const __m128d av = _mm_set1_pd(a);
        for (int p = 0; p < kPairs; p++) {
            const __m128d b = _mm_sub_pd(row(p, j), my[p]);
            cov[p] = _mm_add_pd(cov[p], _mm_mul_pd(av, b));
            dy[p] = _mm_add_pd(dy[p], _mm_mul_pd(b, b));
        }
    }
    out->dx = dx;
    for (int p = 0; p < kPairs; p++) {
        alignas(16) double c[2], d[2];
        _mm_store_pd(c, cov[p]);
        _mm_store_pd(d, dy[p]);
        out->cov[2 * p] = c[0];
        out->dy[2 * p] = d[0];
        if (2 * p + 1 < kLags) {
            out->cov[2 * p + 1] = c[1];
            out->dy[2 * p + 1] = d[1];
        }
    }
}
#endif

// Window statistics over the 1024 history points. Returns false for a quiet
// window.
bool window_verdict(const ShadowMixer* s, float* correlation, float* ratio) {
    double sum[4] = {0, 0, 0, 0};
    for (int j = 0; j < kShadowHistory; j++) {
        sum[0] += s->int_hist[j][0];
        sum[1] += s->int_hist[j][1];
        sum[2] += s->shadow_hist[j][0];
        sum[3] += s->shadow_hist[j][1];
    }
    double mean[4];
    for (int k = 0; k < 4; k++) mean[k] = sum[k] / kShadowHistory;
    const double mh = (mean[0] + mean[1]) / 2.0;
    const double ms = (mean[2] + mean[3]) / 2.0;
    if (!(mh >= kQuietLevel)) return false;
    *ratio = (float)(ms / mh);

    double var = 0.0;
    for (int j = 0; j < kShadowHistory; j++) {
        const double a = s->int_hist[j][0] - mean[0];
        const double b = s->int_hist[j][1] - mean[1];
        var += a * a + b * b;
    }
    var /= kShadowHistory;
    if (var <= 1e-10) {
        *correlation = 1.0f;
        return true;
    }

    LagSums sums[2];
    for (int ch = 0; ch < 2; ch++) {
#if SHADOW_SSE2
        if (!g_shadow_module.scalar_lag_sums) {
            lag_sums_sse2(s, ch, &sums[ch]);
            continue;
        }
#endif
        lag_sums_scalar(s, ch, &sums[ch]);
    }
    bool any = false;
    float best = 0.0f;
    for (int lag = 0; lag < kLags; lag++) {
        double total = 0.0;
        int counted = 0;
        for (int ch = 0; ch < 2; ch++) {
            const double dx = sums[ch].dx, cov = sums[ch].cov[lag], dy = sums[ch].dy[lag];
            if (dx > 1e-12 && dy > 1e-12) {
                total += cov / std::sqrt(dx * dy);
                counted++;
            }
        }
        if (counted == 0) continue;
        const float value = (float)(total / counted);
        if (!any || value > best) best = value;
        any = true;
    }
    *correlation = any ? best : 0.0f;
    return true;
}

// Scaled nibble n of the reference decoder per shift and 4-bit pattern:
// (nibble << shift) >> 1 for shifts up to 12, else the nibble with its low 11
// bits cleared (-2048 or 0).
struct RefNibbles {
    int16_t n[16][16];
};

constexpr RefNibbles build_ref_nibbles() {
    RefNibbles t{};
    for (int shift = 0; shift < 16; shift++)
        for (int pattern = 0; pattern < 16; pattern++) {
            const int nibble = pattern >= 8 ? pattern - 16 : pattern;
            t.n[shift][pattern] =
                (int16_t)(shift <= 12 ? (nibble * (1 << shift)) >> 1 : nibble & ~0x7FF);
        }
    return t;
}

constexpr RefNibbles kRefNibbles = build_ref_nibbles();

// One sample of the reference decoder, at the hardware's 16-bit scale
// (doubled history).
template <int Filter>
inline int ref_filter(int n, int& P1, int& P2) {
    const int q = P2 >> 1;
    int s;
    if constexpr (Filter == 0x08) s = n + P1 - q + (q >> 4) + ((-3 * P1) >> 6);
    else if constexpr (Filter == 0x0C) s = n + P1 - q + ((-13 * P1) >> 7) + ((3 * q) >> 4);
    else if constexpr (Filter == 0x04) s = n + (P1 >> 1) + ((-P1) >> 5);
    else s = n;
    if ((unsigned)(s + 32768) > 0xFFFFu) [[unlikely]]
        s = clamp16(s);
    s = (int16_t)(s * 2);
    P2 = P1;
    P1 = s;
    return s;
}

#if SHADOW_SSE2

// Four 32-bit lanes from the low (hi = false) or high four 16-bit lanes,
// sign-extended.
inline __m128i widen(__m128i x, bool hi) {
    return _mm_srai_epi32(hi ? _mm_unpackhi_epi16(x, x) : _mm_unpacklo_epi16(x, x), 16);
}

// The reference filter's sum on eight samples at once, each from its own
// P1 = 2 x the previous sample and q = P2 >> 1 = the one before (both in 16
// bits, which the caller has made sure of). The shifted products are the
// high halves of products with the shift folded into the factor (floor
// division either way); the sum is taken in 32 bits and comes back clamped
// to 16 bits.
template <int Filter>
inline __m128i ref_filter8(__m128i n, __m128i P1, __m128i q) {
    struct Sum {
        __m128i lo, hi; // lanes 0-3 and 4-7 in 32 bits
    };
    auto sum2 = [](__m128i a, __m128i b, __m128i ka_kb) {
        // a x ka + b x kb per lane.
        return Sum{_mm_madd_epi16(_mm_unpacklo_epi16(a, b), ka_kb),
                   _mm_madd_epi16(_mm_unpackhi_epi16(a, b), ka_kb)};
    };
    const __m128i plus_plus = _mm_set1_epi32(0x00010001);
    const __m128i minus_plus = _mm_set1_epi32(0x0001FFFF);
    if constexpr (Filter == 0x08) {
        // n + P1 - q + (q >> 4) + ((-3 x P1) >> 6)
        const auto [a_lo, a_hi] = sum2(n, P1, plus_plus);
        const auto [b_lo, b_hi] = sum2(q, _mm_srai_epi16(q, 4), minus_plus);
        const __m128i t = _mm_mulhi_epi16(P1, _mm_set1_epi16(-3 * 1024));
        return _mm_packs_epi32(_mm_add_epi32(_mm_add_epi32(a_lo, b_lo), widen(t, false)),
                               _mm_add_epi32(_mm_add_epi32(a_hi, b_hi), widen(t, true)));
    } else if constexpr (Filter == 0x0C) {
        // n + P1 - q + ((-13 x P1) >> 7) + ((3 x q) >> 4)
        const auto [a_lo, a_hi] = sum2(n, P1, plus_plus);
        const __m128i t1 = _mm_mulhi_epi16(P1, _mm_set1_epi16(-13 * 512));
        const __m128i t2 = _mm_mulhi_epi16(q, _mm_set1_epi16(3 * 4096));
        const auto [b_lo, b_hi] = sum2(q, t1, minus_plus);
        return _mm_packs_epi32(_mm_add_epi32(_mm_add_epi32(a_lo, b_lo), widen(t2, false)),
                               _mm_add_epi32(_mm_add_epi32(a_hi, b_hi), widen(t2, true)));
    } else if constexpr (Filter == 0x04) {
        // n + (P1 >> 1) + ((-P1) >> 5)
        const auto [a_lo, a_hi] = sum2(n, _mm_srai_epi16(P1, 1), plus_plus);
        const __m128i t = _mm_mulhi_epi16(P1, _mm_set1_epi16(-2048));
        return _mm_packs_epi32(_mm_add_epi32(a_lo, widen(t, false)),
                               _mm_add_epi32(a_hi, widen(t, true)));
    } else {
        return n;
    }
}

// True when every sample of the block equals the reference computed from
// the S-DSP's own two previous samples (2 x p1 and 2 x p2 before the first).
// Then the reference's own chain of history, which starts at the same two
// values, meets the same values at every step, so the sample-by-sample audit
// finds every sample equal. False also when a value lies outside the 15 bits
// the S-DSP's samples have (the audit then goes sample by sample).
template <int Filter>
inline bool brr_block_matches(const uint8_t* ram, uint16_t block_addr, uint8_t header, int p1,
                              int p2, const int16_t* decoded, const int16_t* nibbles) {
    if (p1 < -16384 || p1 > 16383 || p2 < -16384 || p2 > 16383) return false;
    const __m128i d0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(decoded));
    const __m128i d1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(decoded + 8));
    auto in_15_bits = [](__m128i d) { return _mm_cmpeq_epi16(_mm_srai_epi16(_mm_slli_epi16(d, 1), 1), d); };
    if (_mm_movemask_epi8(_mm_and_si128(in_15_bits(d0), in_15_bits(d1))) != 0xFFFF) return false;
    __m128i n16[2];
    if (nibbles) {
        // The decoder's own scaled nibbles of this block.
        n16[0] = _mm_load_si128(reinterpret_cast<const __m128i*>(nibbles));
        n16[1] = _mm_load_si128(reinterpret_cast<const __m128i*>(nibbles + 8));
    } else {
        uint8_t bytes[8];
        if (block_addr <= 0xFFF6) [[likely]] {
            std::memcpy(bytes, ram + block_addr + 1, sizeof bytes);
        } else {
            for (int k = 0; k < 8; k++) bytes[k] = ram[(block_addr + 1 + k) & 0xFFFF];
        }
        // Nibbles, high one first, sign-extended; then scaled by the shift.
        const __m128i b = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(bytes));
        const __m128i twice = _mm_unpacklo_epi8(b, b);
        const __m128i hi = _mm_srai_epi16(twice, 12);
        const __m128i lo = _mm_srai_epi16(_mm_slli_epi16(twice, 4), 12);
        n16[0] = _mm_unpacklo_epi16(hi, lo);
        n16[1] = _mm_unpackhi_epi16(hi, lo);
        const int shift = header >> 4;
#pragma GCC unroll 2
        for (__m128i& n : n16) {
            if (shift <= 12)
                n = _mm_srai_epi16(_mm_sll_epi16(n, _mm_cvtsi32_si128(shift)), 1);
            else
                n = _mm_and_si128(_mm_srai_epi16(n, 15), _mm_set1_epi16(-2048));
        }
    }
    // Per sample the previous value and the one before, from p1 and p2 for
    // the first two: P1 = 2 x the previous, q = the one before.
    const __m128i before = _mm_cvtsi32_si128((int)(uint16_t)p2 | (int)(uint16_t)p1 << 16);
    const __m128i prev1[2] = {_mm_or_si128(_mm_slli_si128(d0, 2), _mm_srli_si128(before, 2)),
                              _mm_or_si128(_mm_slli_si128(d1, 2), _mm_srli_si128(d0, 14))};
    const __m128i prev2[2] = {_mm_or_si128(_mm_slli_si128(d0, 4), before),
                              _mm_or_si128(_mm_slli_si128(d1, 4), _mm_srli_si128(d0, 12))};
    const __m128i d[2] = {d0, d1};
    __m128i eq = _mm_set1_epi16(-1);
#pragma GCC unroll 2
    for (int k = 0; k < 2; k++) {
        const __m128i s = ref_filter8<Filter>(n16[k], _mm_slli_epi16(prev1[k], 1), prev2[k]);
        // clamp16 (above), then doubled and truncated to 16 bits, against the
        // S-DSP's value doubled.
        eq = _mm_and_si128(eq, _mm_cmpeq_epi16(_mm_slli_epi16(s, 1), _mm_slli_epi16(d[k], 1)));
    }
    return _mm_movemask_epi8(eq) == 0xFFFF;
}

// The FIR coefficients lined up with the history slots for each index (row
// i, slot j: C((j - i - 1) & 7)), remade when the coefficient bytes differ
// from the key they were made from. Zero is consistent (all coefficients 0).
struct FirRotations {
    uint64_t key;
    alignas(16) int16_t c[8][8];
};
FirRotations g_fir_rotations;

#endif

template <int Filter>
void audit_brr(const uint8_t* ram, uint16_t block_addr, uint8_t header, int p1, int p2,
               const int16_t* decoded, const int16_t* nibbles) {
#if SHADOW_SSE2
    if (brr_block_matches<Filter>(ram, block_addr, header, p1, p2, decoded, nibbles)) [[likely]] {
        audio_stats_pend_brr_same(16);
        return;
    }
#else
    (void)nibbles;
#endif
    const int16_t* scaled = kRefNibbles.n[header >> 4];
    int P1 = 2 * p1, P2 = 2 * p2;
    // A sample whose reference equals the S-DSP's value adds a zero
    // difference, which changes nothing but the count; the others are
    // reported one by one, in order.
    uint32_t same = 0;
    auto compare = [&](int i, int ref) {
        const int dsp_value = 2 * decoded[i];
        if (dsp_value == ref) [[likely]]
            same++;
        else
            audio_stats_note_brr_diff(block_addr, header, (uint8_t)i, dsp_value, ref, p1, p2);
    };
    for (int i = 0; i < 16; i += 2) {
        const uint8_t byte = ram[(block_addr + (i >> 1) + 1) & 0xFFFF];
        compare(i, ref_filter<Filter>(scaled[byte >> 4], P1, P2));
        compare(i + 1, ref_filter<Filter>(scaled[byte & 15], P1, P2));
    }
    audio_stats_pend_brr_same(same);
}

} // namespace

void shadow_fail_alloc_for_tests(bool fail) { g_shadow_module.fail_alloc = fail; }

bool shadow_window_verdict(const ShadowMixer* shadow, float* correlation, float* ratio) {
    return window_verdict(shadow, correlation, ratio);
}

void shadow_use_scalar_lag_search_for_tests(bool scalar) { g_shadow_module.scalar_lag_sums = scalar; }

ShadowMixer* shadow_create() {
    if (g_shadow_module.fail_alloc) return nullptr;
    ShadowMixer* shadow = static_cast<ShadowMixer*>(std::calloc(1, sizeof(ShadowMixer)));
    if (!shadow) return nullptr;
    shadow_reset(shadow);
    const char* value = env_value("KESTRUN_AUDIO_SHADOW");
    shadow->armed = (value && std::strcmp(value, "0") != 0) ? 1 : 0;
    if (shadow->armed)
        std::fprintf(stderr, "[audio] SNES S-DSP shadow mixer ARMED (verified-enhancement; "
                             "reverts to hardware mix on divergence)\n");
    return shadow;
}

void shadow_free(ShadowMixer* shadow) {
    if (!shadow) return;
    shadow_flush(shadow);
    std::free(shadow);
}

void shadow_reset(ShadowMixer* shadow) {
    shadow_flush(shadow);
    const int32_t armed = shadow->armed, one_by_one = shadow->one_by_one;
    std::memset(shadow, 0, sizeof *shadow);
    shadow->one_by_one = one_by_one;
    shadow->gain = 1.0f;
    shadow->lock_threshold = 1;
    shadow->armed = armed;
    for (float& r : shadow->batch.follow_rate) r = -kShadowFollowRate;
}

float shadow_gain(const ShadowMixer* shadow) { return shadow->gain; }
bool shadow_locked(const ShadowMixer* shadow) { return shadow->locked != 0; }

float shadow_catmull_rom(float p0, float p1, float p2, float p3, float t) {
    return catmull_rom(p0, p1, p2, p3, t);
}

int shadow_gauss_ref(const int16_t* samples, int i, int f) {
    return gauss_ref(samples, i, f);
}

int shadow_fir_ref(const int16_t* history, const int8_t* coef, int index) {
    return fir_ref(history, coef, index);
}

void shadow_remix(const ShadowMixer* shadow, const DspState* dsp, float* left, float* right) {
    DspVoiceLanes ln;
    gather_lanes(dsp, nullptr, &ln);
    remix(shadow, dsp->st, ln, left, right);
}

namespace {

bool history_point(ShadowMixer* shadow, float* correlation, float* ratio);

[[gnu::always_inline]] inline bool measure(ShadowMixer* shadow, float int_l, float int_r,
                                           float shadow_l, float shadow_r, float* correlation,
                                           float* ratio) {
    // In silence a follower decays into the subnormal range and would stay
    // at its smallest value, where every step is a slow subnormal operation;
    // a level this far below anything the window statistics can tell apart
    // is taken as 0.
    float* f = shadow->follower;
#if SHADOW_SSE2
    // The four followers side by side.
    const __m128 x = _mm_and_ps(_mm_setr_ps(int_l, int_r, shadow_l, shadow_r),
                                _mm_castsi128_ps(_mm_set1_epi32(0x7FFFFFFF)));
    __m128 level = _mm_loadu_ps(f);
    level = _mm_add_ps(level, _mm_mul_ps(_mm_set1_ps(kShadowFollowRate), _mm_sub_ps(x, level)));
    level = _mm_and_ps(level, _mm_cmpge_ps(level, _mm_set1_ps(kShadowFollowerFloor)));
    _mm_storeu_ps(f, level);
#else
    auto follow = [](float f, float x) {
        f += kShadowFollowRate * (std::fabs(x) - f);
        return f >= kShadowFollowerFloor ? f : 0.0f;
    };
    f[0] = follow(f[0], int_l);
    f[1] = follow(f[1], int_r);
    f[2] = follow(f[2], shadow_l);
    f[3] = follow(f[3], shadow_r);
#endif
    if (++shadow->decimation < (uint32_t)kShadowDecimation) return false;
    return history_point(shadow, correlation, ratio);
}

} // namespace

bool shadow_measure(ShadowMixer* shadow, float int_l, float int_r, float shadow_l,
                    float shadow_r, float* correlation, float* ratio) {
    return measure(shadow, int_l, int_r, shadow_l, shadow_r, correlation, ratio);
}

void shadow_history_point(ShadowMixer* shadow) {
    float correlation, ratio;
    if (history_point(shadow, &correlation, &ratio)) shadow_judge(shadow, correlation, ratio);
}

void shadow_print_pending(ShadowMixer* shadow) {
    std::fprintf(stderr, "[audio] SNES S-DSP shadow DEGRADED: %s\n", shadow->pending);
    shadow->pending[0] = '\0';
}

namespace {

// A history point: the followers are stored; true at the end of a window
// with audio, with its verdict.
bool history_point(ShadowMixer* shadow, float* correlation, float* ratio) {
    shadow->decimation = 0;
    const float* f = shadow->follower;
    // Keeps the history index in bounds whatever the record holds: a fill at
    // or past the window's end starts the window again.
    if (shadow->fill >= (uint32_t)kShadowHistory) shadow->fill = 0;
    const uint32_t at = shadow->fill++;
    shadow->int_hist[at][0] = f[0];
    shadow->int_hist[at][1] = f[1];
    shadow->shadow_hist[at][0] = f[2];
    shadow->shadow_hist[at][1] = f[3];
    if (shadow->fill < (uint32_t)kShadowHistory) return false;
    shadow->fill = 0;
    return window_verdict(shadow, correlation, ratio);
}

} // namespace

void shadow_degrade(ShadowMixer* shadow, const char* reason) {
    shadow->locked = 0;
    shadow->good_count = 0;
    shadow->divergence = 0;
    const uint32_t doubled = 2 * shadow->lock_threshold;
    shadow->lock_threshold = doubled >= kMaxLockThreshold ? kMaxLockThreshold : doubled;
    std::snprintf(shadow->pending, sizeof shadow->pending, "%s", reason);
}

void shadow_judge(ShadowMixer* s, float correlation, float ratio) {
    if (!s->calibrated && correlation >= 0.7f && (ratio < 0.85f || ratio > 1.15f) &&
        ratio >= 0.2f && ratio <= 5.0f && s->calib_count < kMaxCalibrationRatios) {
        s->calib[s->calib_count % 3] = ratio;
        s->calib_count++;
        if (s->calib_count >= 3) {
            const float mean = (s->calib[0] + s->calib[1] + s->calib[2]) / 3.0f;
            bool consistent = true;
            for (int k = 0; k < 3; k++)
                if (!(std::fabs(s->calib[k] / mean - 1.0f) < 0.1f)) consistent = false;
            if (consistent) {
                float gain = s->gain / mean;
                gain = gain < 0.25f ? 0.25f : gain > 4.0f ? 4.0f : gain;
                s->gain = gain;
                s->calibrated = 1;
                s->divergence = 0;
            }
        }
        return;
    }
    const bool level_ok = ratio >= 0.55f && ratio <= 1.6f;
    const bool good = correlation >= 0.5f && level_ok;
    if (s->locked) {
        if (good) {
            if (s->divergence > 0) s->divergence--;
        } else if (++s->divergence >= kDivergenceLimit) {
            char reason[kShadowMessageChars];
            std::snprintf(reason, sizeof reason,
                          "shadow/canon correlation %.2f, level ratio %.2f (driver variant or "
                          "unsupported feature)",
                          (double)correlation, (double)ratio);
            shadow_degrade(s, reason);
        }
    } else if (good) {
        if (++s->good_count >= s->lock_threshold) {
            s->locked = 1;
            s->divergence = 0;
        }
    } else {
        s->good_count = 0;
    }
}

void shadow_decide(ShadowMixer* shadow, float int_l, float int_r, float shadow_l,
                   float shadow_r) {
    float correlation, ratio;
    if (shadow_measure(shadow, int_l, int_r, shadow_l, shadow_r, &correlation, &ratio))
        shadow_judge(shadow, correlation, ratio);
}

namespace {

// shadow_mix, with the interpolated value of every voice either as the S-DSP
// computed it in this sample (interp) or, when interp is null, from
// dsp_interpolate.
inline void mix(ShadowMixer* shadow, const DspState* dsp, int left, int right, int* out_left,
                int* out_right, const int32_t* interp) {
    if (shadow_has_held(shadow)) shadow_flush(shadow);
    *out_left = left;
    *out_right = right;
    float sl, sr;
    if (interp && dsp->shadow_ready) {
        // The side-by-side voice step's own dry sums; it has run the audit
        // too.
        scale_sums(shadow, dsp->st, dsp->shadow_sum[0], dsp->shadow_sum[1], &sl, &sr);
    } else {
        DspVoiceLanes ln;
        gather_lanes(dsp, interp, &ln);
        remix(shadow, dsp->st, ln, &sl, &sr);
        audit_voices(ln);
    }
    const int il = (int)sl, ir = (int)sr;
    if (left != 0 || right != 0)
        audio_stats_note_mix_diff_units(left - il, right - ir);
    float correlation, ratio;
    if (measure(shadow, (float)left / 32768.0f, (float)right / 32768.0f, sl / 32768.0f,
                sr / 32768.0f, &correlation, &ratio)) [[unlikely]]
        shadow_judge(shadow, correlation, ratio);
    if (shadow->pending[0]) [[unlikely]]
        shadow_print_pending(shadow);
    if (shadow->armed && shadow->locked) {
        *out_left = clamp16(il);
        *out_right = clamp16(ir);
    }
}

} // namespace

void shadow_mix(ShadowMixer* shadow, const DspState* dsp, int left, int right, int* out_left,
                int* out_right) {
    mix(shadow, dsp, left, right, out_left, out_right, nullptr);
}

void shadow_mix_sampled(ShadowMixer* shadow, const DspState* dsp, int left, int right,
                        const int32_t* interp, int* out_left, int* out_right) {
    mix(shadow, dsp, left, right, out_left, out_right, interp);
}

namespace {

void audit_brr_block(const uint8_t* ram, uint16_t block_addr, int p1, int p2,
                     const int16_t* decoded, const int16_t* nibbles) {
    const uint8_t header = ram[block_addr];
    switch (header & 0x0C) {
    case 0x00: audit_brr<0x00>(ram, block_addr, header, p1, p2, decoded, nibbles); break;
    case 0x04: audit_brr<0x04>(ram, block_addr, header, p1, p2, decoded, nibbles); break;
    case 0x08: audit_brr<0x08>(ram, block_addr, header, p1, p2, decoded, nibbles); break;
    default: audit_brr<0x0C>(ram, block_addr, header, p1, p2, decoded, nibbles); break;
    }
}

} // namespace

void shadow_audit_brr(const uint8_t* ram, uint16_t block_addr, int p1, int p2,
                      const int16_t* decoded) {
    audit_brr_block(ram, block_addr, p1, p2, decoded, nullptr);
}

void shadow_audit_brr_scaled(const uint8_t* ram, uint16_t block_addr, int p1, int p2,
                             const int16_t* decoded, const int16_t* nibbles) {
    audit_brr_block(ram, block_addr, p1, p2, decoded, nibbles);
}

void shadow_audit_fir(const int16_t* hist_l, const int16_t* hist_r, const int8_t* coef,
                      int index, int sum_l, int sum_r) {
    const int j = index & 7;
    int ref_l, ref_r;
#if SHADOW_SSE2
    // Both channels side by side, each history slot j with the coefficient
    // that meets it, C((j - index - 1) & 7); slot index (the newest sample)
    // meets C7.
    uint64_t key;
    std::memcpy(&key, coef, sizeof key);
    if (key != g_fir_rotations.key) [[unlikely]] {
        g_fir_rotations.key = key;
        for (int i = 0; i < 8; i++)
            for (int k = 0; k < 8; k++) g_fir_rotations.c[i][k] = coef[(k - i - 1) & 7];
    }
    const __m128i c = _mm_load_si128(reinterpret_cast<const __m128i*>(g_fir_rotations.c[j]));
    const __m128i hl = _mm_loadu_si128(reinterpret_cast<const __m128i*>(hist_l));
    const __m128i hr = _mm_loadu_si128(reinterpret_cast<const __m128i*>(hist_r));
    const __m128i l_lo = _mm_mullo_epi16(hl, c), l_hi = _mm_mulhi_epi16(hl, c);
    const __m128i r_lo = _mm_mullo_epi16(hr, c), r_hi = _mm_mulhi_epi16(hr, c);
    // The eight products of each channel shifted by 6 and summed; the newest
    // sample's product is then taken out and added back after the 16-bit
    // truncation of the other seven.
    const __m128i l4 = _mm_add_epi32(_mm_srai_epi32(_mm_unpacklo_epi16(l_lo, l_hi), 6),
                                     _mm_srai_epi32(_mm_unpackhi_epi16(l_lo, l_hi), 6));
    const __m128i r4 = _mm_add_epi32(_mm_srai_epi32(_mm_unpacklo_epi16(r_lo, r_hi), 6),
                                     _mm_srai_epi32(_mm_unpackhi_epi16(r_lo, r_hi), 6));
    __m128i t = _mm_add_epi32(_mm_unpacklo_epi32(l4, r4), _mm_unpackhi_epi32(l4, r4));
    t = _mm_add_epi32(t, _mm_unpackhi_epi64(t, t));
    const int newest_l = (hist_l[j] * coef[7]) >> 6;
    const int newest_r = (hist_r[j] * coef[7]) >> 6;
    ref_l = clamp16((int16_t)(_mm_cvtsi128_si32(t) - newest_l) + (int16_t)newest_l) & ~1;
    ref_r = clamp16((int16_t)(_mm_cvtsi128_si32(_mm_shuffle_epi32(t, 0x01)) - newest_r) +
                    (int16_t)newest_r) & ~1;
#else
    ref_l = fir_ref(hist_l, coef, j);
    ref_r = fir_ref(hist_r, coef, j);
#endif
    if (sum_l == ref_l && sum_r == ref_r) [[likely]] {
        audio_stats_pend_echo_same(2);
        return;
    }
    audio_stats_note_echo_diff((double)(sum_l - ref_l) / 32768.0);
    audio_stats_note_echo_diff((double)(sum_r - ref_r) / 32768.0);
}
