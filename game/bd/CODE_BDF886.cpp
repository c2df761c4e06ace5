// Far entry of the activation window for the sprite pass: JSR CODE_BDF88A,
// RTL. The bytes are reconstructed from the routine's steps; they fill the
// stretch up to the window computation exactly.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BD:F886  20 8A F8     JSR $F88A
//   $BD:F889  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BDF886_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BDF886_M0X0", 0xBDF886);

    KIT_BLOCK(0xBDF886, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BDF88A, 0xBDF886); // $BD:F886  JSR $F88A

    KIT_BLOCK(0xBDF889, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBDF889);                   // $BD:F889  RTL
}
