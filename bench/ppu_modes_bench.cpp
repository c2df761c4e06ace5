// PPU frames in every BG mode: 224 lines with all layers of the mode and 128
// sprites on the main screen, drawn as the system draws them (whole-line
// output flags); modes 5 and 6 also with interlace; and a mode-3 frame whose
// 8-bit BG1 takes a scroll write on every line, as an HDMA wave does.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "ppu.h"
#include "ppu_scene.h"

namespace {

using ppu_scene::Rng;
using ppu_scene::palette_and_sprites;
using ppu_scene::vram_words;

// Tiles at $0000-$5FFF (every layer's data base 0), sprite tiles at $4000,
// four 32x32 maps at $6000, $6400, $6800 and $6C00 partly empty; in mode 7
// the whole of VRAM is the plane. 128 sprites spread over the picture.
void build_scene(PpuState* ppu, int mode, uint8_t setini) {
    Rng rng{12345u + (uint32_t)mode};
    std::vector<uint16_t> words(0x8000);
    for (size_t i = 0; i < words.size(); i++) {
        uint16_t w = (uint16_t)rng.next();
        if (i % 3 == 0) w &= (uint16_t)rng.next();
        words[i] = w;
    }
    if (mode != 7)
        for (size_t i = 0x6000; i < 0x8000; i++) words[i] = (i % 5 == 1) ? 0 : (uint16_t)(rng.next() & 0xFF3F);
    vram_words(ppu, 0, words);
    palette_and_sprites(ppu, rng);
    ppu_write(ppu, 0x01, 0x02);
    ppu_write(ppu, 0x05, (uint8_t)mode);
    ppu_write(ppu, 0x07, 0x60);
    ppu_write(ppu, 0x08, 0x64);
    ppu_write(ppu, 0x09, 0x68);
    ppu_write(ppu, 0x0A, 0x6C);
    ppu_write(ppu, 0x0B, 0x00);
    ppu_write(ppu, 0x0C, 0x00);
    for (int r = 0x0D; r <= 0x14; r++) {
        ppu_write(ppu, (uint8_t)r, (uint8_t)rng.next());
        ppu_write(ppu, (uint8_t)r, (uint8_t)(rng.next() & 1));
    }
    if (mode == 7) {
        ppu_write(ppu, 0x1B, 0x00);
        ppu_write(ppu, 0x1B, 0x01);
        ppu_write(ppu, 0x1C, 0x40);
        ppu_write(ppu, 0x1C, 0x00);
        ppu_write(ppu, 0x1D, 0xC0);
        ppu_write(ppu, 0x1D, 0xFF);
        ppu_write(ppu, 0x1E, 0x00);
        ppu_write(ppu, 0x1E, 0x01);
    }
    ppu_write(ppu, 0x2C, 0x1F);
    ppu_write(ppu, 0x33, setini);
    ppu_write(ppu, 0x00, 0x0F);
}

struct Bench {
    PpuState* ppu;
    std::vector<uint32_t> pixels = std::vector<uint32_t>(256 * 224);
    Bench(int mode, uint8_t setini) : ppu(ppu_create()) {
        ppu_reset(ppu);
        ppu_set_output(ppu, pixels.data(), 256 * 4, kPpuOutWholeLine | kPpuOutWideSpriteLimits);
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

}  // namespace
