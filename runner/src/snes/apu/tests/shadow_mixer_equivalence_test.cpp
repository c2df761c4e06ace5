// The shadow mixer's fast forms against their straightforward forms, kept
// here as the reference: the eight-voice re-mix computed side by side, the
// audits that count equal results in one call, the batched voice notes, and
// the interpolated values the voice step hands to the interpolation audit.
// Results must agree to the bit over many random states.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "snes/apu/audio_stats.h"
#include "snes/apu/dsp.h"
#include "dsp_test_rng.h"
#include "snes/apu/shadow_mixer.h"

namespace {

using dsp_test::Rng;

// The re-mix one voice at a time, as first written.
void reference_remix(const ShadowMixer* shadow, const DspState* dsp, float* left, float* right) {
    const DspBlock& st = dsp->st;
    float l = 0.0f, r = 0.0f;
    for (int v = 0; v < 8; v++) {
        const DspVoice& vo = st.voice[v];
        if (vo.level == 0) continue;
        float x;
        if (vo.noise_on) {
            x = (float)st.noise;
        } else {
            const int16_t* d = vo.samples + (vo.counter >> 12);
            const float t = (float)((vo.counter >> 4) & 0xFF) / 256.0f;
            x = 0.5f * shadow_catmull_rom(d[1], d[2], d[3], d[3], t);
        }
        x = x * ((float)vo.level / 2048.0f);
        l += x * ((float)vo.vol_l / 64.0f);
        r += x * ((float)vo.vol_r / 64.0f);
    }
    *left = l * ((float)st.mvol_l / 128.0f * shadow->gain);
    *right = r * ((float)st.mvol_r / 128.0f * shadow->gain);
}

// The BRR audit reporting every sample on its own.
void reference_audit_brr(const uint8_t* ram, uint16_t block_addr, int p1, int p2,
                         const int16_t* decoded) {
    const uint8_t header = ram[block_addr];
    const int shift = header >> 4, filter = header & 0x0C;
    int P1 = 2 * p1, P2 = 2 * p2;
    for (int i = 0; i < 16; i++) {
        const uint8_t byte = ram[(block_addr + (i >> 1) + 1) & 0xFFFF];
        const int pattern = (i & 1) ? byte & 15 : byte >> 4;
        const int nibble = pattern >= 8 ? pattern - 16 : pattern;
        const int n = shift <= 12 ? (nibble * (1 << shift)) >> 1 : nibble & ~0x7FF;
        const int q = P2 >> 1;
        int s;
        if (filter == 8) s = n + P1 - q + (q >> 4) + ((-3 * P1) >> 6);
        else if (filter == 12) s = n + P1 - q + ((-13 * P1) >> 7) + ((3 * q) >> 4);
        else if (filter == 4) s = n + (P1 >> 1) + ((-P1) >> 5);
        else s = n;
        s = s < -32768 ? -32768 : s > 32767 ? 32767 : s;
        s = (int16_t)(2 * s);
        audio_stats_note_brr_diff(block_addr, header, (uint8_t)i, 2 * decoded[i], s, p1, p2);
        P2 = P1;
        P1 = s;
    }
}

// The FIR audit reporting both channels on their own.
void reference_audit_fir(const int16_t* hl, const int16_t* hr, const int8_t* coef, int index,
                         int sum_l, int sum_r) {
    audio_stats_note_echo_diff((double)(sum_l - shadow_fir_ref(hl, coef, index)) / 32768.0);
    audio_stats_note_echo_diff((double)(sum_r - shadow_fir_ref(hr, coef, index)) / 32768.0);
}

AudioStatsBlock stats() {
    AudioStatsBlock b;
    audio_stats_snapshot(&b);
    return b;
}

TEST(ShadowEquivalence, SideBySideRemixMatchesTheOneVoiceForm) {
    std::vector<uint8_t> ram(65536, 0);
    DspState* dsp = dsp_create(ram.data());
    ASSERT_NE(dsp, nullptr);
    ASSERT_NE(dsp->shadow, nullptr);
    dsp_reset(dsp);
    Rng rng{0x9E3779B9u};
    for (int round = 0; round < 20000; round++) {
        DspBlock& st = dsp->st;
        for (DspVoice& vo : st.voice) {
            // Full-range samples now and then; levels 0 often enough to
            // mix silent and sounding voices.
            const int span = rng.next() % 4 == 0 ? 32767 : 16384;
            for (int16_t& x : vo.samples) x = (int16_t)rng.range(-span, span - 1);
            vo.counter = (uint16_t)rng.next();
            vo.level = (uint16_t)(rng.next() % 3 == 0 ? 0 : rng.range(0, 2047));
            vo.vol_l = (int8_t)rng.next();
            vo.vol_r = (int8_t)rng.next();
            vo.noise_on = rng.next() % 5 == 0;
        }
        st.noise = (int16_t)rng.range(-16384, 16383);
        st.mvol_l = (int8_t)rng.next();
        st.mvol_r = (int8_t)rng.next();
        dsp->shadow->gain = round % 2 ? 1.0f : (float)rng.range(1, 4000) / 1000.0f;
        float l, r, rl, rr;
        shadow_remix(dsp->shadow, dsp, &l, &r);
        reference_remix(dsp->shadow, dsp, &rl, &rr);
        ASSERT_EQ(0, std::memcmp(&l, &rl, sizeof l)) << round << ": " << l << " vs " << rl;
        ASSERT_EQ(0, std::memcmp(&r, &rr, sizeof r)) << round << ": " << r << " vs " << rr;
    }
    dsp_free(dsp);
}

TEST(ShadowEquivalence, AuditsCountingEqualResultsMatchPerSampleNotes) {
    std::vector<uint8_t> ram(65536, 0);
    Rng rng{12345u};
    for (uint8_t& b : ram) b = (uint8_t)rng.next();
    // The same audits through both forms, each from a clean statistics block;
    // some decoded values and FIR sums are off, so differences and the first
    // mismatch are recorded too.
    struct Case {
        uint16_t addr;
        int p1, p2;
        int16_t decoded[16];
        int16_t hl[8], hr[8];
        int8_t coef[8];
        int index, sum_l, sum_r;
    };
    std::vector<Case> cases(4000);
    for (Case& c : cases) {
        c.addr = (uint16_t)rng.next();
        c.p1 = rng.range(-16384, 16383);
        c.p2 = rng.range(-16384, 16383);
        for (int16_t& d : c.decoded) d = (int16_t)rng.range(-16384, 16383);
        for (int k = 0; k < 8; k++) {
            c.hl[k] = (int16_t)rng.range(-32768, 32767);
            c.hr[k] = (int16_t)rng.range(-32768, 32767);
            c.coef[k] = (int8_t)rng.next();
        }
        c.index = rng.range(0, 7);
        c.sum_l = shadow_fir_ref(c.hl, c.coef, c.index);
        c.sum_r = shadow_fir_ref(c.hr, c.coef, c.index);
        if (rng.next() % 4 == 0) c.sum_l += rng.range(-4, 4) * 2;
        if (rng.next() % 4 == 0) c.sum_r += rng.range(-4, 4) * 2;
    }
    // Most blocks are audited with the values the S-DSP decodes, so that the
    // equal path carries most samples.
    std::vector<uint8_t> dsp_ram(65536, 0);
    DspState* dsp = dsp_create(dsp_ram.data());
    ASSERT_NE(dsp, nullptr);
    for (Case& c : cases) {
        if (rng.next() % 8 == 0) continue; // keep the random values
        std::memcpy(dsp_ram.data(), ram.data(), ram.size());
        dsp_reset(dsp);
        DspVoice& vo = dsp->st.voice[0];
        vo.brr_addr = c.addr;
        vo.hist1 = (int16_t)c.p1;
        vo.hist2 = (int16_t)c.p2;
        dsp_decode_brr_block(dsp, 0);
        std::memcpy(c.decoded, vo.samples + 3, sizeof c.decoded);
        if (rng.next() % 16 == 0) c.decoded[rng.range(0, 15)] ^= 1;
        // Now and then a value no 15-bit decoder gives, in the block or in
        // the history passed.
        if (rng.next() % 32 == 0) c.decoded[rng.range(0, 15)] = (int16_t)rng.range(16384, 32767);
        if (rng.next() % 32 == 0) c.p1 = rng.range(-40000, 40000);
    }
    dsp_free(dsp);

    audio_stats_reset_for_tests();
    for (const Case& c : cases) {
        shadow_audit_brr(ram.data(), c.addr, c.p1, c.p2, c.decoded);
        shadow_audit_fir(c.hl, c.hr, c.coef, c.index, c.sum_l, c.sum_r);
    }
    const AudioStatsBlock fast = stats();
    audio_stats_reset_for_tests();
    for (const Case& c : cases) {
        reference_audit_brr(ram.data(), c.addr, c.p1, c.p2, c.decoded);
        reference_audit_fir(c.hl, c.hr, c.coef, c.index, c.sum_l, c.sum_r);
    }
    const AudioStatsBlock ref = stats();
    EXPECT_EQ(fast.brr_count, ref.brr_count);
    EXPECT_GT(ref.brr_sq_sum, 0.0);
    EXPECT_EQ(ref.brr_mismatch, 1u);
    EXPECT_GT(ref.echo_sq_sum, 0.0);
    EXPECT_EQ(0, std::memcmp(&fast, &ref, sizeof fast));
    audio_stats_reset_for_tests();
}

TEST(ShadowEquivalence, BatchedVoiceNotesMatchSingleNotes) {
    Rng rng{777u};
    // Interpolation-sized differences first, then far larger ones, enough of
    // them to take the sum of squares past the range where it stays exact.
    std::vector<int32_t> diffs(5000);
    for (int32_t& d : diffs) d = rng.next() % 3 == 0 ? 0 : rng.range(-40000, 40000);
    for (int i = 0; i < 20000; i++) diffs.push_back(rng.range(-(1 << 21), 1 << 21));
    audio_stats_reset_for_tests();
    for (size_t i = 0; i < diffs.size(); i += 7)
        audio_stats_note_voice_diffs(diffs.data() + i, (int)std::min<size_t>(7, diffs.size() - i));
    const AudioStatsBlock fast = stats();
    audio_stats_reset_for_tests();
    for (int32_t d : diffs) audio_stats_note_voice_diff((double)d / 32768.0);
    const AudioStatsBlock ref = stats();
    EXPECT_EQ(0, std::memcmp(&fast, &ref, sizeof fast));
    audio_stats_reset_for_tests();
}

// After every sample step, the interpolated value the voice step leaves for
// the audit is what dsp_interpolate gives, for every voice the audit looks
// at: through key-ons (which clear the decoded samples after the value was
// taken), key-offs, noise, pitch modulation and soft reset.
TEST(ShadowEquivalence, VoiceStepHandsTheAuditTheInterpolatedValue) {
    std::vector<uint8_t> ram(65536, 0);
    Rng rng{4242u};
    for (int i = 0x1000; i < 0x3000; i++) ram[i] = (uint8_t)rng.next();
    for (int s = 0; s < 8; s++) {
        const uint16_t start = (uint16_t)(0x1000 + 0x200 * s);
        ram[0x0200 + 4 * s + 0] = (uint8_t)start;
        ram[0x0200 + 4 * s + 1] = (uint8_t)(start >> 8);
        ram[0x0200 + 4 * s + 2] = (uint8_t)start;
        ram[0x0200 + 4 * s + 3] = (uint8_t)(start >> 8);
    }
    DspState* dsp = dsp_create(ram.data());
    ASSERT_NE(dsp, nullptr);
    dsp_reset(dsp);
    auto w = [&](int reg, int value) { dsp_write(dsp, (uint8_t)reg, (uint8_t)value); };
    w(0x5D, 0x02);
    for (int v = 0; v < 8; v++) {
        w(v << 4 | 0, 0x40);
        w(v << 4 | 1, 0x40);
        w(v << 4 | 2, rng.next() & 0xFF);
        w(v << 4 | 3, 0x08 + v);
        w(v << 4 | 4, v);
        w(v << 4 | 5, 0x8F);
        w(v << 4 | 6, 0xE0);
    }
    w(0x6C, 0x00);
    w(0x4C, 0xFF);
    int checked = 0;
    for (int step = 0; step < 40000; step++) {
        if (step % 97 == 0) {
            const int what = rng.range(0, 5);
            if (what == 0) w(0x4C, rng.next() & 0xFF);
            else if (what == 1) w(0x5C, rng.next() & rng.next() & 0xFF);
            else if (what == 2) w(0x3D, rng.next() & rng.next() & rng.next() & 0xFF);
            else if (what == 3) w(0x2D, rng.next() & 0xFF);
            else if (what == 4) w(0x6C, rng.next() % 6 == 0 ? 0x80 : 0x00);
            else w(rng.range(0, 7) << 4 | 7, rng.next() & 0xFF);
        }
        dsp_step(dsp);
        for (int v = 0; v < 8; v++) {
            const DspVoice& vo = dsp->st.voice[v];
            if (vo.noise_on || vo.level == 0) continue;
            const int i = vo.counter >> 12, f = (vo.counter >> 4) & 0xFF;
            ASSERT_EQ(dsp->interp[v], dsp_interpolate(dsp, v, i, f)) << step << " voice " << v;
            checked++;
        }
    }
    EXPECT_GT(checked, 20000);
    dsp_free(dsp);
    audio_stats_reset_for_tests();
}

} // namespace
