// Frame generation's cost at 342 pixels: one re-render of a saved PPU state
// (to set against BM_PpuFrame342, the plain frame), a layer-capture pass, and
// the tween driver in its three modes on a busy mode-1 scene that scrolls and
// moves its sprites. The history's resident memory is reported as counters.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "../host/game/tests/framegen_synthesis_scene.h"
#include "util/env.h"
#include "frame_compose.h"
#include "framegen_background.h"
#include "framegen_history.h"
#include "framegen_pose_blend.h"
#include "framegen_synthesis.h"
#include "game_hooks.h"
#include "hd.h"
#include "runtime.h"
#include "snes/system/console.h"
#include "snes/ppu/ppu.h"
#include "synthetic_image.h"
#include "diag/tier2_journal.h"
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
    bool plain = false;  // the end-to-end tests' two-layer scene instead of the busy one
    explicit Machine(bool plain_scene = false) : plain(plain_scene) {
        SyntheticImage spec;
        spec.bytes.push_back({0, {0x18, 0xFB, 0xCB, 0x80, 0xFD}});  // CLC XCE, WAI BRA
        rom = synthetic_image(spec);
        // The manifest and journal go where the runner sends them (the null
        // device unless a capture is asked for): a run leaves no file behind.
        tier2_apply_run_defaults();
        runtime_set_game_hooks(game_hooks_get());
        recomp_runtime_init(rom.data(), static_cast<uint32_t>(rom.size()));
        ws_set_widescreen(true);
        ws_bind_framebuffer(fb.data(), kPitch);
        framegen_set_capture(true);
        if (plain)
            framegen_scene::paint(ppu());
        else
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
        if (plain) {
            framegen_scene::sequence_frame(p, frame);
            runtime_run_frame(0);
            ws_compose_frame();
            return;
        }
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


// One host frame with frame generation on, as the front end runs it after the
// emulated frame: the tween driver, then the pair driver (two background-only
// re-renders and the synthesis). Each stage's share is a counter; the
// synthesis alone is timed by re-running its two halves on the shown entry
// (the same inputs, so the same work), one after the other: in the pair
// driver the second half's background re-composition overlaps the first
// half's redraw, so this figure is an upper bound and pair_render_ms a lower
// one. worker_ms is the background
// re-composition's own time from its motion log figures. Arg as below.
// 32-bit FNV-1a over the two output frames, so a paired run of two builds
// shows whether they made the same pictures.
uint32_t image_hash(uint32_t h, const std::vector<uint32_t>& a) {
    for (uint32_t v : a)
        for (int k = 0; k < 4; ++k) h = (h ^ ((v >> (8 * k)) & 0xFF)) * 16777619u;
    return h;
}

double ms_since(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

void BM_FramegenHostFrame342(benchmark::State& state) {
    env_set("QVR1_BG_MOTION_LOG", "/dev/null");
    Machine m(state.range(0) != 0);
    std::vector<uint32_t> first(static_cast<size_t>(kWidth) * 224), mid(static_cast<size_t>(kWidth) * 224);
    std::vector<uint32_t> scratch(static_cast<size_t>(kWidth) * 224);
    FramegenStats stats{};
    for (int i = 0; i < 2 * kFramegenHistory; ++i) {
        m.step();
        const bool made = framegen_render_tween(mid.data(), kPitch, &stats) != 0;
        framegen_render_pair(m.fb.data(), first.data(), mid.data(), made, &stats);
    }
    double tween_ms = 0, pair_ms = 0, synth_ms = 0, worker_ms = 0;
    double actors = 0, mismatch = 0, pixels = 0;
    uint32_t out_hash = 0x811C9DC5u;
    std::vector<double> frame_ms;
    for (auto _ : state) {
        state.PauseTiming();
        m.step();
        state.ResumeTiming();
        auto t0 = std::chrono::steady_clock::now();
        const bool made = framegen_render_tween(mid.data(), kPitch, &stats) != 0;
        const double t_tween = ms_since(t0);
        t0 = std::chrono::steady_clock::now();
        framegen_render_pair(m.fb.data(), first.data(), mid.data(), made, &stats);
        const double t_pair = ms_since(t0);
        worker_ms += bg_layer_resample_stats()->ms;
        state.PauseTiming();
        tween_ms += t_tween;
        pair_ms += t_pair;
        frame_ms.push_back(t_tween + t_pair);
        actors += stats.pose_actors;
        mismatch += stats.pose_mismatch;
        pixels += stats.pose_pixels;
        out_hash = image_hash(image_hash(out_hash, first), mid);
        // The synthesis alone, on the entry the pair driver just showed.
        if (const PoseHistoryEntry* s = pose_history_find(stats.pose_source_frame)) {
            t0 = std::chrono::steady_clock::now();
            pose_synthesize_half(s, pose_history_find(s->sequence - 1), 0, scratch.data());
            if (const PoseHistoryEntry* next = pose_history_find(s->sequence + 1))
                pose_synthesize_half(next, s, 1, scratch.data());
            synth_ms += ms_since(t0);
        }
        state.ResumeTiming();
    }
    const double n = static_cast<double>(state.iterations());
    std::sort(frame_ms.begin(), frame_ms.end());
    const double total = (tween_ms + pair_ms) / n;
    state.counters["work_ms"] = total;
    state.counters["work_p99_ms"] = frame_ms.empty() ? 0 : frame_ms[frame_ms.size() * 99 / 100];
    state.counters["tween_ms"] = tween_ms / n;
    state.counters["pair_render_ms"] = (pair_ms - synth_ms) / n;
    state.counters["synthesis_ms"] = synth_ms / n;
    state.counters["tween_share"] = tween_ms / n / total;
    state.counters["pair_render_share"] = (pair_ms - synth_ms) / n / total;
    state.counters["synthesis_share"] = synth_ms / n / total;
    state.counters["worker_ms"] = worker_ms / n;
    state.counters["pose_actors"] = actors / n;
    state.counters["pose_pixels"] = pixels / n;
    state.counters["pose_mismatch"] = mismatch / n;
    state.counters["out_hash"] = static_cast<double>(out_hash);
}
BENCHMARK(BM_FramegenHostFrame342)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(300);

// The emulated frame with frame generation on: the machine's frame and its
// composition, then both drivers; p50 and p99 over 600 frames. Arg 0: the
// busy scene; 1: the two-layer scene with one sprite of the end-to-end tests.
void BM_FramegenEmulatedFrame342(benchmark::State& state) {
    Machine m(state.range(0) != 0);
    std::vector<uint32_t> first(static_cast<size_t>(kWidth) * 224), mid(static_cast<size_t>(kWidth) * 224);
    std::vector<double> frame_ms;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        m.step();
        const bool made = framegen_render_tween(mid.data(), kPitch, nullptr) != 0;
        framegen_render_pair(m.fb.data(), first.data(), mid.data(), made, nullptr);
        frame_ms.push_back(ms_since(t0));
    }
    std::sort(frame_ms.begin(), frame_ms.end());
    state.counters["p50_ms"] = frame_ms[frame_ms.size() / 2];
    state.counters["p99_ms"] = frame_ms[frame_ms.size() * 99 / 100];
    state.counters["max_ms"] = frame_ms.back();
}
BENCHMARK(BM_FramegenEmulatedFrame342)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(600);

// The spike at a pose change: the block motion search between two actor
// masks. Arg 0 and 1: random masks whose union covers all 576 blocks, each
// searched over 13 x 13 candidates (1: three quarters transparent, the
// slowest to reject); arg 2: a 32 x 32 actor (64 blocks), a common size.
void BM_ActorMotionEstimate(benchmark::State& state) {
    auto a = std::make_unique<PoseActor>(), b = std::make_unique<PoseActor>();
    Rng rng;
    const int kind = static_cast<int>(state.range(0));
    const int lo = kind == 2 ? 32 : 0, hi = kind == 2 ? 64 : 96;
    for (auto* actor : {a.get(), b.get()}) {
        std::memset(actor, 0, sizeof *actor);
        for (int r = lo; r < hi; ++r)
            for (int c = lo; c < hi; ++c)
                actor->mask[r][c] =
                    (kind == 1 && (rng.next() & 3)) ? 0 : static_cast<uint16_t>(0xE680 | (rng.next() & 15));
        actor->id = 0x3001;
        actor->x0 = actor->y0 = lo;
        actor->x1 = actor->y1 = hi;
    }
    uint32_t hash = 1;
    for (auto _ : state) {
        a->hash = hash++;  // a new pair each time: no cached grid
        actor_motion_estimate(0, *a, *b);
        benchmark::DoNotOptimize(actor_motion(0));
    }
    actor_motion_table_clear();
}
BENCHMARK(BM_ActorMotionEstimate)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
