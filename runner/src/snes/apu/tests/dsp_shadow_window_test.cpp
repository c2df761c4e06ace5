// The shadow mixer's window statistics with the lag search adding two lags
// side by side against the one-lag-at-a-time loop it replaces: over random
// histories (followers that track each other with a delay, independent
// ones, a silent channel, a constant or quiet window) the verdict, the
// correlation and the ratio must agree to the bit.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>

#include "dsp_test_rng.h"
#include "snes/apu/shadow_mixer.h"

namespace {

using dsp_test::Rng;

struct Verdict {
    bool loud;
    uint32_t correlation, ratio;
};

Verdict verdict(const ShadowMixer* shadow, bool scalar) {
    shadow_use_scalar_lag_search_for_tests(scalar);
    float correlation = -7.0f, ratio = -7.0f;
    Verdict v;
    v.loud = shadow_window_verdict(shadow, &correlation, &ratio);
    shadow_use_scalar_lag_search_for_tests(false);
    std::memcpy(&v.correlation, &correlation, 4);
    std::memcpy(&v.ratio, &ratio, 4);
    return v;
}

float unit(Rng& rng) { return (float)(rng.next() & 0xFFFFFF) / 16777216.0f; }

// Kinds of history: 0 delayed copy with noise, 1 independent, 2 one shadow
// channel silent, 3 constant integer levels, 4 quiet.
void fill(ShadowMixer* s, int kind, Rng& rng) {
    const int delay = rng.range(0, 60);
    const float scale = 0.01f + unit(rng);
    for (int j = 0; j < kShadowHistory; j++) {
        for (int ch = 0; ch < 2; ch++) {
            const float wave = 0.3f + 0.25f * std::sin((float)(j + 37 * ch) * (0.02f + 0.05f * scale));
            float a = wave + 0.05f * unit(rng);
            if (kind == 3) a = 0.25f;
            if (kind == 4) a = 0.0005f * unit(rng);
            s->int_hist[j][ch] = a;
        }
    }
    for (int j = 0; j < kShadowHistory; j++) {
        for (int ch = 0; ch < 2; ch++) {
            float b;
            if (kind == 1) b = unit(rng);
            else b = scale * s->int_hist[j >= delay ? j - delay : 0][ch] + 0.02f * unit(rng);
            if (kind == 2 && ch == 1) b = 0.0f;
            s->shadow_hist[j][ch] = b;
        }
    }
}

TEST(DspShadowWindow, SideBySideLagSearchMatchesOneLagAtATime) {
    ShadowMixer* shadow = shadow_create();
    ASSERT_NE(shadow, nullptr);
    Rng rng{0x5EED1234u};
    int loud = 0;
    for (int round = 0; round < 60; round++) {
        const int kind = round % 5;
        fill(shadow, kind, rng);
        const Verdict a = verdict(shadow, true);
        const Verdict b = verdict(shadow, false);
        ASSERT_EQ(a.loud, b.loud) << "round " << round;
        ASSERT_EQ(a.ratio, b.ratio) << "round " << round;
        if (a.loud) {
            loud++;
            ASSERT_EQ(a.correlation, b.correlation) << "round " << round << " kind " << kind;
        }
    }
    EXPECT_GE(loud, 40);
    shadow_free(shadow);
}

} // namespace
