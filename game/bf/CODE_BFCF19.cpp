// Animation-only tail of a keg state: JML Anim_Advance, whose RTL ends the
// sprite's frame.
//
// precision: instruction
//
//   $BF:CF19  5C E1 80 BE  JML $BE:80E1
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFCF19_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFCF19_M0X0", 0xBFCF19);

    KIT_BLOCK(0xBFCF19, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::Anim_Advance, 0xBFCF19); // $BF:CF19  JML $BE:80E1
}
