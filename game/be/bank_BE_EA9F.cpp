// Script callback, set the mark: $1375,X = $1375,X OR $8000. Long return.
//
// Bytes reconstructed from the routine's steps. The next label's address
// fixes the length.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BE:EA9F  BD 75 13     LDA $1375,X
//   $BE:EAA2  09 00 80     ORA #$8000
//   $BE:EAA5  9D 75 13     STA $1375,X
//   $BE:EAA8  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int bank_BE_EA9F_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("bank_BE_EA9F_M0X0", 0xBEEA9F);

    KIT_BLOCK(0xBEEA9F, kit_cycles(kW16, kW16, {0xBD, 0x09, 0x9D, 0x6B}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEEA9F, 0x1375))); // $BE:EA9F  LDA $1375,X
    kit_ora16(cpu, 0x8000);                                              // $BE:EAA2  ORA #$8000
    kit_wr16(cpu, kit_abs_x(cpu, 0x1375), cpu->a);                       // $BE:EAA5  STA $1375,X
    KIT_RTL(0xBEEAA8);                                                   // $BE:EAA8  RTL
}
