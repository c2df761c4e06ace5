// Long entry of the free-slot search among offsets 2 to 28: JSR to
// CODE_BDF3A2, then RTL.
//
// The bytes are reconstructed from the routine's steps.
// free bytes: $BD:F39E-$F3A1 the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $BD:F39E  20 A2 F3     JSR $F3A2
//   $BD:F3A1  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BDF39E_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BDF39E_M0X0", 0xBDF39E);

    KIT_BLOCK(0xBDF39E, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BDF3A2, 0xBDF39E); // $BD:F39E  JSR $F3A2

    KIT_BLOCK(0xBDF3A1, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBDF3A1);                   // $BD:F3A1  RTL
}
