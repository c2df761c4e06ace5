// Long entry of the sprite palette get-or-load (A = palette id): JSR to
// CODE_BDF1F4, then RTL.
//
// The bytes are reconstructed from the routine's steps.
// free bytes: $BD:F1F0-$F1F3 the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $BD:F1F0  20 F4 F1     JSR $F1F4
//   $BD:F1F3  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BDF1F0_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BDF1F0_M0X0", 0xBDF1F0);

    KIT_BLOCK(0xBDF1F0, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BDF1F4, 0xBDF1F0); // $BD:F1F0  JSR $F1F4

    KIT_BLOCK(0xBDF1F3, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBDF1F3);                   // $BD:F1F3  RTL
}
