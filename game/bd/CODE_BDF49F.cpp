// Long entry of the free extra-slot search: JSR to CODE_BDF4A3, then RTL.
//
// The bytes are reconstructed from the routine's steps.
// free bytes: $BD:F49F-$F4A2 the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $BD:F49F  20 A3 F4     JSR $F4A3
//   $BD:F4A2  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BDF49F_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BDF49F_M0X0", 0xBDF49F);

    KIT_BLOCK(0xBDF49F, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BDF4A3, 0xBDF49F); // $BD:F49F  JSR $F4A3

    KIT_BLOCK(0xBDF4A2, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBDF4A2);                   // $BD:F4A2  RTL
}
