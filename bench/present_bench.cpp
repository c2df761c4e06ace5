// Milliseconds per presented frame of the OpenGL presenter at 1920 x 1080 on
// a hidden window, and of the Direct3D presenter on its Vulkan layer (under
// an X server, e.g. xvfb-run; Mesa's software device here) at 1920 x 1080
// and at the picture's own size: the CRT recipe (nine pass draws) and, for comparison, the
// single flat and reconstruct passes, for a console frame and for the widest
// four-times HD frame. Each iteration uploads the picture,
// runs the recipe, swaps and reads one pixel back so the frame has finished.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "present/d3d11_presenter.h"
#include "present/gl_presenter.h"
#include "present/presenter.h"
#include "settings/settings_model.h"

namespace {

void present_loop(benchmark::State& state, int display, int upscaler, int width = 256, int height = 224,
                  int window_width = 1920, int window_height = 1080) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError("no video driver");
        return;
    }
    gl_request_core_context();
    SDL_Window* window = SDL_CreateWindow("present bench", 0, 0, window_width, window_height,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!window || !gl_presenter_create(window)) {
        state.SkipWithError("no OpenGL 3.3 core context");
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return;
    }
    std::vector<uint32_t> picture((size_t)width * height);
    for (size_t i = 0; i < picture.size(); ++i) picture[i] = uint32_t(i * 2654435761u) & 0xFFFFFF;
    HostSettings settings;
    settings_defaults(&settings);
    settings.display = display;
    settings.upscaler = upscaler;
    uint8_t pixel[4];
    for (auto _ : state) {
        picture[state.iterations() % picture.size()] ^= 0x010101;  // a new frame each time
        gl_presenter_render(picture.data(), width, height, width, &settings);
        gl_presenter_swap();
        gl_read_pixels(1, 1, 4, pixel);
        benchmark::DoNotOptimize(pixel);
    }
    state.SetLabel(gl_renderer_string());
    gl_presenter_destroy();
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void BM_PresentCrt1080p(benchmark::State& state) { present_loop(state, 1, 2); }
void BM_PresentFlatNearest1080p(benchmark::State& state) { present_loop(state, 0, 0); }
void BM_PresentReconstruct1080p(benchmark::State& state) { present_loop(state, 0, 2); }
// A widescreen frame (342 x 224): what presenting one in-between frame adds.
void BM_PresentCrtWide1080p(benchmark::State& state) { present_loop(state, 1, 2, 342, 224); }
void BM_PresentFlatNearestWide1080p(benchmark::State& state) { present_loop(state, 0, 0, 342, 224); }
// The widest HD frame (four times 342 x 224).
void BM_PresentCrtHd1080p(benchmark::State& state) { present_loop(state, 1, 2, 1368, 896); }
void BM_PresentFlatNearestHd1080p(benchmark::State& state) { present_loop(state, 0, 0, 1368, 896); }

// OpenGL at the picture's own size, beside the Direct3D figures below.
void BM_PresentCrtNative(benchmark::State& state) { present_loop(state, 1, 2, 256, 224, 256, 224); }
void BM_PresentFlatNearestNative(benchmark::State& state) { present_loop(state, 0, 0, 256, 224, 256, 224); }

// The Direct3D back end: render, present without waiting for a refresh, and
// wait on the frame-latency object as the waitable pacing does, so each
// iteration is one frame through the whole queue.
void present_loop_d3d(benchmark::State& state, int display, int upscaler, int window_width, int window_height,
                      int width = 256, int height = 224) {
    if (!getenv("DISPLAY")) {
        state.SkipWithError("needs an X server (run under xvfb-run)");
        return;
    }
    // SDL's X11 video is started once for all of these runs and left running
    // (SDL cannot bring it up again after a quit in this process).
    static int video = -1;
    if (video < 0) {
        const char* old_driver = getenv("SDL_VIDEODRIVER");
        const std::string saved = old_driver ? old_driver : "";
        setenv("SDL_VIDEODRIVER", "x11", 1);
        video = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 ? 1 : 0;
        if (old_driver) setenv("SDL_VIDEODRIVER", saved.c_str(), 1); else unsetenv("SDL_VIDEODRIVER");
    }
    if (!video) {
        state.SkipWithError("no X11 video driver");
        return;
    }
    gl_request_core_context();
    SDL_Window* window = SDL_CreateWindow("present bench", 0, 0, window_width, window_height,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    char error[256] = "";
    if (!window || !presenter_select(window, error, sizeof error) || !presenter_is_d3d11()) {
        state.SkipWithError("no Direct3D back end (Vulkan device)");
        presenter_shutdown();
        if (window) SDL_DestroyWindow(window);
        return;
    }
    std::vector<uint32_t> picture((size_t)width * height);
    for (size_t i = 0; i < picture.size(); ++i) picture[i] = uint32_t(i * 2654435761u) & 0xFFFFFF;
    HostSettings settings;
    settings_defaults(&settings);
    settings.display = display;
    settings.upscaler = upscaler;
    for (auto _ : state) {
        picture[state.iterations() % picture.size()] ^= 0x010101;  // a new frame each time
        d3d_wait_frame_latency(1000);
        if (d3d11_presenter_render(picture.data(), width, height, width, &settings)) d3d_present(0);
    }
    d3d_wait_frame_latency(1000);
    state.SetLabel(d3d11_presenter_device_name());
    presenter_shutdown();
    SDL_DestroyWindow(window);
}

void BM_D3dPresentCrt1080p(benchmark::State& state) { present_loop_d3d(state, 1, 2, 1920, 1080); }
void BM_D3dPresentFlatNearest1080p(benchmark::State& state) { present_loop_d3d(state, 0, 0, 1920, 1080); }
void BM_D3dPresentReconstruct1080p(benchmark::State& state) { present_loop_d3d(state, 0, 2, 1920, 1080); }
// At the picture's own size (256 x 224).
void BM_D3dPresentCrtNative(benchmark::State& state) { present_loop_d3d(state, 1, 2, 256, 224); }
void BM_D3dPresentFlatNearestNative(benchmark::State& state) { present_loop_d3d(state, 0, 0, 256, 224); }

BENCHMARK(BM_PresentCrt1080p)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PresentFlatNearest1080p)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PresentReconstruct1080p)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PresentCrtWide1080p)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PresentFlatNearestWide1080p)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PresentCrtHd1080p)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PresentFlatNearestHd1080p)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PresentCrtNative)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PresentFlatNearestNative)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_D3dPresentCrt1080p)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_D3dPresentFlatNearest1080p)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_D3dPresentReconstruct1080p)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_D3dPresentCrtNative)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_D3dPresentFlatNearestNative)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
