// PPU line rendering: a mode-1 scene with three layers and 128 sprites,
// drawn by the whole-line and the per-pixel renderer, 256 and 342 pixels wide.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "snes/ppu/ppu.h"
#include "ppu_scene.h"

namespace {

using ppu_scene::Rng;
using ppu_scene::palette_and_sprites;
using ppu_scene::vram_words;

// Mode 1: 4-bit tiles at $0000 for BG1 and BG2, 2-bit tiles at $2000 for
// BG3, sprite tiles at $4000, maps at $6000 (64 wide), $6800 and $6C00;
// every layer partly transparent, 128 sprites of 8 and 16 pixels spread over
// the picture (up to the per-line limits).
void build_scene(PpuState* ppu) {
    Rng rng{12345};
    std::vector<uint16_t> words(0x6000);
    for (size_t i = 0; i < words.size(); i++) {
        uint16_t w = (uint16_t)rng.next();
        if (i % 3 == 0) w &= (uint16_t)rng.next();
        words[i] = w;
    }
    vram_words(ppu, 0, words);
    std::vector<uint16_t> map(2048);
    for (auto& e : map) e = (uint16_t)(rng.next() & 0xFF3F);
    vram_words(ppu, 0x6000, map);
    for (size_t i = 0; i < 1024; i++) map[i] = (i % 5 < 2) ? 0 : (uint16_t)(rng.next() & 0xFF3F);
    vram_words(ppu, 0x6800, std::vector<uint16_t>(map.begin(), map.begin() + 1024));
    for (size_t i = 0; i < 1024; i++) map[i] = (i % 3) ? 0 : (uint16_t)(rng.next() & 0xFF3F);
    vram_words(ppu, 0x6C00, std::vector<uint16_t>(map.begin(), map.begin() + 1024));
    palette_and_sprites(ppu, rng);
    ppu_write(ppu, 0x01, 0x02);
    ppu_write(ppu, 0x05, 0x01);
    ppu_write(ppu, 0x07, 0x61);
    ppu_write(ppu, 0x08, 0x68);
    ppu_write(ppu, 0x09, 0x6C);
    ppu_write(ppu, 0x0B, 0x00);
    ppu_write(ppu, 0x0C, 0x02);
    for (int r = 0x0D; r <= 0x12; r++) {
        ppu_write(ppu, (uint8_t)r, (uint8_t)rng.next());
        ppu_write(ppu, (uint8_t)r, (uint8_t)(rng.next() & 3));
    }
    ppu_write(ppu, 0x2C, 0x17);
    ppu_write(ppu, 0x00, 0x0F);
}

struct Bench {
    PpuState* ppu;
    std::vector<uint32_t> pixels;
    explicit Bench(uint32_t flags, int margin = 0) : ppu(ppu_create()), pixels((size_t)(256 + 2 * margin) * 224) {
        ppu_reset(ppu);
        ppu_set_output(ppu, pixels.data(), (uint32_t)(256 + 2 * margin) * 4, flags);
        ppu_set_margins(ppu, margin);
        ppu_set_bg3_extend_line(ppu, 1);
        build_scene(ppu);
        for (int line = 0; line <= 224; line++) ppu_run_line(ppu, line);
    }
    ~Bench() { ppu_free(ppu); }
};

void run_frames(benchmark::State& state, uint32_t flags, int margin = 0, void (*setup)(PpuState*) = nullptr) {
    Bench b(flags, margin);
    if (setup) setup(b.ppu);
    for (auto _ : state) {
        for (int line = 0; line <= 224; line++) ppu_run_line(b.ppu, line);
        benchmark::DoNotOptimize(b.pixels.data());
    }
    state.counters["per_line"] = benchmark::Counter(
        (double)state.iterations() * 224, benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
        benchmark::Counter::OneK::kIs1000);
}

void BM_PpuFrameWholeLine(benchmark::State& state) { run_frames(state, 17); }
void BM_PpuFramePerPixel(benchmark::State& state) { run_frames(state, 16); }
BENCHMARK(BM_PpuFrameWholeLine)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PpuFramePerPixel)->Unit(benchmark::kMillisecond);

// 342 pixels wide (margins of 43): every layer extended; then with BG1-BG3
// filled by reflection (scratch line and fill pass), and with BG1-BG3 and the
// sprites lifted into extra layers sharing one frame-wide buffer.
void BM_PpuFrame342(benchmark::State& state) { run_frames(state, 17, 43); }
void BM_PpuFrame342Reflect(benchmark::State& state) {
    run_frames(state, 17, 43, [](PpuState* ppu) { ppu_set_reflect_layer_mask(ppu, 0x07); });
}
std::vector<uint32_t> g_extra((size_t)342 * 224);
void BM_PpuFrame342ExtraLayers(benchmark::State& state) {
    run_frames(state, 17, 43, [](PpuState* ppu) {
        for (int slot = 0; slot < 5; slot++) {
            ppu_set_extra_layer(ppu, slot, g_extra.data(), 342 * 4);
            ppu_set_overlay_rect(ppu, slot, -43, 0, 342, 224, 0);
        }
        ppu_set_overlay_tint(ppu, 0, 128);
    });
}
BENCHMARK(BM_PpuFrame342)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PpuFrame342Reflect)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PpuFrame342ExtraLayers)->Unit(benchmark::kMillisecond);

// One busy line in the middle of the picture, drawn again and again.
void BM_PpuLineWholeLine(benchmark::State& state) {
    Bench b(17);
    for (auto _ : state) {
        ppu_run_line(b.ppu, 112);
        benchmark::DoNotOptimize(b.pixels.data());
    }
}
BENCHMARK(BM_PpuLineWholeLine)->Unit(benchmark::kNanosecond);

}  // namespace
