// Scaling by 6/16: A = v/4 + v/8 ($7A = v/4).
//
// precision: instruction
//
//   $B6:82FF  4A           LSR A
//   $B6:8300  4A           LSR A
//   $B6:8301  85 7A        STA $7A
//   $B6:8303  4A           LSR A
//   $B6:8304  18           CLC
//   $B6:8305  65 7A        ADC $7A
//   $B6:8307  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B682FF_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B682FF_M0X0", 0xB682FF);

    KIT_BLOCK(0xB682FF, kit_cycles(kW16, kW16, {0x4A, 0x4A, 0x85, 0x4A, 0x18, 0x65, 0x60}));
    kit_lsr_a16<kNoFlags>(cpu);                                   // $B6:82FF  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                   // $B6:8300  LSR A
    kit_wr16(cpu, kit_dp_c(cpu, 0xB682FF, 0x7A), cpu->a);         // $B6:8301  STA $7A
    kit_lsr_a16<kNoFlags>(cpu);                                   // $B6:8303  LSR A
    kit_clc(cpu);                                                 // $B6:8304  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB682FF, 0x7A))); // $B6:8305  ADC $7A
    KIT_RTS(0xB68307);                                            // $B6:8307  RTS
}
