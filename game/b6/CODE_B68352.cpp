// Scaling by 7/8 for the rope arithmetic: A = (a >> 1) + (a >> 2) +
// (a >> 3), with a >> 1 in dp $7A and a >> 2 in dp $7C. Reached by
// CODE_B682B5's table jump; RTS.
//
// stated at: $B6:835F RTS
//
// precision: instruction
//
//   $B6:8352  4A           LSR A
//   $B6:8353  85 7A        STA $7A
//   $B6:8355  4A           LSR A
//   $B6:8356  85 7C        STA $7C
//   $B6:8358  4A           LSR A
//   $B6:8359  18           CLC
//   $B6:835A  65 7C        ADC $7C
//   $B6:835C  18           CLC
//   $B6:835D  65 7A        ADC $7A
//   $B6:835F  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B68352_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B68352_M0X0", 0xB68352);

    KIT_BLOCK(0xB68352, kit_cycles(kW16, kW16, {0x4A, 0x85, 0x4A, 0x85, 0x4A, 0x18, 0x65, 0x18, 0x65, 0x60}));
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:8352  LSR A
    kit_wr16(cpu, kit_dp_c(cpu, 0xB68352, 0x7A), cpu->a);                // $B6:8353  STA $7A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:8355  LSR A
    kit_wr16(cpu, kit_dp_c(cpu, 0xB68352, 0x7C), cpu->a);                // $B6:8356  STA $7C
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:8358  LSR A
    kit_clc(cpu);                                                        // $B6:8359  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB68352, 0x7C))); // $B6:835A  ADC $7C
    kit_clc(cpu);                                                        // $B6:835C  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB68352, 0x7A)));        // $B6:835D  ADC $7A
    KIT_RTS(0xB6835F);                                                   // $B6:835F  RTS
}
