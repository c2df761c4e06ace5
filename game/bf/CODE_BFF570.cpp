// Every later frame of the two-axis patrol: the horizontal bounded patrol
// step, then the vertical one (which reloads Y from CurrentSpriteSlot).
// Leaves Y = the slot, X = 4, A = the new y speed.
//
// Bytes reconstructed from the routine's steps; the addresses of its jump,
// its table and the next label fix their length.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BF:F570  20 CF F5     JSR $F5CF
//   $BF:F573  20 77 F5     JSR $F577
//   $BF:F576  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFF570_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFF570_M0X0", 0xBFF570);

    KIT_BLOCK(0xBFF570, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFF5CF, 0xBFF570); // $BF:F570  JSR $F5CF

    KIT_BLOCK(0xBFF573, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFF577, 0xBFF573); // $BF:F573  JSR $F577

    KIT_BLOCK(0xBFF576, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFF576);                   // $BF:F576  RTS
}
