// Far entry of the node-link routine CODE_BCB9C6 (Y = the entrance of the
// from node, X = the entrance of the to node). The bytes are reconstructed
// from the routine's steps.
//
// free bytes: none
// stated at: $BC:B9C2 JSR CODE_BCB9C6
// stated at: $BC:B9C5 RTL
//
// precision: reconstructed
//
//   $BC:B9C2  20 C6 B9     JSR $B9C6
//   $BC:B9C5  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCB9C2_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCB9C2_M0X0", 0xBCB9C2);

    KIT_BLOCK(0xBCB9C2, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BCB9C6, 0xBCB9C2); // $BC:B9C2  JSR $B9C6

    KIT_BLOCK(0xBCB9C5, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBCB9C5);                   // $BC:B9C5  RTL
}
