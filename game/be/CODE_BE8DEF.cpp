// Hero callback: A = $5E and a long jump to Player_SetAnimation.
//
// Bytes reconstructed from the routine's steps.
//
// free bytes: $BE:8DF2-$8DF5 JML $BE:80A4 for the jump to Player_SetAnimation, as in CODE_BEBA14, whose steps state the long jump (stated)
//
// precision: reconstructed
//
//   $BE:8DEF  A9 5E 00     LDA #$005E
//   $BE:8DF2  5C A4 80 BE  JML $BE:80A4
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BE8DEF_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BE8DEF_M0X0", 0xBE8DEF);

    KIT_BLOCK(0xBE8DEF, kit_cycles(kW16, kW16, {0xA9, 0x5C}));
    kit_lda16(cpu, 0x005E);                      // $BE:8DEF  LDA #$005E
    KIT_JML(lbl::Player_SetAnimation, 0xBE8DF2); // $BE:8DF2  JML $BE:80A4
}
