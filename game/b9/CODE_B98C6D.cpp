// Graphics set-up handler: the shared sequence CODE_B98CA9 alone; RTL.
//
// Bytes reconstructed from the routine's steps; its block addresses fix the
// instruction lengths.
//
// free bytes: none
// stated at: $B9:8C6D JSR CODE_B98CA9
// stated at: $B9:8C70 RTL
//
// precision: reconstructed
//
//   $B9:8C6D  20 A9 8C     JSR $8CA9
//   $B9:8C70  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B98C6D_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B98C6D_M0X0", 0xB98C6D);

    KIT_BLOCK(0xB98C6D, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B98CA9, 0xB98C6D); // $B9:8C6D  JSR $8CA9

    KIT_BLOCK(0xB98C70, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB98C70);                   // $B9:8C70  RTL
}
