// Starts animation $E9 on the current sprite: A = the number and a jump to
// Anim_Start, whose long return ends the callback and the old script.
//
// Bytes reconstructed from the routine's steps.
//
// free bytes: $BE:CD9E-$CDA1 JML $BE:80AF for the jump to Anim_Start, as in CODE_BED1BC, whose extent only the long jump fills (stated)
//
// precision: reconstructed
//
//   $BE:CD9B  A9 E9 00     LDA #$00E9
//   $BE:CD9E  5C AF 80 BE  JML $BE:80AF
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BECD9B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BECD9B_M0X0", 0xBECD9B);

    KIT_BLOCK(0xBECD9B, kit_cycles(kW16, kW16, {0xA9, 0x5C}));
    kit_lda16(cpu, 0x00E9);             // $BE:CD9B  LDA #$00E9
    KIT_JML(lbl::Anim_Start, 0xBECD9E); // $BE:CD9E  JML $BE:80AF
}
