// PPU frames in every BG mode: 224 lines with all layers of the mode and 128
// sprites on the main screen, drawn as the system draws them (whole-line
// output flags); modes 5 and 6 also with interlace; a mode-3 frame whose
// 8-bit BG1 takes a scroll write on every line, as an HDMA wave does; and
// mode 1 at 256 and 342 pixels, with and without the widescreen tile cache
// serving BG1's and BG2's margins.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "snes/ppu/ppu.h"
#include "ppu_scene.h"
#include "snes/ppu/ws_cache/ws_layer_cache.h"

namespace {

using ppu_scene::Rng;
using ppu_scene::scene_layers;
using ppu_scene::scene_memory;

// Tiles at $0000-$5FFF (every layer's data base 0), sprite tiles at $4000,
// four 32x32 maps at $6000, $6400, $6800 and $6C00 partly empty; in mode 7
// the whole of VRAM is the plane. 128 sprites spread over the picture.
void build_scene(PpuState* ppu, int mode, uint8_t setini) {
    Rng rng{12345u + (uint32_t)mode};
    scene_memory(ppu, rng, mode);
    scene_layers(ppu, rng, mode);
    ppu_write(ppu, 0x2C, 0x1F);
    ppu_write(ppu, 0x33, setini);
    ppu_write(ppu, 0x00, 0x0F);
}

struct Bench {
    PpuState* ppu;
    std::vector<uint32_t> pixels;
    Bench(int mode, uint8_t setini, int margin = 0)
        : ppu(ppu_create()), pixels((size_t)(256 + 2 * margin) * 224) {
        ppu_reset(ppu);
        ppu_set_output(ppu, pixels.data(), (uint32_t)(256 + 2 * margin) * 4,
                       kPpuOutWholeLine | kPpuOutWideSpriteLimits);
        ppu_set_margins(ppu, margin);
        build_scene(ppu, mode, setini);
        for (int line = 0; line <= 224; line++) ppu_run_line(ppu, line);
    }
    ~Bench() { ppu_free(ppu); }
};

void frames(benchmark::State& state, int mode, uint8_t setini, bool hdma_wave) {
    Bench b(mode, setini);
    for (auto _ : state) {
        for (int line = 0; line <= 224; line++) {
            ppu_run_line(b.ppu, line);
            if (hdma_wave) {
                // BG1 horizontal scroll written in every line's blank.
                ppu_write(b.ppu, 0x0D, (uint8_t)((line * 3) & 0xFF));
                ppu_write(b.ppu, 0x0D, 0);
            }
        }
        benchmark::DoNotOptimize(b.pixels.data());
    }
}

void BM_PpuModeFrame(benchmark::State& state) { frames(state, (int)state.range(0), 0, false); }
BENCHMARK(BM_PpuModeFrame)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);

void BM_PpuModeFrameInterlace(benchmark::State& state) { frames(state, (int)state.range(0), 0x01, false); }
BENCHMARK(BM_PpuModeFrameInterlace)->Arg(5)->Arg(6)->Unit(benchmark::kMillisecond);

void BM_PpuMode3HdmaEveryLine(benchmark::State& state) { frames(state, 3, 0, true); }
BENCHMARK(BM_PpuMode3HdmaEveryLine)->Unit(benchmark::kMillisecond);

// Mode 1 with the margins of range(0) pixels each side; with range(1) the
// tile cache holds BG1's and BG2's level around the view (captured at world
// x 8000, the margins' tiles decoded) with pixel-exact tile boundaries, so
// every margin tile is served from it.
void BM_PpuMode1Frame(benchmark::State& state) {
    const int margin = (int)state.range(0);
    const bool cache = state.range(1) != 0;
    ws_cache_module_reset();
    {
        Bench b(1, 0, margin);
        if (cache) {
            ws_set_flags(1);
            for (int l = 0; l < 2; ++l) ws_set_layer_world(l, 8000, 0);
            ws_ylog(b.ppu);
            const int c0 = 8000 >> 3;
            for (int l = 0; l < 2; ++l)
                for (int tx = c0 - 8; tx < c0 + 40; ++tx)
                    for (int ty = 0; ty < 64; ++ty)
                        if (tx < c0 || tx >= c0 + 32)
                            ws_cache_decode_force(l, tx, ty, (uint16_t)((tx * 5 + ty) & 0x3F));
        }
        for (auto _ : state) {
            for (int line = 0; line <= 224; line++) ppu_run_line(b.ppu, line);
            benchmark::DoNotOptimize(b.pixels.data());
        }
    }
    ws_cache_module_reset();
}
BENCHMARK(BM_PpuMode1Frame)
    ->ArgNames({"margin", "cache"})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({43, 0})
    ->Args({43, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace
