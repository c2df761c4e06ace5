// HD textures: the preload of a generated pack (the first-use spike, apart
// from steady frames), material lookups, cache acquisitions (hit and miss),
// the per-line PpuState copies of HD sprites and the four-times repetition
// of a 342 x 224 frame.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "util/digest.h"
#include "util/env.h"
#include "hd_cache.h"
#include "hd_common.h"
#include "hd_pack.h"
#include "hd_pass.h"
#include "snes/ppu/ppu.h"

namespace {

constexpr int kMaterials = 3000;

std::string key_of(const std::string& text) {
    uint8_t d[32];
    char k[65];
    sha256(text.data(), text.size(), d);
    sha256_hex(d, k);
    return k;
}

// A pack of kMaterials 32 x 32 materials (128 x 128 HD) in a temporary folder.
struct Pack {
    std::string dir;
    std::vector<std::string> keys;
    Pack() {
        char pattern[] = "/tmp/hd_bench_XXXXXX";
        dir = mkdtemp(pattern);
        for (int i = 0; i < kMaterials; ++i) keys.push_back(key_of("bench-" + std::to_string(i)));
        std::sort(keys.begin(), keys.end());
        std::vector<uint8_t> tex = {'Q', 'V', 'H', 'D', 'v', '0', '0', '1', 128, 0, 128, 0};
        tex.resize(12 + 128 * 128 * 4, 0x7F);
        std::string list = "QVHPv001 " + std::to_string(kMaterials) + "\n";
        for (const std::string& k : keys) {
            FILE* f = std::fopen((dir + "/" + k + ".qvhd").c_str(), "wb");
            std::fwrite(tex.data(), 1, tex.size(), f);
            std::fclose(f);
            list += k + "\n";
        }
        FILE* f = std::fopen((dir + "/preload.txt").c_str(), "wb");
        std::fwrite(list.data(), 1, list.size(), f);
        std::fclose(f);
    }
    ~Pack() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

Pack& pack() {
    static Pack p;
    return p;
}

void use_pack(bool preload) {
    hd_pass_reset();
    env_set("QVR1_HD_SCENE_PACK", pack().dir.c_str());
    env_set("QVR1_HD_SCENE_PRELOAD", preload ? "1" : nullptr);
    env_cache_reset();
}

void BM_HdPreloadPack(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        use_pack(true);
        state.ResumeTiming();
        if (!hd_preload_load()) state.SkipWithError("preload failed");
    }
    state.counters["materials"] = hd_pack()->material_count;
    state.counters["resident_bytes"] = (double)hd_pack()->resident_bytes;
    hd_pass_reset();
}
BENCHMARK(BM_HdPreloadPack)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_HdMaterialFind(benchmark::State& state) {
    use_pack(true);
    if (!hd_preload_load()) state.SkipWithError("preload failed");
    const std::vector<std::string>& keys = pack().keys;
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(hd_material_find(keys[i].c_str()));
        i = (i + 7) % keys.size();
    }
    hd_pass_reset();
}
BENCHMARK(BM_HdMaterialFind);

void BM_HdCacheAcquireHit(benchmark::State& state) {
    use_pack(true);
    hd_preload_load();
    std::vector<uint32_t> tile(32 * 32, 0xFF123456);
    hd_cache_acquire_pixels(tile.data(), 32, 32, "object");
    for (auto _ : state) benchmark::DoNotOptimize(hd_cache_acquire_pixels(tile.data(), 32, 32, "object"));
    hd_pass_reset();
}
BENCHMARK(BM_HdCacheAcquireHit);

// New images on a full cache: a key, an eviction, a copy and a lookup in
// the material table each time.
void BM_HdCacheAcquireMiss(benchmark::State& state) {
    use_pack(true);
    hd_preload_load();
    std::vector<uint32_t> tile(32 * 32, 0xFF000000);
    uint32_t n = 0;
    for (auto _ : state) {
        tile[0] = ++n;
        if ((n & 1023) == 0) hd_cache_clear_frame_marks();
        benchmark::DoNotOptimize(hd_cache_acquire_pixels(tile.data(), 32, 32, "object"));
    }
    state.counters["evictions"] = (double)hd_cache()->evictions;
    hd_pass_reset();
}
BENCHMARK(BM_HdCacheAcquireMiss);

// The HD sprite pass copies the live PpuState once per hero line, at most
// 128 times a frame.
void BM_HdSpritePpuCopies128(benchmark::State& state) {
    PpuState* live = ppu_create();
    PpuState* scratch = ppu_create();
    ppu_reset(live);
    for (auto _ : state) {
        for (int i = 0; i < 128; ++i) {
            std::memcpy(static_cast<void*>(scratch), live, sizeof(PpuState));
            benchmark::ClobberMemory();
        }
    }
    state.counters["bytes_per_copy"] = sizeof(PpuState);
    ppu_free(live);
    ppu_free(scratch);
}
BENCHMARK(BM_HdSpritePpuCopies128)->Unit(benchmark::kMillisecond);

void BM_HdRepeat342x224(benchmark::State& state) {
    hd_pass_reset();
    env_set("QVR1_HD_SPRITES", "1");
    env_cache_reset();
    std::vector<uint32_t> frame(342 * 224);
    for (size_t i = 0; i < frame.size(); ++i) frame[i] = (uint32_t)(i * 2654435761u);
    int32_t scale = 0;
    for (auto _ : state) benchmark::DoNotOptimize(hd_output_frame(frame.data(), 342, 224, &scale));
    env_set("QVR1_HD_SPRITES", nullptr);
    env_cache_reset();
    hd_pass_reset();
}
BENCHMARK(BM_HdRepeat342x224)->Unit(benchmark::kMillisecond);

} // namespace

// ---- The HD scene: begin frame, SHA-256 and the 17-composition HD frame ----

#include "hd_band_pool.h"
#include "hd_compose.h"
#include "hd_scene.h"

namespace {

struct SceneBench {
    PpuState* ppu = ppu_create();
    std::vector<uint8_t> wram = std::vector<uint8_t>(0x20000, 0);
    std::vector<uint32_t> frame = std::vector<uint32_t>(342 * 224, 0);
    SceneBench() {
        hd_pass_reset();
        env_set("QVR1_HD_SCENE", "1");
        env_set("QVR1_HD_SPRITES", "1");
        env_cache_reset();
        wram[0x003E] = 22;
        uint32_t s = 99;
        auto next = [&s] { return s ^= s << 13, s ^= s >> 17, s ^= s << 5; };
        for (auto& w : ppu->mem.vram) w = (uint16_t)next();
        for (auto& c : ppu->mem.cgram) c = (uint16_t)(next() & 0x7FFF);
        for (uint32_t m : {0x1000u, 0x1400u, 0x1800u})
            for (uint32_t i = 0; i < 1024; ++i) ppu->mem.vram[m + i] = (uint16_t)(next() & 0xFC3F);
        ppu->bgmode = 1, ppu->inidisp = 15, ppu->tm = 0x17, ppu->obsel = 2;
        ppu->bgsc[0] = 0x11, ppu->bgsc[1] = 0x14, ppu->bgsc[2] = 0x18, ppu->tile_bases = 0x0322;
        for (int i = 0; i < 128; ++i) ppu->mem.oam[i * 2] = (uint16_t)((next() % 256) | (next() % 224) << 8);
        ppu_set_output(ppu, frame.data(), 342 * 4, kPpuOutWholeLine);
        hd_sprite_capture(ppu, wram.data(), 0);
        for (int line = 0; line <= 224; ++line) {
            ppu_run_line(ppu, line);
            hd_sprite_render_line(ppu, line);
        }
        hd_frame_end(ppu);
        int32_t scale = 0;
        hd_output_frame(frame.data(), 342, 224, &scale);
    }
    ~SceneBench() {
        ppu_free(ppu);
        hd_pass_reset();
        env_set("QVR1_HD_SCENE", nullptr);
        env_set("QVR1_HD_SPRITES", nullptr);
        env_cache_reset();
    }
};

} // namespace

void BM_HdSha256_3MiB(benchmark::State& state) {
    std::vector<uint8_t> data(3u << 20, 0x5A);
    uint8_t out[32];
    for (auto _ : state) {
        hd_sha256(data.data(), data.size(), out);
        benchmark::DoNotOptimize(out);
    }
    state.SetBytesProcessed((int64_t)state.iterations() * (int64_t)data.size());
}
BENCHMARK(BM_HdSha256_3MiB)->Unit(benchmark::kMillisecond);

void BM_HdSceneBeginUnchanged(benchmark::State& state) {
    SceneBench b;
    for (auto _ : state) benchmark::DoNotOptimize(hd_scene_begin_frame(b.ppu, b.wram.data(), 0));
}
BENCHMARK(BM_HdSceneBeginUnchanged)->Unit(benchmark::kMillisecond);

void BM_HdSceneBeginLayerChange(benchmark::State& state) {
    SceneBench b;
    for (auto _ : state) {
        b.ppu->mem.cgram[1] ^= 0x0421; // a colour every layer uses: three atlas rebuilds
        benchmark::DoNotOptimize(hd_scene_begin_frame(b.ppu, b.wram.data(), 0));
    }
}
BENCHMARK(BM_HdSceneBeginLayerChange)->Unit(benchmark::kMillisecond);

// A new tilemap column on BG1 alone, as a scrolling level streams one in:
// BG1 is decoded, digested and its atlas rebuilt; BG2 and BG3 are kept.
void BM_HdSceneBeginTilemapColumn(benchmark::State& state) {
    SceneBench b;
    uint16_t n = 0;
    for (auto _ : state) {
        ++n;
        for (uint32_t row = 0; row < 32; ++row) b.ppu->mem.vram[0x1000 + 32 * row + (n & 31)] ^= 0x0001;
        benchmark::DoNotOptimize(hd_scene_begin_frame(b.ppu, b.wram.data(), 0));
    }
}
BENCHMARK(BM_HdSceneBeginTilemapColumn)->Unit(benchmark::kMillisecond);

// The colour change of BM_HdSceneBeginLayerChange with the scene exports on:
// every atlas it rebuilds is written, image and sidecar, into a temporary
// folder removed afterwards.
void BM_HdSceneBeginLayerChangeExporting(benchmark::State& state) {
    char dir[] = "/tmp/qvr1_hd_export_bench_XXXXXX";
    if (!mkdtemp(dir)) {
        state.SkipWithError("no temporary folder");
        return;
    }
    env_set("QVR1_HD_SCENE_EXPORT", dir);
    {
        SceneBench b;
        for (auto _ : state) {
            b.ppu->mem.cgram[1] ^= 0x0421;
            benchmark::DoNotOptimize(hd_scene_begin_frame(b.ppu, b.wram.data(), 0));
        }
    }
    env_set("QVR1_HD_SCENE_EXPORT", nullptr);
    env_cache_reset();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_HdSceneBeginLayerChangeExporting)->Unit(benchmark::kMillisecond);

void BM_HdSceneFrame342Serial(benchmark::State& state) {
    SceneBench b;
    for (auto _ : state)
        for (int32_t band = 0; band < kHdSceneBands; ++band) hd_scene_render_band(band);
    // What the frame held: pixels whose HD composition was used (matches),
    // and the layer and object texels with and without an HD texture.
    double mismatches = 0, hits = 0, misses = 0;
    for (int32_t band = 0; band < kHdSceneBands; ++band) {
        mismatches += hd_scene_band_stats()[band].mismatches;
        hits += hd_scene_band_stats()[band].hits;
        misses += hd_scene_band_stats()[band].misses;
    }
    state.counters["mismatches"] = mismatches;
    state.counters["hits"] = hits;
    state.counters["misses"] = misses;
}
BENCHMARK(BM_HdSceneFrame342Serial)->Unit(benchmark::kMillisecond);

// The same 16 bands on the band pool, as the output frame renders them.
void BM_HdSceneFrame342Pooled(benchmark::State& state) {
    SceneBench b;
    for (auto _ : state) hd_scene_render_bands(true);
    state.counters["workers"] = hd_band_pool_workers();
}
BENCHMARK(BM_HdSceneFrame342Pooled)->Unit(benchmark::kMillisecond)->UseRealTime();

// A whole HD scene frame as the host takes it: the scene begin (nothing
// changed) and the HD frame on the band pool, with p50 and p99 of the frames.
void BM_HdSceneBeginAndFrame342(benchmark::State& state) {
    SceneBench b;
    std::vector<double> ms;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        hd_scene_begin_frame(b.ppu, b.wram.data(), 0);
        hd_scene_render_bands(true);
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    std::sort(ms.begin(), ms.end());
    state.counters["p50_ms"] = ms[ms.size() / 2];
    state.counters["p99_ms"] = ms[ms.size() * 99 / 100];
}
BENCHMARK(BM_HdSceneBeginAndFrame342)->Unit(benchmark::kMillisecond)->UseRealTime();
