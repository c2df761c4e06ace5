// Graphics self-tests of the presenter back ends.
#include "present/graphics_self_test.h"

#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <strings.h>

#include "util/env.h"
#include "present/closed_windows.h"
#include "present/d3d11_presenter.h"
#include "present/gl_presenter.h"
#include "present/presenter.h"
#include "settings/settings_model.h"

// Draws a synthetic picture in each picture mode, reads the window back and reduces the outcome to
// a code, 0 for success or the number of the first check that failed. The OpenGL and Direct3D
// halves follow the same path: build the picture, keep a copy, check at native size, then at two
// larger sizes. In each mode two renders must give identical bytes and leave the input unchanged.
// State sits in a heap record per half, whose window must outlive the back end drawing into it, so
// teardown runs back end first, window second.
void graphics_test_picture(uint32_t* pixels) {
    for (int i = 0; i < kGraphicsTestHeight; ++i)
        for (int j = 0; j < kGraphicsTestWidth; ++j) {
            uint32_t blue = ((i + j) & 1) ? 80u : 180u;
            pixels[i * kGraphicsTestWidth + j] =
                0xFF000000u | uint32_t(j) << 16 | uint32_t(i) << 8 | blue;
        }
}

// Modes 0 to 3 select the upscaler directly, 4 to 8 hold upscaler 2 and step reconstruct_mode from
// 0 to 4, and 9 to 11 add a CRT preset. For k = 10 that gives display 1, reconstruct_mode 6 % 5 =
// 1 and preset 1. The CRT values are left alone below 9, so a caller that loops over the modes
// again has to restore the defaults first.
void graphics_test_mode_apply(HostSettings* settings, int k) {
    if (k >= 9) {
        settings->display = 1;
        settings->upscaler = 2;
        settings->reconstruct_mode = (k - 4) % 5;
        crt_preset_apply(&settings->crt, k - 9);
    } else if (k >= 4) {
        settings->display = 0;
        settings->upscaler = 2;
        settings->reconstruct_mode = k - 4;
    } else {
        settings->display = 0;
        settings->upscaler = k;
        settings->reconstruct_mode = 3;
    }
}

namespace {

// Pixels, not bytes: 256 * 224 = 57344.
constexpr int kPixels = kGraphicsTestWidth * kGraphicsTestHeight;

// About 800 KB in all, hence the heap allocation. picture is what gets rendered, copy is the
// untouched original it is compared with, and window changes during the run because sized_checks
// replaces it.
struct GlTest {
    SDL_Window* window;
    uint32_t picture[kPixels];
    uint32_t copy[kPixels];
    uint8_t read_a[kPixels * 3];
    uint8_t read_b[kPixels * 3];
    HostSettings settings;
};

SDL_Window* test_window(int width, int height) {
    return SDL_CreateWindow("Synthetic graphics test", 0, 0, width, height,
                            SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
}

// Compares the alpha bytes as well, so a presenter that writes anything into its input is noticed.
bool picture_intact(const GlTest& t) { return std::memcmp(t.picture, t.copy, sizeof t.picture) == 0; }

bool render_picture(GlTest& t) {
    return gl_presenter_render(t.picture, kGraphicsTestWidth, kGraphicsTestHeight,
                               kGraphicsTestWidth, &t.settings);
}

// The checks at the native size; 0 or the failing code.
int native_checks(GlTest& t) {
    // Settings are not reset between modes here. That works because the CRT presets come last, in
    // modes 9 to 11, after the modes that leave those values alone.
    for (int k = 0; k < kGraphicsTestModes; ++k) {
        graphics_test_mode_apply(&t.settings, k);
        if (!render_picture(t) ||
            !gl_read_pixels(kGraphicsTestWidth, kGraphicsTestHeight, 3, t.read_a))
            return 2;
        // Mode 0 is the one held to an exact pixel copy at native size; the others only have to be
        // repeatable.
        if (k == 0) {
            for (int i = 0; i < kGraphicsTestHeight; ++i) {
                // The readback starts at the bottom row, so picture row 0 is found at row 223,
                // byte offset 223 * 256 * 3 = 171264.
                const uint8_t* row = t.read_a + size_t(kGraphicsTestHeight - 1 - i) * kGraphicsTestWidth * 3;
                for (int j = 0; j < kGraphicsTestWidth; ++j) {
                    uint32_t p = t.picture[i * kGraphicsTestWidth + j];
                    if (row[j * 3] != ((p >> 16) & 0xFF) || row[j * 3 + 1] != ((p >> 8) & 0xFF) ||
                        row[j * 3 + 2] != (p & 0xFF))
                        return 3;
                }
            }
        }
        if (!render_picture(t) ||
            !gl_read_pixels(kGraphicsTestWidth, kGraphicsTestHeight, 3, t.read_b))
            return 2;
        // Code 4 covers both an unstable repeat and a modified input picture.
        if (std::memcmp(t.read_a, t.read_b, sizeof t.read_a) != 0 || !picture_intact(t)) return 4;
    }
    return 0;
}

// The checks at one larger window size; 0 or the failing code.
int sized_checks(GlTest& t, int width, int height) {
    // A new window of the wanted size carries the back end on: some window
    // systems (headless EGL among them) keep a surface at its creation size.
    SDL_Window* window = test_window(width, height);
    // On failure the new window is released here and t.window still names the old one, which the
    // caller destroys.
    if (!window || !gl_presenter_retarget(window)) {
        if (window) closed_window_destroy(window);
        return 6;
    }
    // The old window may go only now that the back end has moved off it. From here on the caller's
    // cleanup applies to the new window.
    closed_window_destroy(t.window);
    t.window = window;
    int W = 0, H = 0;
    // Buffers are sized from the drawable rather than the requested size, since the two can
    // differ. The casts below widen before multiplying.
    gl_presenter_drawable_size(&W, &H);
    if (W <= 0 || H <= 0) return 5;
    size_t bytes = size_t(W) * size_t(H) * 4;
    std::unique_ptr<uint8_t[]> a(new (std::nothrow) uint8_t[bytes]);
    std::unique_ptr<uint8_t[]> b(new (std::nothrow) uint8_t[bytes]);
    std::unique_ptr<uint8_t[]> reference(new (std::nothrow) uint8_t[bytes]);
    if (!a || !b || !reference) return 5;
    for (int n = 0; n < kGraphicsTestModes; ++n) {
        // Clears the CRT preset left by the previous mode, or by mode 11 of the previous size, so
        // each mode starts from the same values.
        settings_defaults(&t.settings);
        graphics_test_mode_apply(&t.settings, n);
        if (!render_picture(t) || !gl_read_pixels(W, H, 4, a.get())) return 6;
        if (!render_picture(t) || !gl_read_pixels(W, H, 4, b.get())) return 6;
        if (std::memcmp(a.get(), b.get(), bytes) != 0 || !picture_intact(t)) return 7;
        if (n == 0) std::memcpy(reference.get(), a.get(), bytes);
        // A CRT mode that matches the mode 0 frame byte for byte had no visible effect, which
        // counts as a failure.
        if (n >= 9 && std::memcmp(a.get(), reference.get(), bytes) == 0) return 8;
    }
    // A changed picture with the same settings must reach the window.
    for (uint32_t& p : t.picture) p ^= 0xFFFFFFu;
    // Buffer a still holds the mode 11 frame and the settings have not changed since, so any
    // difference in b can come only from the inverted picture.
    if (!render_picture(t) || !gl_read_pixels(W, H, 4, b.get())) return 6;
    // Restored before the comparison so that the next size starts from the original picture.
    std::memcpy(t.picture, t.copy, sizeof t.picture);
    if (std::memcmp(a.get(), b.get(), bytes) == 0) return 9;
    return 0;
}

int run_gl_checks(GlTest& t) {
    graphics_test_picture(t.picture);
    std::memcpy(t.copy, t.picture, sizeof t.copy);
    settings_defaults(&t.settings);
    int result = native_checks(t);
    if (result) return result;
    // The first size is exactly 4 times 256 x 224; the second scales by about 3.57 across and 3.13
    // down, so neither axis is a whole multiple.
    static const int kSizes[2][2] = {{1024, 896}, {913, 701}};
    for (const auto& size : kSizes) {
        result = sized_checks(t, size[0], size[1]);
        if (result) return result;
    }
    return 0;
}

}  // namespace

int graphics_self_test_gl() {
    gl_request_core_context();
    std::unique_ptr<GlTest> t(new (std::nothrow) GlTest{});
    if (!t) return 1;
    t->window = test_window(kGraphicsTestWidth, kGraphicsTestHeight);
    if (!t->window) return 1;
    if (!gl_presenter_create(t->window)) {
        closed_window_destroy(t->window);
        return 1;
    }
    int result = run_gl_checks(*t);
    // The context goes before its window. t->window is read again here because the size checks may
    // have replaced it.
    gl_presenter_destroy();
    closed_window_destroy(t->window);
    if (result) return result;
    std::printf("WINDOWS_GRAPHICS_PASS: 12 modes at native, 4x and fractional sizes; exact native "
                "RGB; stable repeats; immutable input; source invalidation\n");
    std::fflush(stdout);
    return 0;
}

namespace {

// Unlike the OpenGL record, the readback buffers hold whole 32-bit pixels, so they compare with
// the picture word by word.
struct D3dTest {
    SDL_Window* window;
    uint32_t picture[kPixels];
    uint32_t copy[kPixels];
    uint32_t read_a[kPixels];
    uint32_t read_b[kPixels];
    HostSettings settings;
};

bool d3d_render_picture(D3dTest& t) {
    return d3d11_presenter_render(t.picture, kGraphicsTestWidth, kGraphicsTestHeight, kGraphicsTestWidth,
                                  &t.settings) != 0;
}

bool d3d_picture_intact(const D3dTest& t) { return std::memcmp(t.picture, t.copy, sizeof t.picture) == 0; }

int d3d_native_checks(D3dTest& t) {
    for (int k = 0; k < kGraphicsTestModes; ++k) {
        graphics_test_mode_apply(&t.settings, k);
        if (!d3d_render_picture(t)) return 2;
        d3d_read_backbuffer(t.read_a, kGraphicsTestWidth, kGraphicsTestHeight);
        if (k == 0) {
            // Rows come back in the picture's own order, so one index serves both sides. Alpha is
            // masked out of the comparison.
            for (int i = 0; i < kPixels; ++i)
                if ((t.read_a[i] & 0xFFFFFFu) != (t.picture[i] & 0xFFFFFFu)) return 3;
        }
        if (!d3d_render_picture(t)) return 2;
        d3d_read_backbuffer(t.read_b, kGraphicsTestWidth, kGraphicsTestHeight);
        if (std::memcmp(t.read_a, t.read_b, sizeof t.read_a) != 0 || !d3d_picture_intact(t)) return 4;
    }
    return 0;
}

int d3d_sized_checks(D3dTest& t, int width, int height) {
    // The same window is resized and kept, where the OpenGL half moves to a new one.
    SDL_SetWindowSize(t.window, width, height);
    const size_t bytes = size_t(width) * size_t(height) * 4;
    std::unique_ptr<uint8_t[]> a(new (std::nothrow) uint8_t[bytes]);
    std::unique_ptr<uint8_t[]> b(new (std::nothrow) uint8_t[bytes]);
    std::unique_ptr<uint8_t[]> reference(new (std::nothrow) uint8_t[bytes]);
    if (!a || !b || !reference) return 5;
    for (int n = 0; n < kGraphicsTestModes; ++n) {
        settings_defaults(&t.settings);
        graphics_test_mode_apply(&t.settings, n);
        if (!d3d_render_picture(t)) return 6;
        int bw = 0, bh = 0;
        d3d11_presenter_backbuffer_size(&bw, &bh);
        // Checked after a render and before the readback, because a and b were allocated for
        // exactly width x height pixels.
        if (bw != width || bh != height) return 11;
        d3d_read_backbuffer(a.get(), width, height);
        if (!d3d_render_picture(t)) return 6;
        d3d_read_backbuffer(b.get(), width, height);
        if (std::memcmp(a.get(), b.get(), bytes) != 0 || !d3d_picture_intact(t)) return 7;
        if (n == 0) std::memcpy(reference.get(), a.get(), bytes);
        if (n >= 9 && std::memcmp(a.get(), reference.get(), bytes) == 0) return 8;
    }
    // Inverts the colours and keeps alpha. The settings are still those of mode 11, whose frame is
    // in a.
    for (uint32_t& p : t.picture) p ^= 0xFFFFFFu;
    if (!d3d_render_picture(t)) return 6;
    d3d_read_backbuffer(b.get(), width, height);
    std::memcpy(t.picture, t.copy, sizeof t.picture);
    if (std::memcmp(a.get(), b.get(), bytes) == 0) return 9;
    return 0;
}

}  // namespace

int graphics_self_test_d3d11() {
    std::unique_ptr<D3dTest> t(new (std::nothrow) D3dTest{});
    if (!t) return 1;
    // The window carries OpenGL support all the same: on this platform every
    // window of the program does, so that selection can fall back on it.
    t->window = SDL_CreateWindow("Synthetic Direct3D test", 0, 0, kGraphicsTestWidth, kGraphicsTestHeight,
                                 SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!t->window) {
        std::fprintf(stderr, "%s\n", SDL_GetError());
        return 1;
    }
    gl_request_core_context();
    char error[256] = "";
    if (!presenter_select(t->window, error, sizeof error)) {
        std::fprintf(stderr, "%s\n", error);
        closed_window_destroy(t->window);
        return 1;
    }
    // Selection can succeed with another back end. Code 10 keeps that case apart from a failed
    // Direct3D check.
    if (!presenter_is_d3d11()) {
        const char* v = env_value("QVR1_PRESENTER");
        // The reason is printed as "declined" when the environment asked for OpenGL or when the
        // presenter left no error text.
        const bool forced = v && (strcasecmp(v, "opengl") == 0 || strcasecmp(v, "gl") == 0);
        std::fprintf(stderr, "Direct3D presenter not selected: %s\n",
                     forced || !presenter_error_text()[0] ? "declined" : presenter_error_text());
        presenter_shutdown();
        closed_window_destroy(t->window);
        return 10;
    }
    graphics_test_picture(t->picture);
    std::memcpy(t->copy, t->picture, sizeof t->copy);
    settings_defaults(&t->settings);
    int result = d3d_native_checks(*t);
    static const int kSizes[2][2] = {{1024, 896}, {913, 701}};
    // The loop condition stops at the first failing size, so its code survives to the return
    // below.
    for (int i = 0; i < 2 && !result; ++i) result = d3d_sized_checks(*t, kSizes[i][0], kSizes[i][1]);
    presenter_shutdown();
    closed_window_destroy(t->window);
    if (result) return result;
    std::printf("WINDOWS_D3D11_PASS: flip-model swap chain; 12 modes at native, 4x and fractional sizes; "
                "exact native BGR; stable repeats; immutable input; source invalidation\n");
    std::fflush(stdout);
    return 0;
}
