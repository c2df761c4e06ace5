// DSP-1: firmware-mode instructions per second against the real chip's
// 7,600,000 (126,459 per emulated frame), with the headroom, and
// firmware-free commands per second through the ports.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "snes/coproc/dsp1/dsp1.h"
#include "snes/coproc/dsp1/dsp1_internal.h"

namespace {

uint32_t op(uint32_t psel, uint32_t alu, uint32_t acc, uint32_t dpl, uint32_t src, uint32_t dst) {
    return psel << 20 | alu << 16 | acc << 15 | dpl << 13 | src << 4 | dst;
}

void BM_Dsp1FirmwareFrame(benchmark::State& state) {
    Dsp1State* d = dsp1_create();
    // A loop of ALU operations, RAM traffic, multiplier loads and a branch,
    // as a firmware's command routines mix them.
    const uint32_t program[] = {
        3u << 22 | 0x1234u << 6 | 10,  // K = 0x1234
        op(0, 5, 0, 1, 15, 12),        // A += RAM[DP]; L = RAM[DP], K = RAM[DP|0x40]; DP++
        op(2, 7, 1, 0, 1, 15),         // B += M + c; RAM[DP] = A
        op(3, 4, 0, 2, 2, 3),          // A -= N; TR = B; DP--
        op(1, 11, 1, 0, 3, 0),         // B >>= 1
        2u << 22 | 0x088u << 13 | 1u << 2, // jump to 1 while Z of A is clear
        2u << 22 | 0x100u << 13 | 1u << 2, // jump to 1
    };
    for (size_t i = 0; i < sizeof program / sizeof program[0]; i++) d->prom[i] = program[i];
    d->firmware_loaded = 1;
    uint64_t clock = 0;
    uint64_t start = dsp1_cycle_count(d);
    for (auto _ : state) {
        clock += 357368;
        dsp1_run(d, clock);
    }
    double instructions = (double)(dsp1_cycle_count(d) - start);
    state.counters["instr_per_s"] = benchmark::Counter(instructions, benchmark::Counter::kIsRate);
    state.counters["headroom_x"] = benchmark::Counter(
        instructions / 7600000.0, benchmark::Counter::kIsRate);
    dsp1_free(d);
}
BENCHMARK(BM_Dsp1FirmwareFrame)->Unit(benchmark::kMicrosecond);

void BM_Dsp1FirmwareFreeCommands(benchmark::State& state) {
    Dsp1State* d = dsp1_create();
    d->firmware_free = 1;
    dsp1_reset(d);
    uint64_t clock = 0;
    // Command 0x28 (distance), the heaviest of the single-result commands:
    // command byte, three words, one result word, each after its busy time.
    auto step = [&] {
        clock += 200; // about 70 DSP cycles
        dsp1_run(d, clock);
    };
    const uint16_t params[3] = {0x1234, 0x0567, 0x2222};
    for (auto _ : state) {
        dsp1_write(d, 0, 0x28);
        step();
        for (uint16_t w : params) {
            dsp1_write(d, 0, (uint8_t)w);
            dsp1_write(d, 0, (uint8_t)(w >> 8));
            step();
        }
        uint8_t lo = dsp1_read(d, 0);
        uint8_t hi = dsp1_read(d, 0);
        benchmark::DoNotOptimize(lo + hi);
        step();
    }
    state.counters["commands_per_s"] =
        benchmark::Counter((double)state.iterations(), benchmark::Counter::kIsRate);
    if (dsp1_hle_stopped(d)) state.SkipWithError("engine stopped");
    dsp1_free(d);
}
BENCHMARK(BM_Dsp1FirmwareFreeCommands);

} // namespace
