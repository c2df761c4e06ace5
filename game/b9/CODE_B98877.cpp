// The closing step of the second shared sequence, also called on its own: the
// scroll reset CODE_B98FF8, then RTS.
//
// Bytes reconstructed from the routine's steps; its block addresses fix the
// instruction lengths.
//
// free bytes: none
// stated at: $B9:8877 JSR CODE_B98FF8
// stated at: $B9:887A RTS
//
// precision: reconstructed
//
//   $B9:8877  20 F8 8F     JSR $8FF8
//   $B9:887A  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B98877_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B98877_M0X0", 0xB98877);

    KIT_BLOCK(0xB98877, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B98FF8, 0xB98877); // $B9:8877  JSR $8FF8

    KIT_BLOCK(0xB9887A, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB9887A);                   // $B9:887A  RTS
}
