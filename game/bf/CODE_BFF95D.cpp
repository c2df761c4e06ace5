// Per-frame vertical approach: the vertical bounded patrol step about the
// home height (CODE_BFF577), then the horizontal move by the x speed alone
// (CODE_BFAF9B); no gravity, no terrain.
//
// Bytes reconstructed from the routine's steps; its calls, its table jump,
// its extent up to the next label and its stated addresses fix the lengths.
// extent: $BF:F95D-$F963, up to the next label CODE_BFF964
// free bytes: none
// stated at: $BF:F963 RTS
//
// precision: reconstructed
//
//   $BF:F95D  20 77 F5     JSR $F577
//   $BF:F960  20 9B AF     JSR $AF9B
//   $BF:F963  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFF95D_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFF95D_M0X0", 0xBFF95D);

    KIT_BLOCK(0xBFF95D, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFF577, 0xBFF95D); // $BF:F95D  JSR $F577

    KIT_BLOCK(0xBFF960, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFAF9B, 0xBFF960); // $BF:F960  JSR $AF9B

    KIT_BLOCK(0xBFF963, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFF963);                   // $BF:F963  RTS
}
