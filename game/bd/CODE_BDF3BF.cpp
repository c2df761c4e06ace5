// Long entry of the free-slot search among offsets 30 to 50: JSR to
// CODE_BDF3C3, then RTL.
//
// The bytes are reconstructed from the routine's steps.
// free bytes: $BD:F3BF-$F3C2 the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $BD:F3BF  20 C3 F3     JSR $F3C3
//   $BD:F3C2  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BDF3BF_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BDF3BF_M0X0", 0xBDF3BF);

    KIT_BLOCK(0xBDF3BF, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BDF3C3, 0xBDF3BF); // $BD:F3BF  JSR $F3C3

    KIT_BLOCK(0xBDF3C2, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBDF3C2);                   // $BD:F3C2  RTL
}
