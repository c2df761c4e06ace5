// Scaling by 3/4 for the rope arithmetic: A = (a >> 1) + (a >> 2), with
// a >> 1 left in dp $7A. Reached by CODE_B682B5's table jump; RTS.
//
// stated at: $B6:8342 RTS
//
// precision: instruction
//
//   $B6:833B  4A           LSR A
//   $B6:833C  85 7A        STA $7A
//   $B6:833E  4A           LSR A
//   $B6:833F  18           CLC
//   $B6:8340  65 7A        ADC $7A
//   $B6:8342  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6833B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6833B_M0X0", 0xB6833B);

    KIT_BLOCK(0xB6833B, kit_cycles(kW16, kW16, {0x4A, 0x85, 0x4A, 0x18, 0x65, 0x60}));
    kit_lsr_a16<kNoFlags>(cpu);                                   // $B6:833B  LSR A
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6833B, 0x7A), cpu->a);         // $B6:833C  STA $7A
    kit_lsr_a16<kNoFlags>(cpu);                                   // $B6:833E  LSR A
    kit_clc(cpu);                                                 // $B6:833F  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6833B, 0x7A))); // $B6:8340  ADC $7A
    KIT_RTS(0xB68342);                                            // $B6:8342  RTS
}
