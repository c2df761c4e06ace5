// Long entry of the five-piece break-up spawn for the routines of bank $B6
// (the checkpoint barrel, the minigame controller): JSR CODE_BFD283, RTL.
//
// Bytes reconstructed from the routine's steps; its calls, its extent up to
// the next label and its stated addresses fix the lengths.
// extent: $BF:D27F-$D282, up to the next label CODE_BFD283
// free bytes: none
//
// precision: reconstructed
//
//   $BF:D27F  20 83 D2     JSR $D283
//   $BF:D282  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFD27F_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFD27F_M0X0", 0xBFD27F);

    KIT_BLOCK(0xBFD27F, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFD283, 0xBFD27F); // $BF:D27F  JSR $D283

    KIT_BLOCK(0xBFD282, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFD282);                   // $BF:D282  RTL
}
