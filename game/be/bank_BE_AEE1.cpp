// Script callback: the sprite's vertical speed $0EF1,X becomes $0200; also
// the last step of bank_BE_AECF, which runs into it.
//
// Bytes reconstructed from the routine's steps. The next label's address
// fixes the length.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BE:AEE1  A9 00 02     LDA #$0200
//   $BE:AEE4  9D F1 0E     STA $0EF1,X
//   $BE:AEE7  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int bank_BE_AEE1_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("bank_BE_AEE1_M0X0", 0xBEAEE1);

    KIT_BLOCK(0xBEAEE1, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0x6B}));
    kit_lda16(cpu, 0x0200);                        // $BE:AEE1  LDA #$0200
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a); // $BE:AEE4  STA $0EF1,X
    KIT_RTL(0xBEAEE7);                             // $BE:AEE7  RTL
}
