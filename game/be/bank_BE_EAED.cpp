// Script callback: the Y speed $0EF1,X becomes $FFD8 (-40). Long return.
//
// Bytes reconstructed from the routine's steps. The stated range fixes the
// length, which they fill exactly.
//
// extent: $BE:EAED-$EAF3, the routine's stated addresses
// free bytes: none
//
// precision: reconstructed
//
//   $BE:EAED  A9 D8 FF     LDA #$FFD8
//   $BE:EAF0  9D F1 0E     STA $0EF1,X
//   $BE:EAF3  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int bank_BE_EAED_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("bank_BE_EAED_M0X0", 0xBEEAED);

    KIT_BLOCK(0xBEEAED, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0x6B}));
    kit_lda16(cpu, 0xFFD8);                        // $BE:EAED  LDA #$FFD8
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a); // $BE:EAF0  STA $0EF1,X
    KIT_RTL(0xBEEAF3);                             // $BE:EAF3  RTL
}
