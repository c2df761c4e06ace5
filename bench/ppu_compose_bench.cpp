// The output row without colour math: random main words (BG1, BG2, sprites,
// the backdrop) over a random palette, turned into output pixels as most
// lines of a game are. range(0): 0 one plain span, 1 the colour window
// clipping the main colour to black inside two windows (three spans), 2
// mode 3 with direct colour and tile palettes, 3 a palette entry written
// before every row (the colour cache rebuilt each time).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "snes/ppu/ppu.h"
#include "ppu_scene.h"

namespace {

using ppu_scene::Rng;
using ppu_scene::scene_memory;
using ppu_scene::both_colour_windows;
using ppu_scene::random_row_words;

void BM_PpuComposePlainRow(benchmark::State& state) {
    PpuState* ppu = ppu_create();
    ppu_reset(ppu);
    std::vector<uint32_t> pixels(256 * 224);
    ppu_set_output(ppu, pixels.data(), 256 * 4, kPpuOutWholeLine | kPpuOutWideSpriteLimits);
    Rng rng{9191u};
    scene_memory(ppu, rng, 1);
    random_row_words(ppu, rng, kPpuBufMain);
    int variant = (int)state.range(0);
    ppu_write(ppu, 0x05, (uint8_t)(variant == 2 ? 3 : 1));
    ppu_write(ppu, 0x30, (uint8_t)(variant == 2 ? 0x01 : 0x00));
    ppu_write(ppu, 0x31, 0x00);
    if (variant == 1) {
        both_colour_windows(ppu);
        ppu_write(ppu, 0x30, 0x80);  // clip inside
    }
    ppu_write(ppu, 0x00, 0x0F);
    int line = 1;
    uint8_t colour = 0;
    for (auto _ : state) {
        if (variant == 3) {
            ppu_write(ppu, 0x21, 7);
            ppu_write(ppu, 0x22, colour++);
            ppu_write(ppu, 0x22, 0x11);
        }
        ppu_compose_row(ppu, line, false);
        benchmark::DoNotOptimize(pixels.data());
        line = line == 224 ? 1 : line + 1;
    }
    ppu_free(ppu);
}
BENCHMARK(BM_PpuComposePlainRow)->DenseRange(0, 3)->Unit(benchmark::kNanosecond);

}  // namespace
