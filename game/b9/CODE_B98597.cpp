// Graphics set-up handler: the first shared sequence, then a tail jump to the
// derived colour table CODE_8198D8, whose RTL returns to the level load chain.
//
// Bytes reconstructed from the routine's steps; its block addresses fix the
// instruction lengths.
//
// free bytes: none
//
// stated at: $B9:859A block
//
// precision: reconstructed
//
//   $B9:8597  20 9E 85     JSR $859E
//   $B9:859A  5C D8 98 81  JML $81:98D8
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B98597_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B98597_M0X0", 0xB98597);

    KIT_BLOCK(0xB98597, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B9859E, 0xB98597); // $B9:8597  JSR $859E

    KIT_BLOCK(0xB9859A, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::CODE_8198D8, 0xB9859A); // $B9:859A  JML $81:98D8
}
