// Script callback: A = $0148 and a tail jump to Anim_Start, which starts
// that animation on the current sprite and whose long return ends the
// callback.
//
// Bytes reconstructed from the routine's steps.
//
// free bytes: $BE:DAD3-$DAD6 JML $BE:80AF for the tail jump to Anim_Start, as in CODE_BED1BC, whose extent only the long jump fills (stated)
//
// precision: reconstructed
//
//   $BE:DAD0  A9 48 01     LDA #$0148
//   $BE:DAD3  5C AF 80 BE  JML $BE:80AF
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BEDAD0_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BEDAD0_M0X0", 0xBEDAD0);

    KIT_BLOCK(0xBEDAD0, kit_cycles(kW16, kW16, {0xA9, 0x5C}));
    kit_lda16(cpu, 0x0148);             // $BE:DAD0  LDA #$0148
    KIT_JML(lbl::Anim_Start, 0xBEDAD3); // $BE:DAD3  JML $BE:80AF
}
