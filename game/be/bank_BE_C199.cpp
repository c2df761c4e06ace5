// Script callback: the state word $1029,X becomes $14.
//
// Bytes reconstructed from the routine's steps.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BE:C199  A9 14 00     LDA #$0014
//   $BE:C19C  9D 29 10     STA $1029,X
//   $BE:C19F  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int bank_BE_C199_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("bank_BE_C199_M0X0", 0xBEC199);

    KIT_BLOCK(0xBEC199, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0x6B}));
    kit_lda16(cpu, 0x0014);                        // $BE:C199  LDA #$0014
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a); // $BE:C19C  STA $1029,X
    KIT_RTL(0xBEC19F);                             // $BE:C19F  RTL
}
