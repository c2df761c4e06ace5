// Script callback: the state word $1029,X becomes 1. Long return.
//
// Bytes reconstructed from the routine's steps. The next label's address
// fixes the length.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BE:DFD2  A9 01 00     LDA #$0001
//   $BE:DFD5  9D 29 10     STA $1029,X
//   $BE:DFD8  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BEDFD2_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BEDFD2_M0X0", 0xBEDFD2);

    KIT_BLOCK(0xBEDFD2, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0x6B}));
    kit_lda16(cpu, 0x0001);                        // $BE:DFD2  LDA #$0001
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a); // $BE:DFD5  STA $1029,X
    KIT_RTL(0xBEDFD8);                             // $BE:DFD8  RTL
}
