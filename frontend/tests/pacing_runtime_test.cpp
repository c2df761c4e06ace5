// Pacing at run time: start-up from the display, the waits of each mode,
// and the paced and unpaced present paths, against a stand-in back end.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "pacing_test_support.h"
#include "tests/support/scratch_folder.h"

namespace {

class PacingRuntime : public PacingFixture {};

TEST_F(PacingRuntime, BeforeInitEverythingPresentsUnpaced) {
    EXPECT_DOUBLE_EQ(pacing_refresh_hz(), 60.0);
    const uint32_t pixel = 0x123456;
    backend.backend = 0;  // the present lost the back end
    present_submit(&pixel, nullptr, 1, 1, 1, nullptr, 1, 1, nullptr);
    EXPECT_EQ(backend.presents.load(), 1);
    EXPECT_EQ(sync_intervals(), std::vector<int>{0});
    EXPECT_EQ(backend.device_losses, 1);
    pacing_wait(0);  // not initialised: no effect
    EXPECT_EQ(g_pacing.overruns, 0u);
}

TEST_F(PacingRuntime, StartUpChoosesFromTheDisplay) {
    const struct {
        double hz;
        int vsync_ok;
        const char* override_hz;
        int mode;
        int divisor;
        double target;
        const char* clock;
        int last_vsync;  // -1: never touched
    } cases[] = {
        {120.0, 1, nullptr, kPacingDwmFlush, 2, 60.0, "display", 2},
        {60.0, 1, nullptr, kPacingDwmFlush, 1, 60.0, "display", 1},
        {120.0, 0, nullptr, kPacingTimer, 2, 60.0, "display", -1},
        {144.0, 1, nullptr, kPacingTimer, 0, kPacingConsoleHz, "hardware", 0},  // probed, then switched off
        {0.0, 0, nullptr, kPacingTimer, 0, kPacingConsoleHz, "hardware", -1},
        {120.0, 1, "75", kPacingTimer, 0, 75.0, "override", -1},
        {120.0, 1, "75x", kPacingDwmFlush, 2, 60.0, "display", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hz << " Hz override " << (c.override_hz ? c.override_hz : "-"));
        backend.display_hz = c.hz;
        backend.vsync_ok = c.vsync_ok;
        backend.last_vsync = -1;
        env_set("QVR1_PRESENT_HZ", c.override_hz);
        pacing_init();
        EXPECT_EQ(g_pacing.mode, c.mode);
        EXPECT_STREQ(pacing_mode_name_current(), pacing_mode_name(c.mode));
        EXPECT_EQ(pacing_divisor(), c.divisor);
        EXPECT_DOUBLE_EQ(pacing_refresh_hz(), c.target);
        EXPECT_STREQ(g_pacing.clock_source, c.clock);
        EXPECT_STREQ(g_pacing.thread_priority, "above-normal");
        EXPECT_EQ(backend.last_vsync, c.last_vsync);
        EXPECT_EQ(pacing_waits_at_submit(), c.mode == kPacingTimer ? 1 : 0);
        EXPECT_DOUBLE_EQ(g_pacing.half_frame_ticks, g_pacing.frame_ticks * 0.5);
        pacing_shutdown();
        EXPECT_DOUBLE_EQ(pacing_refresh_hz(), 60.0);
    }
}

// The main thread runs a few nice steps above the process's base while
// pacing runs, as far as the user's limit allows, and the pacing log's
// header says what took effect. The display thread, started by the raised
// main thread, runs raised by the same steps from the base, not from what
// it inherited; the log's writer, started by it too, runs at the base.
// Shutdown puts the base back on every thread.
TEST_F(PacingRuntime, OnlyTheMainAndDisplayThreadsRunRaisedFromTheBase) {
    const struct {
        int base;
        int floor;  // the user's limit
        const char* text;
        int raised;
    } cases[] = {
        {0, -20, "above-normal", -5},
        {0, -2, "above-normal", -2},
        {0, 0, "normal", 0},  // refused, as without the privilege
        {4, -20, "above-normal", -1},
        {-18, -20, "above-normal", -20},
        {-20, -20, "normal", -20},  // already at the lowest value
    };
    const ScratchFolder scratch("pacing_priority_");
    ASSERT_FALSE(scratch.path.empty()) << "no folder of the test's own under " << scratch_base();
    const std::string log = scratch.path + "/priority.jsonl";
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "base " << c.base << " floor " << c.floor);
        thread_priority_reset_for_test();
        fake_nice_reset(c.base, c.floor);
        const ThreadNiceCalls calls = {fake_nice_get, fake_nice_set};
        thread_priority_set_calls(&calls);
        env_set("QVR1_PACING_LOG", log.c_str());
        env_set("QVR1_PRESENT_HZ", "240");
        backend.d3d = 1;
        pacing_init();
        EXPECT_STREQ(g_pacing.thread_priority, c.text);
        EXPECT_EQ(g_pacing.task != nullptr, c.raised != c.base);
        EXPECT_EQ(fake_nice_starter().nice, c.raised);
        const uint32_t pixel = 0;
        display_thread_submit(&pixel, 1, 1, 1, nullptr, 1);
        display_thread_collect();
        display_thread_stop();
        pacing_shutdown();
        EXPECT_EQ(fake_nice_starter().nice, c.base);

        // The writer and the display thread, each started at the main
        // thread's raised value.
        const std::vector<FakeNiceThread> others = fake_nice_others();
        EXPECT_EQ(others.size(), 2u);
        std::vector<int> started_at;
        for (const FakeNiceThread& t : others) {
            EXPECT_EQ(t.inherited, c.raised);
            ASSERT_GT(t.sets, 0);
            started_at.push_back(t.first_set);
            EXPECT_EQ(t.nice, c.base);
        }
        std::sort(started_at.begin(), started_at.end());
        EXPECT_EQ(started_at, (std::vector<int>{c.raised, c.base}));

        std::ifstream in(log);
        std::string header;
        ASSERT_TRUE(std::getline(in, header));
        EXPECT_NE(header.find(std::string("\"thread_priority\":\"") + c.text + "\""), std::string::npos) << header;
        in.close();
        std::remove(log.c_str());
        std::remove((log + ".status.json").c_str());
        env_set("QVR1_PACING_LOG", nullptr);
    }
}

TEST_F(PacingRuntime, FramegenVariableOverridesTheSavedSwitch) {
    framegen_set_enabled(1);
    env_set("QVR1_FRAMEGEN", "0");
    pacing_init();
    EXPECT_EQ(framegen_enabled(), 0);
    pacing_shutdown();

    framegen_set_enabled(0);
    env_set("QVR1_FRAMEGEN", "FoRcE");
    pacing_init();
    EXPECT_EQ(framegen_enabled(), 1);
    EXPECT_EQ(framegen_forced(), 1);
}

TEST_F(PacingRuntime, LateTimerFrameReanchorsAtNow) {
    env_set("QVR1_PRESENT_HZ", "30");
    pacing_init();
    ASSERT_EQ(g_pacing.mode, kPacingTimer);
    g_pacing.deadline = qpc_now() - 5 * g_pacing.frame_ticks;
    const double before = qpc_now();
    pacing_wait(0);
    EXPECT_GT(g_pacing.late_ms, 0.0);
    EXPECT_EQ(g_pacing.overruns, 1u);
    EXPECT_GE(g_pacing.deadline, before);            // counted from now, no catching up
    EXPECT_EQ(g_pacing.frame_start, g_pacing.wake_time);

    // The next frame waits for its slot one frame after the new deadline.
    const double deadline = g_pacing.deadline;
    pacing_wait(0);
    EXPECT_DOUBLE_EQ(g_pacing.deadline, deadline + g_pacing.frame_ticks);
    EXPECT_GE(g_pacing.wake_time, g_pacing.deadline);
    EXPECT_GT(g_pacing.wake_interval_ms, 0.0);
}

TEST_F(PacingRuntime, VsyncModeWaitsOnTheClockWhenNothingWasPresented) {
    backend.display_hz = 60.0;
    backend.vsync_ok = 1;
    pacing_init();
    ASSERT_EQ(g_pacing.mode, kPacingDwmFlush);
    const double first = g_pacing.wake_time;
    pacing_wait(0);  // paused: no swap waited for the refresh
    EXPECT_GE(g_pacing.wake_time, first + g_pacing.frame_ticks);
    EXPECT_EQ(g_pacing.overruns, 0u);
}

TEST_F(PacingRuntime, PairsAt120HzUnderDirect3D) {
    backend.display_hz = 120.0;
    backend.d3d = 1;
    framegen_set_enabled(1);
    pacing_init();
    ASSERT_EQ(g_pacing.mode, kPacingWaitable);
    ASSERT_EQ(framegen_pairs_available(), 1);
    EXPECT_EQ(pacing_waits_at_submit(), 1);
    EXPECT_EQ(pacing_sync_interval(0), 2);  // halved only for a frame of a pair
    EXPECT_EQ(pacing_sync_interval(1), 1);

    const uint32_t real = 0xAA, mid = 0xBB;
    present_submit(&real, &mid, 1, 1, 1, nullptr, 1, 7, nullptr);
    display_thread_collect();
    EXPECT_EQ(sync_intervals(), (std::vector<int>{1, 1}));
    {
        std::lock_guard<std::mutex> lock(backend.mutex);
        EXPECT_EQ(backend.first_pixels, (std::vector<uint32_t>{0xAA, 0xBB}));
    }
    EXPECT_EQ(g_pacing.mid_presented, 1);
    EXPECT_EQ(g_pacing.mid_after_frame, 7);
    EXPECT_EQ(g_pacing.mid_skips, 0u);

    // Without frame generation a real frame waits the whole game frame.
    framegen_set_enabled(0);
    EXPECT_EQ(pacing_sync_interval(0), 2);
}

TEST_F(PacingRuntime, ForcedAt60HzStillHandsInBetweenFramesOver) {
    backend.display_hz = 60.0;
    backend.d3d = 1;
    env_set("QVR1_FRAMEGEN", "force");
    pacing_init();
    EXPECT_EQ(g_pacing.mode, kPacingTimer);
    EXPECT_EQ(framegen_pairs_available(), 0);
    EXPECT_EQ(framegen_pairs_active(), 1);

    const uint32_t real = 1, mid = 2;
    present_submit(&real, &mid, 1, 1, 1, nullptr, 1, 1, nullptr);
    EXPECT_EQ(display_thread_running(), 1);
    present_submit(&real, nullptr, 1, 1, 1, nullptr, 1, 2, nullptr);  // collects the first job
    // Presented in its slot, or skipped when the thread woke too late: either
    // way the job was handed over and collected exactly once.
    EXPECT_EQ(g_pacing.mid_presented + static_cast<int>(g_pacing.mid_skips), 1);
    EXPECT_EQ(g_pacing.mid_after_frame, 1);
}

TEST_F(PacingRuntime, LostBackEndHandsNothingToTheDisplayThread) {
    backend.display_hz = 120.0;
    backend.d3d = 1;
    framegen_set_enabled(1);
    pacing_init();
    backend.backend = 0;
    const uint32_t real = 1, mid = 2;
    present_submit(&real, &mid, 1, 1, 1, nullptr, 1, 1, nullptr);
    EXPECT_EQ(backend.device_losses, 1);
    EXPECT_EQ(display_thread_running(), 0);
    EXPECT_EQ(backend.presents.load(), 1);
}

TEST_F(PacingRuntime, DeviceLossLeavesWaitableMode) {
    for (int vsync_ok = 0; vsync_ok <= 1; ++vsync_ok) {
        backend.display_hz = 120.0;
        backend.d3d = 1;
        backend.vsync_ok = vsync_ok;
        pacing_init();
        ASSERT_EQ(g_pacing.mode, kPacingWaitable);
        ASSERT_EQ(framegen_pairs_available(), 1);
        pacing_note_device_loss();
        EXPECT_EQ(framegen_pairs_available(), 0);
        EXPECT_EQ(g_pacing.mode, vsync_ok ? kPacingDwmFlush : kPacingTimer);
        if (vsync_ok) {
            EXPECT_EQ(backend.last_vsync, 2);
        }
        pacing_shutdown();
    }
}

TEST_F(PacingRuntime, WaitableTimeOutCountsAnOverrun) {
    backend.display_hz = 60.0;
    backend.d3d = 1;
    backend.latency_signalled = 0;
    pacing_init();
    ASSERT_EQ(g_pacing.mode, kPacingWaitable);
    pacing_wait(0);
    EXPECT_EQ(g_pacing.wait_timeout, 1);
    EXPECT_EQ(g_pacing.overruns, 1u);

    // Direct3D gone: the timer stands in, anchored at the moment it took over.
    backend.d3d = 0;
    backend.latency_signalled = 1;
    const double before = qpc_now();
    pacing_wait(0);
    EXPECT_EQ(g_pacing.timer_fallback, 1);
    EXPECT_GE(g_pacing.deadline, before);
    EXPECT_EQ(g_pacing.wait_timeout, 0);
}

TEST_F(PacingRuntime, ResyncForgetsTheRhythm) {
    env_set("QVR1_PRESENT_HZ", "240");
    pacing_init();
    const uint32_t pixel = 0;
    present_submit(&pixel, nullptr, 1, 1, 1, nullptr, 1, 1, nullptr);
    EXPECT_GT(g_pacing.previous_submit, 0.0);
    EXPECT_GT(g_pacing.previous_record_time, 0.0);
    const double before = qpc_now();
    pacing_resync();
    EXPECT_EQ(g_pacing.previous_submit, 0.0);
    EXPECT_EQ(g_pacing.previous_record_time, 0.0);
    EXPECT_GE(g_pacing.deadline, before);
    present_submit(&pixel, nullptr, 1, 1, 1, nullptr, 1, 2, nullptr);
    EXPECT_EQ(g_pacing.submit_interval_ms, 0.0);
    EXPECT_EQ(g_pacing.present_interval_ms, 0.0);
}

TEST_F(PacingRuntime, LoopWaitsBeforeTheFrameInVsyncMode) {
    backend.display_hz = 60.0;
    backend.vsync_ok = 1;
    pacing_init();
    ASSERT_EQ(pacing_waits_at_submit(), 0);
    pacing_wait(0);
    const double start = pacing_mark_loop_start();
    EXPECT_EQ(g_pacing.loop_start, start);
    EXPECT_EQ(g_pacing.frame_start, start);
    const uint32_t pixel = 0;
    present_submit(&pixel, nullptr, 1, 1, 1, nullptr, 1, 1, nullptr);
    EXPECT_GE(g_pacing.work_ms, 0.0);
    EXPECT_EQ(g_pacing.submit_error_ms, 0.0);  // only the timer has a deadline
    EXPECT_EQ(g_pacing.presented_since_wait, 1);
}

}  // namespace

// A present asked for while the same thread presents (a command acted on
// inside the UI's draw that shows a frame) would wait on present_lock for
// good; it is refused at once and counted, and the outer present completes.
namespace {

int g_nested_depth = 0;

void present_that_presents_again(const void* pixels, int width, int height, int display_width,
                                 const HostSettings* settings, int sync_interval) {
    fake_present(pixels, width, height, display_width, settings, sync_interval);
    if (g_nested_depth++ == 0) {
        const uint32_t inner = 0xABCDEF;
        present_submit(&inner, nullptr, 1, 1, 1, nullptr, 0, 2, nullptr);
    }
}

TEST_F(PacingRuntime, APresentFromInsideAPresentIsRefusedNotAwaited) {
    g_nested_depth = 0;
    PacingPresentHooks hooks = *pacing_present_hooks();
    hooks.present = present_that_presents_again;
    pacing_set_present_hooks(&hooks);
    const uint32_t outer = 0x123456;
    present_submit(&outer, nullptr, 1, 1, 1, nullptr, 0, 1, nullptr);
    EXPECT_EQ(backend.presents.load(), 1);
    EXPECT_EQ(present_nested_refusals(), 1);
    // The lock is free again: the next present goes through.
    present_submit(&outer, nullptr, 1, 1, 1, nullptr, 0, 3, nullptr);
    EXPECT_EQ(backend.presents.load(), 2);
    EXPECT_EQ(present_nested_refusals(), 1);
}

}  // namespace
