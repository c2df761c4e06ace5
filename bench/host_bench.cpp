// The game host's widescreen work per frame: the frame decision on a
// synthetic level scrolled over 120 frames (calibration of up to 1,792
// level-map decodes, the cache configuration and capture, and the margin
// prefill of 31 rows by the margin columns), reported as p50 and p99 of the
// frames.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <vector>

#include "frame_decision.h"
#include "util/le_bytes.h"
#include "level_map.h"
#include "recomp_cpu.h"
#include "snes/ppu/ppu.h"
#include "ws_geometry.h"
#include "snes/ppu/ws_cache/ws_layer_cache.h"

namespace {

constexpr uint16_t kTilemap = 0x7800;

// The result stays within 1 to 1000, so no entry is zero and the value fits the ten tile-number
// bits, leaving palette, priority and flip bits clear.
uint16_t meta_entry(int m, int tx, int ty) { return (uint16_t)(1 + (m * 16 + ty * 4 + tx) % 1000); }
int level_metatile(int mx, int my) { return (mx * 7 + my * 3) % 256; }
// Splits a tile position into a 4 x 4 metatile and the tile inside it: (50, 4) is metatile (12,
// 1), number 87, sub-tile (2, 0), giving 395.
uint16_t level_tile(int x, int y) { return meta_entry(level_metatile(x >> 2, y >> 2), x & 3, y & 3); }

// Builds the ROM map and the tilemap from the same formulas, so decoding the level gives the tiles
// that view() puts in VRAM.
struct Level {
    std::vector<uint8_t> rom = std::vector<uint8_t>(4u << 20, 0);
    std::vector<uint8_t> wram = std::vector<uint8_t>(0x20000, 0);
    PpuState* ppu = ppu_create();
    Level() {
        for (int m = 0; m < 256; ++m)
            for (int ty = 0; ty < 4; ++ty)
                for (int tx = 0; tx < 4; ++tx) put_u16(&rom[0x18000 + 32 * m + 8 * ty + 2 * tx], meta_entry(m, tx, ty));
        // 64 two-byte entries make the 128-byte row stride.
        for (int my = 0; my < 32; ++my)
            for (int mx = 0; mx < 64; ++mx) put_u16(&rom[0x11000 + 128 * my + 2 * mx], (uint16_t)level_metatile(mx, my));
        stream_set_rom(rom.data(), rom.size());
        g_cpu.wram = wram.data();
        wram[0x00D5] = 0xC1;
        put_u16(&wram[0x00D3], 0x1000);
        put_u16(&wram[0x1B11], 0x8000);
        put_u16(&wram[0x1B13], kTilemap);
        put_u16(&wram[0x1B25], 1792);
        ppu_reset(ppu);
        ppu->bgmode = 1;
        // The high byte of the word address doubles as the register's base field; the low bit
        // selects a map 64 tiles wide.
        ppu->bgsc[0] = (kTilemap >> 8) | 1;
        ppu->tm = 1;
        ws_set_widescreen(true);
        ws_cache_module_reset();
        ws_frame_decision_reset();
    }
    // g_cpu.wram borrows the vector's storage, so it is cleared here, before the members are
    // destroyed.
    ~Level() {
        ppu_free(ppu);
        g_cpu.wram = nullptr;
        stream_set_rom(nullptr, 0);
        ws_cache_module_reset();
        ws_frame_decision_reset();
        ws_geometry_reset();
    }
    // The view at x: the camera there and the visible tilemap streamed.
    void view(int x, int y) {
        put_u16(&wram[0x088B], (uint16_t)x);
        put_u16(&wram[0x0895], (uint16_t)y);
        ppu->hofs[0] = (uint16_t)x;
        ppu->vofs[0] = (uint16_t)y;
        // 33 columns, because 256 pixels at an unaligned scroll touch one more than 32: x = 204
        // covers columns 25 to 57.
        for (int col = x / 8; col <= x / 8 + 32; ++col)
            for (int row = y / 8; row < y / 8 + 29; ++row)
                ppu->mem.vram[ws_tilemap_word_address(kTilemap, (uint32_t)col, (uint32_t)row) & 0x7FFF] =
                    level_tile(col, row);
    }
};

// One Level serves all iterations, so from the second on, frame 0 jumps back from x = 676 to 200
// with the earlier state kept.
void BM_WsRenderMarginsScroll(benchmark::State& state) {
    Level level;
    std::vector<double> ms;
    ms.reserve(120 * 64);
    for (auto _ : state) {
        for (int f = 0; f < 120; ++f) {
            // Streaming stays outside t0 to t1, so the percentiles leave it out, though the
            // benchmark's own time includes it.
            level.view(200 + 4 * f, 32);
            uint8_t request = 0, rebased = 0;
            const auto t0 = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(ws_render_margins_on(level.ppu, 1, 0, 0, &request, &rebased, nullptr));
            const auto t1 = std::chrono::steady_clock::now();
            ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        }
    }
    std::sort(ms.begin(), ms.end());
    state.counters["p50_ms"] = ms[ms.size() / 2];
    // With a single iteration's 120 samples this is index 118, the second slowest frame.
    state.counters["p99_ms"] = ms[ms.size() * 99 / 100];
}
BENCHMARK(BM_WsRenderMarginsScroll)->Unit(benchmark::kMillisecond);

}  // namespace
