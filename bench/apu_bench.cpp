#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "snes/apu/apu.h"
#include "snes/apu/dsp.h"
#include "snes/apu/spc700.h"

namespace {

// A loop of ordinary sound-driver work: direct-page loads and stores,
// arithmetic, an indexed read, a word add, a bit test and branches.
const uint8_t kLoop[] = {
    0xE4, 0x10,       // 0200 MOV  A,$10
    0x88, 0x01,       // 0202 ADC  A,#$01
    0xC4, 0x10,       // 0204 MOV  $10,A
    0xCD, 0x04,       // 0206 MOV  X,#$04
    0xF4, 0x20,       // 0208 MOV  A,$20+X
    0x7A, 0x30,       // 020A ADDW YA,$30
    0xDA, 0x32,       // 020C MOVW $32,YA
    0x03, 0x10, 0x00, // 020E BBS  $10.0,+0
    0xFC,             // 0211 INC  Y
    0x68, 0x40,       // 0212 CMP  A,#$40
    0xD0, 0x00,       // 0214 BNE  +0
    0x2F, 0xE8,       // 0216 BRA  $0200
};
constexpr int kLoopInstructions = 12;
// The SPC700's clock: emulated seconds are cycles / this.
constexpr double kApuCyclesPerSecond = 1024000.0;

ApuState* make_loop_apu() {
    ApuState* apu = apu_create();
    apu_reset(apu);
    apu->boot_mapped = 0;
    std::memcpy(apu->ram + 0x0200, kLoop, sizeof kLoop);
    apu->spc->pc = 0x0200;
    apu->cycles_left = 0;
    return apu;
}

// SPC700 instructions per second, stepping the CPU alone.
void BM_Spc700Loop(benchmark::State& state) {
    ApuState* apu = make_loop_apu();
    SpcState* spc = apu->spc;
    uint64_t cycles = 0;
    for (auto _ : state) {
        for (int k = 0; k < kLoopInstructions * 100; k++) cycles += spc_step(spc);
    }
    benchmark::DoNotOptimize(cycles);
    state.SetItemsProcessed((int64_t)state.iterations() * kLoopInstructions * 100);
    apu_free(apu);
}
BENCHMARK(BM_Spc700Loop);

// apu_step calls per second (one SPC700 cycle each) on the same loop, with
// the timers enabled.
void BM_ApuStep(benchmark::State& state) {
    ApuState* apu = make_loop_apu();
    apu_write(apu, 0xFA, 1);
    apu_write(apu, 0xF1, 0x07);
    for (auto _ : state) {
        for (int k = 0; k < (int)kApuCyclesPerFrame; k++) apu_step(apu);
    }
    benchmark::DoNotOptimize(apu->timers[0].output);
    state.SetItemsProcessed((int64_t)state.iterations() * kApuCyclesPerFrame);
    apu_free(apu);
}
BENCHMARK(BM_ApuStep);

// One frame of the boot program's wait loop through the synchronisation.
void BM_ApuRunFrame(benchmark::State& state) {
    ApuState* apu = apu_create();
    apu_reset(apu);
    uint64_t frame = 0;
    for (auto _ : state) {
        frame++;
        apu_run_to_guest_time(apu, frame * kApuCyclesPerFrame, 0x100000);
    }
    state.SetItemsProcessed((int64_t)state.iterations() * kApuCyclesPerFrame);
    apu_free(apu);
}
BENCHMARK(BM_ApuRunFrame);

// The same loop through the batched run that the runtime uses (the
// registers in locals, the S-DSP stepping every 32 cycles with no voice
// sounding), one frame per iteration: nanoseconds per SPC700 instruction,
// the idle S-DSP's samples included.
void BM_Spc700BatchedLoop(benchmark::State& state) {
    // Instructions in one frame, from single steps of the same loop.
    uint64_t insns = 0;
    {
        ApuState* probe = make_loop_apu();
        for (uint64_t cycles = 0; cycles < kApuCyclesPerFrame; insns++) cycles += spc_step(probe->spc);
        apu_free(probe);
    }
    ApuState* apu = make_loop_apu();
    for (auto _ : state) apu_step_cycles(apu, kApuCyclesPerFrame);
    benchmark::DoNotOptimize(apu->spc->a);
    state.SetItemsProcessed((int64_t)(state.iterations() * insns));
    state.counters["ns_per_insn"] = benchmark::Counter((double)(state.iterations() * insns) * 1e-9,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["x_realtime"] = benchmark::Counter(
        (double)state.iterations() * kApuCyclesPerFrame / kApuCyclesPerSecond, benchmark::Counter::kIsRate);
    apu_free(apu);
}
BENCHMARK(BM_Spc700BatchedLoop);

// One frame of a sound program that has keyed on one voice and parked the
// sound CPU on BRA to itself (as the runner's cartridges do), through the
// guest-time synchronisation: x_realtime is emulated seconds per second.
void run_sounding_frames(benchmark::State& state, const uint8_t* code, size_t size);

void BM_ApuParkedFrame(benchmark::State& state) {
    const uint8_t code[] = {0x2F, 0xFE}; // BRA $0300
    run_sounding_frames(state, code, sizeof code);
}
BENCHMARK(BM_ApuParkedFrame);

// The same with the sound CPU waiting for timer 0 (every 4 ms) in
// MOV A,$FD / BEQ, counting the ticks, as sound drivers pace themselves.
void BM_ApuTimerWaitFrame(benchmark::State& state) {
    const uint8_t code[] = {0x8F, 0x20, 0xFA, 0x8F, 0x01, 0xF1,  // timer 0: target 32, on
                            0xE4, 0xFD, 0xF0, 0xFC, 0xAB, 0x21, 0x2F, 0xF8};
    run_sounding_frames(state, code, sizeof code);
}
BENCHMARK(BM_ApuTimerWaitFrame);

// One voice keyed on, the program at $0300, one frame per iteration.
void run_sounding_frames(benchmark::State& state, const uint8_t* code, size_t size) {
    ApuState* apu = apu_create();
    apu_reset(apu);
    apu->boot_mapped = 0;
    for (int i = 0; i < 36; i++) apu->ram[0x1000 + i] = (uint8_t)(i * 37 + 11);
    for (int b = 0; b < 4; b++) apu->ram[0x1000 + 9 * b] = (uint8_t)(0xB0 | (b == 3 ? 3 : 0));
    const uint8_t dir[] = {0x00, 0x10, 0x00, 0x10};
    std::memcpy(apu->ram + 0x0200, dir, sizeof dir);
    auto w = [&](int reg, int value) { dsp_write(apu->dsp, (uint8_t)reg, (uint8_t)value); };
    w(0x5D, 0x02);
    w(0x00, 0x40);
    w(0x01, 0x40);
    w(0x03, 0x18);
    w(0x05, 0xFF);
    w(0x06, 0xE0);
    w(0x0C, 0x7F);
    w(0x1C, 0x7F);
    w(0x6C, 0x20);
    w(0x4C, 0x01);
    std::memcpy(apu->ram + 0x0300, code, size);
    apu->spc->pc = 0x0300;
    apu->cycles_left = 0;
    std::vector<int16_t> host(2 * 8192);
    uint64_t frame = 0;
    for (auto _ : state) {
        frame++;
        apu_run_to_guest_time(apu, frame * kApuCyclesPerFrame, 0x100000);
        dsp_output_read(apu->dsp, host.data(), (int)dsp_output_available(apu->dsp));
    }
    benchmark::DoNotOptimize(host.data());
    state.SetItemsProcessed((int64_t)state.iterations() * kApuCyclesPerFrame);
    state.counters["x_realtime"] = benchmark::Counter(
        (double)state.iterations() * kApuCyclesPerFrame / kApuCyclesPerSecond, benchmark::Counter::kIsRate);
    apu_free(apu);
}

} // namespace
