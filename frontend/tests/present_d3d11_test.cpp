// The Direct3D back end on its Vulkan layer, presenting to windows of a
// private Xvfb server through the software Vulkan device. Skips where Xvfb,
// the Vulkan loader or a device is missing.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <string>
#include <vector>

#include <imgui.h>

#include "util/env.h"
#include "present/d3d11_overlay.h"
#include "present/d3d11_presenter.h"
#include "present/gl_presenter.h"
#include "present/graphics_self_test.h"
#include "present/presenter.h"
#include "settings/settings_model.h"
#include "support/xvfb_session.h"

namespace {

class PresentD3d : public testing::Test {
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
        presenter_reset_for_test();
        env_set("QVR1_PRESENTER", nullptr);
        env_set("QVR1_MAX_FRAME_LATENCY", nullptr);
        gl_request_core_context();
    }
    void TearDown() override {
        if (!xvfb_) return;
        presenter_shutdown();
        presenter_reset_for_test();
        env_set("QVR1_PRESENTER", nullptr);
        env_set("QVR1_MAX_FRAME_LATENCY", nullptr);
        for (SDL_Window* w : windows_) SDL_DestroyWindow(w);
        windows_.clear();
    }
    SDL_Window* window(int w, int h) {
        SDL_Window* win = SDL_CreateWindow("d3d test", 0, 0, w, h, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (win) windows_.push_back(win);
        return win;
    }
    // Selects a presenter on a new window; false (skip) when Direct3D is not
    // what was selected (no Vulkan device here).
    bool d3d_window(int w, int h, std::string* why) {
        SDL_Window* win = window(w, h);
        char error[256] = "";
        if (!win || !presenter_select(win, error, sizeof error)) {
            *why = error;
            return false;
        }
        if (!presenter_is_d3d11()) {
            *why = std::string("Direct3D not selected: ") + presenter_error_text();
            return false;
        }
        return true;
    }
    static XvfbSession* xvfb_;
    static std::string skip_;
    std::vector<SDL_Window*> windows_;
};
XvfbSession* PresentD3d::xvfb_ = nullptr;
std::string PresentD3d::skip_;

#define REQUIRE_D3D(w, h)                                 \
    do {                                                  \
        std::string why_;                                 \
        if (!d3d_window(w, h, &why_)) GTEST_SKIP() << why_; \
    } while (0)

std::vector<uint32_t> picture() {
    std::vector<uint32_t> p(kGraphicsTestWidth * kGraphicsTestHeight);
    graphics_test_picture(p.data());
    return p;
}

TEST_F(PresentD3d, SelfTestPassesBothHalves) {
    testing::internal::CaptureStdout();
    const int gl = graphics_self_test_gl();
    const int d3d = graphics_self_test_d3d11();
    const std::string out = testing::internal::GetCapturedStdout();
    if (d3d == 10) GTEST_SKIP() << "Direct3D not selected here";
    EXPECT_EQ(gl, 0);
    EXPECT_EQ(d3d, 0);
    EXPECT_NE(out.find("WINDOWS_D3D11_PASS: flip-model swap chain; 12 modes at native, 4x and fractional sizes; "
                       "exact native BGR; stable repeats; immutable input; source invalidation\n"),
              std::string::npos);
}

TEST_F(PresentD3d, ForcedOpenGlIsNotDirect3D) {
    env_set("QVR1_PRESENTER", "OpenGL");
    testing::internal::CaptureStderr();
    EXPECT_EQ(graphics_self_test_d3d11(), 10);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Direct3D presenter not selected: declined"),
              std::string::npos);
}

TEST_F(PresentD3d, SyncIntervalsChooseThePresentModeAndResizeFollowsTheWindow) {
    REQUIRE_D3D(256, 224);
    std::vector<uint32_t> pic = picture();
    HostSettings s;
    settings_defaults(&s);
    // Interval 0 presents without waiting (immediate, else mailbox), 1 and 2
    // with FIFO.
    present_frame(pic.data(), 256, 224, 256, &s, 0);
    EXPECT_NE(d3d11_presenter_present_mode(), 2);
    for (int interval : {1, 2}) {
        present_frame(pic.data(), 256, 224, 256, &s, interval);
        EXPECT_EQ(d3d11_presenter_present_mode(), 2) << interval;
    }
    EXPECT_TRUE(presenter_is_d3d11());
    // A resized window: the next frame resizes the buffers to it.
    SDL_SetWindowSize(windows_.back(), 640, 360);
    present_frame(pic.data(), 256, 224, 256, &s, 1);
    int w = 0, h = 0;
    d3d11_presenter_backbuffer_size(&w, &h);
    EXPECT_EQ(w, 640);
    EXPECT_EQ(h, 360);
    // Pillar-boxed: black bars left and right of the picture.
    std::vector<uint32_t> back(size_t(w) * h);
    d3d_read_backbuffer(back.data(), w, h);
    EXPECT_EQ(back[size_t(180) * w + 5] & 0xFFFFFF, 0u);
    EXPECT_NE(back[size_t(180) * w + 320] & 0xFFFFFF, 0u);
}

TEST_F(PresentD3d, NativeNearestReadsBackExactBgr) {
    REQUIRE_D3D(256, 224);
    std::vector<uint32_t> pic = picture();
    HostSettings s;
    settings_defaults(&s);
    s.display = 0;
    s.upscaler = 0;
    ASSERT_EQ(d3d11_presenter_render(pic.data(), 256, 224, 256, &s), 1);
    std::vector<uint32_t> back(pic.size());
    d3d_read_backbuffer(back.data(), 256, 224);
    int wrong = 0;
    for (size_t i = 0; i < pic.size(); ++i) wrong += (back[i] & 0xFFFFFF) != (pic[i] & 0xFFFFFF);
    EXPECT_EQ(wrong, 0);
    // Row 0 is the picture's top line (green 0), row 223 its last.
    EXPECT_EQ((back[0] >> 8) & 0xFF, 0u);
    EXPECT_EQ((back[size_t(223) * 256] >> 8) & 0xFF, 223u);
}

TEST_F(PresentD3d, MaximumFrameLatencyFollowsTheVariable) {
    struct Row {
        const char* value;
        unsigned latency;
    } rows[] = {{nullptr, 1}, {"2", 2}, {"02", 1}, {"3", 1}, {"1", 1}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.value ? r.value : "(unset)");
        env_set("QVR1_MAX_FRAME_LATENCY", r.value);
        REQUIRE_D3D(64, 64);
        EXPECT_EQ(d3d11_presenter_max_frame_latency(), r.latency);
        EXPECT_EQ(d3d_wait_frame_latency(250), 1);
        presenter_shutdown();
    }
}

TEST_F(PresentD3d, ALostDeviceSwitchesToOpenGlOnTheSameWindow) {
    REQUIRE_D3D(256, 224);
    std::vector<uint32_t> pic = picture();
    HostSettings s;
    settings_defaults(&s);
    present_frame(pic.data(), 256, 224, 256, &s, 1);
    d3d11_presenter_simulate_device_loss();
    present_frame(pic.data(), 256, 224, 256, &s, 1);
    EXPECT_FALSE(presenter_is_d3d11());
    EXPECT_STREQ(presenter_error_text(), "Present (device lost) failed (0x887a0005)");
    testing::internal::CaptureStderr();
    presenter_handle_device_loss();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("[windows-present] Direct3D lost (Present (device lost) failed (0x887a0005)); OpenGL on "),
              std::string::npos)
        << err;
    EXPECT_STREQ(presenter_name(), "opengl");
    EXPECT_EQ(d3d_wait_frame_latency(0), 0);
    // Presentation goes on through OpenGL.
    present_frame(pic.data(), 256, 224, 256, &s, 1);
    std::vector<uint8_t> rgb(size_t(256) * 224 * 3);
    ASSERT_TRUE(gl_read_pixels(256, 224, 3, rgb.data()));
}

// The two back ends carry their own texts of the passes; both must compute
// the same picture. Flat modes and the reconstruction without edges agree
// to the rounding of the 8-bit target. The edge modes meet ties on the test
// picture's one-step gradients (two equal edge weights), which the two
// compilers' rounding breaks either way, so a few pixels may differ; the
// CRT modes differ where fragment rows enter the picture (the dither and the
// slot mask count rows from the bottom in OpenGL, from the top in Direct3D),
// so they are compared on average.
TEST_F(PresentD3d, BothBackEndsDrawTheSamePictureInEveryMode) {
    REQUIRE_D3D(512, 448);
    SDL_Window* gl_window = window(512, 448);
    ASSERT_NE(gl_window, nullptr);
    if (!gl_presenter_create(gl_window)) GTEST_SKIP() << "no OpenGL context beside Direct3D";
    std::vector<uint32_t> pic = picture();
    const int W = 512, H = 448;
    std::vector<uint32_t> d3d(size_t(W) * H);
    std::vector<uint8_t> gl(size_t(W) * H * 4);
    for (int k = 0; k < kGraphicsTestModes; ++k) {
        SCOPED_TRACE(k);
        HostSettings s;
        settings_defaults(&s);
        graphics_test_mode_apply(&s, k);
        ASSERT_EQ(d3d11_presenter_render(pic.data(), 256, 224, 256, &s), 1);
        d3d_read_backbuffer(d3d.data(), W, H);
        ASSERT_TRUE(gl_presenter_render(pic.data(), 256, 224, 256, &s));
        ASSERT_TRUE(gl_read_pixels(W, H, 4, gl.data()));
        int worst = 0, off = 0;
        double sum = 0;
        for (int y = 0; y < H; ++y) {
            const uint8_t* row = &gl[size_t(H - 1 - y) * W * 4];  // OpenGL reads bottom-up
            for (int x = 0; x < W; ++x) {
                const uint32_t p = d3d[size_t(y) * W + x];
                const int d[3] = {std::abs(int((p >> 16) & 255) - row[x * 4]),
                                  std::abs(int((p >> 8) & 255) - row[x * 4 + 1]),
                                  std::abs(int(p & 255) - row[x * 4 + 2])};
                for (int c : d) {
                    worst = std::max(worst, c);
                    sum += c;
                }
                off += std::max(d[0], std::max(d[1], d[2])) > 2;
            }
        }
        const double mean = sum / (double(W) * H * 3);
        const bool edges = k == 2 || (k >= 6 && k <= 8);
        if (k >= 9) {
            EXPECT_LT(mean, 3.0) << "worst " << worst;
        } else if (edges) {
            EXPECT_LT(off, W * H / 50) << "mean " << mean;
            EXPECT_LT(mean, 0.5);
        } else {
            EXPECT_LE(worst, 2) << "mean " << mean;
        }
    }
    gl_presenter_destroy();
}

// A UI of one opaque red rectangle over the top-left quarter.
void red_ui(void*, int w, int h) {
    if (!d3d_overlay_ready()) return;
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(float(w), float(h));
    io.DeltaTime = 1.0f / 60.0f;
    ImGui::NewFrame();
    ImGui::GetForegroundDrawList()->AddRectFilled(ImVec2(0, 0), ImVec2(w / 2.0f, h / 2.0f), IM_COL32(255, 0, 0, 255));
    ImGui::Render();
    d3d_overlay_render(ImGui::GetDrawData());
}

TEST_F(PresentD3d, UiDrawsThroughTheVulkanRendererAndInBetweenFramesReuseIt) {
    REQUIRE_D3D(256, 224);
    ImGuiContext* ui = ImGui::CreateContext();
    ImGui::GetIO().IniFilename = nullptr;
    unsigned char* atlas = nullptr;
    int aw = 0, ah = 0;
    ImGui::GetIO().Fonts->GetTexDataAsRGBA32(&atlas, &aw, &ah);
    presenter_set_vulkan_overlay(red_ui, nullptr);
    presenter_set_inbetween_frames(1);  // in-between frames are being presented
    std::vector<uint32_t> pic = picture();
    HostSettings s;
    settings_defaults(&s);
    s.display = 0;
    s.upscaler = 0;
    std::vector<uint32_t> back(pic.size());
    present_frame(pic.data(), 256, 224, 256, &s, 0);
    d3d_read_backbuffer(back.data(), 256, 224);
    EXPECT_EQ(back[size_t(10) * 256 + 10] & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(back[size_t(200) * 256 + 200] & 0xFFFFFF, pic[size_t(200) * 256 + 200] & 0xFFFFFF);
    // Another thread (the display thread's place) presents the UI drawn last
    // without building one.
    std::vector<uint32_t> other(pic.size(), 0xFF00FF00u);
    std::thread t([&] {
        std::lock_guard<std::mutex> lock(present_lock);
        present_frame(other.data(), 256, 224, 256, &s, 0);
    });
    t.join();
    d3d_read_backbuffer(back.data(), 256, 224);
    EXPECT_EQ(back[size_t(10) * 256 + 10] & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(back[size_t(200) * 256 + 200] & 0xFFFFFF, 0x00FF00u);
    presenter_set_inbetween_frames(0);
    presenter_set_vulkan_overlay(nullptr, nullptr);
    ImGui::DestroyContext(ui);
}

}  // namespace
