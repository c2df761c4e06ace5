// Frames per second of the headless runner's work on the busy cartridge
// (tools/tests/data/busy_cart.s): the CPU runs interpreted code all frame,
// the APU plays a note, the PPU draws mode 1 with the HDMA replay; and on
// the line-interrupt cartridge (BM_RunnerLineIrqFrame). The split:
// the APU's share is one frame of APU cycles run alone, the PPU's one frame
// rendered alone; the CPU's share is the rest of a whole frame, and its time
// per interpreter step is BM_RunnerCpuSteps.
#include <benchmark/benchmark.h>

#include "generic_hooks.h"
#include "interp/interp_bridge.h"
#include "runtime.h"
#include "util/runtime_util.h"
#include "savestate.h"
#include "synthetic_image.h"
#include "diag/tier2_journal.h"
#include "snes/apu/apu.h"
#include "snes/system/console.h"
#include "snes/apu/dsp.h"
#include "snes/ppu/ppu.h"
#include "snes/apu/shadow_mixer.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <ctime>
#include <unistd.h>
#include <vector>

namespace {

std::vector<uint32_t> g_pixels(256 * 224);

// Boots tools/carts/<name> after 60 frames (upload done, note playing,
// screen on); a cartridge already booted is kept.
// The cartridge booted last, and whether it booted.
std::string g_booted;
bool g_booted_ok = false;

bool boot_cart(const char* name) {
    std::string& booted = g_booted;
    bool& ok = g_booted_ok;
    if (booted == name) return ok;
    booted = name;
    ok = false;
    char exe[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n <= 0) return false;
    exe[n] = 0;
    std::string path(exe);
    path = path.substr(0, path.rfind('/')) + "/../tools/carts/" + name;
    size_t size = 0;
    uint8_t* image = read_whole_file(path.c_str(), &size);
    if (!image) {
        std::fprintf(stderr, "runner_bench: cannot read %s\n", path.c_str());
        return false;
    }
    // The manifest and journal go where the runner sends them (the null
    // device unless a capture is asked for): a run leaves no file behind.
    tier2_apply_run_defaults();
    // A cartridge booted after another starts at its own reset vector.
    generic_hooks_reset();
    runtime_set_game_hooks(generic_hooks_get());
    ConsoleState* con = recomp_runtime_init(image, static_cast<uint32_t>(size));
    std::free(image);
    if (!con) return false;
    for (int i = 0; i < 60; ++i) runtime_run_frame(0);
    ok = true;
    return true;
}

bool boot_busy_cart() { return boot_cart("busy_cart.sfc"); }

// A cartridge made here whose CPU only waits: it turns the screen on and the
// auto-joypad read on, then polls HVBJOY for the start of vertical blank
// (LDA $4212 / BPL), counts the frame and polls for its end (BIT $4212 /
// BMI), all frame long, with the sound CPU in its boot program's wait.
bool boot_wait_cart() {
    if (g_booted == "(waiting)") return g_booted_ok;
    g_booted = "(waiting)";
    g_booted_ok = false;
    SyntheticImage spec;
    spec.bytes.push_back({0x0000,
                          {0x78, 0x18, 0xFB,             // SEI / CLC / XCE
                           0xE2, 0x30,                   // SEP #$30
                           0xA9, 0x0F, 0x8D, 0x00, 0x21, // LDA #$0F / STA $2100
                           0xA9, 0x01, 0x8D, 0x00, 0x42, // LDA #$01 / STA $4200
                           0xAD, 0x12, 0x42, 0x10, 0xFB, // 800F LDA $4212 / BPL
                           0xE6, 0x10,                   // INC $10
                           0x2C, 0x12, 0x42, 0x30, 0xFB, // 8016 BIT $4212 / BMI
                           0x80, 0xF2}});                // BRA $800F
    std::vector<uint8_t> image = synthetic_image(spec);
    tier2_apply_run_defaults();
    generic_hooks_reset();
    runtime_set_game_hooks(generic_hooks_get());
    if (!recomp_runtime_init(image.data(), static_cast<uint32_t>(image.size()))) return false;
    for (int i = 0; i < 60; ++i) runtime_run_frame(0);
    g_booted_ok = true;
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

// A whole frame of the line-interrupt cartridge (tools/tests/data/
// line_irq_cart.s): the H timer IRQ on every line, whose handler sets up and
// runs a 4-byte CGRAM DMA, the CPU waiting in WAI in between, NMI every
// frame, drawn: the IRQ entry, the DMA and the beam's clock path per line.
void BM_RunnerLineIrqFrame(benchmark::State& state) {
    if (!boot_cart("line_irq_cart.sfc")) {
        state.SkipWithError("line-interrupt cartridge missing");
        return;
    }
    const uint64_t before = interp_step_count();
    for (auto _ : state) {
        runtime_run_frame(0);
        runtime_render_frame(g_pixels.data(), 256 * 4, kPpuOutWholeLine);
    }
    state.counters["steps/frame"] =
        static_cast<double>(interp_step_count() - before) / static_cast<double>(state.iterations());
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RunnerLineIrqFrame)->Unit(benchmark::kMicrosecond);

// A frame of the cartridge that only waits on HVBJOY, drawn, with the waits'
// passes counted up to the next change of the byte read (as the runner runs
// them) and with every pass interpreted.
void BM_RunnerVblankWaitFrame(benchmark::State& state, bool counted) {
    if (!boot_wait_cart()) {
        state.SkipWithError("the waiting cartridge did not boot");
        return;
    }
    interp_bridge_set_wait_skip_for_tests(counted);
    const uint64_t before = interp_step_count();
    for (auto _ : state) {
        runtime_run_frame(0);
        runtime_render_frame(g_pixels.data(), 256 * 4, kPpuOutWholeLine);
    }
    interp_bridge_set_wait_skip_for_tests(true);
    state.counters["steps/frame"] =
        static_cast<double>(interp_step_count() - before) / static_cast<double>(state.iterations());
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK_CAPTURE(BM_RunnerVblankWaitFrame, counted, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RunnerVblankWaitFrame, interpreted, false)->Unit(benchmark::kMicrosecond);

// A cartridge made here whose CPU only waits on the NMI flag: the screen and
// the auto-joypad read on, NMI off, then a poll of RDNMI for the start of
// vertical blank (LDA $4210 / BPL or BIT $4210 / BPL) that counts the frame
// and polls again. The frame driver raises the flag between two runs, at the
// start of vertical blank, so within a run the byte the poll reads never
// changes: the spin rule ends the run after some 70 steps and the CPU idles
// to the next stop (two such runs a frame). read_op STP ($DB)
// stops the CPU where the poll would start instead: the frame's floor,
// everything but the CPU's own work.
bool boot_nmi_wait_cart(uint8_t read_op) {
    const std::string name = std::string("(nmi wait ") + std::to_string(read_op) + ")";
    if (g_booted == name) return g_booted_ok;
    g_booted = name;
    g_booted_ok = false;
    SyntheticImage spec;
    spec.bytes.push_back({0x0000,
                          {0x78, 0x18, 0xFB,                // SEI / CLC / XCE
                           0xE2, 0x30,                      // SEP #$30
                           0xA9, 0x0F, 0x8D, 0x00, 0x21,    // LDA #$0F / STA $2100
                           0xA9, 0x01, 0x8D, 0x00, 0x42,    // LDA #$01 / STA $4200
                           read_op, 0x10, 0x42, 0x10, 0xFB, // 800F LDA or BIT $4210 / BPL
                           0xE6, 0x10,                      // INC $10
                           0x80, 0xF7}});                   // BRA $800F
    std::vector<uint8_t> image = synthetic_image(spec);
    tier2_apply_run_defaults();
    generic_hooks_reset();
    runtime_set_game_hooks(generic_hooks_get());
    if (!recomp_runtime_init(image.data(), static_cast<uint32_t>(image.size()))) return false;
    for (int i = 0; i < 60; ++i) runtime_run_frame(0);
    g_booted_ok = true;
    return true;
}

// A frame of the cartridge that only waits on the NMI flag, drawn, beside
// BM_RunnerVblankWaitFrame: the steps a frame and what a frame costs, and
// the same frame with the CPU stopped.
void BM_RunnerNmiFlagWaitFrame(benchmark::State& state, uint8_t read_op) {
    if (!boot_nmi_wait_cart(read_op)) {
        state.SkipWithError("the waiting cartridge did not boot");
        return;
    }
    const uint64_t before = interp_step_count();
    const uint8_t frames_before = runtime_wram()[0x10];
    for (auto _ : state) {
        runtime_run_frame(0);
        runtime_render_frame(g_pixels.data(), 256 * 4, kPpuOutWholeLine);
    }
    const uint8_t counted = read_op == 0xDB ? 0 : static_cast<uint8_t>(state.iterations());
    if (static_cast<uint8_t>(runtime_wram()[0x10] - frames_before) != counted)
        state.SkipWithError("the cartridge did not count one frame a frame");
    state.counters["steps/frame"] =
        static_cast<double>(interp_step_count() - before) / static_cast<double>(state.iterations());
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK_CAPTURE(BM_RunnerNmiFlagWaitFrame, lda, 0xAD)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RunnerNmiFlagWaitFrame, bit, 0x2C)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RunnerNmiFlagWaitFrame, stopped, 0xDB)->Unit(benchmark::kMicrosecond);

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

// The shadow mixer's share of a music cartridge's run
// (tools/tests/data/spc_note_cart.s: one voice sounding, the screen on):
// each iteration runs the same stretch of frames, drawn, twice from one
// saved state: once with the S-DSP's shadow mixer and once without it
// (taken off the S-DSP for that stretch, what it holds measured first), the
// order changing from one iteration to the next. The mixer so sees every
// sample of the music once, as in a whole run, and the two stretches share
// the machine's speed of the moment, so their ratio holds where whole runs
// drift apart. "shadow %" is the median over the pairs of
// (with - without) / with, in thread CPU time.
double thread_seconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void BM_RunnerMusicShadowShare(benchmark::State& state) {
    if (!boot_cart("spc_note_cart.sfc")) {
        state.SkipWithError("sound-note cartridge missing");
        return;
    }
    DspState* dsp = runtime_console()->apu->dsp;
    ShadowMixer* const shadow = dsp->shadow;
    const size_t bytes = savestate_write_mem(nullptr, 0);
    if (!shadow || bytes == 0) {
        state.SkipWithError("no shadow mixer or no save state");
        return;
    }
    std::vector<uint8_t> saved(bytes);
    const int frames = static_cast<int>(state.range(0));
    auto stretch = [&](bool with) {
        if (!with) {
            shadow_flush(shadow);
            dsp->shadow = nullptr;
        }
        const double start = thread_seconds();
        for (int i = 0; i < frames; ++i) {
            runtime_run_frame(0);
            runtime_render_frame(g_pixels.data(), 256 * 4, kPpuOutWholeLine);
        }
        const double took = thread_seconds() - start;
        dsp->shadow = shadow;
        return took;
    };
    std::vector<double> shares;
    bool with_first = true;
    for (auto _ : state) {
        if (savestate_write_mem(saved.data(), saved.size()) != bytes) {
            state.SkipWithError("save state failed");
            return;
        }
        const double first = stretch(with_first);
        if (!savestate_read_mem(saved.data(), saved.size())) {
            state.SkipWithError("state load failed");
            return;
        }
        const double second = stretch(!with_first);
        const double with = with_first ? first : second, without = with_first ? second : first;
        with_first = !with_first;
        shares.push_back((with - without) / with);
    }
    std::sort(shares.begin(), shares.end());
    state.counters["shadow %"] = 100.0 * shares[shares.size() / 2];
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(2 * frames * state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RunnerMusicShadowShare)->Arg(60)->Unit(benchmark::kMillisecond)->Iterations(200);

} // namespace
