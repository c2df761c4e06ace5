// In-between frames: the switches and buffers, and the display thread's
// jobs (present in the slot, skip when late, cancel, collect) against a
// stand-in back end.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "app/host_session.h"
#include "framegen_classify.h"
#include <SDL.h>

#include "pacing_test_support.h"
#include "settings/host_settings.h"

namespace {

class FramegenDisplay : public PacingFixture {
protected:
    // Timer pacing with a half frame of `half_seconds`, as if the real frame
    // had been submitted `submitted_ago` half frames ago.
    void timer_job_clock(double half_seconds, double submitted_ago) {
        g_pacing.frequency = static_cast<int64_t>(SDL_GetPerformanceFrequency());
        g_pacing.mode = kPacingTimer;
        g_pacing.half_frame_ticks = static_cast<double>(g_pacing.frequency) * half_seconds;
        g_pacing.frame_ticks = g_pacing.half_frame_ticks * 2;
        g_pacing.submit_time = qpc_now() - submitted_ago * g_pacing.half_frame_ticks;
    }
};

TEST_F(FramegenDisplay, JobInItsSlotIsPresentedFromItsOwnCopy) {
    backend.d3d = 1;
    timer_job_clock(0.5, 1.0);  // target is now; 375 ms of slack before a skip
    std::vector<uint32_t> mid(4 * 2, 0xCAFE);
    HostSettings settings{};
    settings.volume = 42;
    display_thread_submit(mid.data(), 4, 2, 5, &settings, 11);
    mid[0] = 0;  // the caller may reuse its buffer at once
    display_thread_collect();
    EXPECT_EQ(g_pacing.mid_presented, 1);
    EXPECT_EQ(g_pacing.mid_skips, 0u);
    EXPECT_EQ(g_pacing.mid_after_frame, 11);
    EXPECT_GE(g_pacing.real_to_mid_ms, 0.0);
    EXPECT_GE(g_pacing.mid_submit_error_ms, 0.0);
    {
        std::lock_guard<std::mutex> lock(backend.mutex);
        EXPECT_EQ(backend.first_pixels, std::vector<uint32_t>{0xCAFE});
        EXPECT_EQ(backend.sync_intervals, std::vector<int>{0});  // timer mode
    }
    // Collected once: a second collect finds nothing pending.
    display_thread_collect();
    EXPECT_EQ(g_pacing.mid_presented, 0);
}

TEST_F(FramegenDisplay, LateTimerJobIsSkipped) {
    backend.d3d = 1;
    timer_job_clock(0.01, 3.0);  // woke two half frames after the target
    const uint32_t mid = 1;
    display_thread_submit(&mid, 1, 1, 1, nullptr, 3);
    display_thread_collect();
    EXPECT_EQ(g_pacing.mid_presented, 0);
    EXPECT_EQ(g_pacing.mid_skips, 1u);
    EXPECT_EQ(g_pacing.mid_submit_error_ms, 0.0);
    EXPECT_EQ(backend.presents.load(), 0);
}

TEST_F(FramegenDisplay, NoDirect3DMeansNothingIsPresented) {
    backend.d3d = 0;
    timer_job_clock(0.5, 1.0);
    const uint32_t mid = 1;
    display_thread_submit(&mid, 1, 1, 1, nullptr, 1);
    display_thread_collect();
    EXPECT_EQ(g_pacing.mid_skips, 1u);
    EXPECT_EQ(backend.presents.load(), 0);
}

TEST_F(FramegenDisplay, CancelAbandonsAWaitingJob) {
    backend.d3d = 1;
    // Each way of breaking the rhythm cancels a job that waits for its slot.
    void (*const breakers[])() = {
        [] { display_thread_cancel(); },
        [] { pacing_resync(); },
        [] { framegen_reset(); },
        [] { framegen_set_enabled(0); },
        [] {
            const uint32_t pixel = 0;
            present_submit(&pixel, nullptr, 1, 1, 1, nullptr, 0, 1, nullptr);  // unpaced
        },
    };
    for (auto breaker : breakers) {
        backend.presents = 0;
        timer_job_clock(30.0, 0.0);  // slot half a minute away
        const uint32_t mid = 1;
        display_thread_submit(&mid, 1, 1, 1, nullptr, 1);
        breaker();
        display_thread_collect();  // nothing left pending
        EXPECT_EQ(g_pacing.mid_presented, 0);
        int mid_presents = backend.presents.load();
        if (mid_presents > 0) mid_presents -= 1;  // the unpaced present itself
        EXPECT_EQ(mid_presents, 0);
    }
    display_thread_stop();
    EXPECT_EQ(display_thread_running(), 0);
}

TEST_F(FramegenDisplay, OversizedOrMissingPictureIsASkip) {
    backend.d3d = 1;
    timer_job_clock(0.5, 1.0);
    const uint32_t mid = 1;
    display_thread_submit(nullptr, 1, 1, 1, nullptr, 1);
    display_thread_submit(&mid, kFrameMaxWidth * 4, kFrameHeight * 4, 1, nullptr, 1);
    EXPECT_EQ(g_pacing.mid_skips, 2u);
    EXPECT_EQ(display_thread_running(), 0);
}

TEST_F(FramegenDisplay, WaitableTimeOutStillPresentsAndCountsAnOverrun) {
    backend.d3d = 1;
    backend.latency_signalled = 0;
    timer_job_clock(0.5, 1.0);
    g_pacing.mode = kPacingWaitable;
    g_pacing.divisor = 2;
    framegen_set_enabled(1);
    framegen_set_pairs_available(1);
    const uint32_t mid = 1;
    display_thread_submit(&mid, 1, 1, 1, nullptr, 1);
    display_thread_collect();
    EXPECT_EQ(g_pacing.mid_presented, 1);
    EXPECT_EQ(g_pacing.overruns, 1u);
    EXPECT_EQ(sync_intervals(), std::vector<int>{1});
}

TEST_F(FramegenDisplay, SwitchesAndBuffers) {
    std::vector<uint32_t> picture(256 * kFrameHeight, 0x00112233);

    // Off: the picture itself, no in-between frame.
    framegen_prepare_frames(picture.data(), 256, kFrameHeight, 1);
    EXPECT_EQ(framegen_real_frame(picture.data()), picture.data());
    EXPECT_EQ(framegen_mid_frame(), nullptr);
    EXPECT_EQ(framegen_pairs_active(), 0);

    // On without pairs: the generator's real buffer, still no in-between.
    framegen_set_enabled(1);
    framegen_prepare_frames(picture.data(), 256, kFrameHeight, 1);
    const uint32_t* real = framegen_real_frame(picture.data());
    EXPECT_NE(real, picture.data());
    EXPECT_EQ(real[0], 0x00112233u);  // the game's frame where the generator drew nothing
    EXPECT_EQ(framegen_mid_frame(), nullptr);
    EXPECT_EQ(framegen_interp_valid(), 0);

    // Pairs: an in-between frame is ready and the interpolation counts.
    framegen_set_pairs_available(1);
    framegen_prepare_frames(picture.data(), 256, kFrameHeight, 1);
    EXPECT_NE(framegen_mid_frame(), nullptr);
    EXPECT_EQ(framegen_interp_valid(), 1);

    // Not allowed, too wide, or no picture: the frame is presented as it is.
    const struct {
        const uint32_t* picture;
        int width;
        int allowed;
    } refused[] = {{picture.data(), 256, 0}, {picture.data(), 1024, 1}, {nullptr, 256, 1}};
    for (const auto& r : refused) {
        framegen_prepare_frames(r.picture, r.width, kFrameHeight, r.allowed);
        EXPECT_EQ(framegen_real_frame(picture.data()), picture.data());
        EXPECT_EQ(framegen_mid_frame(), nullptr);
        EXPECT_EQ(framegen_interp_valid(), 0);
    }

    // Switching off clears the interpolation flag and the statistics at once.
    framegen_prepare_frames(picture.data(), 256, kFrameHeight, 1);
    ASSERT_EQ(framegen_interp_valid(), 1);
    framegen_set_enabled(0);
    EXPECT_EQ(framegen_interp_valid(), 0);
    const FramegenStats zero{};
    EXPECT_EQ(std::memcmp(framegen_statistics(), &zero, sizeof zero), 0);
    EXPECT_EQ(framegen_real_frame(picture.data()), picture.data());

    // Forcing makes pairs active without the display's help.
    framegen_set_enabled(1);
    framegen_set_pairs_available(0);
    framegen_set_forced(1);
    EXPECT_EQ(framegen_pairs_active(), 1);
    framegen_reset();
    EXPECT_EQ(framegen_real_frame(picture.data()), picture.data());
}

}  // namespace
