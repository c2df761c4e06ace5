// The leg mover's fall: light gravity on the y speed (CODE_BFB142) and the
// move by the speeds (Sprite_ApplyVelocity); the sub-state stays, so the
// sprite falls until its own routines change its state.
//
// Bytes reconstructed from the routine's steps; its calls, its table jump,
// its extent up to the next label and its stated addresses fix the lengths.
// extent: $BF:F8F9-$F8FF, up to the next label CODE_BFF900
// free bytes: none
//
// precision: reconstructed
//
//   $BF:F8F9  20 42 B1     JSR $B142
//   $BF:F8FC  20 75 B0     JSR $B075
//   $BF:F8FF  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFF8F9_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFF8F9_M0X0", 0xBFF8F9);

    KIT_BLOCK(0xBFF8F9, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFB142, 0xBFF8F9);          // $BF:F8F9  JSR $B142

    KIT_BLOCK(0xBFF8FC, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Sprite_ApplyVelocity, 0xBFF8FC); // $BF:F8FC  JSR $B075

    KIT_BLOCK(0xBFF8FF, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFF8FF);                            // $BF:F8FF  RTS
}
