// A PPU frame in each of the pictures a game asks for, drawn as the system
// draws them (whole-line output, wide sprite limits): every BG mode with all
// of its layers and 128 sprites on the main screen; hi-res (modes 5 and 6,
// main and sub screen) and the pseudo-hi-res of SETINI bit 3; interlace;
// the sprite pass alone against no sprites; colour math on the sub screen.
// One iteration is one frame (lines 0-224); the goal is 0.15 ms a frame.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "snes/ppu/ppu.h"
#include "ppu_scene.h"

namespace {

using ppu_scene::Rng;
using ppu_scene::scene_layers;
using ppu_scene::scene_memory;

struct Picture {
    int mode;
    uint8_t setini;  // $2133: bit 0 interlace, bit 3 pseudo-hi-res
    uint8_t main;    // $212C
    uint8_t sub;     // $212D
    bool colour_math;
};

// Tiles at $0000-$5FFF (every layer's data base 0), sprite tiles at $4000,
// four 32x32 maps at $6000, $6400, $6800 and $6C00 partly empty; in mode 7
// the whole of VRAM is the plane, rotated and scaled. 128 sprites spread
// over the picture.
void build_scene(PpuState* ppu, const Picture& p) {
    Rng rng{0x5EED0000u + (uint32_t)p.mode};
    scene_memory(ppu, rng, p.mode);
    scene_layers(ppu, rng, p.mode);
    ppu_write(ppu, 0x2C, p.main);
    ppu_write(ppu, 0x2D, p.sub);
    if (p.colour_math) {
        ppu_write(ppu, 0x30, 0x02);  // CGWSEL: add the sub screen, math everywhere
        ppu_write(ppu, 0x31, 0x7F);  // CGADSUB: half add on every layer and the backdrop
        ppu_write(ppu, 0x32, 0xE4);  // fixed colour
    }
    ppu_write(ppu, 0x33, p.setini);
    ppu_write(ppu, 0x00, 0x0F);
}

struct Bench {
    PpuState* ppu;
    std::vector<uint32_t> pixels = std::vector<uint32_t>(256 * 224);
    explicit Bench(const Picture& p) : ppu(ppu_create()) {
        ppu_reset(ppu);
        ppu_set_output(ppu, pixels.data(), 256 * 4, kPpuOutWholeLine | kPpuOutWideSpriteLimits);
        build_scene(ppu, p);
        for (int line = 0; line <= 224; line++) ppu_run_line(ppu, line);
    }
    ~Bench() { ppu_free(ppu); }
};

void frames(benchmark::State& state, const Picture& p) {
    Bench b(p);
    for (auto _ : state) {
        for (int line = 0; line <= 224; line++) ppu_run_line(b.ppu, line);
        benchmark::DoNotOptimize(b.pixels.data());
    }
    state.counters["frames/s"] = benchmark::Counter((double)state.iterations(), benchmark::Counter::kIsRate);
}

constexpr uint8_t kAllLayers = 0x1F;
constexpr uint8_t kBgOnly = 0x0F;

// Every mode, all of its layers and the sprites on the main screen.
void BM_PpuFrameSet_Mode(benchmark::State& state) {
    frames(state, Picture{(int)state.range(0), 0x00, kAllLayers, 0x00, false});
}
BENCHMARK(BM_PpuFrameSet_Mode)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);

// Hi-res: modes 5 and 6 with the layers on both screens (the sub screen
// gives the even columns).
void BM_PpuFrameSet_HiRes(benchmark::State& state) {
    frames(state, Picture{(int)state.range(0), 0x00, kAllLayers, kAllLayers, false});
}
BENCHMARK(BM_PpuFrameSet_HiRes)->Arg(5)->Arg(6)->Unit(benchmark::kMillisecond);

// Pseudo-hi-res (SETINI bit 3) in modes 1 and 3, layers on both screens.
void BM_PpuFrameSet_PseudoHiRes(benchmark::State& state) {
    frames(state, Picture{(int)state.range(0), 0x08, kAllLayers, kAllLayers, false});
}
BENCHMARK(BM_PpuFrameSet_PseudoHiRes)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);

// Interlace (SETINI bit 0): mode 1, and modes 5 and 6, whose layers it
// doubles in height, on both screens.
void BM_PpuFrameSet_Interlace(benchmark::State& state) {
    const int mode = (int)state.range(0);
    frames(state, Picture{mode, 0x01, kAllLayers, mode >= 5 ? kAllLayers : (uint8_t)0x00, false});
}
BENCHMARK(BM_PpuFrameSet_Interlace)->Arg(1)->Arg(5)->Arg(6)->Unit(benchmark::kMillisecond);

// The sprite pass: mode 1 with the 128 sprites in OAM but the sprite layer
// off on both screens (0), and with them shown (128); the difference is
// the cost of the sprites.
void BM_PpuFrameSet_Sprites(benchmark::State& state) {
    frames(state, Picture{1, 0x00, state.range(0) ? kAllLayers : kBgOnly, 0x00, false});
}
BENCHMARK(BM_PpuFrameSet_Sprites)->Arg(0)->Arg(128)->Unit(benchmark::kMillisecond);

// Colour math: half addition of the sub screen on every main-screen layer,
// in mode 1 and mode 7, with 128 sprites.
void BM_PpuFrameSet_ColourMath(benchmark::State& state) {
    frames(state, Picture{(int)state.range(0), 0x00, kAllLayers, 0x11, true});
}
BENCHMARK(BM_PpuFrameSet_ColourMath)->Arg(1)->Arg(7)->Unit(benchmark::kMillisecond);

}  // namespace
