// Samples with only a few voices sounding compute just those voices; the
// same samples with all eight lanes computed side by side must give the same
// bits. Random register programs (key-on and key-off of a few voices at a
// time, envelopes and GAIN falling to zero, samples ending, noise, echo,
// pitch modulation now and then, soft reset) run once each way, with a state
// saved and loaded back between samples; every sample's output pair,
// register file, state block, audio statistics and shadow followers must
// agree, and at the end the shadow mixer record.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "snes/apu/audio_stats.h"
#include "snes/apu/dsp.h"
#include "dsp_test_rng.h"
#include "snes/apu/shadow_mixer.h"
#include "snes/apu/shadow_wide.h"
#include "util/state_stream.h"

namespace {

// The shadow mixer's record up to its one-by-one state (empty without one).
std::vector<uint8_t> mixer_record(const DspState* dsp) {
    if (!dsp->shadow) return {};
    const auto* b = reinterpret_cast<const uint8_t*>(dsp->shadow);
    return std::vector<uint8_t>(b, b + offsetof(ShadowMixer, one_by_one));
}

using dsp_test::Rng;

uint64_t hash_bytes(const void* p, size_t n, uint64_t h = 1469598103934665603ull) {
    const auto* b = static_cast<const uint8_t*>(p);
    for (size_t i = 0; i < n; i++) h = (h ^ b[i]) * 1099511628211ull;
    return h;
}

// What one sample leaves observable.
struct SampleView {
    int16_t left, right;
    uint64_t regs, state, stats, followers;
    bool operator==(const SampleView&) const = default;
};

struct ProgramRun {
    std::vector<SampleView> samples;
    std::vector<uint8_t> shadow;
    std::vector<uint8_t> ram;
    uint32_t sparse_like; // samples with one to three voices sounding
};

// RAM of random bytes with a directory of 16 sources at $0200 whose BRR
// blocks lie anywhere: headers, loops and ends as random as their bytes.
std::vector<uint8_t> random_ram(Rng& rng) {
    std::vector<uint8_t> ram(65536);
    for (uint8_t& b : ram) b = (uint8_t)rng.next();
    return ram;
}

// Voice 0 keyed on with source srcn of the directory at $0200, at pitch
// $1000, a direct GAIN and full master volume, echo writes off.
void start_note(DspState* dsp, int srcn) {
    auto w = [&](int reg, int value) { dsp_write(dsp, (uint8_t)reg, (uint8_t)value); };
    w(0x5D, 0x02);
    w(0x6C, 0x20);
    w(0x0C, 0x7F);
    w(0x1C, 0x7F);
    w(0x00, 0x7F);
    w(0x01, 0x60);
    w(0x02, 0x00);
    w(0x03, 0x10);
    w(0x04, srcn);
    w(0x05, 0x00);
    w(0x07, 0x7F);
    w(0x4C, 0x01);
}

// The statistics and the followers are looked at after every sample, or
// (sparse_views) only after some, which leaves the mixer holding samples in
// between; one_by_one has it measure every sample on its own.
ProgramRun run(const std::vector<uint8_t>& ram0, uint32_t seed, bool full, bool with_shadow, bool armed,
               bool one_by_one = false, bool sparse_views = false) {
    audio_stats_reset_for_tests();
    // The whole statistics block is compared: the runs count what they
    // compute, with no once-a-second record of the host's clock among it.
    audio_stats_hold_clock_for_tests(true);
    dsp_use_full_lanes_for_tests(full);
    ProgramRun out;
    out.ram = ram0;
    DspState* dsp = dsp_create(out.ram.data());
    dsp_reset(dsp);
    if (!with_shadow) {
        shadow_free(dsp->shadow);
        dsp->shadow = nullptr;
    } else if (armed) {
        // Locked from the start, so that the shadow sums are the output.
        dsp->shadow->armed = 1;
        dsp->shadow->locked = 1;
        dsp->shadow->calibrated = 1;
        dsp->shadow->gain = 1.5f;
    } else {
        dsp->shadow->armed = 0;
    }
    if (dsp->shadow) dsp->shadow->one_by_one = one_by_one;
    Rng rng{seed};
    auto w = [&](int reg, int value) { dsp_write(dsp, (uint8_t)reg, (uint8_t)value); };
    w(0x5D, 0x02);
    w(0x6C, 0x20);
    w(0x0C, 0x7F);
    w(0x1C, 0x81);
    for (int v = 0; v < 8; v++) {
        w(v << 4 | 0, rng.next());
        w(v << 4 | 1, rng.next());
        w(v << 4 | 2, rng.next());
        w(v << 4 | 3, rng.range(0, 0x3F));
        w(v << 4 | 4, rng.range(0, 15));
        w(v << 4 | 5, rng.next());
        w(v << 4 | 6, rng.next());
        w(v << 4 | 7, rng.next());
    }
    std::vector<uint8_t> saved(kDspStateBytes);
    bool have_saved = false;
    auto few_bits = [&]() { return (1u << rng.range(0, 7)) | (rng.next() % 3 == 0 ? 1u << rng.range(0, 7) : 0); };
    for (int step = 0; step < 12000; step++) {
        while (rng.next() % 40 == 0) {
            const int v = rng.range(0, 7);
            switch (rng.range(0, 15)) {
            case 0: case 1: case 2: w(0x4C, (int)few_bits()); break;
            case 3: case 4: w(0x5C, rng.next() % 3 == 0 ? 0 : (int)few_bits()); break;
            case 5: w(v << 4 | 5, rng.next()); break;
            case 6: w(v << 4 | 6, rng.next()); break;
            case 7: // GAIN: direct levels (0 among them) and the decreasing curves
                w(v << 4 | 7, rng.next() % 3 == 0 ? 0x00 : (rng.next() & 0x3F) | (rng.next() % 2 ? 0x80 : 0xA0));
                break;
            case 8: w(0x3D, rng.next() % 3 == 0 ? (int)few_bits() : 0); break;
            case 9: w(0x2D, rng.next() % 4 == 0 ? (int)few_bits() : 0); break;
            case 10: w(0x4D, rng.next()); break;
            case 11: { // FLG: noise rate, echo writes, now and then mute or soft reset
                int flg = rng.next() & 0x3F;
                if (rng.next() % 10 == 0) flg |= 0x80;
                if (rng.next() % 6 == 0) flg |= 0x40;
                w(0x6C, flg);
                break;
            }
            case 12: w(rng.range(0, 7) << 4 | 0xF, rng.next()); break;
            case 13: {
                static const int regs[] = {0x0D, 0x2C, 0x3C, 0x6D, 0x7D, 0x0C, 0x1C};
                w(regs[rng.range(0, 6)], rng.next());
                break;
            }
            case 14: w(v << 4 | rng.range(0, 1), rng.next()); break;
            default: w(v << 4 | rng.range(2, 3), rng.next()); break;
            }
        }
        if (step % 2500 == 700) {
            StateStreamMem s;
            state_stream_mem_init(&s, saved.data(), saved.size(), true);
            dsp_save_state(dsp, &s.base);
            have_saved = true;
        } else if (have_saved && step % 2500 == 1900) {
            StateStreamMem s;
            state_stream_mem_init(&s, saved.data(), saved.size(), false);
            dsp_save_state(dsp, &s.base);
            EXPECT_FALSE(state_stream_failed(&s.base));
        }
        dsp_step(dsp);
        int sounding = 0;
        for (const DspVoice& vo : dsp->st.voice) sounding += vo.level != 0;
        if (sounding >= 1 && sounding <= 3) out.sparse_like++;
        SampleView view;
        int16_t pair[2];
        EXPECT_EQ(1, dsp_output_read(dsp, pair, 1));
        view.left = pair[0];
        view.right = pair[1];
        view.regs = hash_bytes(dsp->st.regs, sizeof dsp->st.regs);
        view.state = hash_bytes(&dsp->st, offsetof(DspBlock, ring));
        view.state = hash_bytes(&dsp->st.ring_write, 8, view.state);
        view.stats = view.followers = 0;
        if (!sparse_views || (step * 2654435761u) >> 26 == 0 || step == 11999) {
            AudioStatsBlock stats;
            audio_stats_snapshot(&stats);
            view.stats = hash_bytes(&stats, sizeof stats);
            view.followers = dsp->shadow ? hash_bytes(dsp->shadow->follower, sizeof dsp->shadow->follower) : 0;
        }
        out.samples.push_back(view);
    }
    // The record up to the samples held (none after the last look).
    if (dsp->shadow) {
        EXPECT_EQ(dsp->shadow->batch.count, 0u);
    }
    out.shadow = mixer_record(dsp);
    dsp_free(dsp);
    dsp_use_full_lanes_for_tests(false);
    audio_stats_hold_clock_for_tests(false);
    return out;
}

// The unarmed mixer holding samples (up to a history point, or until the
// statistics are read) against the same mixer measuring every sample on its
// own: the same statistics and followers wherever they are looked at, and
// the same record at the end, over programs that switch between few and
// many sounding voices, noise, pitch modulation and master volumes, with
// states loaded back in the middle of held samples.
TEST(DspSparseVoices, HeldSamplesMeasureAsOneByOne) {
    Rng rng{0x0b5e55edu};
    for (int round = 0; round < 6; round++) {
        const std::vector<uint8_t> ram = random_ram(rng);
        const uint32_t seed = rng.next() | 1;
        const ProgramRun alone = run(ram, seed, false, true, false, true, true);
        // The held samples measured with the widest vectors the processor
        // has, and with SSE2 alone.
        for (int sse2_only = 0; sse2_only < 2; sse2_only++) {
            shadow_wide_use_sse2_only_for_tests(sse2_only != 0);
            const ProgramRun held = run(ram, seed, false, true, false, false, true);
            ASSERT_EQ(held.samples.size(), alone.samples.size());
            for (size_t i = 0; i < held.samples.size(); i++)
                ASSERT_EQ(held.samples[i], alone.samples[i])
                    << "round " << round << " sse2 only " << sse2_only << " sample " << i;
            EXPECT_EQ(held.shadow, alone.shadow) << "round " << round << " sse2 only " << sse2_only;
            EXPECT_GT(held.sparse_like, 1000u);
        }
    }
    shadow_wide_use_sse2_only_for_tests(false);
    audio_stats_reset_for_tests();
}

// Followers falling all the way to the floor (a note, then a long silence)
// while the mixer holds its samples, against measuring one by one.
TEST(DspSparseVoices, FollowersFallingToTheFloorMatchOneByOne) {
    Rng rng{0xf100du};
    const std::vector<uint8_t> ram0 = random_ram(rng);
    auto follow = [&](bool one_by_one, bool sse2_only) {
        audio_stats_reset_for_tests();
        shadow_wide_use_sse2_only_for_tests(sse2_only);
        std::vector<uint8_t> ram = ram0;
        DspState* dsp = dsp_create(ram.data());
        dsp_reset(dsp);
        dsp->shadow->armed = 0;
        dsp->shadow->one_by_one = one_by_one;
        auto w = [&](int reg, int value) { dsp_write(dsp, (uint8_t)reg, (uint8_t)value); };
        start_note(dsp, 3);
        std::vector<uint64_t> seen;
        for (int step = 0; step < 30000; step++) {
            if (step == 3000) w(0x5C, 0x01);
            dsp_step(dsp);
            if (dsp_output_available(dsp) > 4096) dsp_output_consume(dsp, 4096);
            if (step % 777 == 0 || step > 29000) {
                AudioStatsBlock stats;
                audio_stats_snapshot(&stats);
                seen.push_back(hash_bytes(&stats, sizeof stats));
                seen.push_back(hash_bytes(dsp->shadow->follower, sizeof dsp->shadow->follower));
            }
        }
        // The followers have reached 0.
        for (float f : dsp->shadow->follower) EXPECT_EQ(f, 0.0f);
        dsp_free(dsp);
        return seen;
    };
    const std::vector<uint64_t> alone = follow(true, false);
    EXPECT_EQ(follow(false, false), alone);
    EXPECT_EQ(follow(false, true), alone);
    shadow_wide_use_sse2_only_for_tests(false);
    audio_stats_reset_for_tests();
}

TEST(DspSparseVoices, FewSoundingVoicesMatchAllEightLanes) {
    Rng rng{0x5eed1234u};
    uint32_t sparse_like = 0;
    for (int round = 0; round < 8; round++) {
        const std::vector<uint8_t> ram = random_ram(rng);
        const uint32_t seed = rng.next() | 1;
        const bool with_shadow = round % 4 != 3;
        const bool armed = round % 2 == 1;
        const ProgramRun sparse = run(ram, seed, false, with_shadow, armed);
        const ProgramRun full = run(ram, seed, true, with_shadow, armed);
        ASSERT_EQ(sparse.samples.size(), full.samples.size());
        for (size_t i = 0; i < sparse.samples.size(); i++) {
            const SampleView& a = sparse.samples[i];
            const SampleView& b = full.samples[i];
            ASSERT_EQ(a.left, b.left) << "round " << round << " sample " << i;
            ASSERT_EQ(a.right, b.right) << "round " << round << " sample " << i;
            ASSERT_EQ(a.regs, b.regs) << "round " << round << " sample " << i;
            ASSERT_EQ(a.state, b.state) << "round " << round << " sample " << i;
            ASSERT_EQ(a.stats, b.stats) << "round " << round << " sample " << i;
            ASSERT_EQ(a.followers, b.followers) << "round " << round << " sample " << i;
        }
        EXPECT_EQ(sparse.shadow, full.shadow) << "round " << round;
        EXPECT_EQ(sparse.ram, full.ram) << "round " << round;
        sparse_like += sparse.sparse_like;
    }
    // The programs spend a good share of their samples with a few voices on.
    EXPECT_GT(sparse_like, 8u * 12000u / 5u);
    audio_stats_reset_for_tests();
}

// Runs of samples (dsp_run) against one dsp_step a sample computing all
// eight lanes, while one to three voices play with no key-off held, so that
// the runs take the few-voices step throughout: notes that end (a source of two blocks without a loop)
// and fall silent, notes that loop on a block of the lowest sample value
// (whose interpolation saturates), envelopes and GAIN falling to zero, noise,
// echo with its FIR weighed or weighed by 0, echo writes on and off. After
// every run: the output pairs, state block, sound RAM, statistics and
// followers; at the end the shadow mixer record. mixer: 0 none, 1 unarmed,
// 2 armed.
struct FewVoiceRuns {
    std::vector<uint64_t> views;
    std::vector<uint8_t> shadow;
};

FewVoiceRuns few_voice_runs(const std::vector<uint8_t>& ram0, uint32_t seed, bool runs, int mixer) {
    audio_stats_reset_for_tests();
    audio_stats_hold_clock_for_tests(true);
    dsp_use_full_lanes_for_tests(!runs);
    std::vector<uint8_t> ram = ram0;
    DspState* dsp = dsp_create(ram.data());
    dsp_reset(dsp);
    if (mixer == 0) {
        shadow_free(dsp->shadow);
        dsp->shadow = nullptr;
    } else if (mixer == 2) {
        dsp->shadow->armed = 1;
        dsp->shadow->locked = 1;
        dsp->shadow->calibrated = 1;
        dsp->shadow->gain = 1.5f;
    } else {
        dsp->shadow->armed = 0;
    }
    Rng rng{seed};
    auto w = [&](int reg, int value) { dsp_write(dsp, (uint8_t)reg, (uint8_t)value); };
    w(0x5D, 0x02);
    w(0x6C, 0x00);
    w(0x0C, 0x7F);
    w(0x1C, 0x81);
    w(0x6D, 0xE0);
    w(0x7D, 0x01);
    for (int v = 0; v < 8; v++) {
        w(v << 4 | 0, v % 2 ? 0x7F : 0x80);
        w(v << 4 | 1, v % 2 ? 0x80 : 0x7F);
        w(v << 4 | 2, rng.next());
        w(v << 4 | 3, rng.range(0x04, 0x3F));
        w(v << 4 | 4, rng.range(0, 3));
        w(v << 4 | 0xF, rng.next());
    }
    FewVoiceRuns out;
    int last = 0; // the voice keyed on last, whose envelope the writes below often change
    for (int segment = 0; segment < 400; segment++) {
        const int v = rng.next() % 2 ? last : rng.range(0, 7);
        switch (rng.range(0, 11)) {
        case 0: case 1: case 2:
            last = rng.range(0, 7);
            w(last << 4 | 4, rng.range(0, 3));
            w(0x4C, (1 << last) | (rng.next() % 3 == 0 ? 1 << rng.range(0, 7) : 0));
            break;
        case 3: w(0x5C, rng.next() % 4 == 0 ? 1 << rng.range(0, 7) : 0); break;
        case 4: w(v << 4 | 5, rng.next()); break;
        case 5: w(v << 4 | 6, rng.next()); break;
        case 6: // GAIN: direct levels (0 among them) and the decreasing curves
            w(v << 4 | 7, rng.next() % 3 == 0 ? 0x00 : (rng.next() & 0x3F) | (rng.next() % 2 ? 0x80 : 0xA0));
            break;
        case 7: w(0x3D, rng.next() % 3 == 0 ? 1 << rng.range(0, 7) : 0); break;
        case 8: w(0x4D, rng.next()); break;
        case 9: // FLG: noise rate, echo writes, now and then soft reset
            w(0x6C, (rng.next() & 0x3F) | (rng.next() % 12 == 0 ? 0x80 : 0));
            break;
        case 10: // FIR coefficients: one, or all eight to 0
            if (rng.next() % 3 == 0) {
                for (int k = 0; k < 8; k++) w(k << 4 | 0xF, 0);
            } else {
                w(rng.range(0, 7) << 4 | 0xF, rng.next());
            }
            break;
        default: { // echo volumes and feedback: one, or all three to 0
            static const int regs[] = {0x0D, 0x2C, 0x3C};
            if (rng.next() % 3 == 0) {
                for (int r : regs) w(r, 0);
            } else {
                w(regs[rng.range(0, 2)], rng.next());
            }
            break;
        }
        }
        static constexpr uint32_t kRunLengths[5] = {2, 37, 300, 1200, 3000};
        const uint32_t n = kRunLengths[rng.range(0, 4)];
        if (runs) {
            dsp_run(dsp, n);
        } else {
            for (uint32_t k = 0; k < n; k++) dsp_step(dsp);
        }
        uint64_t h = 1469598103934665603ull;
        int16_t pair[2];
        while (dsp_output_read(dsp, pair, 1) == 1) h = hash_bytes(pair, sizeof pair, h);
        h = hash_bytes(&dsp->st, offsetof(DspBlock, ring), h);
        h = hash_bytes(&dsp->st.ring_write, 8, h);
        h = hash_bytes(ram.data(), ram.size(), h);
        AudioStatsBlock stats;
        audio_stats_snapshot(&stats);
        h = hash_bytes(&stats, sizeof stats, h);
        if (dsp->shadow) h = hash_bytes(dsp->shadow->follower, sizeof dsp->shadow->follower, h);
        out.views.push_back(h);
    }
    out.shadow = mixer_record(dsp);
    dsp_free(dsp);
    dsp_use_full_lanes_for_tests(false);
    audio_stats_hold_clock_for_tests(false);
    return out;
}

TEST(DspSparseVoices, RunsOfFewVoicesMatchAllEightLanes) {
    Rng rng{0x0fe3e11du};
    for (int round = 0; round < 6; round++) {
        std::vector<uint8_t> ram = random_ram(rng);
        // Sources 0-3 at $0300: one block of the lowest value looping on
        // itself (shift 12, filter 0, nibbles -8), and three of two random
        // blocks, the second ending the sample without a loop.
        const uint8_t dir[16] = {0x00, 0x03, 0x00, 0x03, 0x10, 0x03, 0x10, 0x03,
                                 0x30, 0x03, 0x30, 0x03, 0x50, 0x03, 0x50, 0x03};
        std::memcpy(&ram[0x0200], dir, sizeof dir);
        ram[0x0300] = 0xC3;
        std::memset(&ram[0x0301], 0x88, 8);
        for (int s = 1; s < 4; s++) {
            uint8_t* blocks = &ram[0x0310 + 0x20 * (s - 1)];
            blocks[0] = (uint8_t)(rng.next() & 0xFC);
            blocks[9] = (uint8_t)((rng.next() & 0xFC) | 1);
        }
        const uint32_t seed = rng.next() | 1;
        const int mixer = round % 3;
        const FewVoiceRuns a = few_voice_runs(ram, seed, true, mixer);
        const FewVoiceRuns b = few_voice_runs(ram, seed, false, mixer);
        ASSERT_EQ(a.views.size(), b.views.size());
        for (size_t i = 0; i < a.views.size(); i++)
            ASSERT_EQ(a.views[i], b.views[i]) << "round " << round << " run " << i;
        EXPECT_EQ(a.shadow, b.shadow) << "round " << round;
    }
    audio_stats_reset_for_tests();
}

} // namespace

namespace {

// The mixer's decision state, as the S-DSP's step leaves it after a sample.
struct Decision {
    float gain;
    uint32_t calibrated, calib_count, locked, lock_threshold, good_count, divergence;
    bool operator==(const Decision&) const = default;
};

// A looping note for several windows, then noise on that voice, which the
// shadow mix takes at twice the integer level once calibrated. Returns the
// decision state after every sample, read without asking the mixer for what
// it holds.
std::vector<Decision> decisions(bool one_by_one, bool sse2_only) {
    audio_stats_reset_for_tests();
    shadow_wide_use_sse2_only_for_tests(sse2_only);
    std::vector<uint8_t> ram(65536);
    // Source 0 at $0300, one block looping on itself.
    const uint8_t dir[] = {0x00, 0x03, 0x00, 0x03};
    std::memcpy(&ram[0x0200], dir, sizeof dir);
    const uint8_t block[] = {0xA3, 0x17, 0x7F, 0x71, 0x0F, 0x9F, 0xF9, 0xF1, 0x8E};
    std::memcpy(&ram[0x0300], block, sizeof block);
    DspState* dsp = dsp_create(ram.data());
    dsp_reset(dsp);
    ShadowMixer* s = dsp->shadow;
    s->armed = 0;
    s->one_by_one = one_by_one;
    start_note(dsp, 0);
    std::vector<Decision> seen;
    const int window = kShadowDecimation * kShadowHistory;
    for (int step = 0; step < 9 * window; step++) {
        if (step == 5 * window) dsp_write(dsp, 0x3D, 0x01);
        dsp_step(dsp);
        if (dsp_output_available(dsp) > 4096) dsp_output_consume(dsp, 4096);
        seen.push_back(Decision{s->gain, s->calibrated, s->calib_count, s->locked, s->lock_threshold,
                                s->good_count, s->divergence});
    }
    dsp_free(dsp);
    return seen;
}

} // namespace

// Held samples come to every window's verdict, and to the decision it
// brings (calibration, lock, degrade), in the same sample as measuring each
// sample on its own.
TEST(DspSparseVoices, DecisionsComeInTheSameSample) {
    const std::vector<Decision> alone = decisions(true, false);
    // The run calibrates, locks and degrades.
    EXPECT_EQ(alone.back().calibrated, 1u);
    EXPECT_GT(alone.back().lock_threshold, 1u);
    bool locked = false;
    for (const Decision& d : alone) locked = locked || d.locked;
    EXPECT_TRUE(locked);
    for (int sse2_only = 0; sse2_only < 2; sse2_only++) {
        const std::vector<Decision> held = decisions(false, sse2_only != 0);
        ASSERT_EQ(held.size(), alone.size());
        for (size_t i = 0; i < held.size(); i++)
            ASSERT_EQ(held[i], alone[i]) << "sample " << i << " sse2 only " << sse2_only;
    }
    shadow_wide_use_sse2_only_for_tests(false);
    audio_stats_reset_for_tests();
}
