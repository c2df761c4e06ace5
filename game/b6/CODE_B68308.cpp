// Scaling by 7/16: A = v/4 + v/8 + v/16 ($7A = v/4, $7C = v/8).
//
// precision: instruction
//
//   $B6:8308  4A           LSR A
//   $B6:8309  4A           LSR A
//   $B6:830A  85 7A        STA $7A
//   $B6:830C  4A           LSR A
//   $B6:830D  85 7C        STA $7C
//   $B6:830F  4A           LSR A
//   $B6:8310  18           CLC
//   $B6:8311  65 7C        ADC $7C
//   $B6:8313  18           CLC
//   $B6:8314  65 7A        ADC $7A
//   $B6:8316  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B68308_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B68308_M0X0", 0xB68308);

    KIT_BLOCK(0xB68308, kit_cycles(kW16, kW16, {0x4A, 0x4A, 0x85, 0x4A, 0x85, 0x4A, 0x18, 0x65, 0x18, 0x65, 0x60}));
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:8308  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:8309  LSR A
    kit_wr16(cpu, kit_dp_c(cpu, 0xB68308, 0x7A), cpu->a);                // $B6:830A  STA $7A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:830C  LSR A
    kit_wr16(cpu, kit_dp_c(cpu, 0xB68308, 0x7C), cpu->a);                // $B6:830D  STA $7C
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:830F  LSR A
    kit_clc(cpu);                                                        // $B6:8310  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB68308, 0x7C))); // $B6:8311  ADC $7C
    kit_clc(cpu);                                                        // $B6:8313  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB68308, 0x7A)));        // $B6:8314  ADC $7A
    KIT_RTS(0xB68316);                                                   // $B6:8316  RTS
}
