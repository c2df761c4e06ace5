// Frame generation's cost at 342 pixels: one re-render of a saved PPU state
// (to set against BM_PpuFrame342, the plain frame), a layer-capture pass, and
// the tween driver in its three modes on a busy mode-1 scene that scrolls and
// moves its sprites. The history's resident memory is reported as counters.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "env.h"
#include "frame_compose.h"
#include "framegen_history.h"
#include "game_hooks.h"
#include "hd.h"
#include "runtime.h"
#include "snes/console.h"
#include "snes/ppu.h"
#include "synthetic_image.h"
#include "ws_geometry.h"
#include "ws_rerender.h"

namespace {

constexpr int kWidth = 342;
constexpr uint32_t kPitch = kWidth * 4;

struct Rng {
    uint32_t s = 0x12345678;
    uint32_t next() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return s;
    }
};

// Mode 1 with BG1-BG3 and 128 sprites over random characters and colours.
void busy_scene(PpuState* p) {
    Rng rng;
    for (uint16_t& w : p->mem.vram) w = static_cast<uint16_t>(rng.next());
    for (uint16_t& c : p->mem.cgram) c = static_cast<uint16_t>(rng.next() & 0x7FFF);
    uint8_t* oam = reinterpret_cast<uint8_t*>(p->mem.oam);
    for (int i = 0; i < 512; ++i) oam[i] = static_cast<uint8_t>(rng.next());
    for (uint8_t& h : p->mem.oam_high) h = static_cast<uint8_t>(rng.next() & 0xAA);
    p->inidisp = 0x0F;
    p->bgmode = 0x09;
    p->bgsc[0] = 0x61;
    p->bgsc[1] = 0x68;
    p->bgsc[2] = 0x6C;
    p->tile_bases = 0x0200;
    p->obsel = 0x02;
    p->tm = 0x17;
}

struct Machine {
    std::vector<uint8_t> rom;
    std::vector<uint32_t> fb = std::vector<uint32_t>(static_cast<size_t>(kWidth) * 224);
    std::vector<uint32_t> out = std::vector<uint32_t>(static_cast<size_t>(kWidth) * 224);
    int frame = 0;
    Machine() {
        SyntheticImage spec;
        spec.bytes.push_back({0, {0x18, 0xFB, 0xCB, 0x80, 0xFD}});  // CLC XCE, WAI BRA
        rom = synthetic_image(spec);
        runtime_set_game_hooks(game_hooks_get());
        recomp_runtime_init(rom.data(), static_cast<uint32_t>(rom.size()));
        ws_set_widescreen(true);
        ws_bind_framebuffer(fb.data(), kPitch);
        framegen_set_capture(true);
        busy_scene(ppu());
    }
    ~Machine() {
        framegen_set_capture(false);
        frame_compose_reset();
        runtime_shutdown();
        runtime_set_game_hooks(nullptr);
        ws_geometry_reset();
    }
    static PpuState* ppu() { return runtime_console()->ppu; }
    // One emulated frame: scroll and sprites move a little, then the composer.
    void step() {
        ++frame;
        PpuState* p = ppu();
        p->hofs[0] = static_cast<uint16_t>(2 * frame);
        p->hofs[1] = static_cast<uint16_t>(frame);
        uint8_t* oam = reinterpret_cast<uint8_t*>(p->mem.oam);
        for (int i = 0; i < 128; i += 3) oam[4 * i] = static_cast<uint8_t>(oam[4 * i] + 3);
        runtime_run_frame(0);
        ws_compose_frame();
    }
};

long resident_kib() {
    long pages = 0, resident = 0;
    std::FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f) return 0;
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
    return resident * 4;
}

void BM_FramegenRerender342(benchmark::State& state) {
    Machine m;
    m.step();
    auto saved = std::make_unique<PpuState>(*Machine::ppu());
    auto live = std::make_unique<PpuState>(*Machine::ppu());
    ws_rerender_state()->pass_id = static_cast<int32_t>(state.range(0));
    for (auto _ : state) {
        ws_rerender_ppu(saved.get(), nullptr, reinterpret_cast<const uint8_t*>(saved->mem.oam), saved->mem.oam_high,
                        nullptr, nullptr, m.out.data(), kPitch);
        *Machine::ppu() = *live;
        benchmark::DoNotOptimize(m.out.data());
    }
    ws_rerender_state()->pass_id = -1;
}
// Pass -1: the in-between render without capture; 2 with the line capture;
// 1 a layer-capture pass (BG-alone planes).
BENCHMARK(BM_FramegenRerender342)->Arg(-1)->Arg(2)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_FramegenTween342(benchmark::State& state) {
    const char* modes[] = {"0", "1", "2"};
    env_set("QVR1_FRAMEGEN_TWEEN", modes[state.range(0)]);
    Machine m;
    for (int i = 0; i < 20; ++i) {
        m.step();
        framegen_render_tween(m.out.data(), kPitch, nullptr);
    }
    FramegenStats stats{};
    int64_t made = 0;
    for (auto _ : state) {
        state.PauseTiming();
        m.step();
        state.ResumeTiming();
        made += framegen_render_tween(m.out.data(), kPitch, &stats);
        benchmark::DoNotOptimize(m.out.data());
    }
    state.counters["made"] = static_cast<double>(made) / static_cast<double>(state.iterations());
    state.counters["boxes"] = stats.tween_rects;
    state.counters["history_MB"] =
        static_cast<double>(kFramegenHistory * sizeof(PoseHistoryEntry) + kFramegenRecords * sizeof(FrameRecord)) /
        1e6;
    env_set("QVR1_FRAMEGEN_TWEEN", nullptr);
}
BENCHMARK(BM_FramegenTween342)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// Resident memory once every history entry has been filled by the composer
// and both drivers (the pair driver's layer captures touch every plane),
// against the process before the first switch-on. Run it alone for a clean
// figure: --benchmark_filter=FramegenHistoryResident.
const long g_resident_at_start = resident_kib();
void BM_FramegenHistoryResident(benchmark::State& state) {
    Machine m;
    std::vector<uint32_t> first(static_cast<size_t>(kWidth) * 224), second(static_cast<size_t>(kWidth) * 224);
    for (auto _ : state) {
        for (int i = 0; i < 2 * kFramegenHistory; ++i) {
            m.step();
            const bool made = framegen_render_tween(m.out.data(), kPitch, nullptr) != 0;
            framegen_render_pair(m.fb.data(), first.data(), second.data(), made, nullptr);
        }
    }
    state.counters["resident_growth_MB"] = static_cast<double>(resident_kib() - g_resident_at_start) / 1024.0;
    state.counters["history_MB"] =
        static_cast<double>(kFramegenHistory * sizeof(PoseHistoryEntry) + kFramegenRecords * sizeof(FrameRecord)) /
        1e6;
}
BENCHMARK(BM_FramegenHistoryResident)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
