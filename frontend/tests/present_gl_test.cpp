// OpenGL back end and presenter on a hidden window (SDL_VIDEODRIVER=offscreen
// gives a core context through Mesa without a display).
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "util/env.h"
#include "present/gl_presenter.h"
#include "present/graphics_self_test.h"
#include "present/presenter.h"
#include "settings/settings_model.h"

namespace {

// Drives the OpenGL back end on hidden SDL windows and judges it mainly by the pixels it reads
// back. Some tests call the back end directly through gl_presenter_create and gl_presenter_render;
// others go through presenter_select and present_frame, which add back-end choice, overlay,
// minimized state and top reserve. The presenter's state is global, so the fixture resets it and
// QVR1_PRESENTER around each test. Tests that need an OpenGL context skip where none can be
// created.
class PresentGl : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // The zero keeps a driver already named in the environment. This has to precede
        // SDL_InitSubSystem, which reads the variable to pick the driver.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        video_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    }
    static void TearDownTestSuite() {
        // Balances the suite's own SDL_InitSubSystem, so it runs just when that call succeeded.
        if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    void SetUp() override {
        // Skipping in SetUp keeps the test body from running, but TearDown still runs, with
        // windows_ empty.
        if (!video_) GTEST_SKIP() << "no video driver: " << SDL_GetError();
        presenter_reset_for_test();
        env_set("QVR1_PRESENTER", nullptr);
        gl_request_core_context();
    }
    void TearDown() override {
        // The presenter keeps the window pointer it was given, so it is reset while the windows
        // still exist.
        presenter_reset_for_test();
        env_set("QVR1_PRESENTER", nullptr);
        for (SDL_Window* w : windows_) SDL_DestroyWindow(w);
        windows_.clear();
    }
    // Windows are recorded for TearDown to destroy, so tests never destroy them themselves.
    // Passing 0 as flags gives a window without OpenGL support, which tests use to make creation
    // fail. Returns null, with nothing recorded, when SDL fails.
    SDL_Window* window(int w, int h, Uint32 flags = SDL_WINDOW_OPENGL) {
        SDL_Window* win = SDL_CreateWindow("present test", 0, 0, w, h, flags | SDL_WINDOW_HIDDEN);
        if (win) windows_.push_back(win);
        return win;
    }
    // A window with the OpenGL back end on it, or a skip when this machine has none.
    bool gl_window(int w, int h) {
        SDL_Window* win = window(w, h);
        if (!win || !gl_presenter_create(win)) return false;
        return true;
    }
    static bool video_;
    std::vector<SDL_Window*> windows_;
};
bool PresentGl::video_ = false;

// A macro because GTEST_SKIP returns from the function it stands in; inside a helper it would
// leave the helper and let the test body go on.
#define REQUIRE_GL(w, h) \
    if (!gl_window(w, h)) GTEST_SKIP() << "no OpenGL 3.3 core context: " << SDL_GetError()

std::vector<uint32_t> test_picture() {
    std::vector<uint32_t> p(kGraphicsTestWidth * kGraphicsTestHeight);
    graphics_test_picture(p.data());
    return p;
}

TEST_F(PresentGl, NearestAtNativeSizeIsExactAndStable) {
    REQUIRE_GL(256, 224);
    // The copy shows at the end that rendering left the source frame untouched.
    std::vector<uint32_t> pic = test_picture(), copy = pic;
    HostSettings s;
    settings_defaults(&s);
    std::vector<uint8_t> a(256 * 224 * 4), b(a.size());
    ASSERT_TRUE(gl_presenter_render(pic.data(), 256, 224, 256, &s));
    ASSERT_TRUE(gl_read_pixels(256, 224, 4, a.data()));
    for (int i = 0; i < 224; ++i)
        for (int j = 0; j < 256; ++j) {
            // Source row 0 is the last row read back: pixel (0,0) starts at byte 223 * 256 * 4 =
            // 228352.
            const uint8_t* px = &a[(size_t(223 - i) * 256 + j) * 4];  // read-back is bottom-up
            uint32_t want = pic[i * 256 + j];
            // Source pixels hold red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7, while
            // the read-back holds bytes in the order red, green, blue, alpha. Alpha is not
            // compared here.
            ASSERT_EQ(px[0], (want >> 16) & 0xFF) << i << "," << j;
            ASSERT_EQ(px[1], (want >> 8) & 0xFF) << i << "," << j;
            ASSERT_EQ(px[2], want & 0xFF) << i << "," << j;
        }
    // Drawing the same picture again must give identical bytes, alpha included, since the whole
    // buffers are compared.
    ASSERT_TRUE(gl_presenter_render(pic.data(), 256, 224, 256, &s));
    ASSERT_TRUE(gl_read_pixels(256, 224, 4, b.data()));
    EXPECT_EQ(a, b);
    EXPECT_EQ(pic, copy);
}

// The widest HD frame (four times 342 x 224) presents at its own size.
TEST_F(PresentGl, FourTimesHdFrameIsPresentedAndReadBack) {
    REQUIRE_GL(1368, 896);
    // Blocks of 4 x 4 equal pixels, as an enlarged 342 x 224 frame would have. At x = 400, y = 40
    // red is 100, green 10 and blue (700 + 10) & 255 = 198. Red wraps to 0 at x = 1024, where x /
    // 4 reaches 256.
    std::vector<uint32_t> pic(1368 * 896);
    for (int y = 0; y < 896; ++y)
        for (int x = 0; x < 1368; ++x)
            pic[(size_t)y * 1368 + x] = 0xFF000000u | (uint32_t)((x / 4) & 0xFF) << 16 | (uint32_t)((y / 4) & 0xFF) << 8 |
                                        (uint32_t)(((x / 4) * 7 + y / 4) & 0xFF);
    HostSettings s;
    settings_defaults(&s);
    std::vector<uint8_t> rgba(1368 * 896 * 4);
    ASSERT_TRUE(gl_presenter_render(pic.data(), 1368, 896, 1368, &s));
    ASSERT_TRUE(gl_read_pixels(1368, 896, 4, rgba.data()));
    // Checks 128 rows by 274 columns instead of over a million pixels. Neither step shares a
    // factor with 4, so the samples land on every offset inside the blocks.
    for (int i = 0; i < 896; i += 7)
        for (int j = 0; j < 1368; j += 5) {
            const uint8_t* px = &rgba[(size_t(895 - i) * 1368 + j) * 4];  // read-back is bottom-up
            const uint32_t want = pic[(size_t)i * 1368 + j];
            ASSERT_EQ(px[0], (want >> 16) & 0xFF) << i << "," << j;
            ASSERT_EQ(px[1], (want >> 8) & 0xFF) << i << "," << j;
            ASSERT_EQ(px[2], want & 0xFF) << i << "," << j;
        }
}

// Rows of a read-back (bottom-up) that hold anything but opaque black.
std::vector<int> lit_rows(const std::vector<uint8_t>& rgba, int w, int h) {
    // Indices ascend from the bottom of the window, and the break enters each row once. Alpha is
    // ignored.
    std::vector<int> rows;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint8_t* p = &rgba[(size_t(y) * w + x) * 4];
            if (p[0] | p[1] | p[2]) {
                rows.push_back(y);
                break;
            }
        }
    return rows;
}

TEST_F(PresentGl, BarsFollowTheDisplayWidth) {
    REQUIRE_GL(256, 224);
    std::vector<uint32_t> pic(256 * 224, 0xFFFFFFu);
    HostSettings s;
    settings_defaults(&s);
    std::vector<uint8_t> px(256 * 224 * 4);
    // Twice as wide: 112 rows centred, bars above and below.
    ASSERT_TRUE(gl_presenter_render(pic.data(), 256, 224, 512, &s));
    ASSERT_TRUE(gl_read_pixels(256, 224, 4, px.data()));
    std::vector<int> rows = lit_rows(px, 256, 224);
    ASSERT_EQ(rows.size(), 112u);
    // Fitting 512 x 224 into 256 columns halves it to 112 rows, leaving (224 - 112) / 2 = 56 dark
    // rows on each side. Equal bars make the index the same from top or bottom.
    EXPECT_EQ(rows.front(), 56);
    // Half as wide: 128 columns centred, bars left and right.
    ASSERT_TRUE(gl_presenter_render(pic.data(), 256, 224, 128, &s));
    ASSERT_TRUE(gl_read_pixels(256, 224, 4, px.data()));
    EXPECT_EQ(lit_rows(px, 256, 224).size(), 224u);
    // The picture now fills the full height, so one row is enough to find the side bars: (256 -
    // 128) / 2 = 64, hence columns 64 to 191 are lit.
    const uint8_t* row = &px[100 * 256 * 4];
    for (int x = 0; x < 256; ++x) EXPECT_EQ(row[x * 4] != 0, x >= 64 && x < 192) << x;
}

TEST_F(PresentGl, CrtRecipeRunsInTinyWindowsAndInWideFrames) {
    REQUIRE_GL(5, 3);
    // Sized for the wider frame; the 256-wide one uses just the start of it. No pixels are
    // compared, only that drawing and reading report success.
    std::vector<uint32_t> pic(342 * 224, 0x808080u);
    HostSettings s;
    settings_defaults(&s);
    s.display = 1;
    EXPECT_TRUE(gl_presenter_render(pic.data(), 256, 224, 256, &s));
    EXPECT_TRUE(gl_presenter_render(pic.data(), 342, 224, 399, &s));
    std::vector<uint8_t> px(5 * 3 * 4);
    EXPECT_TRUE(gl_read_pixels(5, 3, 4, px.data()));
}

TEST_F(PresentGl, GraphicsSelfTestPasses) {
    testing::internal::CaptureStdout();
    int result = graphics_self_test_gl();
    // The capture ends before the possible skip, which would otherwise leave stdout redirected for
    // later tests.
    std::string out = testing::internal::GetCapturedStdout();
    if (result == 1) GTEST_SKIP() << "no OpenGL 3.3 core context: " << SDL_GetError();
    EXPECT_EQ(result, 0);
    EXPECT_NE(out.find("WINDOWS_GRAPHICS_PASS: 12 modes at native, 4x and fractional sizes; exact "
                       "native RGB; stable repeats; immutable input; source invalidation\n"),
              std::string::npos);
    // 10 is the result for Direct3D not being selected, as opposed to a failed check.
    EXPECT_EQ(graphics_self_test_d3d11(), 10);
}

TEST_F(PresentGl, SelectionFollowsQvr1Presenter) {
    // Forcing takes the whole word "gl" or "opengl" in the letter cases listed. "glx" shows that a
    // prefix is not enough, and an empty value counts as unset.
    struct Row {
        const char* value;
        bool forced;
    } rows[] = {{nullptr, false}, {"gl", true},     {"GL", true},    {"OpenGL", true},
                {"opengl", true}, {"d3d11", false}, {"glx", false},  {"", false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.value ? r.value : "(unset)");
        env_set("QVR1_PRESENTER", r.value);
        // A window without OpenGL support: the back end cannot be created, so
        // the failure text shows whether Direct3D was tried.
        SDL_Window* plain = window(64, 64, 0);
        ASSERT_NE(plain, nullptr);
        char error[256] = "";
        EXPECT_FALSE(presenter_select(plain, error, sizeof error));
        // Without a window the Direct3D layer can present to, its attempt
        // fails at the swap chain (or earlier, without Vulkan).
        const std::string d3d_error = presenter_error_text();
        EXPECT_EQ(d3d_error.empty(), r.forced);
        // Only the start is compared, because the OpenGL reason after it varies by machine. A
        // forced row expects "no presenter: Direct3D declined; OpenGL ".
        std::string want = std::string("no presenter: Direct3D ") +
                           (r.forced ? "declined" : d3d_error.c_str()) + "; OpenGL ";
        EXPECT_EQ(std::string(error).substr(0, want.size()), want) << error;
        EXPECT_STREQ(presenter_name(), "none");

        SDL_Window* win = window(64, 64);
        ASSERT_NE(win, nullptr);
        if (!presenter_select(win, error, sizeof error)) GTEST_SKIP() << error;
        EXPECT_STREQ(presenter_name(), "opengl");
        EXPECT_EQ(presenter_is_d3d11(), 0);
        // After falling back to OpenGL successfully, the presenter still keeps the reason Direct3D
        // failed; a forced row has none to keep.
        EXPECT_EQ(std::string(presenter_error_text()).empty(), r.forced);
        presenter_shutdown();
        EXPECT_STREQ(presenter_name(), "none");
    }
    char error[64];
    EXPECT_FALSE(presenter_select(nullptr, error, sizeof error));
    // rfind with position 0 matches at the start only, so this is a prefix test.
    EXPECT_EQ(std::string(error).rfind("native window unavailable: ", 0), 0u);
    // A short buffer is cut, never overrun.
    char small[8];
    // Filling with a non-zero byte proves that the call wrote the terminator: 7 characters plus
    // the zero fill the 8 bytes.
    std::memset(small, 'x', sizeof small);
    EXPECT_FALSE(presenter_select(nullptr, small, sizeof small));
    EXPECT_EQ(std::strlen(small), 7u);
}

struct OverlaySeen {
    int calls;
    int width, height;
    uint8_t centre[4];
};

void overlay(void* user, int w, int h) {
    auto* seen = static_cast<OverlaySeen*>(user);
    ++seen->calls;
    seen->width = w;
    seen->height = h;
    // The picture is already drawn when the overlay runs.
    std::vector<uint8_t> px(size_t(w) * h * 4);
    gl_read_pixels(w, h, 4, px.data());
    // The tests fill the frame with a single colour, so the bottom-up row order does not matter at
    // the centre.
    std::memcpy(seen->centre, &px[(size_t(h / 2) * w + w / 2) * 4], 4);
}

TEST_F(PresentGl, PresentFrameSkipsEmptyOrMinimizedFramesAndRunsTheOverlay) {
    SDL_Window* win = window(128, 112);
    ASSERT_NE(win, nullptr);
    char error[256];
    if (!presenter_select(win, error, sizeof error)) GTEST_SKIP() << error;
    OverlaySeen seen{};
    presenter_set_overlay(overlay, &seen);
    // Three different channel values, so that swapped channels would show.
    std::vector<uint32_t> pic(256 * 224, 0x00C08040u);
    HostSettings s;
    settings_defaults(&s);
    {
        std::lock_guard<std::mutex> lock(present_lock);
        present_frame(nullptr, 256, 224, 256, &s, 1);
        present_frame(pic.data(), 0, 224, 256, &s, 1);
        present_frame(pic.data(), 256, 0, 256, &s, 1);
        // Any non-zero value should count as minimized, not just 1.
        presenter_set_minimized(5);
        present_frame(pic.data(), 256, 224, 256, &s, 1);
    }
    EXPECT_EQ(seen.calls, 0);
    presenter_set_minimized(0);
    {
        std::lock_guard<std::mutex> lock(present_lock);
        present_frame(pic.data(), 256, 224, 256, &s, 1);
    }
    EXPECT_EQ(seen.calls, 1);
    EXPECT_EQ(seen.width, 128);
    EXPECT_EQ(seen.height, 112);
    EXPECT_EQ(seen.centre[0], 0xC0);
    EXPECT_EQ(seen.centre[1], 0x80);
    EXPECT_EQ(seen.centre[2], 0x40);
    presenter_set_overlay(nullptr, &seen);
    {
        std::lock_guard<std::mutex> lock(present_lock);
        present_frame(pic.data(), 256, 224, 256, &s, 1);
    }
    // The frame was presented without a callback, so the count stays where it was.
    EXPECT_EQ(seen.calls, 1);
}

// The rows the menu bar covers: the picture is laid out in the rows below
// them, its first and last rows visible, flat and through the CRT recipe.
struct InsetCapture {
    int width, height;
    std::vector<uint8_t> rgba;   // bottom-up read-back
};
// The reserve callback takes no user pointer, so the value reaches it through this global, set
// before each frame.
int g_test_inset = 0;
int test_top_reserve(int, int) { return g_test_inset; }
void capture_overlay(void* user, int w, int h) {
    auto* c = static_cast<InsetCapture*>(user);
    c->width = w;
    c->height = h;
    c->rgba.assign(size_t(w) * h * 4, 0);
    // Reading happens inside the overlay because a back buffer's contents are undefined after a
    // swap. An emptied buffer makes the test's size check fail, where zeros would pass for a black
    // picture.
    if (!gl_read_pixels(w, h, 4, c->rgba.data())) c->rgba.clear();
}

TEST_F(PresentGl, PictureIsLaidOutBelowTheTopReserve) {
    struct Case {
        int scale, inset, display;
    };
    // Bar heights of the menu at 1x and 3x windows.
    const Case cases[] = {{1, 22, 0}, {3, 25, 0}, {1, 22, 1}, {3, 25, 1}};
    // White first row, green last row, grey between.
    std::vector<uint32_t> pic(256 * 224, 0x606060u);
    for (int x = 0; x < 256; ++x) {
        pic[x] = 0xFFFFFFu;
        pic[223 * 256 + x] = 0x00FF00u;
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << c.scale << " display " << c.display);
        presenter_reset_for_test();
        // The window leaves exactly a whole multiple of the picture below the bar: 256 x 246 at 1x
        // with 22 rows, 768 x 697 at 3x with 25.
        const int w = 256 * c.scale, h = 224 * c.scale + c.inset;
        SDL_Window* win = window(w, h);
        ASSERT_NE(win, nullptr);
        char error[256];
        if (!presenter_select(win, error, sizeof error)) GTEST_SKIP() << error;
        InsetCapture cap{};
        presenter_set_overlay(capture_overlay, &cap);
        g_test_inset = c.inset;
        presenter_set_top_reserve(test_top_reserve);
        HostSettings s;
        settings_defaults(&s);
        s.display = c.display;
        s.upscaler = 0;
        {
            std::lock_guard<std::mutex> lock(present_lock);
            present_frame(pic.data(), 256, 224, 256, &s, 1);
        }
        // Removed before the assertions, which may leave the test early.
        presenter_set_top_reserve(nullptr);
        ASSERT_EQ(cap.rgba.size(), size_t(w) * h * 4);
        // Pixel at column x, row y counted from the top.
        auto at = [&](int x, int y) { return &cap.rgba[(size_t(h - 1 - y) * w + x) * 4]; };
        auto lit = [&](int y) {
            for (int x = 0; x < w; ++x)
                if (at(x, y)[0] | at(x, y)[1] | at(x, y)[2]) return true;
            return false;
        };
        for (int y = 0; y < c.inset; ++y) ASSERT_FALSE(lit(y)) << "row " << y << " under the bar";
        const int mid = w / 2;
        if (c.display == 0) {
            // Each picture row covers scale window rows: at 3x, rows 25 to 27 are white and 694 to
            // 696 green. Red tells the two apart, since both have full green.
            for (int k = 0; k < c.scale; ++k) {
                EXPECT_EQ(at(mid, c.inset + k)[0], 0xFF) << "first picture row";
                EXPECT_EQ(at(mid, c.inset + k)[1], 0xFF);
                EXPECT_EQ(at(mid, h - 1 - k)[0], 0x00) << "last picture row";
                EXPECT_EQ(at(mid, h - 1 - k)[1], 0xFF);
            }
        } else {
            // The curved screen shows its first and last rows at the centre
            // column: light in the first and last few rows of the area.
            bool top = false, bottom = false;
            // Four picture rows of tolerance at each end: at 3x, window rows 25 to 36 and 685 to
            // 696.
            for (int y = c.inset; y < c.inset + 4 * c.scale; ++y) top = top || (at(mid, y)[0] | at(mid, y)[1]) != 0;
            for (int y = h - 4 * c.scale; y < h; ++y) bottom = bottom || at(mid, y)[1] > 0x20;
            EXPECT_TRUE(top);
            EXPECT_TRUE(bottom);
        }
    }
    // The last capture lived inside the loop body, so no later frame may write through its
    // address.
    presenter_set_overlay(nullptr, nullptr);
}

TEST_F(PresentGl, LostBackEndComesBackOnOpenGLOrStaysNone) {
    SDL_Window* win = window(64, 64);
    ASSERT_NE(win, nullptr);
    char error[256];
    if (!presenter_select(win, error, sizeof error)) GTEST_SKIP() << error;
    // The back end goes away under the presenter.
    gl_presenter_destroy();
    // The presenter tracks the active back end in its own flag, apart from the back end's state,
    // so both are cleared to imitate a loss.
    g_presenter.opengl_active = 0;
    presenter_handle_device_loss();
    EXPECT_STREQ(presenter_name(), "opengl");
    EXPECT_TRUE(gl_presenter_active());

    gl_presenter_destroy();
    g_presenter.opengl_active = 0;
    // Recovery builds on the window stored here, so replacing it steers the second attempt into
    // failure. Both windows stay in windows_ for TearDown.
    g_presenter.window = window(64, 64, 0);  // no OpenGL support: creation fails
    presenter_handle_device_loss();
    EXPECT_STREQ(presenter_name(), "none");
    std::vector<uint32_t> pic(256 * 224);
    HostSettings s;
    settings_defaults(&s);
    std::lock_guard<std::mutex> lock(present_lock);
    present_frame(pic.data(), 256, 224, 256, &s, 1);  // dropped, no crash
}

}  // namespace
