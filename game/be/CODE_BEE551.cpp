// Script callback: A = $015E and a tail jump to Anim_Start, which starts
// that animation on the current sprite and whose long return ends the
// callback.
//
// Bytes reconstructed from the routine's steps.
//
// free bytes: $BE:E554-$E557 JML $BE:80AF for the tail jump to Anim_Start, as in CODE_BED1BC, whose extent only the long jump fills (stated)
//
// precision: reconstructed
//
//   $BE:E551  A9 5E 01     LDA #$015E
//   $BE:E554  5C AF 80 BE  JML $BE:80AF
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BEE551_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BEE551_M0X0", 0xBEE551);

    KIT_BLOCK(0xBEE551, kit_cycles(kW16, kW16, {0xA9, 0x5C}));
    kit_lda16(cpu, 0x015E);             // $BE:E551  LDA #$015E
    KIT_JML(lbl::Anim_Start, 0xBEE554); // $BE:E554  JML $BE:80AF
}
