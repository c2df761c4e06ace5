// Nut-throwing Baldwing, common end of states 0 and 1: one animation tick
// and the wide off-screen check, whose RTL ends the frame.
//
// Bytes reconstructed from the routine's steps; the block addresses fix the
// instruction lengths.
//
// free bytes: none
// stated at: $B6:BAA8 block
// stated at: $B6:BAAC block
//
// precision: reconstructed
//
//   $B6:BAA8  22 E1 80 BE  JSL $BE:80E1
//   $B6:BAAC  5C EE F4 BD  JML $BD:F4EE
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6BAA8_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6BAA8_M0X0", 0xB6BAA8);

    KIT_BLOCK(0xB6BAA8, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xB6BAA8); // $B6:BAA8  JSL $BE:80E1

    KIT_BLOCK(0xB6BAAC, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::CODE_BDF4EE, 0xB6BAAC);  // $B6:BAAC  JML $BD:F4EE
}
