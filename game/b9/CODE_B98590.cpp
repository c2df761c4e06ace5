// Graphics set-up handler: the first shared sequence, then a tail jump to the
// derived colour table CODE_81992F, whose RTL returns to the level load chain.
//
// Bytes reconstructed from the routine's steps; its block addresses fix the
// instruction lengths.
//
// free bytes: none
// stated at: $B9:8590 JSR CODE_B9859E
// stated at: $B9:8593 JML
//
// precision: reconstructed
//
//   $B9:8590  20 9E 85     JSR $859E
//   $B9:8593  5C 2F 99 81  JML $81:992F
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B98590_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B98590_M0X0", 0xB98590);

    KIT_BLOCK(0xB98590, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B9859E, 0xB98590); // $B9:8590  JSR $859E

    KIT_BLOCK(0xB98593, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::CODE_81992F, 0xB98593); // $B9:8593  JML $81:992F
}
