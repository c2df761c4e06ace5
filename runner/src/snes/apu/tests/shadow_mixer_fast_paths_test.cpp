// The shadow mixer's per-sample fast paths against the scalar forms they
// replace, kept here as the reference: the audit differences noted in
// integers and folded in later against one double note per value, the four
// level followers side by side against one at a time, and the echo step's
// FIR (whose audit counts it as equal to the reference) against the scalar
// reference FIR. Results must agree to the bit.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "snes/apu/audio_stats.h"
#include "snes/apu/dsp.h"
#include "dsp_test_rng.h"
#include "snes/apu/shadow_lanes.h"
#include "snes/apu/shadow_mixer.h"

namespace {

using dsp_test::Rng;

AudioStatsBlock stats() {
    AudioStatsBlock b;
    audio_stats_snapshot(&b);
    return b;
}

// One step of the notes: a mix difference pair, or the differences of the
// voices one sample audits (0-8 of them).
struct Note {
    bool mix;
    int dl, dr;
    int count;
    int32_t d[8];
};

void note_fast(const Note& n) {
    if (n.mix) {
        audio_stats_note_mix_diff_units(n.dl, n.dr);
        return;
    }
    if (n.count == 0) return;
    uint64_t squares = 0;
    uint32_t largest = 0;
    for (int i = 0; i < n.count; i++) {
        const uint32_t a = (uint32_t)std::llabs(n.d[i]);
        squares += (uint64_t)a * a;
        if (a > largest) largest = a;
    }
    if (!audio_stats_pend_voice_sums((uint32_t)n.count, squares, largest))
        audio_stats_note_voice_sums_slow((uint32_t)n.count, squares, largest, n.d);
}

void note_reference(const Note& n) {
    if (n.mix) {
        audio_stats_note_mix_diff((double)n.dl / 32768.0, (double)n.dr / 32768.0);
        return;
    }
    for (int i = 0; i < n.count; i++) audio_stats_note_voice_diff((double)n.d[i] / 32768.0);
}

// Interpolation-sized differences, then large ones that take both sums past
// the range where they stay exact (and single values past 2^20), with the
// equal-result counts in between; snapshots taken along the way agree too.
TEST(ShadowFastPaths, PendingNotesFoldToTheBitsOfSingleNotes) {
    Rng rng{2024u};
    std::vector<Note> notes;
    for (int i = 0; i < 150000; i++) {
        Note n{};
        n.mix = rng.next() % 2 == 0;
        const int span = i < 20000 ? 8 : i < 40000 ? 40000 : i < 140000 ? (1 << 19) : (1 << 21);
        n.dl = rng.next() % 3 == 0 ? 0 : rng.range(-span, span);
        n.dr = rng.range(-span, span);
        n.count = rng.range(0, 8);
        for (int k = 0; k < n.count; k++) n.d[k] = rng.next() % 4 == 0 ? 0 : rng.range(-span, span);
        notes.push_back(n);
    }
    std::vector<AudioStatsBlock> fast, ref;
    audio_stats_reset_for_tests();
    for (size_t i = 0; i < notes.size(); i++) {
        note_fast(notes[i]);
        if (i % 3 == 0) audio_stats_pend_echo_same(2);
        if (i % 5 == 0) audio_stats_pend_brr_same(16);
        if (i % 7919 == 0) fast.push_back(stats());
    }
    fast.push_back(stats());
    audio_stats_reset_for_tests();
    for (size_t i = 0; i < notes.size(); i++) {
        note_reference(notes[i]);
        if (i % 3 == 0) audio_stats_note_echo_same(2);
        if (i % 5 == 0) audio_stats_note_brr_same(16);
        if (i % 7919 == 0) ref.push_back(stats());
    }
    ref.push_back(stats());
    ASSERT_EQ(fast.size(), ref.size());
    for (size_t i = 0; i < fast.size(); i++)
        EXPECT_EQ(0, std::memcmp(&fast[i], &ref[i], sizeof fast[i])) << "snapshot " << i;
    // The sums did leave the exact range.
    EXPECT_GT(ref.back().mix_sq_sum, 4194304.0);
    EXPECT_GT(ref.back().voice_sq_sum, 4194304.0);
    audio_stats_reset_for_tests();
}

// A note given any double (not a multiple of the squares' unit) makes the
// integer notes that follow go one by one.
TEST(ShadowFastPaths, PendingNotesAfterAnArbitraryDoubleNote) {
    audio_stats_reset_for_tests();
    for (int i = 0; i < 100; i++) audio_stats_note_mix_diff_units(i, -i);
    audio_stats_note_mix_diff(0.1, 1e-7);
    for (int i = 0; i < 100; i++) audio_stats_note_mix_diff_units(3 * i, i);
    const AudioStatsBlock fast = stats();
    audio_stats_reset_for_tests();
    for (int i = 0; i < 100; i++) audio_stats_note_mix_diff(i / 32768.0, -i / 32768.0);
    audio_stats_note_mix_diff(0.1, 1e-7);
    for (int i = 0; i < 100; i++) audio_stats_note_mix_diff(3 * i / 32768.0, i / 32768.0);
    const AudioStatsBlock ref = stats();
    EXPECT_EQ(0, std::memcmp(&fast, &ref, sizeof fast));
    audio_stats_reset_for_tests();
}

// The followers, the decimation and the history one value at a time, as
// first written.
struct ReferenceFollowers {
    float f[4];
    float hist[kShadowHistory][4];
    uint32_t fill, decimation;
    void feed(const float* x) {
        for (int k = 0; k < 4; k++) {
            f[k] += 0.0075f * (std::fabs(x[k]) - f[k]);
            f[k] = f[k] >= 1e-30f ? f[k] : 0.0f;
        }
        if (++decimation < (uint32_t)kShadowDecimation) return;
        decimation = 0;
        std::memcpy(hist[fill++], f, sizeof f);
    }
};

TEST(ShadowFastPaths, FollowersSideBySideMatchOneAtATime) {
    ShadowMixer* shadow = shadow_create();
    ASSERT_NE(shadow, nullptr);
    std::vector<ReferenceFollowers> refs(1);
    ReferenceFollowers& ref = refs[0];
    std::memset(&ref, 0, sizeof ref);
    Rng rng{99u};
    // Loud and quiet stretches, silence long enough to reach the floor,
    // negative values and values above full scale; short of a whole window.
    const int samples = kShadowHistory * kShadowDecimation - 100;
    for (int i = 0; i < samples; i++) {
        float x[4];
        const int stretch = (i / 3000) % 4;
        for (float& v : x) {
            if (stretch == 0) v = 0.0f;
            else if (stretch == 1) v = (float)rng.range(-32768, 32767) / 32768.0f;
            else if (stretch == 2) v = (float)rng.range(-3, 3) * 1e-20f;
            else v = (float)rng.range(-200000, 200000) / 65536.0f;
        }
        float correlation, ratio;
        ASSERT_FALSE(shadow_measure(shadow, x[0], x[1], x[2], x[3], &correlation, &ratio));
        ref.feed(x);
        ASSERT_EQ(0, std::memcmp(shadow->follower, ref.f, sizeof ref.f)) << i;
    }
    ASSERT_EQ(shadow->fill, ref.fill);
    EXPECT_EQ(shadow->decimation, ref.decimation);
    for (uint32_t j = 0; j < ref.fill; j++) {
        ASSERT_EQ(0, std::memcmp(shadow->int_hist[j], ref.hist[j], 8)) << j;
        ASSERT_EQ(0, std::memcmp(shadow->shadow_hist[j], ref.hist[j] + 2, 8)) << j;
    }
    shadow_free(shadow);
}

// With the main mix silenced and echo volume -128, each output pair is the
// negated FIR sums of the echo step; they equal the scalar reference FIR
// over the histories as the step leaves them, and the FIR audit sees only
// equal results.
TEST(ShadowFastPaths, EchoStepFirMatchesTheScalarReference) {
    std::vector<uint8_t> ram(65536, 0);
    Rng rng{31337u};
    for (uint8_t& b : ram) b = (uint8_t)rng.next();
    DspState* dsp = dsp_create(ram.data());
    ASSERT_NE(dsp, nullptr);
    dsp_reset(dsp);
    auto w = [&](int reg, int value) { dsp_write(dsp, (uint8_t)reg, (uint8_t)value); };
    w(0x6C, 0x20); // unmuted, echo writes off
    w(0x0C, 0);
    w(0x1C, 0);
    w(0x2C, 0x80);
    w(0x3C, 0x80);
    w(0x6D, 0x40);
    w(0x7D, 0x02);
    audio_stats_reset_for_tests();
    for (int step = 0; step < 20000; step++) {
        if (step % 64 == 0)
            for (int k = 0; k < 8; k++) w(k << 4 | 0xF, rng.next() & 0xFF);
        dsp_step(dsp);
        const DspBlock& st = dsp->st;
        const int index = (st.fir_index - 1) & 7;
        int16_t l, r;
        dsp_output_peek(dsp, dsp_output_available(dsp) - 1, &l, &r);
        auto expect = [](int sum) { return sum == -32768 ? 32767 : -sum; };
        ASSERT_EQ(l, expect(shadow_fir_ref(st.fir_hist_l, st.fir_coef, index))) << step;
        ASSERT_EQ(r, expect(shadow_fir_ref(st.fir_hist_r, st.fir_coef, index))) << step;
        if (dsp_output_available(dsp) > 4096) dsp_output_consume(dsp, 4096);
    }
    const AudioStatsBlock b = stats();
    EXPECT_EQ(b.echo_count, 40000u);
    EXPECT_EQ(b.echo_sq_sum, 0.0);
    dsp_free(dsp);
    audio_stats_reset_for_tests();
}

// The dry sums one voice at a time, as first written, from the voices as a
// sample step leaves them and the noise value the step used.
void reference_dry_sums(const DspBlock& st, int noise, float* left, float* right) {
    float l = 0.0f, r = 0.0f;
    for (const DspVoice& vo : st.voice) {
        if (vo.level == 0) continue;
        float x;
        if (vo.noise_on) {
            x = (float)noise;
        } else {
            const int16_t* d = vo.samples + (vo.counter >> 12);
            const float t = (float)((vo.counter >> 4) & 0xFF) / 256.0f;
            x = 0.5f * shadow_catmull_rom(d[1], d[2], d[3], d[3], t);
        }
        x = x * ((float)vo.level / 2048.0f);
        l += x * ((float)vo.vol_l / 64.0f);
        r += x * ((float)vo.vol_r / 64.0f);
    }
    *left = l;
    *right = r;
}

// The dry sums the side-by-side voice step hands the shadow mixer, through
// key-ons, key-offs, noise, volume and envelope changes, against the
// one-voice form.
TEST(ShadowFastPaths, VoiceStepDrySumsMatchTheOneVoiceForm) {
#if !SHADOW_LANES
    GTEST_SKIP() << "built without the side-by-side voice step";
#endif
    std::vector<uint8_t> ram(65536, 0);
    Rng rng{5150u};
    for (int i = 0x1000; i < 0x3000; i++) ram[i] = (uint8_t)rng.next();
    for (int s = 0; s < 8; s++) {
        const uint16_t start = (uint16_t)(0x1000 + 0x200 * s);
        for (int k = 0; k < 4; k += 2) {
            ram[0x0200 + 4 * s + k] = (uint8_t)start;
            ram[0x0200 + 4 * s + k + 1] = (uint8_t)(start >> 8);
        }
    }
    DspState* dsp = dsp_create(ram.data());
    ASSERT_NE(dsp, nullptr);
    ASSERT_NE(dsp->shadow, nullptr);
    dsp_reset(dsp);
    auto w = [&](int reg, int value) { dsp_write(dsp, (uint8_t)reg, (uint8_t)value); };
    w(0x5D, 0x02);
    for (int v = 0; v < 8; v++) {
        w(v << 4 | 0, rng.next() & 0xFF);
        w(v << 4 | 1, rng.next() & 0xFF);
        w(v << 4 | 2, rng.next() & 0xFF);
        w(v << 4 | 3, rng.range(0, 0x3F));
        w(v << 4 | 4, v);
        w(v << 4 | 5, 0x8F);
        w(v << 4 | 6, 0xE0);
    }
    w(0x6C, 0x1C);
    w(0x4C, 0xFF);
    int compared = 0;
    for (int step = 0; step < 40000; step++) {
        if (step % 89 == 0) {
            const int what = rng.range(0, 5);
            if (what == 0) w(0x4C, rng.next() & 0xFF);
            else if (what == 1) w(0x5C, rng.next() & rng.next() & 0xFF);
            else if (what == 2) w(0x3D, rng.next() & rng.next() & 0xFF);
            else if (what == 3) w(rng.range(0, 7) << 4 | rng.range(0, 1), rng.next() & 0xFF);
            else if (what == 4) w(rng.range(0, 7) << 4 | 7, rng.next() & 0xFF);
            else w(0x6C, 0x10 | (rng.next() & 0x0F));
        }
        const int noise = dsp->st.noise;
        dsp_step(dsp);
        if (!dsp->shadow_ready) continue;
        float l, r;
        reference_dry_sums(dsp->st, noise, &l, &r);
        const float* sums = dsp->shadow_sum;
        if (dsp->shadow_ready == 2) {
            // Recorded for the mixer's batch, which makes the sums when it
            // measures the samples held (this one last).
            ShadowBatch& b = dsp->shadow->batch;
            const uint32_t last = (b.count != 0 ? b.count : b.limit) - 1;
            shadow_flush(dsp->shadow);
            sums = b.sum[last];
        }
        ASSERT_EQ(0, std::memcmp(&l, &sums[0], sizeof l)) << step << ": " << l;
        ASSERT_EQ(0, std::memcmp(&r, &sums[1], sizeof r)) << step << ": " << r;
        compared++;
        if (dsp_output_available(dsp) > 4096) dsp_output_consume(dsp, 4096);
    }
    EXPECT_GT(compared, 30000);
    dsp_free(dsp);
    audio_stats_reset_for_tests();
}

// The BRR audit given the decoder's scaled nibbles against the audit that
// takes them from the block's bytes, over random blocks of every filter and
// shift, with decoded values now and then off.
TEST(ShadowFastPaths, BrrAuditWithTheDecodersNibblesMatchesTheBytes) {
    std::vector<uint8_t> ram(65536, 0);
    Rng rng{8086u};
    for (uint8_t& b : ram) b = (uint8_t)rng.next();
    DspState* dsp = dsp_create(ram.data());
    ASSERT_NE(dsp, nullptr);
    dsp_reset(dsp);
    struct Case {
        uint16_t addr;
        int p1, p2;
        int16_t decoded[16];
        alignas(16) int16_t nibbles[16];
    };
    std::vector<Case> cases(3000);
    for (Case& c : cases) {
        DspVoice& vo = dsp->st.voice[0];
        c.addr = (uint16_t)(rng.next() % 0xFFF0);
        vo.brr_addr = c.addr;
        vo.end_loop = 0;
        c.p1 = rng.range(-16384, 16383);
        c.p2 = rng.range(-16384, 16383);
        vo.hist1 = (int16_t)c.p1;
        vo.hist2 = (int16_t)c.p2;
        dsp_decode_brr_block(dsp, 0);
        dsp->audit_pending = 0;
        std::memcpy(c.decoded, vo.samples + 3, sizeof c.decoded);
        std::memcpy(c.nibbles, dsp->audit_nibbles[0], sizeof c.nibbles);
        if (rng.next() % 8 == 0) c.decoded[rng.range(0, 15)] ^= 2;
    }
    dsp_free(dsp);
    audio_stats_reset_for_tests();
    for (const Case& c : cases) shadow_audit_brr_scaled(ram.data(), c.addr, c.p1, c.p2, c.decoded, c.nibbles);
    const AudioStatsBlock fast = stats();
    audio_stats_reset_for_tests();
    for (const Case& c : cases) shadow_audit_brr(ram.data(), c.addr, c.p1, c.p2, c.decoded);
    const AudioStatsBlock ref = stats();
    EXPECT_EQ(ref.brr_count, 3000u * 16);
    EXPECT_GT(ref.brr_sq_sum, 0.0);
    EXPECT_EQ(0, std::memcmp(&fast, &ref, sizeof fast));
    audio_stats_reset_for_tests();
}

} // namespace
