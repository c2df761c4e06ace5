// Shadow mixer: arming, the decision state machine driven by injected
// verdicts, the window measurement, the re-mix and the audits, and whole
// S-DSP runs with the mixer armed, unarmed and absent.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "snes/apu/audio_stats.h"
#include "snes/apu/dsp.h"
#include "dsp_test_tone.h"
#include "util/env.h"
#include "snes/apu/shadow_mixer.h"

namespace {

constexpr const char* kVar = "KESTRUN_AUDIO_SHADOW";
constexpr int kWindow = kShadowHistory * kShadowDecimation; // 65,536 samples
const std::string kArmedText =
    "[audio] SNES S-DSP shadow mixer ARMED (verified-enhancement; reverts to hardware mix on "
    "divergence)\n";

class ShadowTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* v = env_value(kVar);
        had_var_ = v != nullptr;
        if (v) saved_ = v;
        env_set(kVar, nullptr);
        shadow_fail_alloc_for_tests(false);
        audio_stats_reset_for_tests();
    }
    void TearDown() override {
        env_set(kVar, had_var_ ? saved_.c_str() : nullptr);
        shadow_fail_alloc_for_tests(false);
    }
    bool had_var_ = false;
    std::string saved_;
};

struct Verdict {
    float correlation, ratio;
};

void judge_all(ShadowMixer* s, std::initializer_list<Verdict> verdicts) {
    for (const Verdict& v : verdicts) shadow_judge(s, v.correlation, v.ratio);
}

// ---------------------------------------------------------------- creation

TEST_F(ShadowTest, ArmedOnlyWhenTheVariableIsPresentAndNotExactlyZero) {
    struct Case {
        const char* value; // null: absent
        int armed;
    };
    const Case cases[] = {{nullptr, 0}, {"", 1}, {"0", 0}, {"00", 1}, {"1", 1}, {"off", 1}};
    for (const Case& c : cases) {
        env_set(kVar, c.value);
        ::testing::internal::CaptureStderr();
        ShadowMixer* s = shadow_create();
        const std::string err = ::testing::internal::GetCapturedStderr();
        ASSERT_NE(s, nullptr);
        const char* shown = c.value ? c.value : "(absent)";
        EXPECT_EQ(s->armed, c.armed) << shown;
        EXPECT_EQ(err, c.armed ? kArmedText : std::string()) << shown;
        // Start-up values; a reset restores them and keeps the arming.
        for (int pass = 0; pass < 2; pass++) {
            EXPECT_EQ(shadow_gain(s), 1.0f);
            EXPECT_FALSE(shadow_locked(s));
            EXPECT_EQ(s->lock_threshold, 1u);
            EXPECT_EQ(s->fill, 0u);
            EXPECT_EQ(s->calib_count, 0u);
            EXPECT_EQ(s->pending[0], '\0');
            EXPECT_EQ(s->armed, c.armed);
            s->gain = 3.0f;
            s->locked = 1;
            s->lock_threshold = 8;
            s->fill = 17;
            s->calib_count = 2;
            std::strcpy(s->pending, "x");
            shadow_reset(s);
        }
        shadow_free(s);
    }
}

// ---------------------------------------------------------------- decisions

TEST_F(ShadowTest, CalibrationFromThreeConsistentRatiosThenLock) {
    ShadowMixer* s = shadow_create();
    // Half-level windows: used for calibration only, never counted as bad.
    judge_all(s, {{0.95f, 0.50f}, {0.90f, 0.52f}});
    EXPECT_FALSE(s->calibrated);
    EXPECT_EQ(s->calib_count, 2u);
    judge_all(s, {{0.80f, 0.48f}});
    EXPECT_TRUE(s->calibrated);
    EXPECT_FLOAT_EQ(shadow_gain(s), 2.0f);
    EXPECT_FALSE(shadow_locked(s));
    EXPECT_EQ(s->good_count, 0u);
    // One good window meets the first threshold.
    judge_all(s, {{0.9f, 1.0f}});
    EXPECT_TRUE(shadow_locked(s));
    // Calibration happens once: another half-level window is a bad one now.
    judge_all(s, {{0.9f, 0.5f}});
    EXPECT_EQ(s->calib_count, 3u);
    EXPECT_EQ(s->divergence, 1u);
    shadow_free(s);
}

TEST_F(ShadowTest, CalibrationRules) {
    struct Case {
        const char* what;
        std::vector<Verdict> verdicts;
        bool calibrated;
        float gain;
        uint32_t count;
    };
    const Case cases[] = {
        {"ratios more than 10 % apart", {{0.9f, 0.4f}, {0.9f, 0.5f}, {0.9f, 0.6f}}, false, 1.0f, 3},
        {"a later ratio replaces the oldest",
         {{0.9f, 0.3f}, {0.9f, 0.5f}, {0.9f, 0.5f}, {0.9f, 0.5f}},
         true, 2.0f, 4},
        {"six ratios at most, then never",
         {{0.9f, 0.3f}, {0.9f, 0.5f}, {0.9f, 0.7f}, {0.9f, 0.3f}, {0.9f, 0.5f}, {0.9f, 0.7f},
          {0.9f, 0.5f}, {0.9f, 0.5f}, {0.9f, 0.5f}},
         false, 1.0f, 6},
        {"correlation below 0.7 is not used",
         {{0.69f, 0.5f}, {0.69f, 0.5f}, {0.69f, 0.5f}},
         false, 1.0f, 0},
        {"a ratio inside 0.85-1.15 is not used",
         {{0.9f, 0.85f}, {0.9f, 1.15f}, {0.9f, 1.0f}},
         false, 1.0f, 0},
        {"a ratio outside 0.2-5.0 is not used",
         {{0.9f, 0.19f}, {0.9f, 5.1f}, {0.9f, 0.19f}},
         false, 1.0f, 0},
        {"gain limited to 4", {{0.9f, 0.2f}, {0.9f, 0.2f}, {0.9f, 0.2f}}, true, 4.0f, 3},
        {"gain limited to 0.25", {{0.9f, 5.0f}, {0.9f, 5.0f}, {0.9f, 5.0f}}, true, 0.25f, 3},
    };
    for (const Case& c : cases) {
        ShadowMixer* s = shadow_create();
        for (const Verdict& v : c.verdicts) shadow_judge(s, v.correlation, v.ratio);
        EXPECT_EQ(s->calibrated != 0, c.calibrated) << c.what;
        EXPECT_FLOAT_EQ(shadow_gain(s), c.gain) << c.what;
        EXPECT_EQ(s->calib_count, c.count) << c.what;
        shadow_free(s);
    }
}

TEST_F(ShadowTest, GoodWindowBoundaries) {
    struct Case {
        Verdict v;
        bool good;
    };
    const Case cases[] = {
        {{0.5f, 1.0f}, true},    {{0.49f, 1.0f}, false}, {{0.9f, 0.55f}, true},
        {{0.9f, 0.549f}, false}, {{0.9f, 1.6f}, true},   {{0.9f, 1.61f}, false},
    };
    for (const Case& c : cases) {
        ShadowMixer* s = shadow_create();
        s->calibrated = 1; // every verdict goes to the lock rules
        shadow_judge(s, c.v.correlation, c.v.ratio);
        EXPECT_EQ(shadow_locked(s), c.good) << c.v.correlation << " " << c.v.ratio;
        shadow_free(s);
    }
}

TEST_F(ShadowTest, DivergenceDegradeAndDoublingThresholds) {
    const Verdict good{0.9f, 1.0f}, bad{0.3f, 1.0f};
    ShadowMixer* s = shadow_create();
    s->calibrated = 1;
    judge_all(s, {good});
    ASSERT_TRUE(shadow_locked(s));
    // Alternating bad and good windows cancel out.
    for (int i = 0; i < 10; i++) judge_all(s, {bad, good});
    EXPECT_TRUE(shadow_locked(s));
    EXPECT_EQ(s->divergence, 0u);
    // Two bad, one good, two bad: the third net bad window degrades.
    judge_all(s, {bad, bad, good, bad});
    EXPECT_TRUE(shadow_locked(s));
    EXPECT_EQ(s->divergence, 2u);
    judge_all(s, {{0.25f, 0.6123f}});
    EXPECT_FALSE(shadow_locked(s));
    EXPECT_STREQ(s->pending, "shadow/canon correlation 0.25, level ratio 0.61 (driver variant or "
                             "unsupported feature)");
    EXPECT_EQ(s->divergence, 0u);
    EXPECT_EQ(s->good_count, 0u);

    // Thresholds after each degrade: 2, 4, 8, 16, 16. A bad window while
    // unlocked restarts the count.
    const uint32_t expected[] = {2, 4, 8, 16, 16};
    for (int d = 0; d < 5; d++) {
        ASSERT_EQ(s->lock_threshold, expected[d]) << "degrade " << d + 1;
        for (uint32_t i = 1; i < expected[d]; i++) judge_all(s, {good});
        judge_all(s, {bad});
        EXPECT_EQ(s->good_count, 0u);
        for (uint32_t i = 1; i < expected[d]; i++) judge_all(s, {good});
        EXPECT_FALSE(shadow_locked(s)) << "degrade " << d + 1;
        judge_all(s, {good});
        EXPECT_TRUE(shadow_locked(s)) << "degrade " << d + 1;
        judge_all(s, {bad, bad, bad});
        EXPECT_FALSE(shadow_locked(s));
    }
    EXPECT_EQ(s->lock_threshold, 16u);
    shadow_free(s);
}

TEST_F(ShadowTest, DegradeMessageIsPrintedOnceWhetherArmedOrNot) {
    std::vector<uint8_t> ram(65536, 0);
    for (int armed = 0; armed < 2; armed++) {
        DspState* dsp = dsp_create(ram.data());
        ASSERT_NE(dsp, nullptr);
        dsp_reset(dsp);
        dsp->shadow->armed = armed;
        shadow_degrade(dsp->shadow, "reason 42");
        ::testing::internal::CaptureStderr();
        dsp_step(dsp);
        dsp_step(dsp);
        EXPECT_EQ(::testing::internal::GetCapturedStderr(),
                  "[audio] SNES S-DSP shadow DEGRADED: reason 42\n");
        EXPECT_EQ(dsp->shadow->pending[0], '\0');
        dsp_free(dsp);
    }
    // The reason is cut to 159 characters.
    ShadowMixer* s = shadow_create();
    const std::string longer(300, 'r');
    shadow_degrade(s, longer.c_str());
    EXPECT_EQ(std::string(s->pending), longer.substr(0, 159));
    shadow_free(s);
}

// ---------------------------------------------------------------- measurement

// Feeds n samples; the levels of sample k are given by the callback. Returns
// the verdicts seen, with the sample number of each.
template <typename Levels>
std::vector<std::pair<int, Verdict>> feed(ShadowMixer* s, int n, Levels levels) {
    std::vector<std::pair<int, Verdict>> out;
    for (int k = 0; k < n; k++) {
        float il, ir, sl, sr;
        levels(k, &il, &ir, &sl, &sr);
        Verdict v{};
        if (shadow_measure(s, il, ir, sl, sr, &v.correlation, &v.ratio)) out.push_back({k, v});
    }
    return out;
}

// A slow on/off pattern (about 190 history points per period).
float pattern_a(int k) { return (k / 6000) % 2 ? 0.3f : 0.05f; }
// A pattern unrelated to it (irregular switching).
float pattern_b(int k) {
    const uint32_t block = (uint32_t)(k / 3000);
    return ((block * 2654435761u) >> 28) & 1 ? 0.3f : 0.05f;
}

TEST_F(ShadowTest, WindowVerdicts) {
    ShadowMixer* s = shadow_create();

    // Quiet: no verdict, and the next window starts.
    auto v = feed(s, kWindow, [](int, float* a, float* b, float* c, float* d) {
        *a = *b = 0.0019f;
        *c = *d = 0.5f;
    });
    EXPECT_TRUE(v.empty());
    EXPECT_EQ(s->fill, 0u);

    // The same envelope at half the level: one verdict, on the window's last
    // sample, fully correlated at ratio 0.5.
    shadow_reset(s);
    v = feed(s, 2 * kWindow - 1, [](int k, float* a, float* b, float* c, float* d) {
        *a = *b = pattern_a(k);
        *c = *d = (k & 1 ? -0.5f : 0.5f) * pattern_a(k);
    });
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].first, kWindow - 1);
    EXPECT_GT(v[0].second.correlation, 0.99f);
    EXPECT_NEAR(v[0].second.ratio, 0.5f, 1e-3f);
    EXPECT_EQ(s->fill, (uint32_t)kShadowHistory - 1);

    // Unrelated envelopes: low correlation.
    shadow_reset(s);
    v = feed(s, kWindow, [](int k, float* a, float* b, float* c, float* d) {
        *a = *b = pattern_a(k);
        *c = *d = pattern_b(k);
    });
    ASSERT_EQ(v.size(), 1u);
    EXPECT_LT(v[0].second.correlation, 0.5f);

    // The shadow envelope ahead of the integer one by 40 points is found by
    // the lag search.
    shadow_reset(s);
    v = feed(s, kWindow, [](int k, float* a, float* b, float* c, float* d) {
        *a = *b = pattern_b(k);
        *c = *d = pattern_b(k + 40 * kShadowDecimation);
    });
    ASSERT_EQ(v.size(), 1u);
    EXPECT_GT(v[0].second.correlation, 0.95f);

    // A flat integer envelope counts as fully correlated, whatever the shadow.
    shadow_reset(s);
    for (float& f : s->follower) f = 0.2f;
    v = feed(s, kWindow, [](int k, float* a, float* b, float* c, float* d) {
        *a = *b = 0.2f;
        *c = *d = pattern_b(k);
    });
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].second.correlation, 1.0f);

    // In long silence the followers come down to 0 rather than staying at a
    // subnormal value.
    feed(s, 20000, [](int, float* a, float* b, float* c, float* d) { *a = *b = *c = *d = 0.0f; });
    for (float f : s->follower) EXPECT_EQ(f, 0.0f);
    shadow_free(s);
}

// ---------------------------------------------------------------- re-mix

TEST_F(ShadowTest, CatmullRomAndRemix) {
    EXPECT_FLOAT_EQ(shadow_catmull_rom(1, 2, 3, 4, 0.0f), 2.0f);
    EXPECT_FLOAT_EQ(shadow_catmull_rom(1, 2, 3, 4, 1.0f), 3.0f);
    EXPECT_FLOAT_EQ(shadow_catmull_rom(1, 2, 3, 4, 0.5f), 2.5f);
    EXPECT_FLOAT_EQ(shadow_catmull_rom(0, 0, 8, 8, 0.5f), 4.0f);

    std::vector<uint8_t> ram(65536, 0);
    DspState* dsp = dsp_create(ram.data());
    dsp_reset(dsp);
    ShadowMixer* s = dsp->shadow;
    DspBlock& st = dsp->st;
    st.mvol_l = 64;
    st.mvol_r = -128;
    // Voice 2: index 5, position 128; curve between samples 7 and 8 with
    // sample 8 repeated.
    DspVoice& a = st.voice[2];
    a.counter = (uint16_t)(5 << 12 | 128 << 4);
    a.samples[6] = 100;
    a.samples[7] = 200;
    a.samples[8] = 600;
    a.level = 1024;
    a.vol_l = 64;
    a.vol_r = 32;
    // Voice 5: noise, which the curve does not touch.
    DspVoice& b = st.voice[5];
    b.noise_on = 1;
    b.level = 512;
    b.vol_l = -64;
    b.vol_r = 0;
    st.noise = -16384;
    // Voice 7: silent.
    st.voice[7].samples[4] = 30000;
    st.voice[7].vol_l = 127;

    const float curve = shadow_catmull_rom(100, 200, 600, 600, 0.5f);
    const float xa = 0.5f * curve * 0.5f;
    const float xb = -16384.0f * 0.25f;
    float l, r;
    s->gain = 2.0f;
    shadow_remix(s, dsp, &l, &r);
    EXPECT_FLOAT_EQ(l, (xa - xb) * 0.5f * 2.0f);
    EXPECT_FLOAT_EQ(r, xa * 0.5f * -1.0f * 2.0f);
    dsp_free(dsp);
}

TEST_F(ShadowTest, MixOutputStatisticsAndArmedReplacement) {
    std::vector<uint8_t> ram(65536, 0);
    DspState* dsp = dsp_create(ram.data());
    dsp_reset(dsp);
    ShadowMixer* s = dsp->shadow;
    DspVoice& vo = dsp->st.voice[0];
    for (int k = 0; k < 19; k++) vo.samples[k] = 12000;
    vo.level = 2047;
    vo.vol_l = 127;
    vo.vol_r = -127;
    dsp->st.mvol_l = 127;
    dsp->st.mvol_r = 127;
    float sl, sr;
    shadow_remix(s, dsp, &sl, &sr);

    // Silence is not compared; a non-zero pair is, with the voice.
    AudioStatsBlock b;
    int ol, orr;
    shadow_mix(s, dsp, 0, 0, &ol, &orr);
    audio_stats_snapshot(&b);
    EXPECT_EQ(b.mix_count, 0u);
    EXPECT_EQ(b.voice_count, 1u);
    shadow_mix(s, dsp, 1000, -7, &ol, &orr);
    audio_stats_snapshot(&b);
    EXPECT_EQ(b.mix_count, 1u);
    EXPECT_DOUBLE_EQ(b.mix_max, std::max(std::fabs((double)(1000 - (int)sl) / 32768.0),
                                         std::fabs((double)(-7 - (int)sr) / 32768.0)));
    EXPECT_EQ(b.voice_count, 2u);
    const int i = vo.counter >> 12, f = (vo.counter >> 4) & 0xFF;
    EXPECT_DOUBLE_EQ(b.voice_max,
                     std::fabs((double)(dsp_interpolate(dsp, 0, i, f) -
                                        shadow_gauss_ref(vo.samples, i, f)) /
                               32768.0));

    // Integer pair unless armed and locked; then the shadow pair, clamped.
    struct Case {
        int armed, locked;
        float gain;
        int left, right;
    };
    const Case cases[] = {
        {0, 0, 1.0f, 1000, -7},
        {0, 1, 1.0f, 1000, -7},
        {1, 0, 1.0f, 1000, -7},
        {1, 1, 1.0f, (int)sl, (int)sr},
        {1, 1, 4.0f, 32767, -32768},
    };
    for (const Case& c : cases) {
        s->armed = c.armed;
        s->locked = (uint8_t)c.locked;
        s->gain = c.gain;
        shadow_mix(s, dsp, 1000, -7, &ol, &orr);
        EXPECT_EQ(ol, c.left) << c.armed << c.locked << c.gain;
        EXPECT_EQ(orr, c.right) << c.armed << c.locked << c.gain;
    }
    dsp_free(dsp);
}

// ---------------------------------------------------------------- audits

TEST_F(ShadowTest, AuditsReportTheDifferencesTheyAreGiven) {
    // A block with filter 3, shift 9; decoded by the S-DSP with a history.
    std::vector<uint8_t> ram(65536, 0);
    const uint16_t at = 0xFFFB; // the block wraps to address 0
    const uint8_t block[9] = {0x9C, 0x7F, 0x80, 0x12, 0xEF, 0x35, 0xC4, 0x08, 0x91};
    for (int k = 0; k < 9; k++) ram[(at + k) & 0xFFFF] = block[k];
    DspState* dsp = dsp_create(ram.data());
    dsp_reset(dsp);
    DspVoice& vo = dsp->st.voice[0];
    vo.brr_addr = at;
    vo.hist1 = 3000;
    vo.hist2 = -2500;
    dsp_decode_brr_block(dsp, 0);
    AudioStatsBlock b;
    audio_stats_snapshot(&b);
    EXPECT_EQ(b.brr_count, 16u);
    EXPECT_EQ(b.brr_max, 0.0);
    EXPECT_EQ(b.brr_mismatch, 0u);

    // The same block with sample 5 off by 3: the mismatch is captured.
    int16_t decoded[16];
    std::memcpy(decoded, vo.samples + 3, sizeof decoded);
    const int right5 = 2 * decoded[5];
    decoded[5] = (int16_t)(decoded[5] + 3);
    shadow_audit_brr(ram.data(), at, 3000, -2500, decoded);
    audio_stats_snapshot(&b);
    EXPECT_EQ(b.brr_count, 32u);
    EXPECT_DOUBLE_EQ(b.brr_max, 6.0 / 32768.0);
    EXPECT_EQ(b.brr_mismatch, 1u);
    EXPECT_EQ(b.brr_mismatch_addr, at);
    EXPECT_EQ(b.brr_mismatch_header, 0x9C);
    EXPECT_EQ(b.brr_mismatch_index, 5);
    EXPECT_EQ(b.brr_mismatch_dsp, right5 + 6);
    EXPECT_EQ(b.brr_mismatch_shadow, right5);
    EXPECT_EQ(b.brr_mismatch_p1, 3000);
    EXPECT_EQ(b.brr_mismatch_p2, -2500);

    // FIR: the reference sum per channel; a wrong sum is reported.
    const int16_t hl[8] = {1000, -2000, 3000, -4000, 5000, -6000, 7000, 16000};
    const int16_t hr[8] = {-16384, 16383, -16384, 16383, -16384, 16383, -16384, 16383};
    const int8_t c[8] = {127, 127, 127, 127, -128, 64, -1, 127};
    for (int index = 0; index < 8; index++) {
        int want = 0;
        for (int k = 0; k < 7; k++) want += (hl[(index + k + 1) & 7] * c[k]) >> 6;
        want = (int16_t)want + (int16_t)((hl[index] * c[7]) >> 6);
        want = std::max(-32768, std::min(32767, want)) & ~1;
        EXPECT_EQ(shadow_fir_ref(hl, c, index), want) << index;
    }
    audio_stats_reset_for_tests();
    const int ref_l = shadow_fir_ref(hl, c, 3), ref_r = shadow_fir_ref(hr, c, 3);
    shadow_audit_fir(hl, hr, c, 3, ref_l, ref_r - 10);
    audio_stats_snapshot(&b);
    EXPECT_EQ(b.echo_count, 2u);
    EXPECT_DOUBLE_EQ(b.echo_max, 10.0 / 32768.0);
    EXPECT_DOUBLE_EQ(b.echo_sq_sum, (10.0 / 32768.0) * (10.0 / 32768.0));
    dsp_free(dsp);
}

// Eight voices over blocks of every filter and shift (13-15 included), echo
// with an uneven FIR: the reference decoder and FIR agree with the S-DSP on
// every sample, with or without a mixer.
TEST_F(ShadowTest, AuditsAgreeWithTheSoundGenerator) {
    for (int with_mixer = 0; with_mixer < 2; with_mixer++) {
        audio_stats_reset_for_tests();
        shadow_fail_alloc_for_tests(with_mixer == 0);
        std::vector<uint8_t> ram(65536, 0);
        uint32_t seed = 12345;
        auto next = [&]() {
            seed = seed * 1103515245u + 12345u;
            return (uint8_t)(seed >> 16);
        };
        for (int v = 0; v < 8; v++) {
            const uint16_t start = (uint16_t)(0x1000 + 0x100 * v);
            for (int blk = 0; blk < 8; blk++) {
                uint8_t* p = &ram[start + 9 * blk];
                p[0] = (uint8_t)(((v * 2 + blk) & 15) << 4 | (blk & 3) << 2 | (blk == 7 ? 3 : 0));
                for (int i = 1; i <= 8; i++) p[i] = next();
            }
            ram[0x0200 + 4 * v] = ram[0x0202 + 4 * v] = (uint8_t)start;
            ram[0x0201 + 4 * v] = ram[0x0203 + 4 * v] = (uint8_t)(start >> 8);
        }
        DspState* dsp = dsp_create(ram.data());
        ASSERT_NE(dsp, nullptr);
        EXPECT_EQ(dsp->shadow == nullptr, with_mixer == 0);
        dsp_reset(dsp);
        auto w = [&](int reg, int value) { dsp_write(dsp, (uint8_t)reg, (uint8_t)value); };
        w(0x5D, 0x02);
        for (int v = 0; v < 8; v++) {
            w(v << 4 | 0, 0x50);
            w(v << 4 | 1, 0xB0);
            w(v << 4 | 3, 0x10 + 4 * v);
            w(v << 4 | 4, v);
            w(v << 4 | 5, 0x8F);
            w(v << 4 | 6, 0xE0);
            w(v << 4 | 0xF, (uint8_t)(v & 1 ? -100 : 90));
        }
        w(0x0C, 0x7F);
        w(0x1C, 0x7F);
        w(0x0D, 0x60);
        w(0x6D, 0x80);
        w(0x7D, 0x01);
        w(0x4D, 0xFF);
        w(0x6C, 0x00);
        w(0x4C, 0xFF);
        for (int i = 0; i < 4000; i++) dsp_step(dsp);
        AudioStatsBlock b;
        audio_stats_snapshot(&b);
        EXPECT_GT(b.brr_count, 1000u);
        EXPECT_EQ(b.brr_max, 0.0);
        EXPECT_EQ(b.echo_count, 8000u);
        EXPECT_EQ(b.echo_max, 0.0);
        EXPECT_EQ(b.mix_count > 0, with_mixer == 1);
        dsp_free(dsp);
    }
}

// ---------------------------------------------------------------- whole runs

// A sine voice keyed on and off every 6000 samples: the integer and shadow
// envelopes rise and fall together, the shadow at about half the level.
struct Player {
    std::vector<uint8_t> ram = std::vector<uint8_t>(65536, 0);
    DspState* dsp = nullptr;
    std::vector<int16_t> out;

    void start() {
        dsp_test::put_sine_sample(ram, 0x1000);
        ram[0x0200] = ram[0x0202] = 0x00;
        ram[0x0201] = ram[0x0203] = 0x10;
        dsp = dsp_create(ram.data());
        dsp_reset(dsp);
        w(0x5D, 0x02);
        w(0x00, 0x40);
        w(0x01, 0x30);
        w(0x03, 0x10);
        w(0x05, 0x8F);
        w(0x06, 0xE0);
        w(0x0C, 0x40);
        w(0x1C, 0x40);
        w(0x6C, 0x20);
    }
    void w(int reg, int value) { dsp_write(dsp, (uint8_t)reg, (uint8_t)value); }
    void step(int k) {
        if (k % 12000 == 0) {
            w(0x5C, 0x00);
            w(0x4C, 0x01);
        } else if (k % 12000 == 6000) {
            w(0x5C, 0x01);
        }
        dsp_step(dsp);
        int16_t l, r;
        dsp_output_peek(dsp, 0, &l, &r);
        dsp_output_consume(dsp, 1);
        out.push_back(l);
        out.push_back(r);
    }
};

TEST_F(ShadowTest, ArmedUnarmedAndAbsentMixersOverWholeWindows) {
    Player none, unarmed, armed;
    shadow_fail_alloc_for_tests(true);
    none.start();
    shadow_fail_alloc_for_tests(false);
    unarmed.start();
    env_set(kVar, "");
    ::testing::internal::CaptureStderr();
    armed.start();
    ASSERT_EQ(none.dsp->shadow, nullptr);
    ASSERT_EQ(unarmed.dsp->shadow->armed, 0);
    ASSERT_EQ(armed.dsp->shadow->armed, 1);

    // Three half-level windows calibrate, the fourth locks on its last
    // sample; the unarmed mixer goes through the same states.
    const int lock_pair = 4 * kWindow - 1;
    const int total = 4 * kWindow + 4000;
    for (int k = 0; k < total; k++) {
        none.step(k);
        unarmed.step(k);
        armed.step(k);
        if (k == 3 * kWindow - 1) {
            EXPECT_TRUE(armed.dsp->shadow->calibrated);
            EXPECT_NEAR(shadow_gain(armed.dsp->shadow), 2.0f, 0.1f);
        }
        if (k == lock_pair - 1) {
            EXPECT_FALSE(shadow_locked(armed.dsp->shadow));
        }
        if (k == lock_pair) {
            EXPECT_TRUE(shadow_locked(armed.dsp->shadow));
        }
    }
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), kArmedText) << "no degrade expected";
    EXPECT_TRUE(shadow_locked(unarmed.dsp->shadow));
    EXPECT_EQ(shadow_gain(unarmed.dsp->shadow), shadow_gain(armed.dsp->shadow));

    // The integer path is the same with no mixer and with an unarmed one.
    EXPECT_EQ(none.out, unarmed.out);
    // The armed mixer hands out the integer pair until it locks, then its
    // own pair, at the integer pair's level.
    ASSERT_EQ(armed.out.size(), unarmed.out.size());
    size_t first_diff = armed.out.size();
    for (size_t i = 0; i < armed.out.size(); i++)
        if (armed.out[i] != unarmed.out[i]) {
            first_diff = i / 2;
            break;
        }
    EXPECT_GE(first_diff, (size_t)lock_pair);
    EXPECT_LT(first_diff, armed.out.size() / 2);
    double level_armed = 0, level_int = 0;
    for (size_t i = 2 * (size_t)lock_pair; i < armed.out.size(); i++) {
        level_armed += std::fabs((double)armed.out[i]);
        level_int += std::fabs((double)unarmed.out[i]);
    }
    EXPECT_GT(level_int, 0.0);
    EXPECT_NEAR(level_armed / level_int, 1.0, 0.1);
    for (Player* p : {&none, &unarmed, &armed}) dsp_free(p->dsp);
}

} // namespace
