// The background layers of a frame alone: every line's BG layers of one
// mode drawn into the main screen's line buffer (no sprites, no colour math,
// no output), so the figure is the background renderer's own. The scene is
// the frame set's (random tiles and maps, random scrolls; mode 2, 4 and 6
// take their offsets from BG3's random entries); interlace in modes 5 and 6
// and the sub screen of the hi-res modes as extra cases. One iteration is one
// frame of 224 lines.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "snes/ppu/ppu.h"
#include "ppu_scene.h"

namespace {

using ppu_scene::Rng;
using ppu_scene::scene_layers;
using ppu_scene::scene_memory;

struct BgBench {
    PpuState* ppu;
    std::vector<uint32_t> pixels = std::vector<uint32_t>(256 * 224);
    BgBench(int mode, uint8_t setini) : ppu(ppu_create()) {
        ppu_reset(ppu);
        ppu_set_output(ppu, pixels.data(), 256 * 4, kPpuOutWholeLine);
        Rng rng{0x5EED0000u + (uint32_t)mode};
        scene_memory(ppu, rng, mode);
        scene_layers(ppu, rng, mode);
        ppu_write(ppu, 0x2C, 0x0F);
        ppu_write(ppu, 0x2D, 0x0F);
        ppu_write(ppu, 0x33, setini);
        ppu_write(ppu, 0x00, 0x0F);
        ppu_run_line(ppu, 0);
    }
    ~BgBench() { ppu_free(ppu); }
};

void bg_frames(benchmark::State& state, int mode, uint8_t setini, int screen) {
    BgBench b(mode, setini);
    b.ppu->line_has_sprites = 0;
    for (auto _ : state) {
        for (int line = 1; line <= 224; line++) {
            uint16_t* buf = b.ppu->line_buf[screen ? kPpuBufSub : kPpuBufMain];
            for (int i = 0; i < kPpuLineWords; i++) buf[i] = kPpuEmptyWord;
            ppu_draw_screen_layers(b.ppu, line, screen);
        }
        benchmark::DoNotOptimize(b.ppu->line_buf);
    }
}

void BM_PpuBgLayers(benchmark::State& state) { bg_frames(state, (int)state.range(0), 0x00, 0); }
BENCHMARK(BM_PpuBgLayers)->DenseRange(0, 6)->Unit(benchmark::kMicrosecond);

void BM_PpuBgLayersInterlace(benchmark::State& state) { bg_frames(state, (int)state.range(0), 0x01, 0); }
BENCHMARK(BM_PpuBgLayersInterlace)->Arg(5)->Arg(6)->Unit(benchmark::kMicrosecond);

void BM_PpuBgLayersSubScreen(benchmark::State& state) { bg_frames(state, (int)state.range(0), 0x00, 1); }
BENCHMARK(BM_PpuBgLayersSubScreen)->Arg(5)->Arg(6)->Unit(benchmark::kMicrosecond);

}  // namespace
