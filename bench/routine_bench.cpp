// Translated game routines run natively, each called as its callers call it
// (JSR or JSL from inside a frame) on the runtime core with the recording
// doubles of the console model: the cost of generated bodies, for comparing
// forms of the generator's output (the dead-flag pass, recomp_kit.md).
#include "bus.h"
#include "recomp_kit.h"
#include "recomp_labels.h"
#include "runtime_state.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

std::vector<uint8_t> g_bench_wram(0x20000);

RecompCpu* bench_cpu() {
    cpu_state_init(&g_cpu, g_bench_wram.data());
    g_cpu.flag_e = 0;
    g_cpu.flag_m = 0;
    g_cpu.flag_x = 0;
    g_cpu.p = 0x04;
    g_cpu.s = 0x01F0;
    g_cpu.pb = 0x80;
    g_cpu.entry_kind = 0;
    recomp_stack_reset();
    scheduler_reset();
    g_runtime_frame.frame_counter = 1; // past boot: the frame watchdog, unarmed
    recomp_stack_push("BenchCaller_M0X0");
    recomp_stack_set_entry_s(g_cpu.s);
    RecompCpu* cpu = &g_cpu;
    benchmark::DoNotOptimize(cpu);
    return cpu;
}

// One call per iteration with the registers of the first; the routine's
// WRAM results carry over.
template <const KitLabel& L, bool Long>
void routine(benchmark::State& state, uint16_t x, uint16_t y, uint16_t a) {
    RecompCpu* cpu = bench_cpu();
    for (auto _ : state) {
        cpu->x = x;
        cpu->y = y;
        cpu->a = a;
        cpu->flag_m = cpu->flag_x = 0;
        int r = Long ? kit_jsl<L>(cpu, 0x80FF00) : kit_jsr<L>(cpu, 0x80FF00);
        benchmark::DoNotOptimize(r);
    }
}

// Sprite velocity: four 16-bit adds with carry, two sign tests.
void BM_Routine_SpriteApplyVelocity(benchmark::State& s) { routine<lbl::Sprite_ApplyVelocity, false>(s, 0, 0, 0); }
// Four digit sprites of a number: shifts, masks, table reads, stores.
void BM_Routine_CODE_B89E7C(benchmark::State& s) { routine<lbl::CODE_B89E7C, false>(s, 0x40, 0x0200, 0x1234); }
// A 16-step path fill (a loop of adds and shifts).
void BM_Routine_CODE_BCB895(benchmark::State& s) { routine<lbl::CODE_BCB895, true>(s, 0x02, 0x04, 0x0003); }
// A 32-word column copy loop.
void BM_Routine_CODE_818810(benchmark::State& s) { routine<lbl::CODE_818810, true>(s, 0, 0, 0); }
BENCHMARK(BM_Routine_SpriteApplyVelocity);
BENCHMARK(BM_Routine_CODE_B89E7C);
BENCHMARK(BM_Routine_CODE_BCB895);
BENCHMARK(BM_Routine_CODE_818810);

// Effect routines of banks $81 and $BB-$BD converted to generated listings.
// A palette load into the upload queue (its write index wraps at 16).
void BM_Routine_CODE_BDF266(benchmark::State& s) { routine<lbl::CODE_BDF266, false>(s, 0x0002, 0, 0x0010); }
// A walk for a run of free sprite VRAM blocks (the first call takes one,
// later calls walk every start and fail).
void BM_Routine_CODE_BDF2EB(benchmark::State& s) { routine<lbl::CODE_BDF2EB, false>(s, 0x0002, 0, 0x0002); }
BENCHMARK(BM_Routine_CODE_BDF266);
BENCHMARK(BM_Routine_CODE_BDF2EB);

} // namespace
