// Hero launch set-up, the barrel cannon's long entry: JSR CODE_B6F3F7, then RTL.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:F3F7) fixes their length.
// free bytes: none
//
// precision: reconstructed
//
//   $B6:F3F3  20 F7 F3     JSR $F3F7
//   $B6:F3F6  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6F3F3_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6F3F3_M0X0", 0xB6F3F3);

    KIT_BLOCK(0xB6F3F3, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6F3F7, 0xB6F3F3); // $B6:F3F3  JSR $F3F7

    KIT_BLOCK(0xB6F3F6, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6F3F6);                   // $B6:F3F6  RTL
}
