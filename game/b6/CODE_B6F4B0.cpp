// Millstone Toothrat, frame end with the plain window check: contact and position (CODE_B6F4BF),
// the window check CODE_BCBC98 (which frees the slot outside the widened activation window), then
// a branch to the freed-slot test CODE_B6F4A4.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:F4B9) fixes their length.
// free bytes: $B6:F4B7-$F4B8 BRA $F4A4 over JMP (shortest)
// stated at: $B6:F4B3 JSL CODE_BCBC98
//
// precision: reconstructed
//
//   $B6:F4B0  20 BF F4     JSR $F4BF
//   $B6:F4B3  22 98 BC BC  JSL $BC:BC98
//   $B6:F4B7  80 EB        BRA $F4A4
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6F4B0_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6F4B0_M0X0", 0xB6F4B0);

    KIT_BLOCK(0xB6F4B0, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6F4BF, 0xB6F4B0); // $B6:F4B0  JSR $F4BF

    KIT_BLOCK(0xB6F4B3, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BCBC98, 0xB6F4B3); // $B6:F4B3  JSL $BC:BC98

    KIT_BLOCK(0xB6F4B7, kit_cycles(kW16, kW16, {0x80}));
    KIT_JMP(lbl::CODE_B6F4A4, 0xB6F4B7); // $B6:F4B7  BRA $F4A4
}
