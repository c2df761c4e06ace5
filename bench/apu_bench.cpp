#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>

#include "apu.h"
#include "spc700.h"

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

} // namespace
