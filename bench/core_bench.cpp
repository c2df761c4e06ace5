// Hot paths of the runtime core: WRAM bus access, block start, block moves,
// JSR + RTS, a block of instruction helpers.
#include "bus.h"
#include "recomp_kit.h"
#include "runtime_state.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

std::vector<uint8_t> g_bench_wram(0x20000);

void bench_cpu() {
    cpu_state_init(&g_cpu, g_bench_wram.data());
    g_cpu.flag_e = 0;
    g_cpu.flag_m = 0;
    g_cpu.flag_x = 0;
    g_cpu.s = 0x01F0;
    g_cpu.pb = 0x80;
    recomp_stack_reset();
    scheduler_reset();
    g_runtime_frame.frame_counter = 1; // past boot: the frame watchdog, unarmed
}

void BM_BusRead8Wram(benchmark::State& state) {
    bench_cpu();
    uint16_t addr = 0;
    uint32_t sum = 0;
    for (auto _ : state) {
        sum += bus_read8(&g_cpu, 0x7E, addr);
        addr = static_cast<uint16_t>(addr + 7);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_BusRead8Wram);

void BM_BusWrite8Wram(benchmark::State& state) {
    bench_cpu();
    uint16_t addr = 0;
    uint8_t v = 0;
    for (auto _ : state) {
        bus_write8(&g_cpu, 0x00, static_cast<uint16_t>(addr & 0x1FFF), v++);
        addr = static_cast<uint16_t>(addr + 7);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_BusWrite8Wram);

void BM_BlockStart(benchmark::State& state) {
    bench_cpu();
    for (auto _ : state) {
        bool ok = kit_block(&g_cpu, 0x809E36, 57);
        benchmark::DoNotOptimize(ok);
    }
}
BENCHMARK(BM_BlockStart);

// A 321-byte MVN within WRAM (the flash sequencer's move): the whole-move
// form and the form that tests the deadline after every byte.
void block_move_bench(benchmark::State& state, bool yielding) {
    bench_cpu();
    for (auto _ : state) {
        g_cpu.a = 0x0140;
        g_cpu.x = 0x2000;
        g_cpu.y = 0x4000;
        if (yielding) {
            bool done = kit_block_move_yielding(&g_cpu, 0x80B0C9, 0x7E, 0x7E, +1);
            benchmark::DoNotOptimize(done);
        } else {
            kit_mvn(&g_cpu, 0x80B0C9, 0x7E, 0x7E);
        }
        benchmark::ClobberMemory();
    }
}
void BM_BlockMove(benchmark::State& state) { block_move_bench(state, false); }
void BM_BlockMoveYielding(benchmark::State& state) { block_move_bench(state, true); }
BENCHMARK(BM_BlockMove);
BENCHMARK(BM_BlockMoveYielding);

int BenchLeaf_M0X0(RecompCpu* cpu);
KIT_LABEL(BenchLeaf, 0x809000, BenchLeaf_M0X0, nullptr, nullptr, nullptr);

// A routine lives in its own translation unit and is reached through the
// dispatch table too, so the compiler may not specialise it for its one
// caller here (noipa: no clone with the CPU record's address folded in;
// clang has no such attribute, and noinline keeps the call there).
#if defined(__clang__)
#define BENCH_NO_SPECIALISE __attribute__((noinline))
#else
#define BENCH_NO_SPECIALISE __attribute__((noipa))
#endif
BENCH_NO_SPECIALISE int BenchLeaf_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("BenchLeaf_M0X0", 0x809000);
    KIT_BLOCK(0x809000, 6);
    KIT_RTS(0x809000);
}

// The call as a routine makes it: from inside a frame (one entry already on
// the call stack), with the CPU record behind a pointer the compiler cannot
// see through.
void BM_JsrRtsPair(benchmark::State& state) {
    bench_cpu();
    g_cpu.entry_kind = 0;
    recomp_stack_push("BenchCaller_M0X0");
    recomp_stack_set_entry_s(g_cpu.s);
    RecompCpu* cpu = &g_cpu;
    benchmark::DoNotOptimize(cpu);
    for (auto _ : state) {
        int r = kit_jsr<BenchLeaf>(cpu, 0x808000);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_JsrRtsPair);

// LDA $10; CLC; ADC #$0003; STA $1B23; INC $1B25 with 16-bit A: the
// instructions of a typical block, without its start.
void BM_InstructionHelpers(benchmark::State& state) {
    bench_cpu();
    RecompCpu* cpu = &g_cpu;
    for (auto _ : state) {
        kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, 0x10)));
        kit_clc(cpu);
        kit_adc16(cpu, 0x0003);
        kit_wr16(cpu, kit_abs(cpu, 0x1B23), cpu->a);
        kit_inc16(cpu, kit_abs(cpu, 0x1B25));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_InstructionHelpers);

} // namespace
