// Script callback: A = $0185 and a tail jump to Anim_Start, which starts
// that animation on the current sprite and whose long return ends the
// callback.
//
// Bytes reconstructed from the routine's steps.
//
// free bytes: $BE:E418-$E41B JML $BE:80AF for the tail jump to Anim_Start, as in CODE_BED1BC, whose extent only the long jump fills (stated)
//
// precision: reconstructed
//
//   $BE:E415  A9 85 01     LDA #$0185
//   $BE:E418  5C AF 80 BE  JML $BE:80AF
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BEE415_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BEE415_M0X0", 0xBEE415);

    KIT_BLOCK(0xBEE415, kit_cycles(kW16, kW16, {0xA9, 0x5C}));
    kit_lda16(cpu, 0x0185);             // $BE:E415  LDA #$0185
    KIT_JML(lbl::Anim_Start, 0xBEE418); // $BE:E418  JML $BE:80AF
}
