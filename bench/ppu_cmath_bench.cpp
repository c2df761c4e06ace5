// Colour math and mode 7: the output row's composition on its own (random
// main and sub rows with colour math on every pixel), the mode-7 layer of one
// line in each field mode, and whole frames of 224 lines with colour math:
// mode 7 (its plane, 128 sprites, the sub screen or the fixed colour added,
// as a racing or flying scene draws it) and mode 1 with a halved sub screen.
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

void write16(PpuState* ppu, uint8_t reg, uint16_t v) {
    ppu_write(ppu, reg, (uint8_t)v);
    ppu_write(ppu, reg, (uint8_t)(v >> 8));
}

// Mode 7 rotated by about 30 degrees and scaled by 1.25, BG1 and sprites on
// both screens, `m7sel` the field mode; colour math adds the sub screen
// halved (CGWSEL $02, CGADSUB $7F) or the fixed colour (CGWSEL $00, CGADSUB
// $3F), the colour window clipping a middle span.
void mode7_scene(PpuState* ppu, uint8_t m7sel, bool sub_screen) {
    Rng rng{777u};
    scene_memory(ppu, rng, 7);
    ppu_write(ppu, 0x05, 7);
    ppu_write(ppu, 0x1A, m7sel);
    write16(ppu, 0x1B, 0x00DD);  // A = cos x 1.25
    write16(ppu, 0x1C, 0x0080);  // B = sin x 1.25
    write16(ppu, 0x1D, 0xFF80);  // C = -sin x 1.25
    write16(ppu, 0x1E, 0x00DD);  // D
    write16(ppu, 0x1F, 0x0200);  // centre X
    write16(ppu, 0x20, 0x0200);  // centre Y
    write16(ppu, 0x0D, 0x0180);  // M7HOFS
    write16(ppu, 0x0E, 0x0140);  // M7VOFS
    ppu_write(ppu, 0x2C, 0x11);
    ppu_write(ppu, 0x2D, 0x11);
    ppu_write(ppu, 0x26, 64);
    ppu_write(ppu, 0x27, 191);
    ppu_write(ppu, 0x25, 0x20);  // colour window: window 1
    ppu_write(ppu, 0x30, (uint8_t)(sub_screen ? 0x02 : 0x00));
    ppu_write(ppu, 0x31, (uint8_t)(sub_screen ? 0x7F : 0x3F));
    ppu_write(ppu, 0x32, 0x2A);
    ppu_write(ppu, 0x32, 0x45);
    ppu_write(ppu, 0x32, 0x88);
    ppu_write(ppu, 0x00, 0x0F);
}

// Mode 1, BG1 and sprites on the main screen, BG2 and BG3 on the sub screen
// added halved to every main layer.
void mode1_scene(PpuState* ppu) {
    Rng rng{111u};
    scene_memory(ppu, rng, 1);
    ppu_write(ppu, 0x05, 0x09);
    ppu_write(ppu, 0x07, 0x60);
    ppu_write(ppu, 0x08, 0x64);
    ppu_write(ppu, 0x09, 0x68);
    ppu_write(ppu, 0x0B, 0x00);
    ppu_write(ppu, 0x0C, 0x00);
    for (int r = 0x0D; r <= 0x12; r++) write16(ppu, (uint8_t)r, (uint16_t)(rng.next() & 0x3FF));
    ppu_write(ppu, 0x2C, 0x11);
    ppu_write(ppu, 0x2D, 0x06);
    ppu_write(ppu, 0x30, 0x02);
    ppu_write(ppu, 0x31, 0x7F);
    ppu_write(ppu, 0x00, 0x0F);
}

struct Frame {
    PpuState* ppu;
    std::vector<uint32_t> pixels = std::vector<uint32_t>(256 * 224);
    Frame() : ppu(ppu_create()) {
        ppu_reset(ppu);
        ppu_set_output(ppu, pixels.data(), 256 * 4, kPpuOutWholeLine | kPpuOutWideSpriteLimits);
    }
    ~Frame() { ppu_free(ppu); }
    void run() {
        for (int line = 0; line <= 224; line++) ppu_run_line(ppu, line);
    }
};

// Frames of mode 7: range(0) the field mode (M7SEL bits 6-7), range(1) 1 for
// the sub screen, 0 for the fixed colour.
void BM_PpuMode7MathFrame(benchmark::State& state) {
    Frame f;
    mode7_scene(f.ppu, (uint8_t)(state.range(0) << 6), state.range(1) != 0);
    f.run();
    for (auto _ : state) {
        f.run();
        benchmark::DoNotOptimize(f.pixels.data());
    }
}
BENCHMARK(BM_PpuMode7MathFrame)
    ->Args({0, 1})
    ->Args({2, 1})
    ->Args({3, 1})
    ->Args({0, 0})
    ->Unit(benchmark::kMillisecond);

void BM_PpuMode1MathFrame(benchmark::State& state) {
    Frame f;
    mode1_scene(f.ppu);
    f.run();
    for (auto _ : state) {
        f.run();
        benchmark::DoNotOptimize(f.pixels.data());
    }
}
BENCHMARK(BM_PpuMode1MathFrame)->Unit(benchmark::kMillisecond);

// The mode-7 layer of one line (no sprites, no composition), in each field
// mode, over the 224 lines in turn.
void BM_PpuMode7Line(benchmark::State& state) {
    Frame f;
    mode7_scene(f.ppu, (uint8_t)(state.range(0) << 6), false);
    f.run();
    std::vector<uint16_t> buf(kPpuLineWords, kPpuEmptyWord);
    int line = 1;
    for (auto _ : state) {
        ppu_draw_mode7(f.ppu, buf.data(), line, 0, 0x5000);
        benchmark::DoNotOptimize(buf.data());
        line = line == 224 ? 1 : line + 1;
    }
}
BENCHMARK(BM_PpuMode7Line)->DenseRange(0, 3)->Unit(benchmark::kNanosecond);

// One output row with colour math on every pixel: random main and sub words
// (BG1, BG2, sprites of both palette halves, the backdrop) over a random
// palette. range(0): 0 sub screen added halved, 1 fixed colour subtracted, 2
// the same at brightness 9, 3 mode 7 with direct colour and the sub screen
// added, 4 sub screen added with the colour window clipping and preventing
// three spans.
void BM_PpuComposeRow(benchmark::State& state) {
    Frame f;
    PpuState* ppu = f.ppu;
    Rng rng{4242u};
    scene_memory(ppu, rng, 7);
    for (int b = 0; b < 2; b++) random_row_words(ppu, rng, b);
    int variant = (int)state.range(0);
    ppu_write(ppu, 0x05, (uint8_t)(variant == 3 ? 7 : 1));
    ppu_write(ppu, 0x30, (uint8_t)(variant == 1 || variant == 2 ? 0x00 : (variant == 3 ? 0x03 : 0x02)));
    ppu_write(ppu, 0x31, (uint8_t)(variant == 1 || variant == 2 ? 0xBF : (variant == 4 ? 0x3F : 0x7F)));
    ppu_write(ppu, 0x32, 0x2A);
    ppu_write(ppu, 0x32, 0x45);
    ppu_write(ppu, 0x32, 0x88);
    if (variant == 4) {
        both_colour_windows(ppu);
        ppu_write(ppu, 0x30, 0x52);  // clip inside, prevent outside, sub screen
    }
    ppu->inidisp = (uint8_t)(variant == 2 ? 9 : 15);
    ppu_rebuild_brightness(ppu);
    int line = 1;
    for (auto _ : state) {
        ppu_compose_row(ppu, line, true);
        benchmark::DoNotOptimize(f.pixels.data());
        line = line == 224 ? 1 : line + 1;
    }
}
BENCHMARK(BM_PpuComposeRow)->DenseRange(0, 4)->Unit(benchmark::kNanosecond);

}  // namespace
