// Step-script boss, animation only: the long jump to Anim_Advance; the sub-state changes from
// outside.
//
// Bytes reconstructed from the routine's steps; they reach CODE_B6EAAA exactly.
// free bytes: none
//
// precision: reconstructed
//
//   $B6:EAA6  5C E1 80 BE  JML $BE:80E1
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6EAA6_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6EAA6_M0X0", 0xB6EAA6);

    KIT_BLOCK(0xB6EAA6, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::Anim_Advance, 0xB6EAA6); // $B6:EAA6  JML $BE:80E1
}
