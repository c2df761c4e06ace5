// Long entry of the sprite palette release (A = attribute word): JSR to
// CODE_BDF2DA, then RTL.
//
// The bytes are reconstructed from the routine's steps.
// free bytes: $BD:F2D6-$F2D9 the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $BD:F2D6  20 DA F2     JSR $F2DA
//   $BD:F2D9  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BDF2D6_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BDF2D6_M0X0", 0xBDF2D6);

    KIT_BLOCK(0xBDF2D6, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BDF2DA, 0xBDF2D6); // $BD:F2D6  JSR $F2DA

    KIT_BLOCK(0xBDF2D9, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBDF2D9);                   // $BD:F2D9  RTL
}
