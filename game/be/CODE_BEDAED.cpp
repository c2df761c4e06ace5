// Script callback: A = $014E and a tail jump to Anim_Start, which starts
// that animation on the current sprite and whose long return ends the
// callback.
//
// Bytes reconstructed from the routine's steps.
//
// free bytes: $BE:DAF0-$DAF3 JML $BE:80AF for the tail jump to Anim_Start, as in CODE_BED1BC, whose extent only the long jump fills (stated)
//
// precision: reconstructed
//
//   $BE:DAED  A9 4E 01     LDA #$014E
//   $BE:DAF0  5C AF 80 BE  JML $BE:80AF
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BEDAED_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BEDAED_M0X0", 0xBEDAED);

    KIT_BLOCK(0xBEDAED, kit_cycles(kW16, kW16, {0xA9, 0x5C}));
    kit_lda16(cpu, 0x014E);             // $BE:DAED  LDA #$014E
    KIT_JML(lbl::Anim_Start, 0xBEDAF0); // $BE:DAF0  JML $BE:80AF
}
