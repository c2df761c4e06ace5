// Far entry of the second kind of sound-effect request (CODE_BFFAFA): the
// effect word in A goes out with the high byte $04, or $06 in scene mode 5.
//
// Bytes reconstructed from the routine's steps; the next label's address
// fixes their length.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BF:FAF6  20 FA FA     JSR $FAFA
//   $BF:FAF9  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int Sound_QueueSFX_Alt_Far_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("Sound_QueueSFX_Alt_Far_M0X0", 0xBFFAF6);

    KIT_BLOCK(0xBFFAF6, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFFAFA, 0xBFFAF6); // $BF:FAF6  JSR $FAFA

    KIT_BLOCK(0xBFFAF9, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFFAF9);                   // $BF:FAF9  RTL
}
