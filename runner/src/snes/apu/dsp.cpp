#include "dsp.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "audio_stats.h"
#include "shadow_lanes.h"
#include "shadow_mixer.h"
#include "shadow_wide.h"
#include "util/state_stream.h"

#define DSP_INLINE inline __attribute__((always_inline))

// The eight voices and the echo FIR are computed with SSE2 where the target
// has it (every x86-64 processor); elsewhere one value at a time, as
// also when QVR1_NO_SIMD is defined (to build and test that path on x86-64).
#if defined(__SSE2__) && !defined(QVR1_NO_SIMD)
#define DSP_SSE2 1
#include <emmintrin.h>
#else
#define DSP_SSE2 0
#endif

static_assert(offsetof(DspBlock, voice) == 0x080);
static_assert(offsetof(DspBlock, dir_base) == 0x330);
static_assert(offsetof(DspBlock, key_phase) == 0x332);
static_assert(offsetof(DspBlock, mute) == 0x333);
static_assert(offsetof(DspBlock, soft_reset) == 0x334);
static_assert(offsetof(DspBlock, mvol_l) == 0x335);
static_assert(offsetof(DspBlock, noise) == 0x338);
static_assert(offsetof(DspBlock, noise_period) == 0x33A);
static_assert(offsetof(DspBlock, noise_counter) == 0x33C);
static_assert(offsetof(DspBlock, echo_write) == 0x33E);
static_assert(offsetof(DspBlock, evol_l) == 0x33F);
static_assert(offsetof(DspBlock, efb) == 0x341);
static_assert(offsetof(DspBlock, echo_base) == 0x342);
static_assert(offsetof(DspBlock, echo_length) == 0x344);
static_assert(offsetof(DspBlock, echo_left) == 0x346);
static_assert(offsetof(DspBlock, echo_pos) == 0x348);
static_assert(offsetof(DspBlock, fir_index) == 0x34A);
static_assert(offsetof(DspBlock, fir_coef) == 0x34B);
static_assert(offsetof(DspBlock, fir_hist_l) == 0x354);
static_assert(offsetof(DspBlock, fir_hist_r) == 0x364);
static_assert(offsetof(DspBlock, ring) == 0x374);
static_assert(offsetof(DspBlock, ring_write) == 0x8374);
static_assert(offsetof(DspBlock, ring_read) == 0x8378);
static_assert(offsetof(DspVoice, samples) == 6);
static_assert(offsetof(DspVoice, srcn) == 44);
static_assert(offsetof(DspVoice, brr_addr) == 46);
static_assert(offsetof(DspVoice, end_loop) == 48);
static_assert(offsetof(DspVoice, hist1) == 50);
static_assert(offsetof(DspVoice, noise_on) == 54);
static_assert(offsetof(DspVoice, period) == 56);
static_assert(offsetof(DspVoice, env_counter) == 64);
static_assert(offsetof(DspVoice, env_mode) == 66);
static_assert(offsetof(DspVoice, sustain_level) == 68);
static_assert(offsetof(DspVoice, gain_in_use) == 70);
static_assert(offsetof(DspVoice, gain_level) == 74);
static_assert(offsetof(DspVoice, level) == 76);
static_assert(offsetof(DspVoice, kon_pending) == 78);
static_assert(offsetof(DspVoice, output) == 80);
static_assert(offsetof(DspVoice, vol_l) == 82);
static_assert(offsetof(DspVoice, echo_on) == 84);

namespace {

// Process-wide state of the module (tests only).
struct DspModule {
    bool scalar_voices; // every sample takes the one-voice-at-a-time path
    bool full_lanes;    // samples with few sounding voices compute all eight lanes
    bool full_brr_audits; // every decoded block takes the reference decoder's audit
    bool plain_idle;      // idle samples take the general voice and echo steps
    uint64_t idle_samples; // samples whose voices took the idle step
    uint64_t quiet_echoes; // samples whose echo took the quiet step
    uint64_t unweighed_echoes; // echo steps whose FIR sums were weighed by 0
};
DspModule g_dsp_module;

// Samples between envelope or noise steps; 0 = never.
constexpr uint16_t kRate[32] = {0,   2048, 1536, 1280, 1024, 768, 640, 512, 384, 320, 256,
                                192, 160,  128,  96,   80,   64,  48,  40,  32,  24,  20,
                                16,  12,   10,   8,    6,    5,   4,   3,   2,   1};

// Gaussian interpolation table, built at compile time. Entry k weighs a
// sample at distance (511.5 - k) / 256 from the interpolation point: for
// position f the oldest of the four samples takes entry 255 - f, the next
// 511 - f, the next 256 + f and the newest f, so the table is one bell curve
// seen from both sides of its centre.
//
// The curve is a Gaussian of width 0.637 samples with its value at index
// 12.3 subtracted, so that it reaches zero just before the two-sample edge of
// the four-tap window. The four taps of every position are scaled to sum to
// 2048.5 and rounded so that their integer sum is 2048 or 2049 (the three
// smaller taps round to nearest, the largest takes the rest). A few entries
// are then fixed: the tail below index 16 is exactly 0 and index 16 is 1, and
// the two entries on each side of the centre and at the peak take their set
// values; quadruples whose sum those fixes moved are brought back to 2048 or
// 2049 by the entry whose rounding left the most room, without breaking the
// non-decreasing order.
struct GaussTable {
    uint16_t g[512];
};

// e^x for x <= 0 (halved until small, a Taylor series, then squared back),
// evaluated by the compiler, so the table is the same on every platform.
constexpr double const_exp(double x) {
    int halvings = 0;
    while (x < -0.25) {
        x /= 2;
        halvings++;
    }
    double term = 1, sum = 1;
    for (int n = 1; n < 30; n++) {
        term *= x / n;
        sum += term;
    }
    while (halvings-- > 0) sum *= sum;
    return sum;
}

constexpr GaussTable build_gauss() {
    constexpr double kSigma = 0.637;
    constexpr double kZeroAt = 12.3;
    auto dist = [](double k) { return (511.5 - k) / 256.0; };
    auto bell = [](double d) { return const_exp(-d * d / (2.0 * kSigma * kSigma)); };
    const double pedestal = bell(dist(kZeroAt));
    double w[512] = {};
    for (int k = 0; k < 512; k++) {
        double x = bell(dist(k)) - pedestal;
        w[k] = x > 0 ? x : 0;
    }
    double v[512] = {};
    int g[512] = {};
    for (int f = 0; f < 128; f++) {
        const int q[4] = {f, 255 - f, 256 + f, 511 - f};
        double sum = 0;
        for (int k : q) sum += w[k];
        int rounded = 0;
        for (int j = 0; j < 4; j++) v[q[j]] = w[q[j]] * 2048.5 / sum;
        for (int j = 0; j < 3; j++) {
            g[q[j]] = (int)(v[q[j]] + 0.5); // non-negative: truncation rounds
            rounded += g[q[j]];
        }
        int total = rounded + v[q[3]] >= 2048.5 ? 2049 : 2048;
        g[q[3]] = total - rounded;
    }
    bool pinned[512] = {};
    auto pin = [&](int k, int value) {
        g[k] = value;
        pinned[k] = true;
    };
    for (int k = 0; k < 16; k++) pin(k, 0);
    pin(16, 1);
    pin(255, 370);
    pin(256, 374);
    pin(510, 1305);
    pin(511, 1305);
    for (int f = 0; f < 128; f++) {
        const int q[4] = {f, 255 - f, 256 + f, 511 - f};
        for (int guard = 0; guard < 8; guard++) {
            int sum = g[q[0]] + g[q[1]] + g[q[2]] + g[q[3]];
            int dir = sum < 2048 ? 1 : sum > 2049 ? -1 : 0;
            if (dir == 0) break;
            int best = -1;
            double room = -1e9;
            for (int k : q) {
                if (pinned[k]) continue;
                int next = g[k] + dir;
                if (dir > 0 && k < 511 && next > g[k + 1]) continue;
                if (dir < 0 && k > 0 && next < g[k - 1]) continue;
                double r = dir * (v[k] - g[k]);
                if (r > room) {
                    room = r;
                    best = k;
                }
            }
            if (best < 0) break;
            g[best] += dir;
        }
    }
    GaussTable t = {};
    for (int k = 0; k < 512; k++) t.g[k] = (uint16_t)g[k];
    return t;
}

constexpr GaussTable kGauss = build_gauss();

constexpr bool gauss_table_sound() {
    for (int k = 1; k < 512; k++)
        if (kGauss.g[k] < kGauss.g[k - 1]) return false;
    for (int f = 0; f < 256; f++) {
        const int sum = kGauss.g[255 - f] + kGauss.g[511 - f] + kGauss.g[256 + f] + kGauss.g[f];
        if (sum != 2048 && sum != 2049) return false;
    }
    return kGauss.g[15] == 0 && kGauss.g[16] == 1 && kGauss.g[255] == 370 &&
           kGauss.g[256] == 374 && kGauss.g[510] == 1305 && kGauss.g[511] == 1305;
}
static_assert(gauss_table_sound());

// Sums rarely leave the 16-bit range, so the in-range case is the cheap one.
DSP_INLINE int clamp16(int v) {
    if (__builtin_expect((unsigned)(v + 32768) > 0xFFFFu, 0)) return v < 0 ? -32768 : 32767;
    return v;
}

DSP_INLINE uint16_t ram_word(const uint8_t* ram, uint32_t addr) {
    return (uint16_t)(ram[addr & 0xFFFF] | ram[(addr + 1) & 0xFFFF] << 8);
}

// A voice released at level 0 with no key-on pending: it stays silent until
// a register write keys it on again.
DSP_INLINE bool voice_at_rest(const DspVoice& vo) {
    return ((vo.env_mode ^ kDspEnvRelease) | vo.level | vo.kon_pending) == 0;
}

// A silent voice's output, ENVX and OUTX: 0.
DSP_INLINE void voice_silence(DspBlock& st, int v) {
    st.voice[v].output = 0;
    std::memset(&st.regs[v * 16 + 8], 0, 2);
}

// The ring slot of a sample that goes into the output ring.
DSP_INLINE void ring_put(DspBlock& st, int left, int right) {
    int16_t* slot = st.ring[st.ring_write & kDspRingMask];
    slot[0] = (int16_t)left;
    slot[1] = (int16_t)right;
    st.ring_write++;
}

constexpr DspGaussRows build_rows() {
    DspGaussRows r = {};
    for (int f = 0; f < 256; f++) {
        r.w[f][0] = (int16_t)kGauss.g[255 - f];
        r.w[f][1] = (int16_t)kGauss.g[511 - f];
        r.w[f][2] = (int16_t)kGauss.g[256 + f];
        r.w[f][3] = (int16_t)kGauss.g[f];
    }
    return r;
}

} // namespace

constexpr DspGaussRows kDspGaussRows = build_rows();

namespace {

DSP_INLINE int interpolate(const int16_t* s, int i, int f) {
    const int16_t* w = kDspGaussRows.w[f];
    s += i;
    int sum = ((w[0] * s[0]) >> 10) + ((w[1] * s[1]) >> 10) + ((w[2] * s[2]) >> 10);
    sum = (int16_t)sum;
    sum += (w[3] * s[3]) >> 10;
    return clamp16(sum) >> 1;
}

// One envelope step on a level and mode held in locals (stores to byte-wide
// record fields would make the compiler reload everything after them).
DSP_INLINE void envelope_step(const DspVoice& vo, bool gain, unsigned& mode, int& level) {
    if (mode == kDspEnvRelease) {
        level -= 8;
        if (level < 0) level = 0;
        return;
    }
    if (gain) {
        switch (vo.gain_curve & 3) {
        case 0:
            level -= 32;
            if (level < 0) level = 0;
            break;
        case 1:
            level -= ((level - 1) >> 8) + 1;
            break;
        case 2:
            level += 32;
            if (level > 2047) level = 2047;
            break;
        default:
            level += level < 1536 ? 32 : 8;
            if (level > 2047) level = 2047;
            break;
        }
    } else if (mode == kDspEnvAttack) {
        level += vo.period[kDspPeriodAttack] == 1 ? 1024 : 32;
        if (level > 2047) level = 2047;
    } else {
        level -= ((level - 1) >> 8) + 1;
    }
    if (mode == kDspEnvAttack && level >= 0x7E0) mode = kDspEnvDecay;
    else if (mode == kDspEnvDecay && level < vo.sustain_level) mode = kDspEnvSustain;
}

DSP_INLINE void envelope(const DspVoice& vo, unsigned& mode, int& level, unsigned& counter) {
    const bool release = mode == kDspEnvRelease;
    const bool gain = vo.gain_in_use && !release;
    const bool direct = gain && vo.gain_direct;
    unsigned period = 0;
    if (!release && !direct) {
        if (gain) period = vo.period[kDspPeriodGain];
        else if (mode <= kDspEnvSustain) period = vo.period[mode];
    }
    if (period != 0) counter = (counter + 1) & 0xFFFF;
    if (release || (period != 0 && counter >= period)) {
        if (!release) counter = 0;
        envelope_step(vo, gain, mode, level);
    }
    if (direct) level = vo.gain_level;
}

#if !DSP_SSE2
// Nibble values as the BRR filters take them, per shift: (nibble << shift)
// >> 1 for shifts 0-12; -2048 for a negative nibble and 0 otherwise for
// shifts 13-15.
struct NibbleTable {
    int16_t n[16][16];
};

constexpr NibbleTable build_nibbles() {
    NibbleTable t = {};
    for (int shift = 0; shift < 16; shift++) {
        for (int k = 0; k < 16; k++) {
            const int nibble = (k ^ 8) - 8;
            t.n[shift][k] =
                (int16_t)(shift <= 12 ? (nibble * (1 << shift)) >> 1 : nibble < 0 ? -2048 : 0);
        }
    }
    return t;
}

constexpr NibbleTable kNibbles = build_nibbles();
#endif

// One filtered sample: clamped to 16 bits and kept to 15 (bit 14 becomes the
// sign). In the 15-bit range both steps leave s as it is; testing for that
// keeps them off the sample-to-sample dependency chain. The terms of the
// older sample p2 and of the nibble are summed first, so that the newest
// sample's shifted product is the last addition on that chain.
template <int Filter>
DSP_INLINE int brr_filter(int n, int& p1, int& p2) {
    int s;
    if constexpr (Filter == 0) {
        s = n;
    } else if constexpr (Filter == 1) {
        s = (n + p1) + ((-p1) >> 4);
    } else if constexpr (Filter == 2) {
        const int rest = (n - p2 + (p2 >> 4)) + 2 * p1;
        s = rest + ((-3 * p1) >> 5);
    } else {
        const int rest = (n - p2 + ((3 * p2) >> 4)) + 2 * p1;
        s = rest + ((-13 * p1) >> 6);
    }
    if (__builtin_expect((unsigned)(s + 16384) > 32767u, 0)) s = (int16_t)(clamp16(s) * 2) >> 1;
    p2 = p1;
    p1 = s;
    return s;
}

// The sixteen nibbles of a block's eight data bytes (high nibble first), as
// the filters take them.
DSP_INLINE void scale_nibbles(const uint8_t* ram, uint16_t data, int shift, int16_t* n) {
#if DSP_SSE2
    uint8_t bytes[8];
    if (data <= 0xFFF8) [[likely]] {
        std::memcpy(bytes, ram + data, sizeof bytes);
    } else {
        for (int k = 0; k < 8; k++) bytes[k] = ram[(data + k) & 0xFFFF];
    }
    // Each byte twice in a 16-bit lane: its high nibble is the lane's top
    // four bits, its low nibble the next four.
    const __m128i b = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(bytes));
    const __m128i twice = _mm_unpacklo_epi8(b, b);
    const __m128i hi = _mm_srai_epi16(twice, 12);
    const __m128i lo = _mm_srai_epi16(_mm_slli_epi16(twice, 4), 12);
    __m128i n0 = _mm_unpacklo_epi16(hi, lo), n1 = _mm_unpackhi_epi16(hi, lo);
    if (shift <= 12) {
        const __m128i count = _mm_cvtsi32_si128(shift);
        n0 = _mm_srai_epi16(_mm_sll_epi16(n0, count), 1);
        n1 = _mm_srai_epi16(_mm_sll_epi16(n1, count), 1);
    } else {
        const __m128i low = _mm_set1_epi16(-2048);
        n0 = _mm_and_si128(_mm_srai_epi16(n0, 15), low);
        n1 = _mm_and_si128(_mm_srai_epi16(n1, 15), low);
    }
    _mm_store_si128(reinterpret_cast<__m128i*>(n), n0);
    _mm_store_si128(reinterpret_cast<__m128i*>(n + 8), n1);
#else
    const int16_t* scaled = kNibbles.n[shift];
    for (int i = 0; i < 16; i += 2) {
        const uint8_t byte = ram[(data + (i >> 1)) & 0xFFFF];
        n[i] = scaled[byte >> 4];
        n[i + 1] = scaled[byte & 15];
    }
#endif
}

template <int Filter>
DSP_INLINE void filter_block(const int16_t* n, int16_t* out, int& p1, int& p2) {
    if constexpr (Filter == 0) {
        // Unfiltered nibbles lie within -16384..14336: already 15-bit samples.
        std::memcpy(out, n, 16 * sizeof *n);
        p2 = n[14];
        p1 = n[15];
    } else {
#pragma GCC unroll 16
        for (int i = 0; i < 16; i++) out[i] = (int16_t)brr_filter<Filter>(n[i], p1, p2);
    }
}

// Records a decoded block for the BRR audit, which runs once the sample's
// voices are done (dsp_run_brr_audits): by then the decoded samples, stored
// one by one, have reached the cache and are read as vectors without a wait.
DSP_INLINE void defer_brr_audit(DspState* dsp, int v, uint16_t block, int p1, int p2) {
    dsp->audit_pending |= (uint8_t)(1u << v);
    dsp->audit_block[v] = block;
    dsp->audit_p1[v] = (int16_t)p1;
    dsp->audit_p2[v] = (int16_t)p2;
}

// Runs the pending BRR audit of voice v (before a key-on clears its decoded
// samples, or at the end of the voices).
DSP_INLINE void run_brr_audit(DspState* dsp, int v) {
    dsp->audit_pending &= (uint8_t)~(1u << v);
    // The reference decoder works at twice the scale, from the doubled
    // history, with the filters' shifted products in forms that floor to the
    // same values ((-2 p1) >> 5 = (-p1) >> 4, (-6 p1) >> 6 = (-3 p1) >> 5,
    // (-26 p1) >> 7 = (-13 p1) >> 6), the same scaled nibbles and the same
    // clamp: from a history within 15 bits, which every decoded sample is,
    // it meets the decoder's value at every sample, so the audit finds the
    // block's sixteen samples equal. Only a history brought from elsewhere
    // (a loaded state) takes the sample-by-sample audit.
    const int p1 = dsp->audit_p1[v], p2 = dsp->audit_p2[v];
    if ((unsigned)(p1 + 16384) <= 32767u && (unsigned)(p2 + 16384) <= 32767u &&
        !g_dsp_module.full_brr_audits) [[likely]] {
        audio_stats_pend_brr_same(16);
        return;
    }
    shadow_audit_brr_scaled(dsp->ram, dsp->audit_block[v], dsp->audit_p1[v], dsp->audit_p2[v],
                            dsp->st.voice[v].samples + 3, dsp->audit_nibbles[v]);
}

__attribute__((noinline)) void decode_brr(DspState* dsp, int v) {
    DspVoice& vo = dsp->st.voice[v];
    const uint8_t* ram = dsp->ram;
    // A block decoded earlier in this sample (the counter wraps at most once
    // per sample, but a test may decode directly) is audited first.
    if (dsp->audit_pending >> v & 1) [[unlikely]]
        run_brr_audit(dsp, v);
    vo.samples[0] = vo.samples[16];
    vo.samples[1] = vo.samples[17];
    vo.samples[2] = vo.samples[18];
    if (vo.end_loop & 1) {
        vo.brr_addr = ram_word(ram, dsp->st.dir_base + 4u * vo.srcn + 2u);
        if (vo.end_loop == 1) {
            vo.env_mode = kDspEnvRelease;
            vo.level = 0;
        }
        dsp->st.regs[0x7C] |= (uint8_t)(1u << v);
    }
    const uint16_t block = vo.brr_addr;
    const uint8_t header = ram[block];
    vo.end_loop = header & 3;
    const int p1_before = vo.hist1, p2_before = vo.hist2;
    int p1 = p1_before, p2 = p2_before;
    int16_t* out = vo.samples + 3;
    // Kept for the block's audit, which takes the nibbles from here.
    int16_t* n = dsp->audit_nibbles[v];
    scale_nibbles(ram, (uint16_t)(block + 1), header >> 4, n);
    switch ((header >> 2) & 3) {
    case 0: filter_block<0>(n, out, p1, p2); break;
    case 1: filter_block<1>(n, out, p1, p2); break;
    case 2: filter_block<2>(n, out, p1, p2); break;
    default: filter_block<3>(n, out, p1, p2); break;
    }
    vo.hist1 = (int16_t)p1;
    vo.hist2 = (int16_t)p2;
    vo.brr_addr = (uint16_t)(block + 9);
    defer_brr_audit(dsp, v, block, p1_before, p2_before);
}

// The BRR audits of the blocks decoded in this sample, in voice order.
DSP_INLINE void run_brr_audits(DspState* dsp) {
    unsigned pending = dsp->audit_pending;
    while (pending) {
        const int v = __builtin_ctz(pending);
        pending &= pending - 1;
        run_brr_audit(dsp, v);
    }
}

// The first part of a voice's sample step, up to its new envelope level:
// the pitch counter advances by p (a block is decoded when it wraps), key
// events and soft reset are acted on, and the envelope runs. Returns the new
// level. When a key-on is acted on, *keyed is set and *keyon_sample receives
// the sample value taken before the decoded samples were cleared.
// Events is false when the caller knows that neither a key event nor soft
// reset is to be acted on in this sample (key_event is then false).
template <bool Events = true>
DSP_INLINE int voice_advance(DspState* dsp, int v, int p, bool key_event, bool* keyed,
                             int* keyon_sample) {
    DspBlock& st = dsp->st;
    DspVoice& vo = st.voice[v];
    const int c = vo.counter + p;
    if (c > 0xFFFF) decode_brr(dsp, v);
    const unsigned counter = (unsigned)c & 0xFFFF;
    vo.counter = (uint16_t)counter;
    unsigned mode = vo.env_mode;
    int level = vo.level;
    // A released voice at level 0 stays silent until a key-on is acted on:
    // the release step keeps the level at 0 and nothing else changes.
    if (mode == kDspEnvRelease && level == 0 && !(Events && key_event && vo.kon_pending)) return 0;
    if constexpr (!Events) {
        // The envelope of a sample without key events or soft reset, storing
        // only what changes.
        if (mode == kDspEnvRelease) {
            level = level >= 8 ? level - 8 : 0;
            vo.level = (uint16_t)level;
            return level;
        }
        unsigned period;
        if (vo.gain_in_use) {
            if (vo.gain_direct) {
                vo.level = vo.gain_level;
                return vo.gain_level;
            }
            period = vo.period[kDspPeriodGain];
        } else {
            if (mode > kDspEnvSustain) return level; // no period: nothing moves
            period = vo.period[mode];
        }
        if (period == 0) return level;
        const unsigned env_counter = (vo.env_counter + 1u) & 0xFFFF;
        if (env_counter < period) [[likely]] {
            vo.env_counter = (uint16_t)env_counter;
            return level;
        }
        vo.env_counter = 0;
        envelope_step(vo, vo.gain_in_use != 0, mode, level);
        vo.level = (uint16_t)level;
        vo.env_mode = (uint8_t)mode;
        return level;
    }
    if (Events && key_event) {
        if (vo.koff_held) {
            mode = kDspEnvRelease;
        } else if (vo.kon_pending) {
            *keyon_sample = vo.noise_on ? (int)st.noise
                                        : interpolate(vo.samples, (int)(counter >> 12),
                                                      (int)(counter >> 4) & 0xFF);
            *keyed = true;
            if (dsp->audit_pending >> v & 1) run_brr_audit(dsp, v);
            vo.kon_pending = 0;
            vo.end_loop = 0;
            vo.brr_addr = ram_word(dsp->ram, st.dir_base + 4u * vo.srcn);
            std::memset(vo.samples, 0, sizeof vo.samples);
            level = 0;
            mode = kDspEnvAttack;
        }
    }
    if (Events && st.soft_reset) {
        mode = kDspEnvRelease;
        level = 0;
    }
    unsigned env_counter = vo.env_counter;
    envelope(vo, mode, level, env_counter);
    vo.env_counter = (uint16_t)env_counter;
    vo.level = (uint16_t)level;
    vo.env_mode = (uint8_t)mode;
    return level;
}

// The rest of a voice's sample step once its sample value is known: output,
// ENVX and OUTX.
DSP_INLINE void voice_finish(DspBlock& st, int v, int level, int out) {
    st.voice[v].output = (int16_t)out;
    st.regs[v * 16 + 8] = (uint8_t)(level >> 4);
    st.regs[v * 16 + 9] = (uint8_t)(out >> 7);
}

// One voice, one value at a time; returns its output. prev_output is the
// output of voice v - 1 in this sample (for pitch modulation).
DSP_INLINE int voice_step(DspState* dsp, int v, bool key_event, int prev_output) {
    DspBlock& st = dsp->st;
    const DspVoice& vo = st.voice[v];
    int p = vo.pitch;
    if (v > 0 && vo.pmon) {
        p = (int16_t)((p * ((prev_output >> 4) + 1024)) >> 10);
        if (p > 0x3FFF) p = 0x3FFF;
    }
    bool keyed = false;
    int keyon_sample = 0;
    const int level = voice_advance(dsp, v, p, key_event, &keyed, &keyon_sample);
    int sample = 0, out = 0;
    if (level != 0) {
        // Silent voices skip the interpolation, which has no side effects.
        const unsigned counter = vo.counter;
        sample = keyed ? keyon_sample
               : vo.noise_on ? (int)st.noise
                             : interpolate(vo.samples, (int)(counter >> 12), (int)(counter >> 4) & 0xFF);
        out = (int16_t)((sample * level) >> 11);
    }
    // A key-on has cleared the decoded samples since the value was taken;
    // interpolated now, they give 0.
    dsp->interp[v] = keyed ? 0 : sample;
    voice_finish(st, v, level, out);
    return out;
}

// The eight voices one at a time, with their main-mix and echo sums (voices
// with pitch modulation need the previous voice's output of this sample).
DSP_INLINE void voices_scalar(DspState* dsp, bool key_event, int* left, int* right, int* echo_l,
                              int* echo_r) {
    DspBlock& st = dsp->st;
    dsp->shadow_ready = 0;
    int l = 0, r = 0, el = 0, er = 0;
    int out = 0;
    // Unrolled, so that every voice has its own branch sites.
#pragma GCC unroll 8
    for (int v = 0; v < 8; v++) {
        const int vol_l = st.voice[v].vol_l, vol_r = st.voice[v].vol_r;
        const bool echo_on = st.voice[v].echo_on;
        out = voice_step(dsp, v, key_event, out);
        const int part_l = (out * vol_l) >> 6, part_r = (out * vol_r) >> 6;
        l = clamp16(l + part_l);
        r = clamp16(r + part_r);
        if (echo_on) {
            el = clamp16(el + part_l);
            er = clamp16(er + part_r);
        }
    }
    *left = l;
    *right = r;
    *echo_l = el;
    *echo_r = er;
}

#if DSP_SSE2

// Eight 16-bit lanes from eight values, lane 0 first, inserted one by one
// (the compiler's own way of building such a vector stores the values on the
// stack as 16-bit words and reads them back as wider ones, which stalls).
DSP_INLINE __m128i lanes16(int a0, int a1, int a2, int a3, int a4, int a5, int a6, int a7) {
    __m128i x = _mm_cvtsi32_si128(a0);
    x = _mm_insert_epi16(x, a1, 1);
    x = _mm_insert_epi16(x, a2, 2);
    x = _mm_insert_epi16(x, a3, 3);
    x = _mm_insert_epi16(x, a4, 4);
    x = _mm_insert_epi16(x, a5, 5);
    x = _mm_insert_epi16(x, a6, 6);
    return _mm_insert_epi16(x, a7, 7);
}

using shadow_lanes::transpose_quads;

// (w x s) >> 10 in every lane, truncated to 16 bits: bits 10-25 of the
// 32-bit product, from its low and high 16 bits.
DSP_INLINE __m128i gauss_term(__m128i lo, __m128i hi) {
    return _mm_or_si128(_mm_srli_epi16(lo, 10), _mm_slli_epi16(hi, 6));
}

// interpolate() for all eight voices at their current sample index and
// position. The first three terms wrap at 16 bits as the sum's truncation
// does; the fourth (at most 370 x 32768 >> 10 in size) is added with 16-bit
// saturation, which is the clamp. The products (low and high 16 bits of
// weight x sample) and the samples are left in lo, hi and s for the shadow
// mixer's audit and re-mix.
DSP_INLINE __m128i interpolate8(const DspBlock& st, __m128i* lo, __m128i* hi, __m128i* s) {
    __m128i wq[8], sq[8], w[4];
#pragma GCC unroll 8
    for (int v = 0; v < 8; v++) {
        const DspVoice& vo = st.voice[v];
        const unsigned counter = vo.counter;
        wq[v] = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(kDspGaussRows.w[(counter >> 4) & 0xFF]));
        sq[v] = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(vo.samples + (counter >> 12)));
    }
    transpose_quads(wq, w);
    transpose_quads(sq, s);
#pragma GCC unroll 4
    for (int k = 0; k < 4; k++) {
        lo[k] = _mm_mullo_epi16(w[k], s[k]);
        hi[k] = _mm_mulhi_epi16(w[k], s[k]);
    }
    __m128i sum = _mm_add_epi16(_mm_add_epi16(gauss_term(lo[0], hi[0]), gauss_term(lo[1], hi[1])),
                                gauss_term(lo[2], hi[2]));
    sum = _mm_adds_epi16(sum, gauss_term(lo[3], hi[3]));
    return _mm_srai_epi16(sum, 1);
}

// The running sums of the main mix and the echo feedback, lanes left, right,
// echo left, echo right, each clamped to 16 bits.
DSP_INLINE __m128i clamp16x4(__m128i x) {
    const __m128i p = _mm_packs_epi32(x, x);
    return _mm_srai_epi32(_mm_unpacklo_epi16(p, p), 16);
}

// At most this many sounding voices take voices_sparse.
constexpr int kSparseVoices = 3;
static_assert(kSparseVoices == kShadowSparseVoices);

// The shadow mixer's contribution of one sounding voice to the left and the
// right dry sum: the operations of shadow_lanes::remix4 on one lane, in its
// order (the curve's coefficients in integers, exact in single precision),
// from the voice's curve value or 4 x noise.
DSP_INLINE void shadow_part(const DspVoice& vo, float x, float* part_l, float* part_r) {
    const float scaled = x * ((float)vo.level * (1.0f / 524288.0f));
    *part_l = scaled * (float)vo.vol_l;
    *part_r = scaled * (float)vo.vol_r;
}

// The curve of a voice with noise off, from its samples at the current
// sample index (s) and position.
DSP_INLINE float shadow_curve(const int16_t* s, unsigned counter) {
    const int s1 = s[1], s2 = s[2], s3 = s[3];
    const float c0 = (float)(2 * s2);
    const float c1 = (float)(s3 - s1);
    const float c2 = (float)(2 * s1 - 5 * s2 + 3 * s3);
    const float c3 = (float)(-s1 + 3 * s2 - 2 * s3);
    const float t = (float)((counter >> 4) & 0xFF) * (1.0f / 256.0f);
    float x = c0 + c1 * t;
    x = x + (c2 * t) * t;
    x = x + ((c3 * t) * t) * t;
    return x;
}

// interpolate() of the four samples in the low lanes of quad at position f,
// in the form interpolate8 takes in every lane: the products shifted by 10
// and truncated to 16 bits, the first three summed with 16-bit wrap as the
// sum's truncation does, the fourth (at most 370 x 32768 >> 10 in size)
// added with 16-bit saturation, which is the clamp.
DSP_INLINE int interpolate_quad(__m128i quad, unsigned f) {
    const __m128i w = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(kDspGaussRows.w[f]));
    const __m128i t = gauss_term(_mm_mullo_epi16(w, quad), _mm_mulhi_epi16(w, quad));
    // Lane 0: t0 + t1 + t2, then t3 added.
    const __m128i sum3 = _mm_add_epi16(_mm_add_epi16(t, _mm_srli_epi64(t, 16)), _mm_srli_epi64(t, 32));
    const __m128i sum = _mm_adds_epi16(sum3, _mm_srli_epi64(t, 48));
    return (int16_t)_mm_cvtsi128_si32(_mm_srai_epi16(sum, 1));
}

// The four products of interpolate(), each shifted by 10.
struct GaussTerms {
    int a[4];
};

DSP_INLINE GaussTerms gauss_terms(const int16_t* s, int i, int f) {
    const int16_t* w = kDspGaussRows.w[f];
    s += i;
    return GaussTerms{{(w[0] * s[0]) >> 10, (w[1] * s[1]) >> 10, (w[2] * s[2]) >> 10, (w[3] * s[3]) >> 10}};
}

// interpolate() from its terms.
DSP_INLINE int interpolate_terms(const GaussTerms& t) {
    const int sum = (int16_t)(t.a[0] + t.a[1] + t.a[2]);
    return clamp16(sum + t.a[3]) >> 1;
}

// The interpolation audit's reference for one voice from the same terms:
// shadow_audit_regs on one lane (each product shifted by 11 and truncated to
// 16 bits, the first three summed with 16-bit wrap, the fourth added with
// saturation, the low bit cleared). A product shifted by 11 is its term
// shifted by 10 and then by 1, and fits 16 bits (at most 1305 x 32768 in
// size before the shift), so the truncation leaves it as it is.
DSP_INLINE int audit_ref_terms(const GaussTerms& t) {
    const int sum3 = (int16_t)((t.a[0] >> 1) + (t.a[1] >> 1) + (t.a[2] >> 1));
    return clamp16(sum3 + (t.a[3] >> 1)) & ~1;
}

// voices_sse2's second part for a sample without key-on in which at most
// kSparseVoices voices (bit 2v of active for voice v) have a level that is
// not 0:
// those voices one at a time, in voice order, with the values the lanes
// would give. The others' lanes would contribute nothing: output, ENVX and
// OUTX 0, amounts 0 to the clamped sums (a sum in range stays as it is), a
// -0.0 or +0.0 to the shadow sums (which start at +0.0, are never -0.0, and
// so are left as they are), and no entry in the interpolation audit.
// Record: an unarmed shadow mixer; the voices' samples, positions, levels,
// volumes and noise bits (and the noise value) are then held in the mixer's
// batch, which computes their shadow sums and interpolation audit from them
// when it measures the batch (DspState::shadow_ready 2).
// Masked: zero holds the voices whose output, ENVX and OUTX are to be set to
// 0 (the others, apart from the sounding ones, hold 0 already); otherwise
// every voice's are set to 0 before the sounding ones are written.
// Single (with Masked): active holds one voice, and zero is then empty.
template <bool Record, bool Masked, bool Single = false>
DSP_INLINE void voices_sparse_body(DspState* dsp, unsigned active, unsigned zero, int* left,
                                   int* right, int* echo_l, int* echo_r) {
    DspBlock& st = dsp->st;
    const int noise = st.noise;
    ShadowMixer* const shadow = dsp->shadow;
    uint32_t at = 0, slot = 0;
    if constexpr (Record) {
        ShadowBatch& b = shadow->batch;
        if (b.active != active) [[unlikely]] {
            shadow_flush(shadow); // nothing to do when no sample is held
            b.active = active;
        }
        at = b.count;
        if (at == 0) shadow_batch_open(shadow);
        b.noise[at] = (int16_t)noise;
    }
    int l = 0, r = 0, el = 0, er = 0;
    float sum_l = 0.0f, sum_r = 0.0f;
    uint64_t squares = 0;
    uint32_t largest = 0, count = 0;
    int32_t diffs[8];
    // The silent voices' output, ENVX and OUTX 0; the sounding ones are
    // written below.
    static_assert(Masked || !Single);
    if constexpr (Single) {
        (void)zero;
    } else if constexpr (Masked) {
        for (unsigned rest = zero; rest != 0; rest &= rest - 1) voice_silence(st, __builtin_ctz(rest));
    } else {
        (void)zero;
#pragma GCC unroll 8
        for (int v = 0; v < 8; v++) voice_silence(st, v);
    }
    for (unsigned rest = active; rest != 0; rest &= rest - 1) {
        const int v = __builtin_ctz(rest) >> 1;
        const DspVoice& vo = st.voice[v];
        // The voice's fields are all read before the stores below (byte
        // stores, which the compiler takes as reaching any field).
        const int level = vo.level;
        const unsigned counter = vo.counter;
        const int vol_l = vo.vol_l, vol_r = vo.vol_r;
        const uint8_t noise_on = vo.noise_on, echo_on = vo.echo_on;
        const int16_t* s = vo.samples + (counter >> 12);
        int sample;
        GaussTerms terms{};
        if constexpr (Record) {
            // The four samples, for the interpolation and the batch.
            const __m128i quad = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(s));
            if (noise_on) {
                sample = noise;
            } else {
                sample = interpolate_quad(quad, (counter >> 4) & 0xFF);
                dsp->interp[v] = sample;
            }
            ShadowBatch& b = shadow->batch;
            _mm_storel_epi64(reinterpret_cast<__m128i*>(&b.samples[slot][at]), quad);
            b.pos[slot][at] = (uint8_t)(counter >> 4);
            b.level[slot][at] = (uint16_t)level;
            b.vol[slot][at] = (uint16_t)((uint8_t)vol_l | (uint8_t)vol_r << 8);
            b.noise_on[slot][at] = noise_on;
            slot++;
        } else if (noise_on) {
            sample = noise;
        } else {
            terms = gauss_terms(vo.samples, (int)(counter >> 12), (int)(counter >> 4) & 0xFF);
            sample = interpolate_terms(terms);
            dsp->interp[v] = sample;
        }
        const int out = (int16_t)((sample * level) >> 11);
        voice_finish(st, v, level, out);
        const int part_l = (out * vol_l) >> 6, part_r = (out * vol_r) >> 6;
        l = clamp16(l + part_l);
        r = clamp16(r + part_r);
        if (echo_on) {
            el = clamp16(el + part_l);
            er = clamp16(er + part_r);
        }
        if (!Record && shadow) {
            float x;
            if (!noise_on) [[likely]] {
                x = shadow_curve(s, counter);
                const int32_t d = sample - audit_ref_terms(terms);
                const uint32_t m = (uint32_t)(d < 0 ? -d : d);
                squares += (uint64_t)m * m;
                if (m > largest) largest = m;
                diffs[count++] = d;
            } else {
                x = 4.0f * (float)noise;
            }
            float pl, pr;
            shadow_part(vo, x, &pl, &pr);
            sum_l += pl;
            sum_r += pr;
        }
        if constexpr (Single) break;
    }
    if constexpr (Record) {
        dsp->shadow_ready = 2;
    } else {
        dsp->shadow_ready = shadow != nullptr;
        dsp->shadow_sum[0] = sum_l;
        dsp->shadow_sum[1] = sum_r;
        if (count != 0 && !audio_stats_pend_voice_sums(count, squares, largest)) [[unlikely]]
            audio_stats_note_voice_sums_slow(count, squares, largest, diffs);
    }
    *left = l;
    *right = r;
    *echo_l = el;
    *echo_r = er;
}

// voices_sparse_body out of line, for single steps; a run of samples has it
// in its loop.
template <bool Record>
__attribute__((noinline)) void voices_sparse(DspState* dsp, unsigned active, int* left,
                                             int* right, int* echo_l, int* echo_r) {
    voices_sparse_body<Record, false>(dsp, active, 0, left, right, echo_l, echo_r);
}

// The counter of a voice released at level 0 with no key-on pending: it
// moves by the pitch, and a block is decoded when it wraps.
DSP_INLINE void voice_drift(DspState* dsp, int v) {
    DspVoice& vo = dsp->st.voice[v];
    const int c = vo.counter + vo.pitch;
    if (c > 0xFFFF) [[unlikely]]
        decode_brr(dsp, v);
    vo.counter = (uint16_t)c;
}

// A sample in which no voice sounds, for the shadow mixer: the dry sums 0
// that its re-mix of level 0 gives.
DSP_INLINE void shadow_silent_sample(DspState* dsp) {
    dsp->shadow_ready = dsp->shadow != nullptr;
    dsp->shadow_sum[0] = dsp->shadow_sum[1] = 0.0f;
}

// The eight voices side by side, for a sample in which no voice is pitch
// modulated: each voice's counter, block decoding, key events and envelope
// in voice order, then the interpolation, outputs and sums of all eight at
// once. Every value is the one voices_scalar computes.
// live: the voices that may sound in this sample; the others are released
// at level 0 with no key-on pending and hold output, ENVX and OUTX 0, so
// only their counters move (drift: those with a pitch that is not 0).
// Masked: live and drift are taken as they are (in a run of samples) rather
// than all eight voices being advanced. True when every voice's level is 0.
template <bool Masked = false>
DSP_INLINE bool voices_sse2(DspState* dsp, bool key_event, int* left, int* right, int* echo_l,
                            int* echo_r, unsigned live = 0xFF, unsigned drift = 0) {
    DspBlock& st = dsp->st;
    int keyon_sample[8];
    unsigned keyed_mask = 0;
    // Most samples act on no key event (every other sample, and most key
    // event samples find nothing pending) and run without soft reset.
    bool events = st.soft_reset != 0;
    if (key_event) {
        unsigned pending = 0;
        // Key-on pending and key-off held side by side: one word per voice
        // (the masked voices outside live have no key-on pending, and a
        // key-off leaves them as they are).
        if constexpr (Masked) {
            for (unsigned m = live; m != 0; m &= m - 1) {
                uint16_t both;
                std::memcpy(&both, &st.voice[__builtin_ctz(m)].kon_pending, sizeof both);
                pending |= both;
            }
        } else {
            for (int v = 0; v < 8; v++) {
                uint16_t both;
                std::memcpy(&both, &st.voice[v].kon_pending, sizeof both);
                pending |= both;
            }
        }
        events |= pending != 0;
    }
    // Voices apart have nothing in a sample's step that another voice reads
    // (a decoded block is audited at the end in voice order whatever the
    // order of decoding), so the masked voices are taken live ones first.
    if constexpr (Masked) {
        for (unsigned m = drift; m != 0; m &= m - 1) voice_drift(dsp, __builtin_ctz(m));
    }
    if (events) [[unlikely]] {
        for (unsigned m = live; m != 0; m &= m - 1) {
            const int v = __builtin_ctz(m);
            bool keyed = false;
            voice_advance<true>(dsp, v, st.voice[v].pitch, key_event, &keyed, &keyon_sample[v]);
            if (keyed) keyed_mask |= 1u << v;
        }
    } else if constexpr (Masked) {
        for (unsigned m = live; m != 0; m &= m - 1) {
            const int v = __builtin_ctz(m);
            voice_advance<false>(dsp, v, st.voice[v].pitch, false, nullptr, nullptr);
        }
    } else {
#pragma GCC unroll 8
        for (int v = 0; v < 8; v++)
            voice_advance<false>(dsp, v, st.voice[v].pitch, false, nullptr, nullptr);
    }
    // Per-voice fields, one lane per voice (the records are read again rather
    // than collected on the way, which would keep them in scalar registers).
    const DspVoice* vo = st.voice;
    const __m128i level = lanes16(vo[0].level, vo[1].level, vo[2].level, vo[3].level,
                                  vo[4].level, vo[5].level, vo[6].level, vo[7].level);
    // Two bits per voice (2v and 2v + 1), set where the level is 0.
    const __m128i level0 = _mm_cmpeq_epi16(level, _mm_setzero_si128());
    const unsigned silent = (unsigned)_mm_movemask_epi8(level0);
    if (keyed_mask == 0 && silent == 0xFFFF) {
        // Eight silent voices (their counters and blocks have moved on
        // above): outputs, ENVX and OUTX 0, nothing to mix; nothing for the
        // shadow mixer either, whose re-mix and audit pass over level 0.
        for (int v = 0; v < 8; v++) voice_silence(st, v);
        shadow_silent_sample(dsp);
        *left = *right = *echo_l = *echo_r = 0;
        return true;
    }
    if (keyed_mask == 0 && !g_dsp_module.full_lanes) {
        const unsigned active = ~silent & 0x5555; // bit 2v for a sounding voice v
        // At most kSparseVoices bits: that many lowest bits cleared leave none
        // (without a population-count instruction, which SSE2 lacks).
        unsigned rest = active;
        for (int k = 0; k < kSparseVoices; k++) rest &= rest - 1;
        if (rest == 0) {
            // Bit v for a silent voice v (only a run of samples needs it).
            unsigned zero = 0;
            if constexpr (Masked)
                zero = live & (unsigned)_mm_movemask_epi8(_mm_packs_epi16(level0, level0)) & 0xFF;
            const ShadowMixer* shadow = dsp->shadow;
            if (shadow != nullptr && shadow_holds_samples(shadow)) [[likely]] {
                if constexpr (Masked)
                    voices_sparse_body<true, true>(dsp, active, zero, left, right, echo_l, echo_r);
                else
                    voices_sparse<true>(dsp, active, left, right, echo_l, echo_r);
            } else if constexpr (Masked) {
                voices_sparse_body<false, true>(dsp, active, zero, left, right, echo_l, echo_r);
            } else {
                voices_sparse<false>(dsp, active, left, right, echo_l, echo_r);
            }
            return false;
        }
    }
    const __m128i noise_on = lanes16(vo[0].noise_on, vo[1].noise_on, vo[2].noise_on,
                                     vo[3].noise_on, vo[4].noise_on, vo[5].noise_on,
                                     vo[6].noise_on, vo[7].noise_on);
    // The products and samples go straight into the shadow mixer's view of
    // the voices (which reads them further down).
    ShadowVoiceRegs regs;
    const __m128i interp = interpolate8(st, regs.prod_lo, regs.prod_hi, regs.sample);
    // The audit's values; those of silent and noise voices are not read.
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dsp->interp),
                     _mm_srai_epi32(_mm_unpacklo_epi16(interp, interp), 16));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dsp->interp + 4),
                     _mm_srai_epi32(_mm_unpackhi_epi16(interp, interp), 16));
    const __m128i zero = _mm_setzero_si128();
    const __m128i nz = _mm_xor_si128(_mm_cmpeq_epi16(noise_on, zero), _mm_set1_epi16(-1));
    const int noise = st.noise;
    const __m128i sample = _mm_or_si128(_mm_and_si128(nz, _mm_set1_epi16((int16_t)noise)),
                                        _mm_andnot_si128(nz, interp));
    // In the normal ranges (levels up to 2047, 15-bit samples) the product
    // shifted by 11 is the high half of (2 x sample) x (16 x level).
    const bool levels_normal =
        _mm_movemask_epi8(_mm_cmpeq_epi16(_mm_and_si128(level, _mm_set1_epi16((int16_t)0xF800)),
                                          zero)) == 0xFFFF;
    const bool normal = levels_normal && noise >= -16384 && noise <= 16383;
    __m128i o;
    if (keyed_mask == 0 && normal) [[likely]] {
        o = _mm_mulhi_epi16(_mm_slli_epi16(sample, 1), _mm_slli_epi16(level, 4));
    } else {
        alignas(16) int16_t value[8];
        alignas(16) int16_t out[8];
        _mm_store_si128(reinterpret_cast<__m128i*>(value), sample);
        for (int v = 0; v < 8; v++) {
            int x = value[v];
            if (keyed_mask >> v & 1) {
                x = keyon_sample[v];
                dsp->interp[v] = 0;
            }
            const int lv = vo[v].level;
            out[v] = lv != 0 ? (int16_t)((x * lv) >> 11) : 0;
        }
        o = _mm_load_si128(reinterpret_cast<const __m128i*>(out));
    }
    // Outputs, and ENVX ($x8, level >> 4) with OUTX ($x9, output >> 7) as
    // one little-endian word per voice.
    alignas(16) int16_t out[8];
    alignas(16) uint16_t envx_outx[8];
    _mm_store_si128(reinterpret_cast<__m128i*>(out), o);
    _mm_store_si128(reinterpret_cast<__m128i*>(envx_outx),
                    _mm_or_si128(_mm_and_si128(_mm_srli_epi16(level, 4), _mm_set1_epi16(0xFF)),
                                 _mm_slli_epi16(_mm_srai_epi16(o, 7), 8)));
#pragma GCC unroll 8
    for (int v = 0; v < 8; v++) {
        st.voice[v].output = out[v];
        std::memcpy(&st.regs[v * 16 + 8], &envx_outx[v], 2);
    }

    // Main-mix amounts (out x vol) >> 6 of every voice, then the sums in
    // voice order with a clamp after every voice, as voices_scalar makes them.
    // VOLL and VOLR side by side in each voice: one 16-bit read per voice,
    // then the two signed bytes apart.
    auto vols = [&](int v) {
        uint16_t w;
        std::memcpy(&w, &vo[v].vol_l, sizeof w);
        return (int)w;
    };
    const __m128i vboth = lanes16(vols(0), vols(1), vols(2), vols(3), vols(4), vols(5), vols(6), vols(7));
    const __m128i vl = _mm_srai_epi16(_mm_slli_epi16(vboth, 8), 8);
    const __m128i vr = _mm_srai_epi16(vboth, 8);
    // The shadow mixer's re-mix and interpolation audit, from the values
    // above as they stand in registers.
    dsp->shadow_ready = dsp->shadow != nullptr;
    if (dsp->shadow) {
        const __m128i counter = lanes16(vo[0].counter, vo[1].counter, vo[2].counter, vo[3].counter,
                                        vo[4].counter, vo[5].counter, vo[6].counter, vo[7].counter);
        regs.pos = _mm_and_si128(_mm_srli_epi16(counter, 4), _mm_set1_epi16(0xFF));
        regs.level = level;
        regs.vol_l = vl;
        regs.vol_r = vr;
        regs.noise_on = nz;
        // A voice keyed on in this sample interpolates its cleared samples: 0.
        regs.interp = interp;
#if SHADOW_WIDE
        if (shadow_wide_on())
            shadow_remix_regs_wide(regs, noise, &dsp->shadow_sum[0], &dsp->shadow_sum[1]);
        else
#endif
            shadow_remix_regs(regs, noise, &dsp->shadow_sum[0], &dsp->shadow_sum[1]);
        shadow_audit_regs(regs);
    }
    const __m128i pl_lo = _mm_mullo_epi16(o, vl), pl_hi = _mm_mulhi_epi16(o, vl);
    const __m128i pr_lo = _mm_mullo_epi16(o, vr), pr_hi = _mm_mulhi_epi16(o, vr);
    __m128i acc = _mm_setzero_si128();
    if (normal) [[likely]] {
        // Outputs within +-16376 (levels up to 2047, 15-bit samples) make
        // every amount fit 16 bits, bits 6-21 of the product; a 16-bit
        // saturating add is then the clamped sum. Lanes: left, right, and
        // again left, right where the voice feeds the echo.
        const __m128i pl = _mm_or_si128(_mm_srli_epi16(pl_lo, 6), _mm_slli_epi16(pl_hi, 10));
        const __m128i pr = _mm_or_si128(_mm_srli_epi16(pr_lo, 6), _mm_slli_epi16(pr_hi, 10));
        const __m128i lr[2] = {_mm_unpacklo_epi16(pl, pr), _mm_unpackhi_epi16(pl, pr)};
        const __m128i echo_none = _mm_set_epi32(0, 0, 0, -1);
        const __m128i echo_all = _mm_set_epi32(0, 0, -1, -1);
        auto add = [&](__m128i both, int v) {
            const __m128i keep = vo[v].echo_on ? echo_all : echo_none;
            acc = _mm_adds_epi16(acc, _mm_and_si128(both, keep));
        };
        add(_mm_shuffle_epi32(lr[0], 0x00), 0);
        add(_mm_shuffle_epi32(lr[0], 0x55), 1);
        add(_mm_shuffle_epi32(lr[0], 0xAA), 2);
        add(_mm_shuffle_epi32(lr[0], 0xFF), 3);
        add(_mm_shuffle_epi32(lr[1], 0x00), 4);
        add(_mm_shuffle_epi32(lr[1], 0x55), 5);
        add(_mm_shuffle_epi32(lr[1], 0xAA), 6);
        add(_mm_shuffle_epi32(lr[1], 0xFF), 7);
        acc = _mm_srai_epi32(_mm_unpacklo_epi16(acc, acc), 16);
    } else {
        const __m128i pl0 = _mm_srai_epi32(_mm_unpacklo_epi16(pl_lo, pl_hi), 6); // voices 0-3
        const __m128i pl1 = _mm_srai_epi32(_mm_unpackhi_epi16(pl_lo, pl_hi), 6); // voices 4-7
        const __m128i pr0 = _mm_srai_epi32(_mm_unpacklo_epi16(pr_lo, pr_hi), 6);
        const __m128i pr1 = _mm_srai_epi32(_mm_unpackhi_epi16(pr_lo, pr_hi), 6);
        // Per voice pair: left, right of voice 2k, then of voice 2k + 1.
        const __m128i pairs[4] = {_mm_unpacklo_epi32(pl0, pr0), _mm_unpackhi_epi32(pl0, pr0),
                                  _mm_unpacklo_epi32(pl1, pr1), _mm_unpackhi_epi32(pl1, pr1)};
        const __m128i all = _mm_set1_epi32(-1);
#pragma GCC unroll 4
        for (int k = 0; k < 4; k++) {
            // Lanes: left, right, and the same again where the voice feeds the echo.
            const __m128i e0 = _mm_unpacklo_epi64(all, _mm_set1_epi32(-(int)(vo[2 * k].echo_on != 0)));
            const __m128i e1 =
                _mm_unpacklo_epi64(all, _mm_set1_epi32(-(int)(vo[2 * k + 1].echo_on != 0)));
            acc = clamp16x4(_mm_add_epi32(acc, _mm_and_si128(_mm_shuffle_epi32(pairs[k], 0x44), e0)));
            acc = clamp16x4(_mm_add_epi32(acc, _mm_and_si128(_mm_shuffle_epi32(pairs[k], 0xEE), e1)));
        }
    }
    alignas(16) int32_t sums[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(sums), acc);
    *left = sums[0];
    *right = sums[1];
    *echo_l = sums[2];
    *echo_r = sums[3];
    return false;
}

#endif

#if !DSP_SSE2

// Both channels of the 8-tap FIR: C0 weighs the oldest sample (the slot after
// index), C7 the newest (the slot at index).
DSP_INLINE void fir_scalar(const int16_t* hl, const int16_t* hr, const int8_t* c, int index,
                           int* sum_l, int* sum_r) {
    int l = 0, r = 0;
#pragma GCC unroll 7
    for (int k = 0; k < 7; k++) {
        const int j = (index + k + 1) & 7;
        l += (hl[j] * c[k]) >> 6;
        r += (hr[j] * c[k]) >> 6;
    }
    l = (int16_t)l + (int16_t)((hl[index] * c[7]) >> 6);
    r = (int16_t)r + (int16_t)((hr[index] * c[7]) >> 6);
    *sum_l = clamp16(l) & ~1;
    *sum_r = clamp16(r) & ~1;
}

#endif

#if DSP_SSE2

// One 16-bit lane set per history index.
struct LaneMasks {
    alignas(16) int16_t m[8][8];
};

constexpr LaneMasks build_lane_masks() {
    LaneMasks t = {};
    for (int i = 0; i < 8; i++) t.m[i][i] = -1;
    return t;
}

constexpr LaneMasks kLaneMasksTable = build_lane_masks();
constexpr const int16_t (&kLaneMask)[8][8] = kLaneMasksTable.m;

// Rebuilds the rotated coefficients for the coefficient bytes in key.
__attribute__((noinline)) void refresh_fir_rotations(DspState* dsp, uint64_t key) {
    dsp->fir_key = key;
    for (int index = 0; index < 8; index++)
        for (int j = 0; j < 8; j++) dsp->fir_rot[index][j] = dsp->st.fir_coef[(j - index - 1) & 7];
}

// The FIR with the coefficients lined up with the history slots: slot j
// takes C((j - index - 1) & 7), so the eight products are summed side by
// side; the newest sample's product (C7's) is then taken out of the sum and
// added back after the truncation.
DSP_INLINE void fir(DspState* dsp, int index, __m128i hist_l, __m128i hist_r, int* sum_l,
                    int* sum_r) {
    const DspBlock& st = dsp->st;
    uint64_t key;
    std::memcpy(&key, st.fir_coef, sizeof key);
    if (key != dsp->fir_key) [[unlikely]]
        refresh_fir_rotations(dsp, key);
    const __m128i c = _mm_load_si128(reinterpret_cast<const __m128i*>(dsp->fir_rot[index]));
    const __m128i hl = hist_l, hr = hist_r;
    const __m128i l_lo = _mm_mullo_epi16(hl, c), l_hi = _mm_mulhi_epi16(hl, c);
    const __m128i r_lo = _mm_mullo_epi16(hr, c), r_hi = _mm_mulhi_epi16(hr, c);
    const __m128i l4 = _mm_add_epi32(_mm_srai_epi32(_mm_unpacklo_epi16(l_lo, l_hi), 6),
                                     _mm_srai_epi32(_mm_unpackhi_epi16(l_lo, l_hi), 6));
    const __m128i r4 = _mm_add_epi32(_mm_srai_epi32(_mm_unpacklo_epi16(r_lo, r_hi), 6),
                                     _mm_srai_epi32(_mm_unpackhi_epi16(r_lo, r_hi), 6));
    __m128i t = _mm_add_epi32(_mm_unpacklo_epi32(l4, r4), _mm_unpackhi_epi32(l4, r4));
    t = _mm_add_epi32(t, _mm_unpackhi_epi64(t, t));
    const int all_l = _mm_cvtsi128_si32(t);
    const int all_r = _mm_cvtsi128_si32(_mm_shuffle_epi32(t, 0x01));
    const int c7 = st.fir_coef[7];
    const int newest_l = (st.fir_hist_l[index] * c7) >> 6;
    const int newest_r = (st.fir_hist_r[index] * c7) >> 6;
    *sum_l = clamp16((int16_t)(all_l - newest_l) + (int16_t)newest_l) & ~1;
    *sum_r = clamp16((int16_t)(all_r - newest_r) + (int16_t)newest_r) & ~1;
}

#else

DSP_INLINE void fir(DspState* dsp, int index, int* sum_l, int* sum_r) {
    const DspBlock& st = dsp->st;
    fir_scalar(st.fir_hist_l, st.fir_hist_r, st.fir_coef, index, sum_l, sum_r);
}

#endif

// What the FIR audit is given about one echo step.
struct FirResult {
    int index;
    int sum_l;
    int sum_r;
};

// The echo buffer's current pair of words (left, right) in sound RAM, its
// address wrapping at the end of RAM.
DSP_INLINE uint32_t echo_address(const DspBlock& st) { return (st.echo_base + 4u * st.echo_pos) & 0xFFFF; }

DSP_INLINE void echo_read_pair(const uint8_t* ram, uint32_t a, uint16_t* word_l, uint16_t* word_r) {
    if (a <= 0xFFFC) [[likely]] {
        std::memcpy(word_l, ram + a, 2);
        std::memcpy(word_r, ram + a + 2, 2);
    } else {
        *word_l = ram_word(ram, a);
        *word_r = ram_word(ram, a + 2);
    }
}

DSP_INLINE void echo_write_pair(uint8_t* ram, uint32_t a, int fl, int fr) {
    if (a <= 0xFFFC) [[likely]] {
        const uint32_t both = (uint32_t)(uint16_t)fl | (uint32_t)(uint16_t)fr << 16;
        std::memcpy(ram + a, &both, sizeof both);
    } else {
        ram[a] = (uint8_t)fl;
        ram[(a + 1) & 0xFFFF] = (uint8_t)(fl >> 8);
        ram[(a + 2) & 0xFFFF] = (uint8_t)fr;
        ram[(a + 3) & 0xFFFF] = (uint8_t)(fr >> 8);
    }
}

// The echo's next FIR slot and buffer position, back to the buffer's start
// after its length.
DSP_INLINE void echo_advance(DspBlock& st, int index) {
    st.fir_index = (uint8_t)((index + 1) & 7);
    st.echo_pos++;
    if (--st.echo_left == 0) {
        st.echo_left = st.echo_length;
        st.echo_pos = 0;
    }
}

// How an echo step learns whether its FIR sums are weighed by 0 (echo
// volumes and feedback 0, or eight coefficients of 0): from the registers in
// every step, or from a run of samples that tested them once (no register is
// written during it).
enum EchoWeights : int { kEchoWeightsTested = 0, kEchoUnweighed = 1, kEchoWeighed = 2 };

// The echo weights of the samples to come while no register is written.
DSP_INLINE EchoWeights echo_weights(const DspBlock& st) {
    uint64_t coef;
    std::memcpy(&coef, st.fir_coef, sizeof coef);
    return ((st.evol_l | st.evol_r | st.efb) == 0 || coef == 0) && !g_dsp_module.plain_idle
               ? kEchoUnweighed
               : kEchoWeighed;
}

// fl and fr: the clamped sums of the echo-enabled voices' main-mix amounts.
template <EchoWeights Weights = kEchoWeightsTested>
DSP_INLINE FirResult echo_step(DspState* dsp, int* left, int* right, int fl, int fr) {
    DspBlock& st = dsp->st;
    uint8_t* ram = dsp->ram;
    const uint32_t a = echo_address(st);
    const int index = st.fir_index & 7;
    uint16_t word_l, word_r;
    echo_read_pair(ram, a, &word_l, &word_r);
    const int16_t new_l = (int16_t)((int16_t)word_l >> 1);
    const int16_t new_r = (int16_t)((int16_t)word_r >> 1);
    int sum_l, sum_r;
#if DSP_SSE2
    // With echo volumes and feedback 0 the sums are weighed by 0: the mix
    // stays as it is (already clamped), the feedback written back is the
    // echo input's clamped sum with its low bit cleared, and only the history
    // slot and the positions move. Likewise with eight coefficients of 0,
    // whose sums are 0. The rotated coefficients are a cache that the next
    // FIR checks again.
    const EchoWeights weights = Weights == kEchoWeightsTested ? echo_weights(st) : Weights;
    if (weights == kEchoUnweighed) {
        st.fir_hist_l[index] = new_l;
        st.fir_hist_r[index] = new_r;
        if (st.echo_write) echo_write_pair(ram, a, fl & ~1, fr & ~1);
        echo_advance(st, index);
        g_dsp_module.unweighed_echoes++;
        return FirResult{index, 0, 0};
    }
    // The histories are read as vectors before the new samples are stored
    // and take them in a register: a vector load right after a 16-bit store
    // into it would wait for the store to reach the cache.
    const __m128i slot = _mm_load_si128(reinterpret_cast<const __m128i*>(kLaneMask[index]));
    const __m128i hl = _mm_or_si128(
        _mm_andnot_si128(slot, _mm_loadu_si128(reinterpret_cast<const __m128i*>(st.fir_hist_l))),
        _mm_and_si128(slot, _mm_set1_epi16(new_l)));
    const __m128i hr = _mm_or_si128(
        _mm_andnot_si128(slot, _mm_loadu_si128(reinterpret_cast<const __m128i*>(st.fir_hist_r))),
        _mm_and_si128(slot, _mm_set1_epi16(new_r)));
    st.fir_hist_l[index] = new_l;
    st.fir_hist_r[index] = new_r;
    fir(dsp, index, hl, hr, &sum_l, &sum_r);
#else
    st.fir_hist_l[index] = new_l;
    st.fir_hist_r[index] = new_r;
    fir(dsp, index, &sum_l, &sum_r);
#endif
    *left = clamp16(*left + ((sum_l * st.evol_l) >> 7));
    *right = clamp16(*right + ((sum_r * st.evol_r) >> 7));
    fl = clamp16(fl + ((sum_l * st.efb) >> 7)) & ~1;
    fr = clamp16(fr + ((sum_r * st.efb) >> 7)) & ~1;
    if (st.echo_write) echo_write_pair(ram, a, fl, fr);
    echo_advance(st, index);
    return FirResult{index, sum_l, sum_r};
}

// The noise generator's next value after `value`.
DSP_INLINE int16_t noise_next(int value) {
    const int feedback = (value ^ (value >> 1)) & 1;
    const int next = ((value >> 1) & 0x3FFF) | (feedback << 14);
    return (int16_t)((int16_t)(next * 2) >> 1);
}

DSP_INLINE void noise_step(DspBlock& st) {
    if (st.noise_period == 0) return;
    st.noise_counter++;
    if (st.noise_counter >= st.noise_period) {
        st.noise = noise_next(st.noise);
        st.noise_counter = 0;
    }
}

#if DSP_SSE2

// True when no voice can sound in this sample: every voice released to level
// 0 with no key-on pending. Such a voice only moves its pitch counter (and
// decodes the blocks it passes), whatever the key events and soft reset of
// the sample; nothing in the sample's own step raises a level again.
// A sounding voice ends the test at once (music keeps its low voices busy).
DSP_INLINE bool voices_idle(const DspBlock& st) {
#pragma GCC unroll 8
    for (int v = 0; v < 8; v++) {
        if (!voice_at_rest(st.voice[v])) return false;
    }
    return true;
}

// voices_sse2 for a sample of idle voices (voices_idle): the counters and
// block decoding in voice order, then outputs, ENVX and OUTX 0, nothing to
// mix, and for the shadow mixer the dry sums 0 that its re-mix of level 0
// gives.
DSP_INLINE void voices_idle_step(DspState* dsp, int* left, int* right, int* echo_l, int* echo_r) {
    DspBlock& st = dsp->st;
#pragma GCC unroll 8
    for (int v = 0; v < 8; v++) {
        voice_drift(dsp, v);
        voice_silence(st, v);
    }
    shadow_silent_sample(dsp);
    *left = *right = *echo_l = *echo_r = 0;
}

// echo_step for a sample whose main mix and echo input are 0, when the FIR
// history is all 0 and the new echo samples are 0 too: the FIR sums are then
// 0, the mix stays 0, the feedback written back is 0 and the history slot
// stays 0; only the positions move. False (nothing done) otherwise.
DSP_INLINE bool echo_quiet_step(DspState* dsp) {
    DspBlock& st = dsp->st;
    uint8_t* ram = dsp->ram;
    const uint32_t a = echo_address(st);
    uint16_t word_l, word_r;
    echo_read_pair(ram, a, &word_l, &word_r);
    // The new samples are the words shifted right by 1.
    const __m128i hist = _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(st.fir_hist_l)),
                                      _mm_loadu_si128(reinterpret_cast<const __m128i*>(st.fir_hist_r)));
    const bool quiet = _mm_movemask_epi8(_mm_cmpeq_epi8(hist, _mm_setzero_si128())) == 0xFFFF &&
                       ((word_l | word_r) & 0xFFFE) == 0;
    if (!quiet) return false;
    if (st.echo_write) echo_write_pair(ram, a, 0, 0);
    echo_advance(st, st.fir_index);
    return true;
}

#endif

} // namespace

const uint16_t* dsp_gauss_table() { return kGauss.g; }
const uint16_t* dsp_rate_table() { return kRate; }

DspState* dsp_create(uint8_t* ram) {
    DspState* dsp = static_cast<DspState*>(std::calloc(1, sizeof(DspState)));
    if (!dsp) return nullptr;
    dsp->ram = ram;
    dsp->shadow = shadow_create();
    return dsp;
}

void dsp_free(DspState* dsp) {
    if (!dsp) return;
    if (dsp->shadow) shadow_free(dsp->shadow);
    std::free(dsp);
}

void dsp_reset(DspState* dsp) {
    DspBlock& st = dsp->st;
    std::memset(&st, 0, sizeof st);
    st.regs[0x7C] = 0xFF;
    st.mute = 1;
    st.soft_reset = 1;
    st.noise = -16384;
    st.echo_length = 1;
    st.echo_left = 1;
}

uint8_t dsp_read(const DspState* dsp, uint8_t reg) { return dsp->st.regs[reg & 0x7F]; }

void dsp_write(DspState* dsp, uint8_t reg, uint8_t value) {
    audio_stats_note_dsp_write(reg, value);
    if (reg >= 0x80) return;
    DspBlock& st = dsp->st;
    const int hi = reg >> 4;
    const int lo = reg & 15;
    if (lo <= 9) {
        DspVoice& vo = st.voice[hi];
        switch (lo) {
        case 0: vo.vol_l = (int8_t)value; break;
        case 1: vo.vol_r = (int8_t)value; break;
        case 2: vo.pitch = (uint16_t)((vo.pitch & 0x3F00) | value); break;
        case 3: vo.pitch = (uint16_t)((vo.pitch & 0xFF) | (value & 0x3F) << 8); break;
        case 4: vo.srcn = value; break;
        case 5:
            vo.period[kDspPeriodAttack] = kRate[2 * (value & 15) + 1];
            vo.period[kDspPeriodDecay] = kRate[2 * ((value >> 4) & 7) + 16];
            vo.gain_in_use = (value & 0x80) ? 0 : 1;
            break;
        case 6:
            vo.period[kDspPeriodSustain] = kRate[value & 31];
            vo.sustain_level = (uint16_t)(((value >> 5) + 1) * 256);
            break;
        case 7:
            vo.gain_direct = (value & 0x80) ? 0 : 1;
            if (vo.gain_direct) {
                vo.gain_level = (uint16_t)((value & 0x7F) * 16);
            } else {
                vo.gain_curve = (value >> 5) & 3;
                vo.period[kDspPeriodGain] = kRate[value & 31];
            }
            break;
        default: break; // ENVX, OUTX: stored only
        }
    } else if (lo == 0xF) {
        st.fir_coef[hi] = (int8_t)value;
    } else {
        switch (reg) {
        case 0x0C: st.mvol_l = (int8_t)value; break;
        case 0x1C: st.mvol_r = (int8_t)value; break;
        case 0x2C: st.evol_l = (int8_t)value; break;
        case 0x3C: st.evol_r = (int8_t)value; break;
        case 0x4C:
            for (int v = 0; v < 8; v++) st.voice[v].kon_pending = (value >> v) & 1;
            break;
        case 0x5C:
            for (int v = 0; v < 8; v++) st.voice[v].koff_held = (value >> v) & 1;
            break;
        case 0x6C:
            st.soft_reset = (value >> 7) & 1;
            st.mute = (value >> 6) & 1;
            st.echo_write = (value & 0x20) ? 0 : 1;
            st.noise_period = kRate[value & 31];
            break;
        case 0x7C: st.regs[0x7C] = 0; return;
        case 0x0D: st.efb = (int8_t)value; break;
        case 0x2D:
            for (int v = 0; v < 8; v++) st.voice[v].pmon = (value >> v) & 1;
            break;
        case 0x3D:
            for (int v = 0; v < 8; v++) st.voice[v].noise_on = (value >> v) & 1;
            break;
        case 0x4D:
            for (int v = 0; v < 8; v++) st.voice[v].echo_on = (value >> v) & 1;
            break;
        case 0x5D: st.dir_base = (uint16_t)(value << 8); break;
        case 0x6D: st.echo_base = (uint16_t)(value << 8); break;
        case 0x7D: st.echo_length = (value & 15) ? (uint16_t)((value & 15) * 512) : 1; break;
        default: break; // $xA, $xB, $xE, $1D: stored only
        }
    }
    st.regs[reg] = value;
}

namespace {

// The statistics' notes of the samples of a run that went into the output
// ring, held back to be made together (before a dropped sample's own note,
// and at the end of the run): count samples from ring slot first on, the
// first with the occupancy occupancy after it.
struct HeldNotes {
    uint32_t first;
    uint32_t occupancy;
    uint32_t count;
};

// At most this many notes are held (well below the ring's size).
constexpr uint32_t kHeldNotesMax = 1024;

DSP_INLINE void make_held_notes(DspState* dsp, HeldNotes* notes) {
    audio_stats_note_ring_samples(dsp->st.ring, kDspRingMask, notes->first, notes->count,
                                  notes->occupancy);
    notes->count = 0;
}

// The rest of a sample once its voices are done (their main-mix and echo
// sums given): the BRR audits, master volume, the shadow mixer, the echo,
// mute, noise, the output ring and the statistics. idle: the voices took the
// idle step. notes: where a run holds its samples' notes (null: the note is
// made at once).
template <EchoWeights Weights = kEchoWeightsTested>
DSP_INLINE void sample_rest(DspState* dsp, int left, int right, int echo_l, int echo_r, bool idle,
                            HeldNotes* notes = nullptr) {
    DspBlock& st = dsp->st;
    // Before the echo step, which may write into the blocks' bytes.
    if (dsp->audit_pending) run_brr_audits(dsp);
    left = clamp16((left * st.mvol_l) >> 7);
    right = clamp16((right * st.mvol_r) >> 7);
#if DSP_SSE2
    if (dsp->shadow_ready == 2) [[likely]]
        shadow_hold_mix(dsp->shadow, st, left, right);
    else if (dsp->shadow_ready)
        shadow_mix_ready(dsp->shadow, st, dsp->shadow_sum[0], dsp->shadow_sum[1], left, right, &left, &right);
    else
#endif
    if (dsp->shadow)
        shadow_mix_sampled(dsp->shadow, dsp, left, right, dsp->interp, &left, &right);
#if DSP_SSE2
    if (idle && echo_quiet_step(dsp)) {
        g_dsp_module.quiet_echoes++;
    } else
#else
    (void)idle;
#endif
    {
        const FirResult fir_result = echo_step<Weights>(dsp, &left, &right, echo_l, echo_r);
#if !DSP_SSE2
        shadow_audit_fir(st.fir_hist_l, st.fir_hist_r, st.fir_coef, fir_result.index,
                         fir_result.sum_l, fir_result.sum_r);
#else
        (void)fir_result;
#endif
    }
    if (st.mute) left = right = 0;
    noise_step(st);
    const uint32_t occupancy = st.ring_write - st.ring_read;
    const bool dropped = occupancy >= kDspRingPairs;
    if (notes != nullptr && !dropped) [[likely]] {
        if (notes->count == 0) {
            notes->first = st.ring_write;
            notes->occupancy = occupancy + 1;
        }
        ring_put(st, left, right);
        if (++notes->count == kHeldNotesMax) [[unlikely]]
            make_held_notes(dsp, notes);
    } else {
        if (notes != nullptr && notes->count != 0) make_held_notes(dsp, notes);
        if (!dropped) ring_put(st, left, right);
        audio_stats_note_sample(left, right, dropped, dropped ? occupancy : occupancy + 1);
    }
    st.key_phase = st.key_phase ? 0 : 1;
    // The FIR audit of this sample's echo step. It only feeds the echo
    // statistics, which nothing above touches, and the coefficients are as
    // the echo step left them. The side-by-side FIR above is the audit's own
    // reference form (the same rotated coefficients, products, truncations
    // and clamp, on the same histories), so the audit's reference is the echo
    // step's sums and it counts two equal results.
    // A quiet echo step's sums are the same form's too (0 on both channels
    // from a history of 0).
#if DSP_SSE2
    shadow_audit_fir_same_form();
#endif
}

#if DSP_SSE2

// Pitch modulation (ignored on voice 0) makes a voice wait for the previous
// one's output: such samples compute the voices one at a time.
DSP_INLINE bool voices_side_by_side(const DspBlock& st) {
    const bool modulated = (st.voice[1].pmon | st.voice[2].pmon | st.voice[3].pmon |
                            st.voice[4].pmon | st.voice[5].pmon | st.voice[6].pmon |
                            st.voice[7].pmon) != 0;
    return !modulated && !g_dsp_module.scalar_voices;
}

// Bytes a .. a + bytes - 1 of sound RAM set to 0, wrapping at its end.
DSP_INLINE void ram_zero(uint8_t* ram, uint32_t a, uint32_t bytes) {
    if (bytes >= 0x10000) {
        std::memset(ram, 0, 0x10000);
        return;
    }
    const uint32_t first = bytes < 0x10000 - a ? bytes : 0x10000 - a;
    std::memset(ram + a, 0, first);
    std::memset(ram, 0, bytes - first);
}

// The echo of m samples whose main mix and echo input are 0 and whose FIR
// sums are weighed by 0 (echo_weights kEchoUnweighed): each takes the
// buffer's pair into its history slot, writes 0 back if the echo writes are
// on and moves the positions, and leaves the mix alone. The eight history
// slots only keep what the last eight samples read, so the samples before
// them only move the positions and write their zeros, a stretch of the
// buffer at a time.
DSP_INLINE void echo_unweighed_run(DspState* dsp, uint32_t m) {
    DspBlock& st = dsp->st;
    uint8_t* ram = dsp->ram;
    if (m > 8) {
        uint32_t skip = m - 8;
        m = 8;
        st.fir_index = (uint8_t)((st.fir_index + skip) & 7);
        if (skip >= st.echo_left) {
            // To the end of the current pass, then whole passes over the
            // buffer's length from 0, then the part of one.
            if (st.echo_write) ram_zero(ram, echo_address(st), 4u * st.echo_left);
            skip -= st.echo_left;
            st.echo_pos = 0;
            st.echo_left = st.echo_length;
            if (skip >= st.echo_length) {
                if (st.echo_write) ram_zero(ram, st.echo_base, 4u * st.echo_length);
                skip %= st.echo_length;
            }
        }
        if (st.echo_write) ram_zero(ram, echo_address(st), 4u * skip);
        st.echo_pos = (uint16_t)(st.echo_pos + skip);
        st.echo_left = (uint16_t)(st.echo_left - skip);
    }
    for (; m != 0; m--) {
        const uint32_t a = echo_address(st);
        const int index = st.fir_index & 7;
        uint16_t word_l, word_r;
        echo_read_pair(ram, a, &word_l, &word_r);
        st.fir_hist_l[index] = (int16_t)((int16_t)word_l >> 1);
        st.fir_hist_r[index] = (int16_t)((int16_t)word_r >> 1);
        if (st.echo_write) echo_write_pair(ram, a, 0, 0);
        echo_advance(st, index);
    }
}

// noise_step over m samples: the generator steps each time the counter
// reaches the period.
DSP_INLINE void noise_run(DspBlock& st, uint32_t m) {
    const uint32_t period = st.noise_period;
    if (period == 0 || m == 0) return;
    if (st.noise_counter == 0xFFFF) {
        // The 16-bit counter wraps to 0 in the first sample, below any period.
        st.noise_counter = 0;
        m--;
    }
    const uint32_t counter = st.noise_counter;
    const uint32_t first = counter >= period ? 1 : period - counter; // samples to the next step
    if (m < first) {
        st.noise_counter = (uint16_t)(counter + m);
        return;
    }
    uint32_t steps = 1 + (m - first) / period;
    st.noise_counter = (uint16_t)((m - first) % period);
    int16_t value = st.noise;
    for (; steps != 0; steps--) value = noise_next(value);
    st.noise = value;
}

// The kept ring slots from slot first on set to 0, wrapping at the ring's end.
DSP_INLINE void ring_zero(DspBlock& st, uint32_t first, uint32_t kept) {
    const uint32_t at = first & kDspRingMask;
    const uint32_t head = kept < kDspRingPairs - at ? kept : kDspRingPairs - at;
    std::memset(st.ring[at], 0, head * sizeof st.ring[0]);
    std::memset(st.ring[0], 0, (kept - head) * sizeof st.ring[0]);
}

// The samples the counter at c with pitch p takes before it wraps.
DSP_INLINE uint32_t samples_to_wrap(unsigned c, unsigned p) {
    return p == 0 ? ~0u : (0xFFFFu - c) / p;
}

// run_idle for echo steps whose FIR sums are weighed by 0. Every sample's
// main mix, echo input and FIR contribution are 0, so the only value a
// sample makes is the output pair the shadow mixer gives for a mix of 0 (0
// when muted), and the parts of a sample depend on one another only through
// sound RAM: a block decoded when a counter wraps reads the bytes the echo
// writes of the samples before it have set. The samples therefore go by in
// stretches between such blocks: the counters move by a multiple of their
// pitches, and the echo (when it writes), noise, output ring and statistics
// are advanced a stretch or the whole run at a time, with the same results
// as sample by sample.
DSP_INLINE void run_idle_unweighed(DspState* dsp, uint32_t n) {
    DspBlock& st = dsp->st;
    ShadowMixer* shadow = dsp->shadow;
    // The sample index (1-based) at which each voice's counter next wraps.
    constexpr uint64_t kNever = ~0ull;
    uint64_t wrap_at[8];
    for (int v = 0; v < 8; v++) {
        const uint32_t pitch = st.voice[v].pitch;
        wrap_at[v] = pitch == 0 ? kNever : samples_to_wrap(st.voice[v].counter, pitch) + 1;
    }
    uint64_t done = 0; // samples whose voices and echo are complete
    for (;;) {
        uint64_t next = wrap_at[0];
        for (int v = 1; v < 8; v++) next = wrap_at[v] < next ? wrap_at[v] : next;
        if (next > n) break;
        // The echo of the samples before the wrapping one writes before its
        // blocks are decoded; without echo writes the echo reads the same
        // RAM whenever it runs.
        if (st.echo_write) echo_unweighed_run(dsp, (uint32_t)(next - 1 - done));
        done = next - 1;
        for (int v = 0; v < 8; v++) {
            if (wrap_at[v] != next) continue;
            DspVoice& vo = st.voice[v];
            decode_brr(dsp, v);
            const uint32_t c = (uint32_t)((vo.counter + next * vo.pitch) & 0xFFFF);
            wrap_at[v] = next + samples_to_wrap(c, vo.pitch) + 1;
        }
        if (dsp->audit_pending) run_brr_audits(dsp);
    }
    echo_unweighed_run(dsp, (uint32_t)(st.echo_write ? n - done : n));
    for (int v = 0; v < 8; v++) {
        DspVoice& vo = st.voice[v];
        vo.counter = (uint16_t)((vo.counter + (uint64_t)n * vo.pitch) & 0xFFFF);
    }
    noise_run(st, n);
    // The output ring takes the samples until it is full, and the rest are
    // dropped, each noted on its own after the notes of those it took.
    const uint32_t occupancy = st.ring_write - st.ring_read;
    const uint32_t room = occupancy >= kDspRingPairs ? 0 : kDspRingPairs - occupancy;
    const uint32_t kept = n < room ? n : room;
    const bool mute = st.mute != 0;
    const uint32_t first = st.ring_write;
    if (shadow != nullptr && shadow_holds_samples(shadow)) {
        // The mixer holds every pair as 0, 0 and gives it back so: each
        // ring slot takes 0, muted or not.
        shadow_hold_silent(shadow, st, kept);
        ring_zero(st, first, kept);
    } else if (shadow != nullptr && !mute) {
        for (uint32_t k = 0; k < kept; k++) {
            int left, right;
            shadow_mix_ready(shadow, st, 0.0f, 0.0f, 0, 0, &left, &right);
            int16_t* slot = st.ring[(first + k) & kDspRingMask];
            slot[0] = (int16_t)left;
            slot[1] = (int16_t)right;
        }
    } else {
        // Muted (or without a mixer) every pair is 0.
        if (shadow != nullptr) {
            for (uint32_t k = 0; k < kept; k++) {
                int left, right;
                shadow_mix_ready(shadow, st, 0.0f, 0.0f, 0, 0, &left, &right);
            }
        }
        ring_zero(st, first, kept);
    }
    st.ring_write = first + kept;
    audio_stats_note_ring_samples(st.ring, kDspRingMask, first, kept, occupancy + 1);
    for (uint32_t k = kept; k < n; k++) {
        int left = 0, right = 0;
        if (shadow != nullptr) shadow_mix_ready(shadow, st, 0.0f, 0.0f, 0, 0, &left, &right);
        if (mute) left = right = 0;
        audio_stats_note_sample(left, right, true, st.ring_write - st.ring_read);
    }
    if (n & 1) st.key_phase = st.key_phase ? 0 : 1;
    // Each sample's FIR audit: equal sums on both channels (see sample_rest).
    audio_stats_pend_echo_same(n);
    audio_stats_pend_echo_same(n);
    g_dsp_module.unweighed_echoes += n;
}

// n samples of idle voices (voices_idle), which stay idle through them: no
// register is written in between, and nothing in a sample raises a level.
// Their outputs, ENVX and OUTX are 0 in every sample, so they are stored
// once, as are the shadow mixer's dry sums of 0 (nothing in a sample changes
// them). With echo steps whose FIR sums are weighed by 0 the run takes
// run_idle_unweighed. Otherwise the eight pitch counters move side by side
// in one vector, a block being decoded for each one that wraps (in voice
// order, as the idle step takes them; nothing in a sample reads the
// counters), and are stored at the end.
__attribute__((noinline)) void run_idle(DspState* dsp, uint32_t n) {
    DspBlock& st = dsp->st;
    const DspVoice* vo = st.voice;
    for (int v = 0; v < 8; v++) voice_silence(st, v);
    shadow_silent_sample(dsp);
    g_dsp_module.idle_samples += n;
    if (echo_weights(st) == kEchoUnweighed) {
        run_idle_unweighed(dsp, n);
        return;
    }
    __m128i counter = lanes16(vo[0].counter, vo[1].counter, vo[2].counter, vo[3].counter,
                              vo[4].counter, vo[5].counter, vo[6].counter, vo[7].counter);
    const __m128i pitch = lanes16(vo[0].pitch, vo[1].pitch, vo[2].pitch, vo[3].pitch, vo[4].pitch,
                                  vo[5].pitch, vo[6].pitch, vo[7].pitch);
    const __m128i bias = _mm_set1_epi16((int16_t)0x8000);
    HeldNotes notes{0, 0, 0};
    for (uint32_t k = 0; k < n; k++) {
        const __m128i next = _mm_add_epi16(counter, pitch);
        // A counter wrapped where the sum is below it (unsigned; pitches are
        // below $4000, so a sum wraps at most once).
        unsigned wrapped = (unsigned)_mm_movemask_epi8(
                               _mm_cmpgt_epi16(_mm_xor_si128(counter, bias), _mm_xor_si128(next, bias))) &
                           0x5555;
        counter = next;
        while (wrapped) [[unlikely]] {
            decode_brr(dsp, __builtin_ctz(wrapped) >> 1);
            wrapped &= wrapped - 1;
        }
        sample_rest<kEchoWeighed>(dsp, 0, 0, 0, 0, true, &notes);
    }
    make_held_notes(dsp, &notes);
    alignas(16) uint16_t c[8];
    _mm_store_si128(reinterpret_cast<__m128i*>(c), counter);
    for (int v = 0; v < 8; v++) st.voice[v].counter = c[v];
}

// True when every voice of `live` is at rest (released at level 0, no key-on
// pending): the rest of a run's samples may then take the idle run.
DSP_INLINE bool live_at_rest(const DspBlock& st, unsigned live) {
    for (unsigned rest = live; rest != 0; rest &= rest - 1)
        if (!voice_at_rest(st.voice[__builtin_ctz(rest)])) return false;
    return true;
}

// n samples with some voice that may sound, side by side. A voice released
// at level 0 with no key-on pending stays so through them (no register is
// written in between, and a sample can only release voices): with few other
// voices, its output, ENVX and OUTX are stored once, and only its counter
// moves. Once every voice is so, the rest of the samples take the idle run.
template <bool Masked>
DSP_INLINE void run_sounding_samples(DspState* dsp, uint32_t n, unsigned live, unsigned drift) {
    DspBlock& st = dsp->st;
    // Only a sample in which every level is 0 can leave every voice idle.
    bool silent = false;
    HeldNotes notes{0, 0, 0};
    for (uint32_t k = 0; k < n; k++) {
        if (silent && live_at_rest(st, live)) [[unlikely]] {
            make_held_notes(dsp, &notes);
            run_idle(dsp, n - k);
            return;
        }
        int left, right, echo_l, echo_r;
        if constexpr (Masked)
            silent = voices_sse2<true>(dsp, st.key_phase != 0, &left, &right, &echo_l, &echo_r, live, drift);
        else
            silent = voices_sse2(dsp, st.key_phase != 0, &left, &right, &echo_l, &echo_r);
        sample_rest(dsp, left, right, echo_l, echo_r, false, &notes);
    }
    make_held_notes(dsp, &notes);
}

// Samples of a one-note run (run_sparse_samples with Single), at most n,
// while the note holds its level: its envelope takes no step (only its
// counter advances), its noise is off, its level is not 0, no block it
// decodes releases it (the block before has no end without loop), the output
// ring has room for every sample, and the shadow mixer holds samples. The
// samples go in segments that each start with the sample in which a counter
// wraps (the note's or a drifting voice's, whose blocks are decoded and
// audited first, as the sample's own step does) and end before the next
// one. Within a segment each sample is the few-voices step and sample_rest
// on values held in registers, in chunks that end no later than the batch's
// limit and the held notes' maximum: the voice steps and the master volume
// recorded in the mixer's batch, the followers left to come, then the echo,
// mute, noise and the output ring, then the flush at the limit and the held
// notes, which thus come after the chunk's last sample as they would after
// that sample. Without echo writes the echo only takes the buffer's pairs
// into its history, which nothing in the run reads, so it goes by at the
// end. The note's counter, envelope counter, output, ENVX, OUTX and
// interpolated value and the key phase are stored once at the end (nothing
// in the run reads them). Returns the samples taken (0: none qualify, the
// caller takes one sample).
template <EchoWeights Weights>
DSP_INLINE uint32_t run_steady_stretch(DspState* dsp, uint32_t n, int v, unsigned drift,
                                       HeldNotes* notes) {
    DspBlock& st = dsp->st;
    DspVoice& vo = st.voice[v];
    ShadowMixer* const shadow = dsp->shadow;
    if (vo.noise_on || dsp->audit_pending || shadow == nullptr || !shadow_holds_samples(shadow)) return 0;
    const unsigned mode = vo.env_mode;
    if (mode == kDspEnvRelease) return 0;
    // The level voice_advance gives without events, and the envelope's
    // period (0: it never steps).
    int level = vo.level;
    unsigned period = 0;
    if (vo.gain_in_use) {
        if (vo.gain_direct)
            level = vo.gain_level;
        else
            period = vo.period[kDspPeriodGain];
    } else if (mode <= kDspEnvSustain) {
        period = vo.period[mode];
    }
    if (level == 0) return 0;
    uint32_t m = n;
    const unsigned env_counter = vo.env_counter;
    if (period != 0) {
        if (env_counter + 1 >= period) return 0;
        m = std::min<uint32_t>(m, period - 1 - env_counter);
    }
    const uint32_t occupancy = st.ring_write - st.ring_read;
    if (occupancy >= kDspRingPairs) return 0;
    m = std::min(m, kDspRingPairs - occupancy);
    ShadowBatch& b = shadow->batch;
    const uint32_t active = 1u << 2 * v;
    const unsigned pitch = vo.pitch;
    const int vol_l = vo.vol_l, vol_r = vo.vol_r;
    const bool echo_on = vo.echo_on != 0;
    const int mvol_l = st.mvol_l, mvol_r = st.mvol_r;
    const bool mute = st.mute != 0;
    const uint16_t vol_pair = (uint16_t)((uint8_t)vol_l | (uint8_t)vol_r << 8);
    const int16_t* const samples = vo.samples;
    const bool echo_runs = Weights == kEchoUnweighed && !st.echo_write;
    unsigned counter = vo.counter;
    int sample = 0, out = 0;
    uint32_t done = 0;
    while (done < m) {
        // The segment's first sample: the counters that wrap in it, in the
        // order of its step (the drifting voices, then the note).
        const bool wraps = counter + pitch > 0xFFFF;
        if (wraps && vo.end_loop == 1) break;
        uint32_t seg = m - done;
        for (unsigned rest = drift; rest != 0; rest &= rest - 1) {
            const int d = __builtin_ctz(rest);
            DspVoice& dv = st.voice[d];
            const unsigned c = dv.counter + dv.pitch;
            if (c > 0xFFFF) decode_brr(dsp, d);
            dv.counter = (uint16_t)c;
            seg = std::min(seg, 1 + samples_to_wrap(c & 0xFFFF, dv.pitch));
        }
        if (wraps) decode_brr(dsp, v);
        if (dsp->audit_pending) run_brr_audits(dsp);
        seg = std::min(seg, 1 + samples_to_wrap((counter + pitch) & 0xFFFF, pitch));
        if (b.active != active) [[unlikely]] {
            shadow_flush(shadow); // nothing to do when no sample is held
            b.active = active;
        }
        for (uint32_t left_in_seg = seg; left_in_seg != 0;) {
            const uint32_t at = b.count;
            if (at == 0) [[unlikely]]
                shadow_batch_open(shadow);
            uint32_t c = std::min(left_in_seg, b.limit - at);
            c = std::min(c, kHeldNotesMax - notes->count);
            // The voice step and the master volume of each sample, recorded
            // in the batch (its noise value below, with the noise's steps).
            alignas(16) int32_t echo_in[kShadowDecimation][2];
            for (uint32_t k = 0; k < c; k++) {
                const uint32_t j = at + k;
                counter = (counter + pitch) & 0xFFFF;
                const __m128i quad =
                    _mm_loadl_epi64(reinterpret_cast<const __m128i*>(samples + (counter >> 12)));
                sample = interpolate_quad(quad, (counter >> 4) & 0xFF);
                out = (int16_t)((sample * level) >> 11);
                _mm_storel_epi64(reinterpret_cast<__m128i*>(&b.samples[0][j]), quad);
                b.pos[0][j] = (uint8_t)(counter >> 4);
                b.level[0][j] = (uint16_t)level;
                b.vol[0][j] = vol_pair;
                b.noise_on[0][j] = 0;
                const int l = clamp16((out * vol_l) >> 6), r = clamp16((out * vol_r) >> 6);
                b.mix[j][0] = clamp16((l * mvol_l) >> 7);
                b.mix[j][1] = clamp16((r * mvol_r) >> 7);
                b.mvol[j][0] = (int8_t)mvol_l;
                b.mvol[j][1] = (int8_t)mvol_r;
                echo_in[k][0] = echo_on ? l : 0;
                echo_in[k][1] = echo_on ? r : 0;
            }
            // The followers left to come, one a sample held.
            const uint32_t follow_end = std::min(at + c, b.follow_count);
            for (uint32_t j = at; j < follow_end; j++) shadow_follow_held(shadow, j);
            b.count = at + c;
            if (notes->count == 0) {
                notes->first = st.ring_write;
                notes->occupancy = st.ring_write - st.ring_read + 1;
            }
            for (uint32_t k = 0; k < c; k++) {
                const uint32_t j = at + k;
                int left = b.mix[j][0], right = b.mix[j][1];
                b.noise[j] = st.noise;
                if (!echo_runs) echo_step<Weights>(dsp, &left, &right, echo_in[k][0], echo_in[k][1]);
                if (mute) left = right = 0;
                noise_step(st);
                ring_put(st, left, right);
            }
            audio_stats_pend_echo_same(2 * c);
            notes->count += c;
            left_in_seg -= c;
            if (b.count >= b.limit) [[unlikely]]
                shadow_flush_at_limit(shadow);
            if (notes->count == kHeldNotesMax) [[unlikely]]
                make_held_notes(dsp, notes);
        }
        for (unsigned rest = drift; rest != 0; rest &= rest - 1) {
            DspVoice& dv = st.voice[__builtin_ctz(rest)];
            dv.counter = (uint16_t)(dv.counter + (seg - 1) * dv.pitch);
        }
        done += seg;
    }
    if (done == 0) return 0;
    if (echo_runs) {
        echo_unweighed_run(dsp, done);
        g_dsp_module.unweighed_echoes += done;
    }
    vo.counter = (uint16_t)counter;
    if (period != 0) vo.env_counter = (uint16_t)(env_counter + done);
    vo.level = (uint16_t)level;
    voice_finish(st, v, level, out);
    dsp->interp[v] = sample;
    dsp->shadow_ready = 2;
    if (done & 1) st.key_phase = st.key_phase ? 0 : 1;
    return done;
}

// run_sounding_samples for a run of few live voices (at most kSparseVoices)
// in which no sample acts on a key event or soft reset: soft reset is off and
// no live voice has a key-on pending or a key-off held, which only register
// writes change. Every sample then takes the few-voices step or is silent,
// the live voices' levels from their envelope steps telling which (the other
// voices' levels are 0), and the echo weights are those tested at the start.
// Single: live holds one voice (one note playing), whose steps then need no
// mask.
template <EchoWeights Weights, bool Single>
DSP_INLINE void run_sparse_samples(DspState* dsp, uint32_t n, unsigned live, unsigned drift) {
    DspBlock& st = dsp->st;
    const int first = __builtin_ctz(live);
    bool silent = false;
    HeldNotes notes{0, 0, 0};
    for (uint32_t k = 0; k < n; k++) {
        if (silent && live_at_rest(st, live)) [[unlikely]] {
            make_held_notes(dsp, &notes);
            run_idle(dsp, n - k);
            return;
        }
        if constexpr (Single) {
            const uint32_t taken = run_steady_stretch<Weights>(dsp, n - k, first, drift, &notes);
            if (taken != 0) {
                k += taken - 1;
                silent = false;
                continue;
            }
        }
        for (unsigned m = drift; m != 0; m &= m - 1) voice_drift(dsp, __builtin_ctz(m));
        // Bit 2v for a sounding voice v, bit v for a silent live one.
        unsigned active = 0, zero = 0;
        if constexpr (Single) {
            const int level = voice_advance<false>(dsp, first, st.voice[first].pitch, false, nullptr, nullptr);
            active = level != 0 ? 1u << 2 * first : 0;
        } else {
            for (unsigned m = live; m != 0; m &= m - 1) {
                const int v = __builtin_ctz(m);
                const int level = voice_advance<false>(dsp, v, st.voice[v].pitch, false, nullptr, nullptr);
                if (level != 0)
                    active |= 1u << 2 * v;
                else
                    zero |= 1u << v;
            }
        }
        int left, right, echo_l, echo_r;
        silent = active == 0;
        if (silent) {
            // The voices outside live hold their output, ENVX and OUTX 0.
            if constexpr (Single)
                voice_silence(st, first);
            else
                for (unsigned m = live; m != 0; m &= m - 1) voice_silence(st, __builtin_ctz(m));
            shadow_silent_sample(dsp);
            left = right = echo_l = echo_r = 0;
        } else if (dsp->shadow != nullptr && shadow_holds_samples(dsp->shadow)) [[likely]] {
            voices_sparse_body<true, true, Single>(dsp, active, zero, &left, &right, &echo_l, &echo_r);
        } else {
            voices_sparse_body<false, true, Single>(dsp, active, zero, &left, &right, &echo_l, &echo_r);
        }
        sample_rest<Weights>(dsp, left, right, echo_l, echo_r, false, &notes);
    }
    make_held_notes(dsp, &notes);
}

__attribute__((noinline)) void run_sounding(DspState* dsp, uint32_t n) {
    DspBlock& st = dsp->st;
    unsigned live = 0, drift = 0;
    // Key-on pending and key-off held of the live voices, side by side.
    unsigned keys = 0;
    for (int v = 0; v < 8; v++) {
        if (!voice_at_rest(st.voice[v])) {
            live |= 1u << v;
            uint16_t both;
            std::memcpy(&both, &st.voice[v].kon_pending, sizeof both);
            keys |= both;
            continue;
        }
        if (st.voice[v].pitch != 0) drift |= 1u << v;
        voice_silence(st, v);
    }
    if (__builtin_popcount(live) <= kSparseVoices && keys == 0 && st.soft_reset == 0 &&
        !g_dsp_module.full_lanes) {
        const bool single = (live & (live - 1)) == 0;
        if (echo_weights(st) == kEchoUnweighed) {
            if (single)
                run_sparse_samples<kEchoUnweighed, true>(dsp, n, live, drift);
            else
                run_sparse_samples<kEchoUnweighed, false>(dsp, n, live, drift);
        } else if (single) {
            run_sparse_samples<kEchoWeighed, true>(dsp, n, live, drift);
        } else {
            run_sparse_samples<kEchoWeighed, false>(dsp, n, live, drift);
        }
        return;
    }
    // With most voices live, their unrolled steps cost less than the masks.
    if (__builtin_popcount(live) <= 4)
        run_sounding_samples<true>(dsp, n, live, drift);
    else
        run_sounding_samples<false>(dsp, n, live, drift);
}

#endif

} // namespace

void dsp_step(DspState* dsp) {
    DspBlock& st = dsp->st;
    const bool key_event = st.key_phase != 0;
    int left, right, echo_l, echo_r;
#if DSP_SSE2
    // No voice sounding: the idle step, and the quiet echo step if the echo
    // has nothing left to give.
    const bool side_by_side = voices_side_by_side(st);
    const bool idle = side_by_side && !g_dsp_module.plain_idle && voices_idle(st);
    if (idle) {
        voices_idle_step(dsp, &left, &right, &echo_l, &echo_r);
        g_dsp_module.idle_samples++;
    } else if (side_by_side) [[likely]]
        voices_sse2(dsp, key_event, &left, &right, &echo_l, &echo_r);
    else
#else
    const bool idle = false;
#endif
        voices_scalar(dsp, key_event, &left, &right, &echo_l, &echo_r);
    sample_rest(dsp, left, right, echo_l, echo_r, idle);
}

void dsp_run(DspState* dsp, uint32_t n) {
#if DSP_SSE2
    if (n > 1 && !g_dsp_module.plain_idle && voices_side_by_side(dsp->st)) {
        if (voices_idle(dsp->st))
            run_idle(dsp, n);
        else
            run_sounding(dsp, n);
        return;
    }
#endif
    for (; n != 0; n--) dsp_step(dsp);
}

namespace {

// Whether bytes from .. from + span - 1 and addr .. addr + len - 1 meet, both
// wrapping at the end of RAM: either start lies in the other range.
bool ranges_meet(uint32_t from, uint32_t span, uint16_t addr, uint16_t len) {
    if (span + len > 0x10000) return true;
    return (uint16_t)(addr - from) < span || (uint16_t)(from - addr) < len;
}

} // namespace

bool dsp_echo_may_write(const DspState* dsp, uint16_t addr, uint16_t len) {
    const DspBlock& st = dsp->st;
    if (!st.echo_write) return false;
    // The position runs on to the end of the current pass (which may be
    // longer than EDL gives now), then over the buffer's length from 0.
    return ranges_meet(st.echo_base + 4u * st.echo_pos, 4u * st.echo_left, addr, len) ||
           ranges_meet(st.echo_base, 4u * st.echo_length, addr, len);
}

uint32_t dsp_output_available(const DspState* dsp) {
    return dsp->st.ring_write - dsp->st.ring_read;
}

void dsp_output_peek(const DspState* dsp, uint32_t i, int16_t* left, int16_t* right) {
    const int16_t* slot = dsp->st.ring[(dsp->st.ring_read + i) & kDspRingMask];
    *left = slot[0];
    *right = slot[1];
}

void dsp_output_consume(DspState* dsp, uint32_t n) {
    const uint32_t occupancy = dsp_output_available(dsp);
    if (n > occupancy) n = occupancy;
    if (n == 0) return;
    const uint32_t before = dsp->st.ring_read;
    dsp->st.ring_read += n;
    audio_stats_note_consume(before, n, occupancy - n);
}

int dsp_output_read(DspState* dsp, int16_t* out, int n) {
    if (n <= 0) return 0;
    const uint32_t occupancy = dsp_output_available(dsp);
    const uint32_t m = (uint32_t)n < occupancy ? (uint32_t)n : occupancy;
    for (uint32_t j = 0; j < m; j++) {
        const int16_t* slot = dsp->st.ring[(dsp->st.ring_read + j) & kDspRingMask];
        out[2 * j] = slot[0];
        out[2 * j + 1] = slot[1];
    }
    if (m > 0) {
        const uint32_t before = dsp->st.ring_read;
        dsp->st.ring_read += m;
        audio_stats_note_consume(before, m, occupancy - m);
    }
    return (int)m;
}

uint32_t dsp_output_trim(DspState* dsp, uint32_t keep) {
    const uint32_t occupancy = dsp_output_available(dsp);
    if (keep > occupancy) keep = occupancy;
    const uint32_t drop = occupancy - keep;
    dsp->st.ring_read += drop;
    return drop;
}

void dsp_save_state(DspState* dsp, StateStream* stream) {
    if (state_stream_writing(stream)) {
        state_transfer(stream, &dsp->st, sizeof dsp->st);
        return;
    }
    // Load into a copy first, so that a failed load leaves the record as it
    // was, then bring every value that steers an index or a branch into range.
    static DspBlock loaded;
    state_transfer(stream, &loaded, sizeof loaded);
    if (state_stream_failed(stream)) return;
    auto flag = [](uint8_t& b) { b = b ? 1 : 0; };
    flag(loaded.key_phase);
    flag(loaded.mute);
    flag(loaded.soft_reset);
    flag(loaded.echo_write);
    for (DspVoice& vo : loaded.voice) {
        flag(vo.pmon);
        flag(vo.noise_on);
        flag(vo.gain_in_use);
        flag(vo.gain_direct);
        flag(vo.kon_pending);
        flag(vo.koff_held);
        flag(vo.echo_on);
        vo.gain_curve &= 3;
    }
    loaded.fir_index &= 7;
    if (loaded.ring_write - loaded.ring_read > kDspRingPairs)
        loaded.ring_read = loaded.ring_write - kDspRingPairs;
    if (loaded.echo_length == 0) loaded.echo_length = 1;
    if (loaded.echo_left == 0) loaded.echo_left = 1;
    std::memcpy(&dsp->st, &loaded, sizeof loaded);
}

int dsp_interpolate(const DspState* dsp, int v, int i, int f) {
    return interpolate(dsp->st.voice[v & 7].samples, i & 15, f & 0xFF);
}

void dsp_decode_brr_block(DspState* dsp, int v) {
    decode_brr(dsp, v & 7);
    run_brr_audits(dsp);
}

void dsp_envelope_step(DspState* dsp, int v, bool gain) {
    DspVoice& vo = dsp->st.voice[v & 7];
    unsigned mode = vo.env_mode;
    int level = vo.level;
    envelope_step(vo, gain, mode, level);
    vo.env_mode = (uint8_t)mode;
    vo.level = (uint16_t)level;
}

void dsp_noise_step(DspState* dsp) { noise_step(dsp->st); }

void dsp_use_scalar_voices_for_tests(bool scalar) { g_dsp_module.scalar_voices = scalar; }

void dsp_use_full_lanes_for_tests(bool full) { g_dsp_module.full_lanes = full; }

void dsp_use_full_brr_audits_for_tests(bool full) { g_dsp_module.full_brr_audits = full; }

void dsp_use_plain_idle_for_tests(bool plain) { g_dsp_module.plain_idle = plain; }

void dsp_idle_counts_for_tests(uint64_t* idle_samples, uint64_t* quiet_echoes) {
    *idle_samples = g_dsp_module.idle_samples;
    *quiet_echoes = g_dsp_module.quiet_echoes;
}

uint64_t dsp_unweighed_echoes_for_tests() { return g_dsp_module.unweighed_echoes; }
