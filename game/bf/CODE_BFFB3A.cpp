// Far entry of the fourth kind of sound-effect request (CODE_BFFB3E): the
// effect word in A always goes out with the high byte $07.
//
// Bytes reconstructed from the routine's steps; the next label's address
// fixes their length.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BF:FB3A  20 3E FB     JSR $FB3E
//   $BF:FB3D  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFFB3A_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFFB3A_M0X0", 0xBFFB3A);

    KIT_BLOCK(0xBFFB3A, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFFB3E, 0xBFFB3A); // $BF:FB3A  JSR $FB3E

    KIT_BLOCK(0xBFFB3D, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFFB3D);                   // $BF:FB3D  RTL
}
