// The SA-1 and the CX4 against their real clocks: one console frame is
// 357,368 master clocks, in which the real SA-1 runs 178,684 clocks and the
// real CX4 about 332,783 cycles. Each benchmark runs whole frames and reports
// instructions (or cycles) per second and frames per second; frames per
// second over 60 is the headroom over real time.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "snes/coproc/cx4/cx4.h"
#include "snes/coproc/sa1/sa1.h"

namespace {

constexpr uint64_t kFrameMasterClocks = 357368;

// SA-1 program at $00:8000: a counting loop over I-RAM and the arithmetic
// unit (INC $00; LDA $00; STA $2251; STA $2253; STZ $2254; BRA loop).
std::vector<uint8_t> sa1_rom() {
    std::vector<uint8_t> rom(0x20000, 0xEA);
    const uint8_t code[] = {0xA9, 0xFF, 0x8D, 0x2A, 0x22, 0xE6, 0x00, 0xA5, 0x00, 0x8D, 0x51,
                            0x22, 0x8D, 0x53, 0x22, 0x9C, 0x54, 0x22, 0x80, 0xF1};
    for (size_t k = 0; k < sizeof code; ++k) rom[k] = code[k];
    return rom;
}

void BM_Sa1RunningFrame(benchmark::State& state) {
    std::vector<uint8_t> rom = sa1_rom(), bwram(0x2000, 0);
    Sa1State* sa1 = sa1_create(rom.data(), (uint32_t)rom.size(), bwram.data(), (uint32_t)bwram.size());
    sa1_bus_write(sa1, 0x00, 0x2203, 0x00);
    sa1_bus_write(sa1, 0x00, 0x2204, 0x80);
    sa1_bus_write(sa1, 0x00, 0x2200, 0x00);
    uint64_t clock = 0;
    const uint64_t steps0 = sa1_step_count(sa1);
    for (auto _ : state) {
        clock += kFrameMasterClocks;
        sa1_run(sa1, clock);
    }
    const double frames = (double)state.iterations();
    state.counters["instructions/s"] =
        benchmark::Counter((double)(sa1_step_count(sa1) - steps0), benchmark::Counter::kIsRate);
    state.counters["master_clocks/s"] = benchmark::Counter(frames * kFrameMasterClocks, benchmark::Counter::kIsRate);
    state.counters["frames/s"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
    sa1_free(sa1);
}
BENCHMARK(BM_Sa1RunningFrame)->Unit(benchmark::kMicrosecond);

void BM_Sa1HeldInResetFrame(benchmark::State& state) {
    std::vector<uint8_t> rom = sa1_rom(), bwram(0x2000, 0);
    Sa1State* sa1 = sa1_create(rom.data(), (uint32_t)rom.size(), bwram.data(), (uint32_t)bwram.size());
    uint64_t clock = 0;
    for (auto _ : state) {
        clock += kFrameMasterClocks;
        sa1_run(sa1, clock);
    }
    state.counters["frames/s"] = benchmark::Counter((double)state.iterations(), benchmark::Counter::kIsRate);
    sa1_free(sa1);
}
BENCHMARK(BM_Sa1HeldInResetFrame)->Unit(benchmark::kMicrosecond);

// CX4 program at $00:8000: an endless ALU loop (ADD, XOR, SHL, MUL, JMP 0).
void BM_Cx4RunningFrame(benchmark::State& state) {
    std::vector<uint8_t> rom(0x10000, 0), ram(0x2000, 0);
    const uint16_t words[] = {0x8401, 0xAC55, 0xD801, 0x9C03, 0x6060, 0x0800};
    for (size_t k = 0; k < sizeof words / sizeof words[0]; ++k) {
        rom[2 * k] = (uint8_t)words[k];
        rom[2 * k + 1] = (uint8_t)(words[k] >> 8);
    }
    Cx4State* cx4 = cx4_create(rom.data(), (uint32_t)rom.size(), ram.data(), (uint32_t)ram.size());
    cx4_synthesize_data_rom(cx4);
    for (uint16_t r : {0x7F49, 0x7F4B, 0x7F4D, 0x7F4E}) cx4_write(cx4, r, 0);
    cx4_write(cx4, 0x7F4A, 0x80);
    cx4_write(cx4, 0x7F4F, 0);
    uint64_t clock = 0;
    const uint64_t n0 = cx4_instruction_count(cx4);
    for (auto _ : state) {
        clock += kFrameMasterClocks;
        cx4_run(cx4, clock);
    }
    const double frames = (double)state.iterations();
    state.counters["cycles/s"] = benchmark::Counter(frames * 332783.0, benchmark::Counter::kIsRate);
    state.counters["instructions/s"] =
        benchmark::Counter((double)(cx4_instruction_count(cx4) - n0), benchmark::Counter::kIsRate);
    state.counters["frames/s"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
    cx4_free(cx4);
}
BENCHMARK(BM_Cx4RunningFrame)->Unit(benchmark::kMicrosecond);

} // namespace
