// Frame pacing on the real Direct3D back end (software Vulkan device, a
// private Xvfb server), with the display's refresh rate faked through the
// pacing's presenter seam: Xvfb reports none, which would mean timer mode.
#include <gtest/gtest.h>

#include <SDL.h>

#include <condition_variable>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include <imgui.h>

#include "util/env.h"
#include "present/d3d11_overlay.h"
#include "present/d3d11_presenter.h"
#include "present/framegen.h"
#include "present/gl_presenter.h"
#include "present/pacing.h"
#include "present/presenter.h"
#include "settings/settings_model.h"
#include "support/xvfb_session.h"
#include "tests/support/scratch_folder.h"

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

// The display thread's present held inside the back end, before it draws:
// until the test lets it go or the main thread cancels the thread's job
// (which waits for the present under way).
struct HeldPresent {
    SDL_threadID main_thread = 0;
    bool armed = false;
    bool entered = false;
    bool cancel_asked = false;
    bool released = false;
    bool finished = false;
};
HeldPresent g_held;
std::mutex g_held_mutex;
std::condition_variable g_held_cond;

void held_present(const void* pixels, int width, int height, int display_width, const HostSettings* settings,
                  int sync_interval) {
    bool held = false;
    if (SDL_ThreadID() != g_held.main_thread) {
        std::unique_lock<std::mutex> lock(g_held_mutex);
        held = g_held.armed;
        g_held.armed = false;
        if (held) {
            g_held.entered = true;
            g_held_cond.notify_all();
            g_held_cond.wait(lock, [] { return g_held.cancel_asked || g_held.released; });
        }
    }
    present_frame(pixels, width, height, display_width, settings, sync_interval);
    if (held) {
        std::lock_guard<std::mutex> lock(g_held_mutex);
        g_held.finished = true;
    }
}

void cancel_noted() {
    {
        std::lock_guard<std::mutex> lock(g_held_mutex);
        g_held.cancel_asked = true;
        g_held_cond.notify_all();
    }
    display_thread_cancel();
}

// A UI of one rectangle, built and drawn on the main thread's presents.
void rect_ui(void*, int w, int h) {
    if (!d3d_overlay_ready()) return;
    ImGui::GetIO().DisplaySize = ImVec2(float(w), float(h));
    ImGui::NewFrame();
    ImGui::GetForegroundDrawList()->AddRectFilled(ImVec2(0, 0), ImVec2(w / 2.0f, h / 2.0f), IM_COL32(255, 0, 0, 255));
    ImGui::Render();
    d3d_overlay_render(ImGui::GetDrawData());
}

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
    const ScratchFolder scratch("d3dpacing_");
    ASSERT_FALSE(scratch.path.empty()) << "no folder of the test's own under " << scratch_base();
    const std::string log = scratch.path + "/forced.jsonl";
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
}

int no_rows(int, int) { return 0; }

// The end of a run: the UI goes (its renderer and its copy of the last UI
// freed, the menu bar's rows with it) while the display thread presents an
// in-between frame with that copy. Each change of what a present reads
// waits for that present.
TEST_F(D3dPacing, WhatAPresentReadsGoesOnlyAfterTheDisplayThreadsPresentUnderWay) {
    START(120.0);
    framegen_set_enabled(1);
    pacing_init();
    ASSERT_EQ(framegen_pairs_active(), 1);
    PacingPresentHooks hooks = *pacing_present_hooks();
    hooks.present = held_present;
    pacing_set_present_hooks(&hooks);
    const PresenterClients clients = {display_thread_stop, cancel_noted, pacing_shutdown,
                                      pacing_note_device_loss, pacing_resync, pacing_mode_name_current};
    presenter_set_clients(&clients);
    ImGuiContext* ui = ImGui::CreateContext();
    ImGui::GetIO().IniFilename = nullptr;
    unsigned char* atlas = nullptr;
    int aw = 0, ah = 0;
    ImGui::GetIO().Fonts->GetTexDataAsRGBA32(&atlas, &aw, &ah);

    const struct {
        const char* name;
        void (*change)();
    } changes[] = {
        {"the UI's renderer goes", [] { presenter_set_vulkan_overlay(nullptr, nullptr); }},
        {"the menu bar's rows go", [] { presenter_set_top_reserve(nullptr); }},
        {"the OpenGL overlay goes", [] { presenter_set_overlay(nullptr, nullptr); }},
        {"in-between frames switch off", [] { presenter_set_inbetween_frames(0); }},
    };
    unsigned long frame = 0;
    for (const auto& c : changes) {
        SCOPED_TRACE(c.name);
        presenter_set_vulkan_overlay(rect_ui, nullptr);
        presenter_set_top_reserve(no_rows);
        presenter_set_inbetween_frames(1);
        submit(++frame, true);  // starts the display thread on the first turn
        display_thread_collect();
        ASSERT_EQ(display_thread_running(), 1);
        {
            std::lock_guard<std::mutex> lock(g_held_mutex);
            g_held = {};
            g_held.main_thread = SDL_ThreadID();
            g_held.armed = true;
        }
        submit(++frame, true);  // the UI is drawn and kept; the in-between frame is held
        {
            std::unique_lock<std::mutex> lock(g_held_mutex);
            g_held_cond.wait(lock, [] { return g_held.entered; });
        }
        c.change();
        {
            std::lock_guard<std::mutex> lock(g_held_mutex);
            EXPECT_TRUE(g_held.cancel_asked) << "changed without cancelling the display thread's job";
            EXPECT_TRUE(g_held.finished) << "changed while the display thread's present was under way";
            g_held.released = true;
            g_held_cond.notify_all();
        }
        display_thread_collect();
    }
    presenter_shutdown();
    ImGui::DestroyContext(ui);
}

}  // namespace
