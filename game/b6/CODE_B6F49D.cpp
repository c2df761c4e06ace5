// Millstone Toothrat, frame end with the placement-aware window check: contact and position
// (CODE_B6F4BF), the window check CODE_BCBCB9 (which may free the slot), then on into the freed-
// slot test CODE_B6F4A4.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:F4A4) fixes their length.
// free bytes: none
// stated at: $B6:F4A0 JSL CODE_BCBCB9
//
// precision: reconstructed
//
//   $B6:F49D  20 BF F4     JSR $F4BF
//   $B6:F4A0  22 B9 BC BC  JSL $BC:BCB9
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6F49D_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6F49D_M0X0", 0xB6F49D);

    KIT_BLOCK(0xB6F49D, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6F4BF, 0xB6F49D); // $B6:F49D  JSR $F4BF

    KIT_BLOCK(0xB6F4A0, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BCBCB9, 0xB6F4A0); // $B6:F4A0  JSL $BC:BCB9
    KIT_JMP(lbl::CODE_B6F4A4, 0xB6F4A0); // falls into $B6:F4A4
}
