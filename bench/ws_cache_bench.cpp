// The widescreen tile cache: one renderer fetch inside the valid window, on
// a hit and on a fold; one VRAM write through the mirror; one per-frame
// capture; a rebase of the window by 64 columns; a 342-pixel PPU frame with
// BG1 and BG2 margins served from the cache; and the snapshot blob of a cache
// filled by a long scroll (its size, save and load).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "snes/ppu/ppu.h"
#include "ppu_scene.h"
#include "snes/ppu/ws_cache/ws_layer_cache.h"
#include "snes/ppu/ws_cache/ws_layer_cache_internal.h"

namespace {

using ppu_scene::Rng;
using ppu_scene::vram_words;

// Mode 1 with BG1 and BG2 on 32-column maps at $6000 and $6800, random tiles.
void build_scene(PpuState* ppu) {
    Rng rng{4242};
    std::vector<uint16_t> words(0x6000);
    for (auto& w : words) w = (uint16_t)rng.next();
    vram_words(ppu, 0, words);
    std::vector<uint16_t> map(1024);
    for (auto& e : map) e = (uint16_t)(rng.next() & 0xDF3F);
    vram_words(ppu, 0x6000, map);
    for (auto& e : map) e = (uint16_t)(rng.next() & 0xDF3F);
    vram_words(ppu, 0x6800, map);
    ppu_scene::palette_and_sprites(ppu, rng);
    ppu_write(ppu, 0x05, 0x01);
    ppu_write(ppu, 0x07, 0x60);
    ppu_write(ppu, 0x08, 0x68);
    ppu_write(ppu, 0x0B, 0x00);
    ppu_write(ppu, 0x2C, 0x13);
    ppu_write(ppu, 0x00, 0x0F);
}

// Both layers configured and captured at world x, with the margins' tiles
// decoded into the cache.
void configure(PpuState* ppu, int world_x) {
    for (int l = 0; l < 2; ++l) ws_set_layer_world(l, world_x, 0);
    ws_ylog(ppu);
    const int c0 = world_x >> 3;
    for (int l = 0; l < 2; ++l)
        for (int tx = c0 - 8; tx < c0 + 40; ++tx)
            for (int ty = 0; ty < 29; ++ty)
                if (tx < c0 || tx >= c0 + 32) ws_cache_decode_force(l, tx, ty, (uint16_t)((tx * 5 + ty) & 0x3F));
}

struct CacheScene {
    PpuState* ppu;
    std::vector<uint32_t> pixels;
    explicit CacheScene(int margin = 0) : ppu(ppu_create()), pixels((size_t)(256 + 2 * margin) * 224) {
        ws_cache_module_reset();
        ppu_reset(ppu);
        ppu_set_output(ppu, pixels.data(), (uint32_t)(256 + 2 * margin) * 4, 17);
        ppu_set_margins(ppu, margin);
        build_scene(ppu);
        configure(ppu, 8000);
    }
    ~CacheScene() {
        ppu_free(ppu);
        ws_cache_module_reset();
    }
};

void BM_WsCacheReadInsideWindow(benchmark::State& state) {
    CacheScene s;
    int x = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ws_cache_oob_read(0, x, 10, 8, 10, 8000, 0x6000, 0x0123));
        x = (x + 8) & 0xF7;
    }
}
BENCHMARK(BM_WsCacheReadInsideWindow);

void BM_WsCacheReadHit(benchmark::State& state) {
    CacheScene s;
    int x = -40;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ws_cache_oob_read(0, x, 10, 8, 10, 8000, 0x6000, 0x0123));
        x = x == -8 ? -40 : x + 8;
    }
}
BENCHMARK(BM_WsCacheReadHit);

void BM_WsCacheReadFold(benchmark::State& state) {
    CacheScene s;
    // BG2's row 3 repeats every 8 columns; world tile 1041 is not cached, so
    // the fetch misses and folds.
    for (int c = 0; c < 32; ++c) {
        s.ppu->mem.vram[0x6800 + 3 * 32 + c] = (uint16_t)(c % 8);
        s.ppu->mem.vram[0x6C00 + 3 * 32 + c] = (uint16_t)(c % 8);
    }
    ws_set_layer_world(1, 8000, 0);
    ws_enable_layer_fold(1);
    ws_ylog(s.ppu);
    for (auto _ : state) benchmark::DoNotOptimize(ws_cache_oob_read(1, 330, 10, 8, 10, 160, 0x6800 + 3 * 32 + 1, 0));
}
BENCHMARK(BM_WsCacheReadFold);

void BM_WsCacheNoteVramWrite(benchmark::State& state) {
    CacheScene s;
    uint32_t a = 0;
    for (auto _ : state) {
        ws_cache_note_vram_write(0x6000 + (a & 0x3FF), (uint16_t)a);
        ++a;
    }
}
BENCHMARK(BM_WsCacheNoteVramWrite);

void BM_WsCacheCapture(benchmark::State& state) {
    CacheScene s;
    for (auto _ : state) {
        for (int l = 0; l < 2; ++l) ws_set_layer_world(l, 8000, 0);
        ws_ylog(s.ppu);
    }
}
BENCHMARK(BM_WsCacheCapture)->Unit(benchmark::kMicrosecond);

void BM_WsCacheRebase64(benchmark::State& state) {
    CacheScene s;
    wscache::WsLayerCache* c = &wscache::g_wsc.layer[0];
    int64_t ox = c->origin_tx;
    for (auto _ : state) {
        ox += 64;
        wscache::ws_origin_rebase(c, ox, c->origin_ty);
    }
}
BENCHMARK(BM_WsCacheRebase64)->Unit(benchmark::kMillisecond);

void BM_PpuFrame342Cached(benchmark::State& state) {
    CacheScene s(43);
    ws_set_flags(1);
    for (auto _ : state) {
        for (int line = 0; line <= 224; line++) ppu_run_line(s.ppu, line);
        benchmark::DoNotOptimize(s.pixels.data());
    }
}
BENCHMARK(BM_PpuFrame342Cached)->Unit(benchmark::kMillisecond);

// A long scroll: 2,000 frames of 4 pixels to the right, every frame captured
// and its right margin decoded, as the composer does.
struct ScrolledCache {
    PpuState* ppu = ppu_create();
    std::vector<uint8_t> blob;
    ScrolledCache() {
        ws_cache_module_reset();
        ppu_reset(ppu);
        build_scene(ppu);
        for (int f = 0; f < 2000; ++f) {
            const int x = 4 * f;
            for (int l = 0; l < 2; ++l) ws_set_layer_world(l, x, 0);
            ws_ylog(ppu);
            for (int l = 0; l < 2; ++l)
                for (int ty = 0; ty < 29; ++ty) ws_cache_decode_force(l, (x >> 3) + 36, ty, (uint16_t)ty);
        }
        blob.resize(ws_state_size());
        ws_state_save(blob.data(), blob.size());
    }
    ~ScrolledCache() {
        ppu_free(ppu);
        ws_cache_module_reset();
    }
};

long resident_kib() {
    long pages = 0, resident = 0;
    FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f) return 0;
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
    return resident * 4;
}

void BM_WsStateSave(benchmark::State& state) {
    const long before = resident_kib();
    ScrolledCache sc;
    state.counters["blob_bytes"] = (double)sc.blob.size();
    state.counters["resident_mib"] = (double)(resident_kib() - before) / 1024.0;
    for (auto _ : state) benchmark::DoNotOptimize(ws_state_save(sc.blob.data(), sc.blob.size()));
}
BENCHMARK(BM_WsStateSave)->Unit(benchmark::kMillisecond);

void BM_WsStateLoad(benchmark::State& state) {
    ScrolledCache sc;
    state.counters["blob_bytes"] = (double)sc.blob.size();
    for (auto _ : state) benchmark::DoNotOptimize(ws_state_load(sc.blob.data(), sc.blob.size()));
}
BENCHMARK(BM_WsStateLoad)->Unit(benchmark::kMillisecond);

}  // namespace
