// Long entry of the keg's hit test for the routines of bank $B6 (the
// checkpoint barrel): JSR CODE_BFD2B3 with the caller's A taken as the
// hitbox record number, whatever it is, then RTL with its carry.
//
// Bytes reconstructed from the routine's steps; its calls, its extent up to
// the next label and its stated addresses fix the lengths.
// extent: $BF:D2A7-$D2AA, up to the next label CODE_BFD2AB
// free bytes: none
//
// precision: reconstructed
//
//   $BF:D2A7  20 B3 D2     JSR $D2B3
//   $BF:D2AA  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFD2A7_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFD2A7_M0X0", 0xBFD2A7);

    KIT_BLOCK(0xBFD2A7, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFD2B3, 0xBFD2A7); // $BF:D2A7  JSR $D2B3

    KIT_BLOCK(0xBFD2AA, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFD2AA);                   // $BF:D2AA  RTL
}
