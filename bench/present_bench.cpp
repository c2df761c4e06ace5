// Milliseconds per presented frame of the OpenGL presenter at 1920 x 1080 on
// a hidden window: the CRT recipe (nine pass draws) and, for comparison, the
// single flat and reconstruct passes, for a console frame and for the widest
// four-times HD frame. Each iteration uploads the picture,
// runs the recipe, swaps and reads one pixel back so the frame has finished.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "present/gl_presenter.h"
#include "settings/settings_model.h"

namespace {

void present_loop(benchmark::State& state, int display, int upscaler, int width = 256, int height = 224) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError("no video driver");
        return;
    }
    gl_request_core_context();
    SDL_Window* window = SDL_CreateWindow("present bench", 0, 0, 1920, 1080,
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

BENCHMARK(BM_PresentCrt1080p)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PresentFlatNearest1080p)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PresentReconstruct1080p)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PresentCrtWide1080p)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PresentFlatNearestWide1080p)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PresentCrtHd1080p)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PresentFlatNearestHd1080p)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
