// Samples in which no voice can sound take an idle voice step, and their echo
// a quiet step while it has nothing left to give; the same programs with
// those samples taking the general steps must give the same bits. Random
// register programs alternate notes (key-on, envelopes, key-off, samples
// ending) with long silences in which the voices' counters keep moving, the
// echo runs on with or without feedback and writes, and registers change;
// a state is saved and loaded back now and then. Every sample's output pair,
// and after every frame's worth of samples the state block, register file,
// RAM, audio statistics and shadow followers must agree, and at the end the
// shadow mixer record.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "snes/apu/audio_stats.h"
#include "snes/apu/dsp.h"
#include "dsp_test_rng.h"
#include "snes/apu/shadow_mixer.h"
#include "util/state_stream.h"

namespace {

using dsp_test::Rng;

uint64_t hash_bytes(const void* p, size_t n, uint64_t h = 1469598103934665603ull) {
    const auto* b = static_cast<const uint8_t*>(p);
    for (size_t i = 0; i < n; i++) h = (h ^ b[i]) * 1099511628211ull;
    return h;
}

constexpr int kSamplesPerFrame = 534;

struct FrameView {
    uint64_t pairs, state, ram, stats, followers;
    bool operator==(const FrameView&) const = default;
};

struct IdleRun {
    std::vector<FrameView> frames;
    std::vector<uint8_t> shadow;
    uint64_t idle_samples = 0, quiet_echoes = 0, unweighed_echoes = 0;
};

// A directory of 8 sources at $0200 with looping and ending BRR samples in
// $1000-$5FFF (random data, header filters and shifts); the rest of RAM 0,
// with random bytes in a quarter of the page range the echo may be put in.
std::vector<uint8_t> make_ram(Rng& rng) {
    std::vector<uint8_t> ram(65536, 0);
    for (int s = 0; s < 8; s++) {
        const uint16_t start = (uint16_t)(0x1000 + s * 0x0A00);
        const int blocks = rng.range(2, 60);
        for (int b = 0; b < blocks; b++) {
            uint8_t* blk = &ram[start + 9 * b];
            const bool last = b == blocks - 1;
            blk[0] = (uint8_t)((rng.range(0, 12) << 4) | (rng.range(0, 3) << 2) |
                               (last ? (s & 1 ? 3 : 1) : 0));
            for (int k = 1; k < 9; k++) blk[k] = (uint8_t)rng.next();
        }
        ram[0x0200 + 4 * s] = (uint8_t)start;
        ram[0x0201 + 4 * s] = (uint8_t)(start >> 8);
        ram[0x0202 + 4 * s] = (uint8_t)start;
        ram[0x0203 + 4 * s] = (uint8_t)(start >> 8);
    }
    for (int a = 0xC000; a < 0xD000; a++) ram[a] = (uint8_t)rng.next();
    return ram;
}

// weights: false for the echo volumes and feedback above; true for echo
// steps whose FIR sums are weighed by 0 or are 0 now and then: echo volumes
// and feedback start at 0, and while notes play they, or the eight
// coefficients, are set to 0 or back from time to time.
IdleRun run(const std::vector<uint8_t>& ram0, uint32_t seed, int frames, bool plain, bool armed,
            bool weights = false, int batched = 0) {
    audio_stats_reset_for_tests();
    // No once-a-second record of the host's clock: the two runs cross a
    // second at different samples.
    audio_stats_hold_clock_for_tests(true);
    dsp_use_plain_idle_for_tests(plain);
    uint64_t idle0, quiet0;
    dsp_idle_counts_for_tests(&idle0, &quiet0);
    const uint64_t unweighed0 = dsp_unweighed_echoes_for_tests();
    IdleRun out;
    std::vector<uint8_t> ram = ram0;
    DspState* dsp = dsp_create(ram.data());
    dsp_reset(dsp);
    if (dsp->shadow && armed) {
        dsp->shadow->armed = 1;
        dsp->shadow->locked = 1;
        dsp->shadow->calibrated = 1;
        dsp->shadow->gain = 1.25f;
    }
    Rng rng{seed};
    // Batched (1 and 2): the samples between two register writes (or state
    // saves and loads), cut also into runs of a few set lengths, run as one
    // dsp_run (2) or as single steps (1), their pairs read after them; not
    // batched (0), runs of one sample.
    uint32_t pending = 0, runs = 0;
    uint64_t pairs = 1469598103934665603ull;
    auto flush = [&]() {
        if (pending == 0) return;
        if (batched == 2) {
            dsp_run(dsp, pending);
        } else {
            for (uint32_t j = 0; j < pending; j++) dsp_step(dsp);
        }
        for (uint32_t j = 0; j < pending; j++) {
            int16_t pair[2];
            EXPECT_EQ(1, dsp_output_read(dsp, pair, 1));
            pairs = hash_bytes(pair, sizeof pair, pairs);
        }
        pending = 0;
        runs++;
    };
    auto w = [&](int reg, int value) {
        flush();
        dsp_write(dsp, (uint8_t)reg, (uint8_t)value);
    };
    w(0x5D, 0x02);
    w(0x6C, 0x00);
    w(0x0C, 0x7F);
    w(0x1C, 0x90);
    w(0x2C, 0x40);
    w(0x3C, 0xC0);
    w(0x6D, 0x80);
    w(0x7D, 0x01);
    w(0x0D, 0x30);
    for (int v = 0; v < 8; v++) {
        w(v << 4 | 0, rng.next());
        w(v << 4 | 1, rng.next());
        w(v << 4 | 2, rng.next());
        w(v << 4 | 3, rng.range(0, 0x3F));
        w(v << 4 | 4, rng.range(0, 7));
        w(v << 4 | 5, 0x80 | rng.range(0, 0x7F));
        w(v << 4 | 6, rng.next());
        w(v << 4 | 7, rng.next());
        w(v << 4 | 0xF, v == 0 ? 0x40 : rng.range(0, 0x20));
    }
    if (weights) {
        w(0x2C, 0);
        w(0x3C, 0);
        w(0x0D, 0);
    }
    std::vector<uint8_t> saved(kDspStateBytes);
    bool have_saved = false;
    int silence = 0; // samples left of the current silence
    for (int f = 0; f < frames; f++) {
        pairs = 1469598103934665603ull;
        for (int k = 0; k < kSamplesPerFrame; k++) {
            if (silence > 0) {
                silence--;
                // Registers that leave the voices silent: pitch, volumes,
                // echo settings, FIR, the ENDX and KOFF registers.
                if (rng.next() % 700 == 0) {
                    switch (rng.range(0, 7)) {
                    case 0: w(rng.range(0, 7) << 4 | rng.range(2, 3), rng.next()); break;
                    case 1: w(rng.range(0, 7) << 4 | rng.range(0, 1), rng.next()); break;
                    case 2: w(0x6C, (rng.next() & 0x3F) | (rng.next() % 5 == 0 ? 0x40 : 0)); break;
                    case 3: w(0x0D, rng.next() % 2 ? 0 : rng.next()); break;
                    case 4: {
                        // Now and then over the samples, whose blocks the
                        // idle voices then decode from bytes the echo wrote.
                        const uint32_t r = rng.next() % 6;
                        w(0x6D, r < 4 ? 0x80 : r == 4 ? 0xC0 + rng.range(0, 15) : rng.range(0x10, 0x5F));
                        break;
                    }
                    case 5: w(0x7D, rng.range(0, 3)); break;
                    case 6: w(rng.range(0, 7) << 4 | 0xF, rng.next()); break;
                    default: w(rng.next() % 2 ? 0x7C : 0x5C, rng.next()); break;
                    }
                }
            } else if (weights && rng.next() % 1500 == 0) {
                switch (rng.range(0, 4)) {
                case 0:
                    for (int k = 0; k < 8; k++) w(k << 4 | 0xF, 0);
                    break;
                case 1:
                    for (int k = 0; k < 8; k++) w(k << 4 | 0xF, rng.next());
                    break;
                case 2:
                    w(0x2C, 0);
                    w(0x3C, 0);
                    w(0x0D, 0);
                    break;
                case 3: w(rng.range(0, 1) ? 0x0D : 0x2C + 0x10 * rng.range(0, 1), rng.next()); break;
                default: w(0x6C, rng.next() & 0x3F); break; // echo writes on or off
                }
            } else if (rng.next() % 300 == 0) {
                switch (rng.range(0, 9)) {
                case 0: case 1: case 2: w(0x4C, 1 << rng.range(0, 7)); break;
                case 3: case 4: w(0x5C, rng.next()); break;
                case 5: w(0x5C, 0); break;
                case 6: w(0x3D, rng.next() % 3 == 0 ? 1 << rng.range(0, 7) : 0); break;
                case 7: w(0x2D, rng.next() % 4 == 0 ? 1 << rng.range(1, 7) : 0); break;
                case 8: w(0x4D, rng.next()); break;
                default:
                    // All keys off, then a silence of up to a few frames.
                    w(0x5C, 0xFF);
                    silence = rng.range(1000, 8000);
                    break;
                }
            }
            if ((f % 200 == 50 && k == 0) || (f % 200 == 150 && k == 7)) flush();
            if (f % 200 == 50 && k == 0) {
                StateStreamMem s;
                state_stream_mem_init(&s, saved.data(), saved.size(), true);
                dsp_save_state(dsp, &s.base);
                have_saved = true;
            } else if (have_saved && f % 200 == 150 && k == 7) {
                StateStreamMem s;
                state_stream_mem_init(&s, saved.data(), saved.size(), false);
                dsp_save_state(dsp, &s.base);
                EXPECT_FALSE(state_stream_failed(&s.base));
            }
            // Unbatched, every sample is stepped and read at once.
            static constexpr uint32_t kRunLengths[5] = {1, 2, 37, 300, 2000};
            if (++pending == (batched != 0 ? kRunLengths[runs % 5] : 1u)) flush();
        }
        flush();
        FrameView view;
        view.pairs = pairs;
        view.state = hash_bytes(&dsp->st, offsetof(DspBlock, ring));
        view.state = hash_bytes(&dsp->st.ring_write, 8, view.state);
        view.ram = hash_bytes(ram.data(), ram.size());
        AudioStatsBlock stats;
        audio_stats_snapshot(&stats);
        view.stats = hash_bytes(&stats, sizeof stats);
        view.followers = dsp->shadow ? hash_bytes(dsp->shadow->follower, sizeof dsp->shadow->follower) : 0;
        out.frames.push_back(view);
    }
    if (dsp->shadow) {
        const auto* b = reinterpret_cast<const uint8_t*>(dsp->shadow);
        out.shadow.assign(b, b + offsetof(ShadowMixer, one_by_one));
    }
    dsp_free(dsp);
    audio_stats_hold_clock_for_tests(false);
    dsp_idle_counts_for_tests(&out.idle_samples, &out.quiet_echoes);
    out.idle_samples -= idle0;
    out.quiet_echoes -= quiet0;
    out.unweighed_echoes = dsp_unweighed_echoes_for_tests() - unweighed0;
    dsp_use_plain_idle_for_tests(false);
    return out;
}

// Two runs' frames, frame by frame: the output pairs, the S-DSP state, the
// sound RAM, the statistics and the followers' view.
void expect_same_frames(const IdleRun& x, const IdleRun& y, int round) {
    ASSERT_EQ(x.frames.size(), y.frames.size()) << "round " << round;
    for (size_t f = 0; f < x.frames.size(); f++) {
        const FrameView &a = x.frames[f], &b = y.frames[f];
        ASSERT_EQ(a.pairs, b.pairs) << "round " << round << " frame " << f;
        ASSERT_EQ(a.state, b.state) << "round " << round << " frame " << f;
        ASSERT_EQ(a.ram, b.ram) << "round " << round << " frame " << f;
        ASSERT_EQ(a.stats, b.stats) << "round " << round << " frame " << f;
        ASSERT_EQ(a.followers, b.followers) << "round " << round << " frame " << f;
    }
}

TEST(DspIdlePath, SameBitsAsTheGeneralSteps) {
    Rng rng{0x1d1e5a11u};
    uint64_t idle = 0, quiet = 0, samples = 0;
    for (int round = 0; round < 4; round++) {
        const std::vector<uint8_t> ram = make_ram(rng);
        const uint32_t seed = rng.next() | 1;
        const bool armed = round % 2 == 1;
        const int frames = 1000;
        const IdleRun fast = run(ram, seed, frames, false, armed);
        const IdleRun plain = run(ram, seed, frames, true, armed);
        expect_same_frames(fast, plain, round);
        if (HasFatalFailure()) return;
        EXPECT_EQ(fast.shadow, plain.shadow) << "round " << round;
        EXPECT_EQ(plain.idle_samples, 0u);
        idle += fast.idle_samples;
        quiet += fast.quiet_echoes;
        samples += (uint64_t)frames * kSamplesPerFrame;
    }
    // The programs keep the idle steps busy: silences of both kinds of echo.
    EXPECT_GT(idle, samples / 4);
    EXPECT_GT(quiet, samples / 20);
    EXPECT_LT(quiet, idle);
}

// Echo steps whose FIR sums are weighed by 0 (echo volumes and feedback 0)
// or are 0 (coefficients 0) leave the FIR out; the same programs computing
// it on every echo step must give the same bits, while notes play and in
// silences, with echo writes on and off.
TEST(DspIdlePath, UnweighedEchoSameBitsAsTheFir) {
    Rng rng{0x0ec0f1a5u};
    uint64_t unweighed = 0, samples = 0;
    for (int round = 0; round < 3; round++) {
        const std::vector<uint8_t> ram = make_ram(rng);
        const uint32_t seed = rng.next() | 1;
        const bool armed = round == 1;
        const int frames = 800;
        const IdleRun fast = run(ram, seed, frames, false, armed, true);
        const IdleRun plain = run(ram, seed, frames, true, armed, true);
        expect_same_frames(fast, plain, round);
        if (HasFatalFailure()) return;
        EXPECT_EQ(fast.shadow, plain.shadow) << "round " << round;
        EXPECT_EQ(plain.unweighed_echoes, 0u);
        unweighed += fast.unweighed_echoes;
        samples += (uint64_t)frames * kSamplesPerFrame;
    }
    // Both kinds of echo step are taken often.
    EXPECT_GT(unweighed, samples / 10);
    EXPECT_LT(unweighed, samples * 9 / 10);
}

// dsp_run over the samples between register writes, in runs of various
// lengths, against one dsp_step a sample: the same bits, while notes play
// and in silences (where the runs take the idle voices side by side).
TEST(DspIdlePath, RunsOfSamplesSameBitsAsSingleSteps) {
    Rng rng{0x5a3b1e55u};
    uint64_t idle = 0;
    for (int round = 0; round < 4; round++) {
        const std::vector<uint8_t> ram = make_ram(rng);
        const uint32_t seed = rng.next() | 1;
        const bool armed = round == 2;
        const bool weights = round % 2 == 1;
        const int frames = 600;
        const IdleRun runs = run(ram, seed, frames, false, armed, weights, 2);
        const IdleRun steps = run(ram, seed, frames, false, armed, weights, 1);
        expect_same_frames(runs, steps, round);
        if (HasFatalFailure()) return;
        EXPECT_EQ(runs.shadow, steps.shadow) << "round " << round;
        EXPECT_EQ(runs.idle_samples, steps.idle_samples) << "round " << round;
        // A run of idle samples whose FIR sums are weighed by 0 leaves out
        // the FIR of every sample, also of those that a single step takes
        // as quiet: the same echo steps, counted otherwise.
        EXPECT_EQ(runs.quiet_echoes + runs.unweighed_echoes, steps.quiet_echoes + steps.unweighed_echoes)
            << "round " << round;
        EXPECT_LE(runs.quiet_echoes, steps.quiet_echoes) << "round " << round;
        idle += runs.idle_samples;
    }
    EXPECT_GT(idle, 4u * 600 * kSamplesPerFrame / 4);
}

// A run of samples that fills the output ring (nobody reading it) drops the
// samples past its size as single steps do: the same statistics, drop-run
// events and ring, with a note playing and then in silence.
TEST(DspIdlePath, RunsThatFillTheRingNoteDropsAsSingleSteps) {
    Rng rng{0x0f111e55u};
    const std::vector<uint8_t> ram0 = make_ram(rng);
    struct View {
        AudioStatsBlock stats;
        std::vector<AudioStatsEvent> events;
        uint64_t state;
    };
    auto play = [&](bool runs) {
        audio_stats_reset_for_tests();
        audio_stats_hold_clock_for_tests(true);
        std::vector<uint8_t> ram = ram0;
        DspState* dsp = dsp_create(ram.data());
        dsp_reset(dsp);
        auto w = [&](int reg, int value) { dsp_write(dsp, (uint8_t)reg, (uint8_t)value); };
        w(0x5D, 0x02);
        w(0x6C, 0x00);
        w(0x0C, 0x7F);
        w(0x1C, 0x7F);
        w(0x00, 0x60);
        w(0x01, 0x60);
        w(0x02, 0x00);
        w(0x03, 0x10);
        w(0x04, 1);
        w(0x05, 0x8F);
        w(0x06, 0xE0);
        w(0x4C, 0x01);
        std::vector<View> views;
        for (int part = 0; part < 3; part++) {
            if (part == 2) w(0x5C, 0x01); // key off: release, then silence
            for (int k = 0; k < 4; k++) {
                const uint32_t n = 1500 + 700 * k;
                if (runs) {
                    dsp_run(dsp, n);
                } else {
                    for (uint32_t j = 0; j < n; j++) dsp_step(dsp);
                }
            }
            if (part == 1) dsp_output_consume(dsp, 5000);
            View v;
            audio_stats_snapshot(&v.stats);
            v.events.resize(64);
            v.events.resize(audio_stats_read_events(0, 64, v.events.data(), nullptr));
            v.state = hash_bytes(&dsp->st, sizeof dsp->st);
            views.push_back(v);
        }
        dsp_free(dsp);
        audio_stats_hold_clock_for_tests(false);
        return views;
    };
    const std::vector<View> a = play(true), b = play(false);
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); i++) {
        EXPECT_EQ(0, std::memcmp(&a[i].stats, &b[i].stats, sizeof a[i].stats)) << "part " << i;
        ASSERT_EQ(a[i].events.size(), b[i].events.size()) << "part " << i;
        EXPECT_EQ(0, std::memcmp(a[i].events.data(), b[i].events.data(),
                                 a[i].events.size() * sizeof(AudioStatsEvent)))
            << "part " << i;
        EXPECT_EQ(a[i].state, b[i].state) << "part " << i;
    }
    EXPECT_GT(a.back().stats.dropped, 0u);
    EXPECT_GT(a.back().stats.drop_runs, 1u);
}

} // namespace
