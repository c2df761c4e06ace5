// Frame pacing on the real Direct3D back end (software Vulkan device, a
// private Xvfb server), with the display's refresh rate faked through the
// pacing's presenter seam: Xvfb reports none, which would mean timer mode.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "util/env.h"
#include "present/d3d11_presenter.h"
#include "present/framegen.h"
#include "present/gl_presenter.h"
#include "present/pacing.h"
#include "present/presenter.h"
#include "settings/settings_model.h"
#include "support/xvfb_session.h"

namespace {

double g_fake_hz;
double fake_display_hz() { return g_fake_hz; }

class D3dPacing : public testing::Test {
protected:
    static void SetUpTestSuite() {
        std::string why;
        xvfb_ = new XvfbSession;
        if (!xvfb_->start(&why)) {
            skip_ = why;
            delete xvfb_;
            xvfb_ = nullptr;
        }
    }
    static void TearDownTestSuite() {
        delete xvfb_;
        xvfb_ = nullptr;
    }
    void SetUp() override {
        if (!xvfb_) GTEST_SKIP() << skip_;
        for (const char* n : kEnv) env_set(n, nullptr);
        framegen_reset_for_test();
        pacing_reset_for_test();
        presenter_reset_for_test();
        gl_request_core_context();
        settings_defaults(&settings_);
        picture_.assign(256 * 224, 0xFF336699u);
        mid_.assign(256 * 224, 0xFF996633u);
    }
    void TearDown() override {
        if (!xvfb_) return;
        presenter_shutdown();  // stops the display thread and the pacing
        framegen_reset_for_test();
        pacing_reset_for_test();
        presenter_reset_for_test();
        for (const char* n : kEnv) env_set(n, nullptr);
        if (window_) SDL_DestroyWindow(window_);
        window_ = nullptr;
    }
    // Direct3D on a window, the presenter's own pacing hooks with the display
    // rate faked; false (skip) without Direct3D.
    bool start(double display_hz, std::string* why) {
        window_ = SDL_CreateWindow("pacing test", 0, 0, 256, 224, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        char error[256] = "";
        if (!window_ || !presenter_select(window_, error, sizeof error) || !presenter_is_d3d11()) {
            *why = std::string("Direct3D not selected: ") + error + presenter_error_text();
            return false;
        }
        g_fake_hz = display_hz;
        PacingPresentHooks hooks = *pacing_present_hooks();
        hooks.display_hz = fake_display_hz;
        pacing_set_present_hooks(&hooks);
        return true;
    }
    void submit(unsigned long frame, bool with_mid) {
        present_submit(picture_.data(), with_mid ? mid_.data() : nullptr, 256, 224, 256, &settings_, 1, frame,
                       nullptr);
    }
    uint32_t present_count() {
        PresentStatsSample s;
        d3d_frame_statistics(&s);
        return s.last_present_count;
    }
    static constexpr const char* kEnv[] = {"QVR1_FRAMEGEN", "QVR1_PACING_LOG", "QVR1_MAX_FRAME_LATENCY",
                                           "QVR1_PRESENT_HZ"};
    static XvfbSession* xvfb_;
    static std::string skip_;
    SDL_Window* window_ = nullptr;
    HostSettings settings_;
    std::vector<uint32_t> picture_, mid_;
};
XvfbSession* D3dPacing::xvfb_ = nullptr;
std::string D3dPacing::skip_;

#define START(hz)                                          \
    do {                                                   \
        std::string why_;                                  \
        if (!start(hz, &why_)) GTEST_SKIP() << why_;       \
    } while (0)

TEST_F(D3dPacing, PairsAt120HzPresentEachFrameOfAPairForOneRefresh) {
    START(120.0);
    framegen_set_enabled(1);
    pacing_init();
    ASSERT_EQ(g_pacing.mode, kPacingWaitable);
    ASSERT_EQ(framegen_pairs_available(), 1);
    const uint32_t before = present_count();
    for (unsigned long f = 1; f <= 4; ++f) submit(f, true);
    display_thread_collect();
    // Four real frames and four in-between frames, one present (interval 1)
    // each; the last in-between frame was collected above.
    EXPECT_EQ(g_pacing.mid_presented, 1);
    EXPECT_EQ(g_pacing.mid_after_frame, 4);
    EXPECT_EQ(g_pacing.mid_skips, 0u);
    EXPECT_EQ(present_count() - before, 8u);
    EXPECT_TRUE(presenter_is_d3d11());
}

TEST_F(D3dPacing, WithoutPairsARealFrameHoldsTwoRefreshesAt120Hz) {
    START(120.0);
    pacing_init();
    ASSERT_EQ(g_pacing.mode, kPacingWaitable);
    EXPECT_EQ(pacing_sync_interval(0), 2);
    const uint32_t before = present_count();
    for (unsigned long f = 1; f <= 3; ++f) submit(f, false);
    // Interval 2: the back buffer is presented twice in FIFO.
    EXPECT_EQ(present_count() - before, 6u);
    EXPECT_EQ(g_pacing.wait_timeout, 0);
}

TEST_F(D3dPacing, At60HzOneRefreshPerFrameAndNoPairs) {
    START(60.0);
    framegen_set_enabled(1);
    pacing_init();
    ASSERT_EQ(g_pacing.mode, kPacingWaitable);
    EXPECT_EQ(framegen_pairs_available(), 0);
    EXPECT_EQ(pacing_sync_interval(1), 1);
    const uint32_t before = present_count();
    for (unsigned long f = 1; f <= 3; ++f) submit(f, true);
    EXPECT_EQ(present_count() - before, 3u);
    EXPECT_EQ(display_thread_running(), 0);
}

TEST_F(D3dPacing, MaximumFrameLatencyIsTheQueueTheWaitLets) {
    for (const char* value : {"1", "2"}) {
        SCOPED_TRACE(value);
        env_set("QVR1_MAX_FRAME_LATENCY", value);
        START(60.0);
        pacing_init();
        ASSERT_EQ(g_pacing.mode, kPacingWaitable);
        const unsigned latency = d3d11_presenter_max_frame_latency();
        EXPECT_EQ(latency, value[0] == '2' ? 2u : 1u);
        // Presents held in the queue: each paced frame waits first, and the
        // wait times out once `latency` presents are queued.
        d3d11_presenter_hold_queue_for_test(1);
        unsigned frames = 0;
        for (unsigned long f = 1; f <= 3; ++f) {
            pacing_wait(0);
            if (g_pacing.wait_timeout) break;
            submit(f, false);
            ++frames;
        }
        EXPECT_EQ(frames, latency);
        EXPECT_GE(g_pacing.overruns, 1u);
        d3d11_presenter_hold_queue_for_test(0);
        pacing_wait(0);
        EXPECT_EQ(g_pacing.wait_timeout, 0);
        presenter_shutdown();
        pacing_reset_for_test();
        SDL_DestroyWindow(window_);
        window_ = nullptr;
    }
}

TEST_F(D3dPacing, ADeviceLostWithAJobWaitingEndsOnOpenGlWithoutPairs) {
    START(120.0);
    framegen_set_enabled(1);
    pacing_init();
    ASSERT_EQ(g_pacing.mode, kPacingWaitable);
    submit(1, true);  // an in-between job now waits for its slot
    d3d11_presenter_simulate_device_loss();
    testing::internal::CaptureStderr();
    submit(2, true);  // the present finds the loss; the job is cancelled first
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("[windows-present] Direct3D lost (Present (device lost) failed (0x887a0005)); OpenGL on "),
              std::string::npos)
        << err;
    EXPECT_STREQ(presenter_name(), "opengl");
    EXPECT_EQ(framegen_pairs_available(), 0);
    EXPECT_NE(g_pacing.mode, kPacingWaitable);
    // Frames go on through OpenGL, without in-between frames.
    submit(3, true);
    submit(4, true);
    EXPECT_EQ(g_pacing.mid_presented, 0);
    EXPECT_STREQ(presenter_name(), "opengl");
}

TEST_F(D3dPacing, ForcedGenerationPresentsInBetweenFramesInTimerModeAndLogsThem) {
    const std::string log = testing::TempDir() + "d3dpacing_forced.jsonl";
    env_set("QVR1_PACING_LOG", log.c_str());
    env_set("QVR1_FRAMEGEN", "force");
    START(60.0);
    pacing_init();
    ASSERT_EQ(g_pacing.mode, kPacingTimer);
    ASSERT_EQ(framegen_pairs_active(), 1);
    for (unsigned long f = 1; f <= 12; ++f) submit(f, true);
    presenter_shutdown();  // closes the log
    std::ifstream in(log);
    std::string header, line;
    ASSERT_TRUE(std::getline(in, header));
    EXPECT_NE(header.find("\"presenter\":\"d3d11\""), std::string::npos) << header;
    EXPECT_NE(header.find("\"max_frame_latency\":1,"), std::string::npos) << header;
    int logged = 0, records = 0;
    while (std::getline(in, line)) {
        ++records;
        logged += line.find("\"mid_presented\":1,") != std::string::npos;
    }
    EXPECT_EQ(records, 12);
    // Each record carries the in-between frame of the frame before it:
    // presented in its slot, or skipped when the thread woke too late.
    EXPECT_GT(logged, 0);
    std::remove(log.c_str());
    std::remove((log + ".status.json").c_str());
}

}  // namespace
