// Far entry of the y speed approach CODE_BFB1E5. The bytes are reconstructed from
// the routine's steps.
//
// free bytes: none
// stated at: $BF:B1CD block
// stated at: $BF:B1D0 block
// stated at: $BF:B1D0 RTL
//
// precision: reconstructed
//
//   $BF:B1CD  20 E5 B1     JSR $B1E5
//   $BF:B1D0  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFB1CD_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFB1CD_M0X0", 0xBFB1CD);

    KIT_BLOCK(0xBFB1CD, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFB1E5, 0xBFB1CD); // $BF:B1CD  JSR $B1E5

    KIT_BLOCK(0xBFB1D0, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFB1D0);                   // $BF:B1D0  RTL
}
