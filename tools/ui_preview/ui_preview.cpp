// Draws the menu bar, an open menu or the settings window over a test
// picture in an SDL window with an OpenGL 3.3 context and saves the result
// as a PNG, so the UI can be looked at without the game.
//
//   qvr1_ui_preview [--menu 0..3] [--submenu TEXT] [--page 0..7]
//                   [--focus ID] [--size WxH] OUT.png
//   qvr1_ui_preview --help
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <stb_image_write.h>

#include "app/host_session.h"
#include "input/controls_config.h"
#include "settings/host_settings.h"
#include "settings/settings_file.h"
#include "settings/settings_model.h"
#include "ui/menu.h"
#include "ui/settings_window.h"
#include "ui/ui_host.h"

namespace {

using ClearColorFn = void (*)(float, float, float, float);
using ClearFn = void (*)(unsigned);
using ScissorFn = void (*)(int, int, int, int);
using EnableFn = void (*)(unsigned);
using ViewportFn = void (*)(int, int, int, int);
using ReadPixelsFn = void (*)(int, int, int, int, unsigned, unsigned, void*);
using PixelStoreFn = void (*)(unsigned, int);

// No OpenGL header is included directly, so the enum values passed to the driver are spelled out
// here and must equal the standard ones.
constexpr unsigned kColorBufferBit = 0x4000;
constexpr unsigned kScissorTest = 0x0C11;
constexpr unsigned kRgba = 0x1908;
constexpr unsigned kUnsignedByte = 0x1401;
constexpr unsigned kPackAlignment = 0x0D05;

// Filled by position in main, so the field order must match that initialiser; enable and disable
// share a type, and swapping them would still compile.
struct Gl {
    ClearColorFn clear_color;
    ClearFn clear;
    ScissorFn scissor;
    EnableFn enable, disable;
    ViewportFn viewport;
    ReadPixelsFn read_pixels;
    PixelStoreFn pixel_store;
};

// Needs a current GL context. T must match the real signature of the named function, because the
// cast hides any mismatch from the compiler.
template <typename T>
T lookup(const char* name) {
    return reinterpret_cast<T>(SDL_GL_GetProcAddress(name));
}

// Colour bars with a checkered strip: a stand-in for the game picture.
void draw_test_picture(const Gl& gl, int w, int h) {
    static const float bars[8][3] = {{0.75f, 0.75f, 0.75f}, {0.75f, 0.75f, 0.0f}, {0.0f, 0.75f, 0.75f},
                                     {0.0f, 0.75f, 0.0f},   {0.75f, 0.0f, 0.75f}, {0.75f, 0.0f, 0.0f},
                                     {0.0f, 0.0f, 0.75f},   {0.1f, 0.1f, 0.1f}};
    gl.viewport(0, 0, w, h);
    // glClear respects the scissor box, so each rectangle is a clear with its own colour and no
    // shader or vertex buffer is needed.
    gl.enable(kScissorTest);
    for (int i = 0; i < 8; ++i) {
        // The width is the difference of two rounded edges, so the bars meet without gaps: at w =
        // 1197 the first spans 0 to 149 and the second 149 to 299. GL counts y from the bottom, so
        // the bars fill the upper three quarters.
        gl.scissor(w * i / 8, h / 4, w * (i + 1) / 8 - w * i / 8, h - h / 4);
        gl.clear_color(bars[i][0], bars[i][1], bars[i][2], 1.0f);
        gl.clear(kColorBufferBit);
    }
    const int cell = 16;
    for (int y = 0; y < h / 4; y += cell) {
        for (int x = 0; x < w; x += cell) {
            // The parity of column plus row picks the shade, so neighbouring cells always differ.
            const float v = ((x / cell + y / cell) & 1) ? 0.9f : 0.2f;
            gl.scissor(x, y, cell, cell);
            gl.clear_color(v, v, v, 1.0f);
            gl.clear(kColorBufferBit);
        }
    }
    // Left enabled, the scissor would clip later drawing to the last cell.
    gl.disable(kScissorTest);
}

bool save_png(const Gl& gl, int w, int h, const char* path) {
    std::vector<unsigned char> pixels(static_cast<size_t>(w) * h * 4);
    // Rows are packed without padding, which the w * 4 stride below relies on.
    gl.pixel_store(kPackAlignment, 1);
    gl.read_pixels(0, 0, w, h, kRgba, kUnsignedByte, pixels.data());
    std::vector<unsigned char> flipped(pixels.size());
    // GL returns the bottom row first while a PNG starts at the top, so rows are copied in
    // reverse: with h = 672, output row 0 comes from row 671.
    for (int y = 0; y < h; ++y) {
        std::memcpy(&flipped[static_cast<size_t>(y) * w * 4], &pixels[static_cast<size_t>(h - 1 - y) * w * 4],
                    static_cast<size_t>(w) * 4);
    }
    return stbi_write_png(path, w, h, 4, flipped.data(), w * 4) != 0;
}

void usage(FILE* to, const char* program) {
    std::fprintf(to,
                 "usage: %s [--menu 0..3] [--submenu TEXT] [--page 0..7] [--focus ID] [--size WxH] OUT.png\n"
                 "Draws the menu bar, an open menu or a settings page over a test picture and saves it.\n",
                 program);
}

}  // namespace

int main(int argc, char** argv) {
    const char* out = nullptr;
    // A menu or page of -1 means not requested, since 0 is a valid choice for both; a focus of 0
    // means none.
    int menu = -1, page = -1, focus = 0, width = 1197, height = 672;
    const char* submenu = nullptr;
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        const bool more = i + 1 < argc;
        if (!std::strcmp(arg, "--help") || !std::strcmp(arg, "-h")) {
            usage(stdout, argv[0]);
            return 0;
        }
        // Option values never reach this test, because the code below consumes them together with
        // their option.
        if (arg[0] != '-') {
            if (out) {
                std::fprintf(stderr, "more than one output file: %s and %s\n", out, arg);
                return 1;
            }
            out = arg;
            continue;
        }
        const bool known = !std::strcmp(arg, "--menu") || !std::strcmp(arg, "--submenu") ||
                           !std::strcmp(arg, "--page") || !std::strcmp(arg, "--focus") || !std::strcmp(arg, "--size");
        if (!known || !more) {
            std::fprintf(stderr, known ? "option %s needs a value\n" : "unknown option %s\n", arg);
            usage(stderr, argv[0]);
            return 1;
        }
        const char* value = argv[++i];
        if (!std::strcmp(arg, "--menu") || !std::strcmp(arg, "--page")) {
            // A whole number in the range the usage gives, nothing else.
            const int last = !std::strcmp(arg, "--menu") ? 3 : 7;
            char* end = nullptr;
            const long n = std::strtol(value, &end, 10);
            // Rejects text without digits, trailing characters and values out of range; "--page 8"
            // fails because last is 7, and "2x" fails on the x.
            if (end == value || *end || n < 0 || n > last) {
                std::fprintf(stderr, "%s wants a number from 0 to %d, not %s\n", arg, last, value);
                usage(stderr, argv[0]);
                return 1;
            }
            (!std::strcmp(arg, "--menu") ? menu : page) = static_cast<int>(n);
        } else if (!std::strcmp(arg, "--submenu")) submenu = value;
        else if (!std::strcmp(arg, "--focus")) focus = std::atoi(value);
        else if (std::sscanf(value, "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0) {
            std::fprintf(stderr, "--size wants WIDTHxHEIGHT, not %s\n", value);
            return 1;
        }
    }
    if (!out) {
        usage(stderr, argv[0]);
        return 1;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "SDL_Init: %s\n", SDL_GetError());
        return 2;
    }
    // SDL applies these attributes when the window and context are created, so they must be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_Window* window = SDL_CreateWindow("QVR1Recomp", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                          height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    // A failed window leaves the context null too, so one test covers both failures.
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        std::fprintf(stderr, "window or GL context: %s\n", SDL_GetError());
        return 3;
    }
    SDL_GL_MakeCurrent(window, context);
    Gl gl = {lookup<ClearColorFn>("glClearColor"), lookup<ClearFn>("glClear"), lookup<ScissorFn>("glScissor"),
             lookup<EnableFn>("glEnable"),         lookup<EnableFn>("glDisable"),
             lookup<ViewportFn>("glViewport"),     lookup<ReadPixelsFn>("glReadPixels"),
             lookup<PixelStoreFn>("glPixelStorei")};

    host_session_reset();   // the status line the Game page shows
    menu_platform_init(window);
    menu_bar_create();
    menu_sync_rumble(1);
    menu_sync_pixels(0, 0);
    menu_sync_picture(1, 3, 1);
    menu_sync_session(0, 0, 2, 3, 255, 0, 1, 0);

    HostSettings settings;
    settings_defaults(&settings);
    ControlsConfig controls;
    controls_defaults(&controls);
    if (page >= 0) {
        // The window is handed pointers to locals of main, which stay alive until
        // settings_window_end below.
        settings_window_begin(&settings, &controls, page);
        // The focus applies only when a page was requested.
        if (focus) settings_window_focus_set(focus);
    }
    int w = 0, h = 0;
    // GL works in drawable pixels, so this size, not the requested one, governs drawing, reading
    // back and the final message.
    SDL_GL_GetDrawableSize(window, &w, &h);
    // A few frames: a menu opens on one frame and its submenu on the next.
    for (int frame = 0; frame < 6; ++frame) {
        if (frame == 1 && menu >= 0) menu_open_for_preview(menu, submenu);
        SDL_Event event;
        while (SDL_PollEvent(&event)) ui_host_feed_event(&event);
        // The picture is redrawn every frame because the back buffer's contents are undefined
        // after a swap.
        draw_test_picture(gl, w, h);
        ui_host_draw_overlay(w, h);
        // The sixth frame is not swapped, so it is still in the back buffer when save_png reads
        // it.
        if (frame < 5) SDL_GL_SwapWindow(window);
    }
    // Reading the pixels needs the live context, so this comes before any teardown.
    const bool saved = save_png(gl, w, h, out);
    if (page >= 0) settings_window_end();
    menu_platform_shutdown();
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    // Checked only after the teardown, so a failed write releases everything too before returning
    // 4.
    if (!saved) {
        std::fprintf(stderr, "cannot write %s\n", out);
        return 4;
    }
    std::printf("%s %dx%d\n", out, w, h);
    return 0;
}
