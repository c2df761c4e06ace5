// Scaling by 5/16: A = v/4 + v/16 ($7A = v/4).
//
// precision: instruction
//
//   $B6:82F5  4A           LSR A
//   $B6:82F6  4A           LSR A
//   $B6:82F7  85 7A        STA $7A
//   $B6:82F9  4A           LSR A
//   $B6:82FA  4A           LSR A
//   $B6:82FB  18           CLC
//   $B6:82FC  65 7A        ADC $7A
//   $B6:82FE  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B682F5_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B682F5_M0X0", 0xB682F5);

    KIT_BLOCK(0xB682F5, kit_cycles(kW16, kW16, {0x4A, 0x4A, 0x85, 0x4A, 0x4A, 0x18, 0x65, 0x60}));
    kit_lsr_a16<kNoFlags>(cpu);                                   // $B6:82F5  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                   // $B6:82F6  LSR A
    kit_wr16(cpu, kit_dp_c(cpu, 0xB682F5, 0x7A), cpu->a);         // $B6:82F7  STA $7A
    kit_lsr_a16<kNoFlags>(cpu);                                   // $B6:82F9  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                   // $B6:82FA  LSR A
    kit_clc(cpu);                                                 // $B6:82FB  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB682F5, 0x7A))); // $B6:82FC  ADC $7A
    KIT_RTS(0xB682FE);                                            // $B6:82FE  RTS
}
