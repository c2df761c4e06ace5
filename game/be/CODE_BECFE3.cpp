// Starts animation $109 on the current sprite: A = the number and a jump to
// Anim_Start, whose long return ends the callback and the old script.
//
// Bytes reconstructed from the routine's steps.
//
// free bytes: $BE:CFE6-$CFE9 JML $BE:80AF for the jump to Anim_Start, as in CODE_BED1BC, whose extent only the long jump fills (stated)
//
// precision: reconstructed
//
//   $BE:CFE3  A9 09 01     LDA #$0109
//   $BE:CFE6  5C AF 80 BE  JML $BE:80AF
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BECFE3_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BECFE3_M0X0", 0xBECFE3);

    KIT_BLOCK(0xBECFE3, kit_cycles(kW16, kW16, {0xA9, 0x5C}));
    kit_lda16(cpu, 0x0109);             // $BE:CFE3  LDA #$0109
    KIT_JML(lbl::Anim_Start, 0xBECFE6); // $BE:CFE6  JML $BE:80AF
}
