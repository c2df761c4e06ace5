// Scaling by 3/16: A = v/8 + v/16, the terms truncated apart ($7A = v/8).
//
// precision: instruction
//
//   $B6:82E8  4A           LSR A
//   $B6:82E9  4A           LSR A
//   $B6:82EA  4A           LSR A
//   $B6:82EB  85 7A        STA $7A
//   $B6:82ED  4A           LSR A
//   $B6:82EE  18           CLC
//   $B6:82EF  65 7A        ADC $7A
//   $B6:82F1  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B682E8_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B682E8_M0X0", 0xB682E8);

    KIT_BLOCK(0xB682E8, kit_cycles(kW16, kW16, {0x4A, 0x4A, 0x4A, 0x85, 0x4A, 0x18, 0x65, 0x60}));
    kit_lsr_a16<kNoFlags>(cpu);                                   // $B6:82E8  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                   // $B6:82E9  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                   // $B6:82EA  LSR A
    kit_wr16(cpu, kit_dp_c(cpu, 0xB682E8, 0x7A), cpu->a);         // $B6:82EB  STA $7A
    kit_lsr_a16<kNoFlags>(cpu);                                   // $B6:82ED  LSR A
    kit_clc(cpu);                                                 // $B6:82EE  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB682E8, 0x7A))); // $B6:82EF  ADC $7A
    KIT_RTS(0xB682F1);                                            // $B6:82F1  RTS
}
