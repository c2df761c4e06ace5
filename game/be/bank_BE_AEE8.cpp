// Script callback: the sprite's vertical speed $0EF1,X becomes $0400;
// nothing else changes.
//
// Bytes reconstructed from the routine's steps. The next label's address
// fixes the length.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BE:AEE8  A9 00 04     LDA #$0400
//   $BE:AEEB  9D F1 0E     STA $0EF1,X
//   $BE:AEEE  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int bank_BE_AEE8_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("bank_BE_AEE8_M0X0", 0xBEAEE8);

    KIT_BLOCK(0xBEAEE8, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0x6B}));
    kit_lda16(cpu, 0x0400);                        // $BE:AEE8  LDA #$0400
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a); // $BE:AEEB  STA $0EF1,X
    KIT_RTL(0xBEAEEE);                             // $BE:AEEE  RTL
}
