// Frames per second of the headless runner's work on the busy cartridge
// (tools/tests/data/busy_cart.s): the CPU runs interpreted code all frame,
// the APU plays a note, the PPU draws mode 1 with the HDMA replay. The split:
// the APU's share is one frame of APU cycles run alone, the PPU's one frame
// rendered alone; the CPU's share is the rest of a whole frame, and its time
// per interpreter step is BM_RunnerCpuSteps.
#include <benchmark/benchmark.h>

#include "generic_hooks.h"
#include "interp_bridge.h"
#include "runtime.h"
#include "runtime_util.h"
#include "snes/apu.h"
#include "snes/console.h"
#include "snes/ppu.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

std::vector<uint32_t> g_pixels(256 * 224);

bool boot_busy_cart() {
    static int booted = 0;
    if (booted) return booted > 0;
    booted = -1;
    char exe[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n <= 0) return false;
    exe[n] = 0;
    std::string path(exe);
    path = path.substr(0, path.rfind('/')) + "/../tools/carts/busy_cart.sfc";
    size_t size = 0;
    uint8_t* image = read_whole_file(path.c_str(), &size);
    if (!image) {
        std::fprintf(stderr, "runner_bench: cannot read %s\n", path.c_str());
        return false;
    }
    runtime_set_game_hooks(generic_hooks_get());
    ConsoleState* con = recomp_runtime_init(image, static_cast<uint32_t>(size));
    std::free(image);
    if (!con) return false;
    for (int i = 0; i < 60; ++i) runtime_run_frame(0); // upload done, note playing, screen on
    booted = 1;
    return true;
}

void BM_RunnerFrame(benchmark::State& state) {
    if (!boot_busy_cart()) {
        state.SkipWithError("busy cartridge missing");
        return;
    }
    for (auto _ : state) {
        runtime_run_frame(0);
        runtime_render_frame(g_pixels.data(), 256 * 4, kPpuOutWholeLine);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RunnerFrame)->Unit(benchmark::kMicrosecond);

// The CPU's frame alone (the frame's run with the APU it feeds, no picture):
// the interpreter's steps per frame and the frame's time per step, which is
// what a step costs in the runner with everything the scheduler does around
// it (the APU's own share is BM_RunnerApuFrame). The APU's work changes as
// the note plays on, so a fixed count of frames keeps the work of each
// repetition the same from build to build (run it on its own filter for
// figures to compare).
void BM_RunnerCpuSteps(benchmark::State& state) {
    if (!boot_busy_cart()) {
        state.SkipWithError("busy cartridge missing");
        return;
    }
    const uint64_t before = interp_step_count();
    for (auto _ : state) runtime_run_frame(0);
    const double steps = static_cast<double>(interp_step_count() - before);
    state.counters["steps/frame"] = steps / static_cast<double>(state.iterations());
    // Seconds per step, shown by the benchmark in ns.
    state.counters["time/step"] = benchmark::Counter(steps, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RunnerCpuSteps)->Unit(benchmark::kMicrosecond)->Iterations(600);

void BM_RunnerApuFrame(benchmark::State& state) {
    if (!boot_busy_cart()) {
        state.SkipWithError("busy cartridge missing");
        return;
    }
    ApuState* apu = runtime_console()->apu;
    for (auto _ : state)
        for (uint32_t i = 0; i < kApuCyclesPerFrame; ++i) apu_step(apu);
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RunnerApuFrame)->Unit(benchmark::kMicrosecond);

void BM_RunnerPpuFrame(benchmark::State& state) {
    if (!boot_busy_cart()) {
        state.SkipWithError("busy cartridge missing");
        return;
    }
    for (auto _ : state) runtime_render_frame(g_pixels.data(), 256 * 4, kPpuOutWholeLine);
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RunnerPpuFrame)->Unit(benchmark::kMicrosecond);

} // namespace
