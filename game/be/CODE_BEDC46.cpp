// Script callback: A = $015A and a tail jump to Anim_Start, which starts
// that animation on the current sprite and whose long return ends the
// callback.
//
// Bytes reconstructed from the routine's steps.
//
// free bytes: $BE:DC49-$DC4C JML $BE:80AF for the tail jump to Anim_Start, as in CODE_BED1BC, whose extent only the long jump fills (stated)
//
// precision: reconstructed
//
//   $BE:DC46  A9 5A 01     LDA #$015A
//   $BE:DC49  5C AF 80 BE  JML $BE:80AF
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BEDC46_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BEDC46_M0X0", 0xBEDC46);

    KIT_BLOCK(0xBEDC46, kit_cycles(kW16, kW16, {0xA9, 0x5C}));
    kit_lda16(cpu, 0x015A);             // $BE:DC46  LDA #$015A
    KIT_JML(lbl::Anim_Start, 0xBEDC49); // $BE:DC49  JML $BE:80AF
}
