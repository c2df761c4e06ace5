// Interpreter steps per second on a flat 16 MB memory, running a loop that
// mixes arithmetic, branches and memory accesses in 8- and 16-bit widths.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "interp/interp65816.h"

namespace {

uint8_t flat_read(void* user, uint32_t address) { return ((const uint8_t*)user)[address]; }
void flat_write(void* user, uint32_t address, uint8_t value) { ((uint8_t*)user)[address] = value; }

// Native mode at $00:8000, d = 0, db = $7E:
//   loop: rep #$30
//         lda $10        ; dp load (16-bit)
//         clc
//         adc #$0003
//         sta $7E2000,x  ; long,X store
//         sep #$20
//         lda $2000,y    ; abs,Y load (8-bit)
//         eor #$5A
//         sta $20        ; dp store
//         inc $21        ; dp read-modify-write
//         rep #$20
//         lda $10
//         asl a
//         sta $10
//         inx
//         inx
//         cpx #$0100
//         bne skip
//         ldx #$0000
//   skip: dey
//         bpl loop2
//         ldy #$0040
//   loop2: pha
//         pla
//         bra loop
const uint8_t kProgram[] = {
    0xC2, 0x30,             // 8000 rep #$30
    0xA5, 0x10,             // 8002 lda $10
    0x18,                   // 8004 clc
    0x69, 0x03, 0x00,       // 8005 adc #$0003
    0x9F, 0x00, 0x20, 0x7E, // 8008 sta $7E2000,x
    0xE2, 0x20,             // 800C sep #$20
    0xB9, 0x00, 0x20,       // 800E lda $2000,y
    0x49, 0x5A,             // 8011 eor #$5A
    0x85, 0x20,             // 8013 sta $20
    0xE6, 0x21,             // 8015 inc $21
    0xC2, 0x20,             // 8017 rep #$20
    0xA5, 0x10,             // 8019 lda $10
    0x0A,                   // 801B asl a
    0x85, 0x10,             // 801C sta $10
    0xE8,                   // 801E inx
    0xE8,                   // 801F inx
    0xE0, 0x00, 0x01,       // 8020 cpx #$0100
    0xD0, 0x03,             // 8023 bne +3
    0xA2, 0x00, 0x00,       // 8025 ldx #$0000
    0x88,                   // 8028 dey
    0x10, 0x03,             // 8029 bpl +3
    0xA0, 0x40, 0x00,       // 802B ldy #$0040
    0x48,                   // 802E pha
    0x68,                   // 802F pla
    0x80, 0xCE,             // 8030 bra $8000
};

void BM_InterpStepMix(benchmark::State& state) {
    std::vector<uint8_t> memory(1u << 24);
    std::memcpy(&memory[0x8000], kProgram, sizeof kProgram);
    Interp65816* cpu = interp_create(memory.data(), flat_read, flat_write);
    interp_reset(cpu);
    cpu->pc = 0x8000;
    cpu->flag_e = 0;
    interp_set_p(cpu, 0x30);
    cpu->s = 0x1FFF;
    cpu->db = 0x7E;
    constexpr int kBatch = 1000;
    for (auto _ : state) {
        for (int i = 0; i < kBatch; ++i) interp_step(cpu);
    }
    benchmark::DoNotOptimize(cpu->a);
    state.SetItemsProcessed((int64_t)state.iterations() * kBatch);
    state.counters["steps_per_s"] =
        benchmark::Counter((double)state.iterations() * kBatch, benchmark::Counter::kIsRate);
    interp_free(cpu);
}
BENCHMARK(BM_InterpStepMix);

// The floor of one step: a bank full of NOPs (one fetch per step).
void BM_InterpStepNop(benchmark::State& state) {
    std::vector<uint8_t> memory(1u << 24, 0xEA);
    Interp65816* cpu = interp_create(memory.data(), flat_read, flat_write);
    cpu->pc = 0x8000;
    interp_set_p(cpu, 0x30);
    constexpr int kBatch = 1000;
    for (auto _ : state) {
        for (int i = 0; i < kBatch; ++i) interp_step(cpu);
    }
    state.SetItemsProcessed((int64_t)state.iterations() * kBatch);
    interp_free(cpu);
}
BENCHMARK(BM_InterpStepNop);

} // namespace
