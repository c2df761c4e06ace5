// The R-button action of the hero input step: returns at once.
//
// extent: $BF:BEEA-$BEEA, the routine's stated addresses: a single RTS
// gap: $BF:BEEB after the routine's single RTS, before the next label CODE_BFBEEC: not this routine's; the description gives nothing there
// free bytes: none
//
// precision: reconstructed
//
//   $BF:BEEA  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFBEEA_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFBEEA_M0X0", 0xBFBEEA);

    KIT_BLOCK(0xBFBEEA, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFBEEA); // $BF:BEEA  RTS
}
