// Script callback: a screen shake of amplitude $0200 (A = $0200 and a long
// jump to CODE_BE96FA).
//
// Bytes reconstructed from the routine's steps. The next label's address
// fixes the length.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BE:EF0E  A9 00 02     LDA #$0200
//   $BE:EF11  5C FA 96 BE  JML $BE:96FA
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int bank_BE_EF0E_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("bank_BE_EF0E_M0X0", 0xBEEF0E);

    KIT_BLOCK(0xBEEF0E, kit_cycles(kW16, kW16, {0xA9, 0x5C}));
    kit_lda16(cpu, 0x0200);              // $BE:EF0E  LDA #$0200
    KIT_JML(lbl::CODE_BE96FA, 0xBEEF11); // $BE:EF11  JML $BE:96FA
}
