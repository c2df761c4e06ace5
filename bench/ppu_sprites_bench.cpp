// Sprite evaluation of a whole frame (lines 0-223 after the frame's line 0):
// 128 sprites of 8 and 16 pixels spread over the picture, on the main screen
// or on neither screen (only the range-over and time-over flags counted), a
// frame of 16- and 32-pixel sprites that runs into both limits, and the
// 128-sprite frame with a sprite moved through the OAM port on every line.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "snes/ppu/ppu.h"
#include "ppu_scene.h"

namespace {

using ppu_scene::Rng;

struct SpriteBench {
    PpuState* ppu;
    explicit SpriteBench(uint8_t obsel, uint8_t tm) : ppu(ppu_create()) {
        ppu_reset(ppu);
        Rng rng{4242};
        std::vector<uint16_t> words(0x2000);
        for (auto& w : words) w = (uint16_t)(rng.next() & rng.next());
        ppu_scene::vram_words(ppu, 0x4000, words);
        ppu_scene::palette_and_sprites(ppu, rng);
        ppu_write(ppu, 0x01, obsel);
        ppu_write(ppu, 0x2C, tm);
        ppu_write(ppu, 0x2D, 0);
        ppu_write(ppu, 0x00, 0x0F);
    }
    ~SpriteBench() { ppu_free(ppu); }
};

void run_frames(benchmark::State& state, uint8_t obsel, uint8_t tm, bool oam_writes) {
    SpriteBench b(obsel, tm);
    int drawn = 0;
    uint8_t moved = 0;
    for (auto _ : state) {
        ppu_run_line(b.ppu, 0);  // frame start: flags cleared, field flipped
        for (int y = 0; y < 224; y++) {
            if (oam_writes) {
                ppu_write(b.ppu, 0x02, (uint8_t)((moved & 0x7F) * 2));  // sprite moved & 127
                ppu_write(b.ppu, 0x03, 0);
                ppu_write(b.ppu, 0x04, (uint8_t)(moved * 37));
                ppu_write(b.ppu, 0x04, (uint8_t)(moved * 11 + y));
                moved++;
            }
            drawn += ppu_evaluate_sprites(b.ppu, y);
        }
        benchmark::DoNotOptimize(drawn);
        benchmark::DoNotOptimize(b.ppu->line_buf[kPpuBufSprites]);
    }
    state.counters["flags"] = (double)(b.ppu->time_over * 2 + b.ppu->range_over);
}

void BM_SpriteEvalFrame128(benchmark::State& state) { run_frames(state, 0x02, 0x10, false); }
void BM_SpriteEvalFrameOff(benchmark::State& state) { run_frames(state, 0x02, 0x00, false); }
void BM_SpriteEvalFrameLimits(benchmark::State& state) { run_frames(state, 0x62, 0x10, false); }
void BM_SpriteEvalFrameLimitsOff(benchmark::State& state) { run_frames(state, 0x62, 0x00, false); }
void BM_SpriteEvalFrameOamWrites(benchmark::State& state) { run_frames(state, 0x02, 0x10, true); }

}  // namespace

BENCHMARK(BM_SpriteEvalFrame128);
BENCHMARK(BM_SpriteEvalFrameOff);
BENCHMARK(BM_SpriteEvalFrameLimits);
BENCHMARK(BM_SpriteEvalFrameLimitsOff);
BENCHMARK(BM_SpriteEvalFrameOamWrites);
