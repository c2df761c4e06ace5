// Far entry of the third kind of sound-effect request (CODE_BFFB2B): the
// effect word in A goes out with the high byte $06, or $05 in scene mode 5.
//
// Bytes reconstructed from the routine's steps; the next label's address
// fixes their length.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BF:FB27  20 2B FB     JSR $FB2B
//   $BF:FB2A  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int Sound_QueueSFX_Alt2_Far_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("Sound_QueueSFX_Alt2_Far_M0X0", 0xBFFB27);

    KIT_BLOCK(0xBFFB27, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFFB2B, 0xBFFB27); // $BF:FB27  JSR $FB2B

    KIT_BLOCK(0xBFFB2A, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFFB2A);                   // $BF:FB2A  RTL
}
