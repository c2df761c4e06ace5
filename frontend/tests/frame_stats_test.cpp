// Frame statistics: the slow-frame lines, the exit summary, the timing record
// handed to the pacing log, and the pacing stall test.
#include <gtest/gtest.h>

#include <cfloat>
#include <string>
#include <vector>

#include "app/frame_stats.h"
#include "app/host_session.h"
#include "audio/host_audio.h"
#include "audio_fakes.h"
#include "util/env.h"

namespace {

// A clock counting one tick per microsecond keeps the figures readable.
FrameClock micro_clock() {
    // The initial call sets up the counters; the two rates are then replaced so that results don't
    // depend on the host's timer. One millisecond is 1000 ticks, and a 60 Hz frame is about 16667.
    FrameClock c;
    frame_clock_init(&c);
    c.ticks_per_second = 1e6;
    c.ticks_per_frame = 1e6 / 60.0;
    return c;
}

struct FrameStatsTest : ::testing::Test {
    void SetUp() override {
        env_cache_reset();
        audio_fakes_reset();
        host_session_reset();
        host_audio_reset_for_test();
        env_set("QVR1_FPS_STATS", "1");
    }
    void TearDown() override {
        // Environment variables, the sleeper and the global clock outlive a test, so they are put
        // back here to keep one test from changing the next.
        for (const char* name : {"QVR1_FPS_STATS", "QVR1_PACING_TEST_STALL_FRAME", "QVR1_PACING_TEST_STALL_MS"})
            env_set(name, nullptr);
        frame_stats_set_sleeper_for_test(nullptr);
        g_frame_clock = FrameClock{};
    }
};

TEST_F(FrameStatsTest, ClockTimeBase) {
    uint32_t num = 0, den = 0;
    // The ratio is nanoseconds per tick: 1000000000 / 10000000 is 100 ns, and turning it round
    // gives back 10 million ticks per second.
    host_clock_ratio_for(10000000, &num, &den);
    EXPECT_EQ(num, 1000000000u);
    EXPECT_EQ(den, 10000000u);
    EXPECT_DOUBLE_EQ(host_clock_ticks_from_ratio(num, den), 1e7);
    host_clock_ratio_for(0, &num, &den);   // no frequency: nanoseconds
    EXPECT_EQ(num, 1u);
    EXPECT_EQ(den, 1u);
    EXPECT_DOUBLE_EQ(host_clock_ticks_from_ratio(num, den), 1e9);
    // The denominator has 32 bits, so 2^32 + 5 comes out as 5.
    host_clock_ratio_for((uint64_t{1} << 32) + 5, &num, &den);   // the low 32 bits
    EXPECT_EQ(den, 5u);

    FrameClock c;
    frame_clock_init(&c);
    EXPECT_GT(c.ticks_per_second, 0);
    EXPECT_DOUBLE_EQ(c.ticks_per_frame, c.ticks_per_second / 60.0);
    // Starting at the largest double lets the first interval become the minimum without a special
    // case.
    EXPECT_EQ(c.interval_min, DBL_MAX);
    const double a = host_clock_now();
    EXPECT_GE(host_clock_now(), a);
}

TEST_F(FrameStatsTest, SlowFramesPrintWorkAndStallLines) {
    FrameClock c = micro_clock();
    g_host.host_frame = 42;
    // These parts add up to 10875 ticks, which matches none of the totals below: total_ms comes
    // from the work argument, not from a sum.
    const FrameWorkBreakdown b = {1000, 2000, 3000, 4000, 500, 250, 125};
    struct Case {
        double work;
        bool work_line, stall_line;
    } cases[] = {{7000, false, false}, {8000, false, false}, {10000, true, false}, {20000, true, true}};
    for (const Case& k : cases) {
        testing::internal::CaptureStderr();
        frame_clock_note_work(&c, k.work);
        frame_work_report(&c, &b, k.work);
        const std::string err = testing::internal::GetCapturedStderr();
        char work[256];
        std::snprintf(work, sizeof work,
                      "[fps-work] frame=42 total_ms=%.3f events_ms=1.000 input_ms=2.000 emulation_ms=3.000 "
                      "ppu_ms=4.000 diagnostics_ms=0.500 audio_ms=0.250 title_ms=0.125\n",
                      k.work / 1000);
        char stall[128];
        std::snprintf(stall, sizeof stall, "[fps-stall] frame=42 phase=work duration_ms=%.3f\n", k.work / 1000);
        // When both lines appear, the stall line comes first. The cases put the limit for the work
        // line above 8 ms and at or below 10 ms, and the limit for the stall line above 10 ms and
        // at or below 20 ms.
        EXPECT_EQ(err, std::string(k.stall_line ? stall : "") + (k.work_line ? work : "")) << k.work;
    }
    EXPECT_DOUBLE_EQ(c.work_total, 45000);
    EXPECT_DOUBLE_EQ(c.work_max, 20000);

    // Without QVR1_FPS_STATS nothing is printed, the figures still add up.
    env_set("QVR1_FPS_STATS", "0");
    testing::internal::CaptureStderr();
    frame_clock_note_work(&c, 30000);
    frame_work_report(&c, &b, 30000);
    frame_clock_summary(&c);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_DOUBLE_EQ(c.work_max, 30000);
}

// GoogleTest allows one stderr capture at a time, so this must not be called while another is
// open.
std::string summary_of(const FrameClock& c) {
    testing::internal::CaptureStderr();
    frame_clock_summary(&c);
    return testing::internal::GetCapturedStderr();
}

TEST_F(FrameStatsTest, SummaryReportsTheMeasuredRate) {
    FrameClock c = micro_clock();
    // Nothing presented yet: zeros, the re-anchors still count.
    frame_clock_reanchor(&c, 5);
    frame_clock_reanchor(&c, 6);
    // With no interval measured the minimum prints as 0.000, not as the huge starting value of
    // interval_min.
    EXPECT_EQ(summary_of(c),
              "[fps] frames=0 active_seconds=0.000000 fps=0.000 target=60.000000 average_interval_ms=0.000 "
              "min_interval_ms=0.000 max_interval_ms=0.000 long_intervals=0 reanchors=2 average_work_ms=0.000 "
              "max_work_ms=0.000 average_present_wait_ms=0.000 max_present_wait_ms=0.000\n");

    // Four presents 20 ms apart, a re-anchor (pause), then two 10 ms apart
    // with a 30 ms interval (a long one) after them. The time across the
    // re-anchor is no interval.
    const double times[] = {1000000, 1020000, 1040000, 1060000};
    for (double t : times) {
        frame_clock_note_work(&c, 4000);
        frame_clock_note_present(&c, t);
        frame_clock_note_present_wait(&c, 2000);
    }
    // The second from here to the next present is left out as well. What counts is 3 x 20 ms, then
    // 10 ms and 30 ms: 5 intervals in 100 ms. The averages for work and waiting divide by all 7
    // frames instead, so work is (4 x 4 + 3 x 6) / 7 = 4.857 ms.
    frame_clock_reanchor(&c, 2000000);
    for (double t : {3000000.0, 3010000.0, 3040000.0}) {
        frame_clock_note_work(&c, 6000);
        frame_clock_note_present(&c, t);
        frame_clock_note_present_wait(&c, 5000);
    }
    // 5 intervals in 0.1 s: 50 frames per second.
    EXPECT_EQ(summary_of(c),
              "[fps] frames=7 active_seconds=0.100000 fps=50.000 target=60.000000 average_interval_ms=20.000 "
              "min_interval_ms=10.000 max_interval_ms=30.000 long_intervals=1 reanchors=3 average_work_ms=4.857 "
              "max_work_ms=6.000 average_present_wait_ms=3.286 max_present_wait_ms=5.000\n");
}

TEST_F(FrameStatsTest, SubmitFillsTheTimingRecordAndPresentsPaced) {
    frame_clock_init(&g_frame_clock);
    const double tps = g_frame_clock.ticks_per_second;
    g_host_audio.queued_frames = 1234;
    g_host_audio.drops = 3;
    g_host_audio.ring_frames = 777;
    g_host_audio.ring_underflows = 99;
    env_set("QVR1_FPS_STATS", nullptr);   // filled with or without the statistics
    // Durations are given as fractions of the host's tick rate, so the millisecond values expected
    // below hold on any machine.
    const FrameWorkBreakdown b = {tps * 0.001, tps * 0.002, tps * 0.003, tps * 0.004, tps * 0.005, tps * 0.006,
                                  tps * 0.007};
    frame_timing_submit(&b, tps * 0.0085);
    const FrameTimingRecord& t = g_frame_timing;
    EXPECT_NEAR(t.pump, 1.0, 1e-9);
    EXPECT_NEAR(t.setup, 3.0, 1e-9);
    EXPECT_NEAR(t.emulation, 3.0, 1e-9);
    EXPECT_NEAR(t.render, 4.0, 1e-9);
    EXPECT_NEAR(t.diagnostics, 5.0, 1e-9);
    EXPECT_NEAR(t.audio, 6.0, 1e-9);
    // Comes from the second argument, not from the breakdown, whose parts add up to 28 ms.
    EXPECT_NEAR(t.interpreter, 8.5, 1e-9);
    EXPECT_EQ(t.audio_queued_frames, 1234);
    EXPECT_EQ(t.audio_starvations, 0u);
    EXPECT_EQ(t.audio_drops, 3u);
    EXPECT_EQ(t.audio_ring_frames, 777u);
    EXPECT_EQ(t.audio_internal_underflows, 99u);
    EXPECT_EQ(g_fakes.present_frames, 1);
    EXPECT_EQ(g_fakes.present_paced, 1);
    // The flag is raised just for the present: the fake saw 1 during the call, and it must be back
    // at 0 afterwards.
    EXPECT_EQ(g_host.paced_submit, 0);

    // Each paced present feeds the exit summary.
    frame_timing_submit(&b, 0);
    EXPECT_EQ(g_frame_clock.frames, 2u);
    // Two presents make one interval, as the first has no predecessor, yet both count as frames
    // and as waits.
    EXPECT_EQ(g_frame_clock.intervals, 1u);
    EXPECT_EQ(g_frame_clock.present_waits, 2u);
    EXPECT_GT(g_frame_clock.active_time, 0);
}

std::vector<uint32_t> g_sleeps;
// Stands in for the real sleep, so the test notes the length asked for and loses no time.
void record_sleep(uint32_t ms) { g_sleeps.push_back(ms); }

TEST_F(FrameStatsTest, StallTestParsesStrictlyAndSleepsOnce) {
    // Both values must be plain digits throughout: a sign, a leading space or a suffix is refused,
    // as are a frame of 0, a number too large, and milliseconds outside 1..1000. One bad value
    // clears both, so a half-set pair never stalls.
    struct Case {
        const char* frame;
        const char* ms;
        int want_frame, want_ms;
    } cases[] = {
        {"120", "1000", 120, 1000}, {"1", "1", 1, 1},        {"120", "1001", 0, 0}, {"120", "0", 0, 0},
        {"0", "50", 0, 0},          {"120", "50ms", 0, 0},   {"12x", "50", 0, 0},   {"-5", "50", 0, 0},
        {"", "50", 0, 0},           {nullptr, "50", 0, 0},   {"120", nullptr, 0, 0}, {" 120", "50", 0, 0},
        {"99999999999", "50", 0, 0},
    };
    for (const Case& c : cases) {
        env_set("QVR1_PACING_TEST_STALL_FRAME", c.frame);
        env_set("QVR1_PACING_TEST_STALL_MS", c.ms);
        PacingStallTest r;
        // A leftover value, to show that initialising clears the flag even when the settings are
        // refused.
        r.stalled = 7;
        pacing_test_stall_init(&r);
        EXPECT_EQ(r.frame, c.want_frame) << (c.frame ? c.frame : "(unset)") << " " << (c.ms ? c.ms : "(unset)");
        EXPECT_EQ(r.milliseconds, c.want_ms) << (c.frame ? c.frame : "(unset)") << " " << (c.ms ? c.ms : "(unset)");
        EXPECT_EQ(r.stalled, 0);
    }

    env_set("QVR1_PACING_TEST_STALL_FRAME", "120");
    env_set("QVR1_PACING_TEST_STALL_MS", "1000");
    g_sleeps.clear();
    frame_stats_set_sleeper_for_test(record_sleep);
    PacingStallTest r;
    pacing_test_stall_init(&r);
    for (long frame = 118; frame <= 122; ++frame) pacing_test_stall_frame(&r, frame);
    pacing_test_stall_frame(&r, 120);   // the same frame again (a step or a repeat): no second stall
    EXPECT_EQ(g_sleeps, std::vector<uint32_t>{1000});
    EXPECT_EQ(r.stalled, 1);

    // Disabled: never sleeps.
    env_set("QVR1_PACING_TEST_STALL_MS", "1001");
    // This also clears the stalled flag, so the missing second sleep is due to the refused 1001
    // and not to the stall already made.
    pacing_test_stall_init(&r);
    pacing_test_stall_frame(&r, 120);
    EXPECT_EQ(g_sleeps.size(), 1u);
}

} // namespace
