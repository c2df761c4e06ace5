// Two-axis patrol step: one frame of the horizontal bounded patrol step
// (CODE_BFF5CF) and then of the vertical one (CODE_BFF577); both find the
// sprite through CurrentSpriteSlot. A sub-state routine of the anchored
// patrol state; returns with the registers the vertical step leaves.
//
// Bytes reconstructed from the routine's steps; its calls, its table jump,
// its extent up to the next label and its stated addresses fix the lengths.
// extent: $BF:F6A6-$F6AC, up to the next label CODE_BFF6AD
// free bytes: none
// stated at: $BF:F6AC RTS
//
// precision: reconstructed
//
//   $BF:F6A6  20 CF F5     JSR $F5CF
//   $BF:F6A9  20 77 F5     JSR $F577
//   $BF:F6AC  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFF6A6_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFF6A6_M0X0", 0xBFF6A6);

    KIT_BLOCK(0xBFF6A6, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFF5CF, 0xBFF6A6); // $BF:F6A6  JSR $F5CF

    KIT_BLOCK(0xBFF6A9, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFF577, 0xBFF6A9); // $BF:F6A9  JSR $F577

    KIT_BLOCK(0xBFF6AC, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFF6AC);                   // $BF:F6AC  RTS
}
