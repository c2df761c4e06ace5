// Audio output pump: the resampler and rate-control helpers, and the pump
// against SDL's dummy audio driver (what it renders, queues, drops and when
// playback starts).
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <vector>

#include "app/host_session.h"
#include "snes/apu/apu_sync.h"
#include "audio/host_audio.h"
#include "audio_fakes.h"
#include "util/env.h"
#include "settings/host_settings.h"
#include "snes/apu/audio_stats.h"

namespace {

// The rows follow a + (b - a) * t, cut toward zero and then held to the 16-bit range. From 0 to -3
// at one half the value is -1.5, which must give -1, where rounding down would give -2. With t at
// -1.0, -32768 - 65535 falls far below the range and must stop at -32768 instead of wrapping.
TEST(AudioHelpers, LerpClampsAndTruncatesTowardZero) {
    struct Case {
        int16_t a, b;
        double t;
        int16_t want;
    } cases[] = {
        {0, 100, 0.5, 50},       {0, -3, 0.5, -1},      {0, 3, 0.5, 1},        {10, 20, 0.0, 10},
        {10, 20, 1.0, 20},       {32767, 32767, 2.0, 32767}, {-32768, 32767, -1.0, -32768},
        {-32768, -32768, 0.3, -32768},
    };
    for (const Case& c : cases) EXPECT_EQ(lerp_s16(c.a, c.b, c.t), c.want) << c.a << " " << c.b << " " << c.t;
}

// A negative average means that none exists yet, so the sample is taken as it is. Otherwise the
// result is average + (sample - average) * weight, and a weight of 0 or below changes nothing. The
// last row gives 1000 + (0 - 1000) * 0.02 = 980.
TEST(AudioHelpers, EmaUpdate) {
    EXPECT_DOUBLE_EQ(ema_update(-1, 500, 0.02), 500);   // no average yet
    EXPECT_DOUBLE_EQ(ema_update(100, 500, 0), 100);
    EXPECT_DOUBLE_EQ(ema_update(100, 500, -1), 100);
    EXPECT_DOUBLE_EQ(ema_update(100, 500, 1), 500);
    EXPECT_DOUBLE_EQ(ema_update(100, 500, 0.5), 300);
    EXPECT_DOUBLE_EQ(ema_update(1000, 0, 0.02), 980);
}

// The expected values fit 1 + gain * (slope * (target - level) / target), with the part in
// brackets held to -1..1. At level 1386 the shortfall is 198 / 1584 = 0.125; times the slope of 4
// that is 0.5, and times the gain of 0.005 it adds 0.0025.
TEST(AudioHelpers, RateRatioStaysWithinHalfAPercent) {
    struct Case {
        double level, target, gain, slope, want;
    } cases[] = {
        {1584, 1584, 0.005, 4, 1.0},       // at the target
        {0, 1584, 0.005, 4, 1.005},        // empty queue: stretch the most
        {1188, 1584, 0.005, 4, 1.005},     // a quarter below reaches the limit
        {1980, 1584, 0.005, 4, 0.995},     // a quarter above
        {9999, 1584, 0.005, 4, 0.995},     // clamped
        {1386, 1584, 0.005, 4, 1.0025},    // an eighth below: half way
        {100, 0, 0.005, 4, 1.0},           // no target
        {100, 1584, 0, 4, 1.0},            // no gain
    };
    for (const Case& c : cases)
        EXPECT_NEAR(rate_ratio(c.level, c.target, c.gain, c.slope), c.want, 1e-12) << c.level << " " << c.target;
}

// Builds interleaved stereo, with the right channel the negative of the left, so that swapped
// channels or a shift by one frame show up in the values.
std::vector<int16_t> ramp(int frames, int start) {
    std::vector<int16_t> v(frames * 2);
    for (int i = 0; i < frames; ++i) {
        v[2 * i] = static_cast<int16_t>(start + i);
        v[2 * i + 1] = static_cast<int16_t>(-(start + i));
    }
    return v;
}

TEST(AudioResampler, UnitRatioPassesFramesThroughOneFrameLate) {
    ResamplerState s;
    resampler_reset(&s);
    std::vector<int16_t> out(40 * 2);
    // The first call primes with frame 0 and produces n - 1 frames.
    std::vector<int16_t> a = ramp(10, 0);
    ASSERT_EQ(resampler_run(&s, 1.0, a.data(), 10, out.data(), 40), 9);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(out[2 * i], i);
        EXPECT_EQ(out[2 * i + 1], -i);
    }
    // Later calls produce n frames and carry the last frame across.
    std::vector<int16_t> b = ramp(10, 10);
    ASSERT_EQ(resampler_run(&s, 1.0, b.data(), 10, out.data(), 40), 10);
    // The first value is 9, the frame held back by the first call, and the last is 18; frame 19
    // waits in the state for the next call.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(out[2 * i], 9 + i);
}

TEST(AudioResampler, RatioAboveOneMakesMoreFramesAndInterpolates) {
    ResamplerState s;
    resampler_reset(&s);
    std::vector<int16_t> in = ramp(534, 0);
    std::vector<int16_t> out(1040 * 2);
    long total = 0;
    // The fractional position has to survive from call to call. One call is worth 534 * 1.005 =
    // 536.67 frames, so dropping the fraction each time would lose about 134 frames over 200
    // calls, far outside the tolerance of 2.
    for (int call = 0; call < 200; ++call) total += resampler_run(&s, 1.005, in.data(), 534, out.data(), 1040);
    EXPECT_NEAR(total, 200 * 534 * 1.005, 2.0);
    resampler_reset(&s);
    total = 0;
    for (int call = 0; call < 200; ++call) total += resampler_run(&s, 0.995, in.data(), 534, out.data(), 1040);
    EXPECT_NEAR(total, 200 * 534 * 0.995, 2.0);

    // Half-step positions fall between input frames.
    resampler_reset(&s);
    std::vector<int16_t> tens = {0, 0, 10, -10, 20, -20, 30, -30};
    // Four input frames have three gaps, and a ratio of 2 takes two steps in each, hence 6 frames.
    // The value 30 does not come out, because the last input frame is the one carried over.
    ASSERT_EQ(resampler_run(&s, 2.0, tens.data(), 4, out.data(), 40), 6);
    const int16_t want[] = {0, 5, 10, 15, 20, 25};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(out[2 * i], want[i]);
        EXPECT_EQ(out[2 * i + 1], -want[i]);
    }
}

TEST(AudioResampler, GuardsAndCapacity) {
    ResamplerState s;
    resampler_reset(&s);
    std::vector<int16_t> in = ramp(100, 0);
    std::vector<int16_t> out(100 * 2);
    EXPECT_EQ(resampler_run(nullptr, 1.0, in.data(), 100, out.data(), 100), 0);
    EXPECT_EQ(resampler_run(&s, 1.0, nullptr, 100, out.data(), 100), 0);
    EXPECT_EQ(resampler_run(&s, 1.0, in.data(), 100, nullptr, 100), 0);
    EXPECT_EQ(resampler_run(&s, 1.0, in.data(), 0, out.data(), 100), 0);
    EXPECT_EQ(resampler_run(&s, 1.0, in.data(), 100, out.data(), 0), 0);
    // The refused calls must not touch the state. The next valid call therefore still has to
    // prime, and returns 99 frames for 100.
    EXPECT_EQ(s.primed, 0);
    // A ratio of 0 or below counts as 1; the output stops at its capacity.
    EXPECT_EQ(resampler_run(&s, -3.0, in.data(), 100, out.data(), 100), 99);
    // At a ratio of 4 the input would make several hundred frames. Capacity is counted in stereo
    // frames, not samples, so 50 here means 100 values written.
    EXPECT_EQ(resampler_run(&s, 4.0, in.data(), 100, out.data(), 50), 50);
}

// ---- the pump against SDL's dummy driver --------------------------------------

std::vector<int16_t> g_queued;
int g_queue_calls = 0;

// Copies the block and replaces the one before, so g_queued holds just the latest block while
// g_queue_calls counts them all. Two samples make one frame.
void observe(const int16_t* samples, int frames) {
    g_queued.assign(samples, samples + frames * 2);
    ++g_queue_calls;
}

struct AudioPumpTest : ::testing::Test {
    Msu1Pack* fake_pack = reinterpret_cast<Msu1Pack*>(&g_fakes);   // any non-null pointer

    void SetUp() override {
        // SDL reads this variable when its audio subsystem starts, so it must be set before
        // SDL_InitSubSystem below.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        env_cache_reset();
        audio_fakes_reset();
        host_session_reset();
        host_audio_reset_for_test();
        audio_stats_reset_for_tests();
        apu_sync_reset();
        g_host_settings.audio_enabled = 1;
        g_host_settings.volume = 100;
        g_queued.clear();
        g_queue_calls = 0;
        // If this fails, GoogleTest skips the test body but still runs TearDown.
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    }
    void TearDown() override {
        // The audio state is reset while SDL's audio subsystem is still up, because the device id
        // it holds means nothing once the subsystem has shut down.
        host_audio_reset_for_test();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        env_set("QVR1_AUDIO_PREROLL", nullptr);
        g_host.music_pack = nullptr;
    }
    // Opens the device with the APU ring already warm.
    void open_warm() {
        // The ring level must be set before opening: 4000 is above the 2136 frames the first
        // warm-up needs, so the device opens without waiting. A failed ASSERT in this helper
        // returns from the helper alone, and the calling test goes on.
        audio_stats_reset_occupancy(4000);
        ASSERT_EQ(host_audio_open(), 1);
        ASSERT_EQ(g_host_audio.waiting_for_warmup, 0);
        g_host.music_pack = fake_pack;
        host_audio_set_queue_observer(observe);
    }
};

TEST_F(AudioPumpTest, OpenSetsTargetAndPrerollFromTheEnvironment) {
    struct Case {
        const char* value;
        int blocks;
    } cases[] = {{nullptr, 2}, {"5", 2}, {"0", 2}, {"4", 4}, {"1", 1}, {"3ms", 3}, {"x3", 2}, {"", 2}};
    // Counts from 1 to 4 are taken, while 0 and 5 fall back to 2. Parsing is lenient about what
    // follows the digits, so "3ms" gives 3, but "x3" starts with no digit and gives 2.
    for (const Case& c : cases) {
        host_audio_reset_for_test();
        env_set("QVR1_AUDIO_PREROLL", c.value);
        ASSERT_EQ(host_audio_open(), 1);
        EXPECT_EQ(g_host_audio.preroll_blocks, c.blocks) << (c.value ? c.value : "(unset)");
        // The dummy driver grants the 1024-frame buffer asked for.
        EXPECT_DOUBLE_EQ(g_host_audio.target_level, 512.0 + 536.0 * c.blocks);
        EXPECT_EQ(g_host_audio.started, 0);
    }
    EXPECT_EQ(audio_output_rate(), 32040.0);
}

TEST_F(AudioPumpTest, WaitsForTheApuRingBeforeRendering) {
    ASSERT_EQ(host_audio_open(), 1);   // ring empty: the first warm-up needs 2136 frames
    g_host.music_pack = fake_pack;
    // The threshold is inclusive: 2135 frames keep the pump waiting, and at 2136 the same call
    // that ends the wait also renders. While it waits, the pump still records the ring level.
    EXPECT_EQ(g_host_audio.warmup_threshold, 2136);
    audio_stats_reset_occupancy(2135);
    host_audio_pump();
    EXPECT_TRUE(g_fakes.mix_counts.empty());
    EXPECT_EQ(g_host_audio.ring_frames, 2135u);
    audio_stats_reset_occupancy(2136);
    host_audio_pump();
    EXPECT_EQ(g_fakes.mix_counts.size(), 1u);

    // After a reset 538 frames are enough.
    host_audio_reset();
    EXPECT_EQ(g_host_audio.warmup_threshold, 538);
    audio_stats_reset_occupancy(537);
    EXPECT_EQ(g_host_audio.waiting_for_warmup, 1);
    host_audio_pump();
    EXPECT_EQ(g_fakes.mix_counts.size(), 1u);
    audio_stats_reset_occupancy(538);
    host_audio_pump();
    EXPECT_EQ(g_fakes.mix_counts.size(), 2u);
}

TEST_F(AudioPumpTest, FramesPerGameFrameFollowTheHostRate) {
    open_warm();
    // A thousand pumps would otherwise queue about 534,000 frames, far beyond the level at which
    // the queue overflows and restarts.
    g_host.fast_forward = 1;   // keep the queue out of it
    for (int i = 0; i < 10; ++i) host_audio_pump();
    for (int n : g_fakes.mix_counts) EXPECT_EQ(n, 534);

    g_fakes.mix_counts.clear();
    g_fakes.refresh_hz = 59.94;
    for (int i = 0; i < 1000; ++i) host_audio_pump();
    int n534 = 0, n535 = 0;
    for (int n : g_fakes.mix_counts) {
        if (n == 534) ++n534;
        if (n == 535) ++n535;
    }
    EXPECT_GT(n534, 0);
    EXPECT_GT(n535, 0);
    EXPECT_EQ(n534 + n535, 1000);
    // 32040 / 59.94 = 534.53...: the fractions carry, nothing is lost.
    EXPECT_NEAR(534.0 * n534 + 535.0 * n535, 1000 * 32040 / 59.94, 1.0);
}

// Holding back output must not hold back rendering: the mixer is called once per pump in fast
// forward and in pause alike, while SDL's queue stays empty.
TEST_F(AudioPumpTest, FastForwardRendersButQueuesNothing) {
    open_warm();
    g_host.fast_forward = 1;
    for (int i = 0; i < 3; ++i) host_audio_pump();   // one host frame of three game frames
    EXPECT_EQ(g_fakes.mix_counts.size(), 3u);
    EXPECT_EQ(g_queue_calls, 0);
    EXPECT_EQ(SDL_GetQueuedAudioSize(g_host_audio.device), 0u);
    g_host.fast_forward = 0;
    g_host.paused = 1;
    host_audio_pump();
    EXPECT_EQ(g_fakes.mix_counts.size(), 4u);
    EXPECT_EQ(SDL_GetQueuedAudioSize(g_host_audio.device), 0u);
}

TEST_F(AudioPumpTest, PlaybackStartsAfterThePreroll) {
    open_warm();
    host_audio_pump();   // 533 frames (the resampler's first frame primes it)
    host_audio_pump();   // 1067
    // The count is 533 + 534, just under the 1072 frames of two preroll blocks. It is exact
    // because the paused device consumes nothing and the blocks are not stretched yet; at the
    // 1.005 limit a block would come to about 536.67 frames.
    EXPECT_EQ(g_host_audio.queued_frames, 1067);
    EXPECT_EQ(g_host_audio.started, 0);
    EXPECT_EQ(SDL_GetAudioDeviceStatus(g_host_audio.device), SDL_AUDIO_PAUSED);
    host_audio_pump();   // 1601 >= 2 x 536
    EXPECT_EQ(g_host_audio.started, 1);
    EXPECT_EQ(SDL_GetAudioDeviceStatus(g_host_audio.device), SDL_AUDIO_PLAYING);

    host_audio_reset();
    EXPECT_EQ(g_host_audio.started, 0);
    EXPECT_EQ(g_host_audio.queued_frames, 0);
    EXPECT_EQ(SDL_GetQueuedAudioSize(g_host_audio.device), 0u);
    EXPECT_EQ(SDL_GetAudioDeviceStatus(g_host_audio.device), SDL_AUDIO_PAUSED);
}

TEST_F(AudioPumpTest, FourPrerollBlocksStartAt2144Frames) {
    // Has to come before open_warm, since the block count is settled when the device opens.
    env_set("QVR1_AUDIO_PREROLL", "4");
    open_warm();
    int pumps = 0;
    // The bound of 10 makes a playback that never starts fail the check below instead of looping
    // forever.
    while (!g_host_audio.started && pumps < 10) {
        host_audio_pump();
        ++pumps;
    }
    EXPECT_EQ(pumps, 5);   // 533 + 3 x 534 = 2135 < 2144 <= 2669
}

TEST_F(AudioPumpTest, VolumeScalesEverySampleAndMuteQueuesSilence) {
    open_warm();
    g_fakes.mix_left = 1001;
    g_fakes.mix_right = -1001;
    struct Case {
        int enabled, volume;
        int16_t left, right;
    } cases[] = {{1, 100, 1001, -1001}, {1, 50, 500, -500}, {1, 0, 0, 0}, {0, 100, 0, 0}, {1, 33, 330, -330}};
    // Scaling cuts toward zero on both sides: 1001 at 50 percent is 500.5 and gives 500, and -1001
    // gives -500. Switching audio off gives zeros even at volume 100.
    for (const Case& c : cases) {
        g_host_settings.audio_enabled = c.enabled;
        g_host_settings.volume = c.volume;
        audio_stats_reset_occupancy(4000);   // rendering without a machine empties the ring figure
        // Empties the queue and brings back the priming frame, so each case starts alike. It also
        // asks for a new warm-up, which the ring level set just above satisfies.
        host_audio_reset();
        host_audio_pump();
        host_audio_pump();   // past the priming frame: every frame carries the mix
        ASSERT_EQ(g_queued.size(), 534u * 2);
        for (size_t i = 0; i < g_queued.size(); i += 2) {
            ASSERT_EQ(g_queued[i], c.left) << c.volume << " at " << i;
            ASSERT_EQ(g_queued[i + 1], c.right) << c.volume << " at " << i;
        }
        // Silence still fills the queue.
        EXPECT_EQ(SDL_GetQueuedAudioSize(g_host_audio.device), (533u + 534u) * 4);
    }
}

TEST_F(AudioPumpTest, OverflowCountsADropAndRestartsThePreroll) {
    open_warm();
    // Fill the queue faster than the device plays it until it overflows.
    for (int i = 0; i < 200 && g_host_audio.drops == 0; ++i) {
        // Read before the pump, because a drop empties the queue. Divided by 4 it is in frames,
        // and 8010 frames are a quarter of a second at 32040 Hz.
        const Uint32 before = SDL_GetQueuedAudioSize(g_host_audio.device);
        host_audio_pump();
        if (g_host_audio.drops) {
            EXPECT_GE(before / 4, 8010u);
        }
        // Keep the level up even while the device plays.
        if (!g_host_audio.drops && g_host_audio.started) {
            static int16_t silence[2 * 2000] = {};
            // Goes straight to SDL and past the pump, so the drop that ends the loop is still one
            // the pump itself detects and counts.
            SDL_QueueAudio(g_host_audio.device, silence, sizeof silence);
        }
    }
    EXPECT_EQ(g_host_audio.drops, 1u);
    EXPECT_EQ(g_host_audio.started, 0);
    EXPECT_EQ(SDL_GetQueuedAudioSize(g_host_audio.device), 0u);
    EXPECT_EQ(host_audio_drops(), 1u);
}

TEST_F(AudioPumpTest, WithoutADeviceEverythingIsSilent) {
    // The pack is set so that its absence cannot be the reason why nothing is mixed.
    g_host.music_pack = fake_pack;
    host_audio_pump();
    host_audio_reset();
    host_audio_pause(1);
    EXPECT_TRUE(g_fakes.mix_counts.empty());
    EXPECT_EQ(host_audio_queued_frames(), 0);
}

TEST_F(AudioPumpTest, PausingKeepsTheQueueAndResumingRestarts) {
    open_warm();
    for (int i = 0; i < 3; ++i) host_audio_pump();
    ASSERT_EQ(g_host_audio.started, 1);
    host_audio_pause(1);
    EXPECT_EQ(SDL_GetAudioDeviceStatus(g_host_audio.device), SDL_AUDIO_PAUSED);
    // The started flag does not mean that the device is playing: it stays 1 through a pause.
    // Resuming is what clears it and empties the queue, so a full preroll has to build up again.
    EXPECT_EQ(g_host_audio.started, 1);
    host_audio_pause(0);
    EXPECT_EQ(g_host_audio.started, 0);
    EXPECT_EQ(SDL_GetQueuedAudioSize(g_host_audio.device), 0u);
}

} // namespace
