// The L-button action of the hero input step: returns at once.
//
// extent: $BF:BEE8-$BEE8, the routine's stated addresses: a single RTS
// gap: $BF:BEE9 after the routine's single RTS, before the next label CODE_BFBEEA: not this routine's; the description gives nothing there
// free bytes: none
//
// precision: reconstructed
//
//   $BF:BEE8  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFBEE8_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFBEE8_M0X0", 0xBFBEE8);

    KIT_BLOCK(0xBFBEE8, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFBEE8); // $BF:BEE8  RTS
}
