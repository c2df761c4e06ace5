// Far entry of the first kind of sound-effect request (Sound_QueueSFX): the
// effect word in A goes out with the high byte $05, or $04 in scene mode 5.
//
// Bytes reconstructed from the routine's steps; the next label's address
// fixes their length.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BF:FB09  20 0D FB     JSR $FB0D
//   $BF:FB0C  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int Sound_QueueSFX_Far_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("Sound_QueueSFX_Far_M0X0", 0xBFFB09);

    KIT_BLOCK(0xBFFB09, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Sound_QueueSFX, 0xBFFB09); // $BF:FB09  JSR $FB0D

    KIT_BLOCK(0xBFFB0C, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFFB0C);                      // $BF:FB0C  RTL
}
