// Scaling by 10/16: A = v/2 + v/8 ($7A = v/2).
//
// precision: instruction
//
//   $B6:8323  4A           LSR A
//   $B6:8324  85 7A        STA $7A
//   $B6:8326  4A           LSR A
//   $B6:8327  4A           LSR A
//   $B6:8328  18           CLC
//   $B6:8329  65 7A        ADC $7A
//   $B6:832B  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B68323_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B68323_M0X0", 0xB68323);

    KIT_BLOCK(0xB68323, kit_cycles(kW16, kW16, {0x4A, 0x85, 0x4A, 0x4A, 0x18, 0x65, 0x60}));
    kit_lsr_a16<kNoFlags>(cpu);                                   // $B6:8323  LSR A
    kit_wr16(cpu, kit_dp_c(cpu, 0xB68323, 0x7A), cpu->a);         // $B6:8324  STA $7A
    kit_lsr_a16<kNoFlags>(cpu);                                   // $B6:8326  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                   // $B6:8327  LSR A
    kit_clc(cpu);                                                 // $B6:8328  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB68323, 0x7A))); // $B6:8329  ADC $7A
    KIT_RTS(0xB6832B);                                            // $B6:832B  RTS
}
