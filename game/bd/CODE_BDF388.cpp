// Long entry of the sprite VRAM block free: JSR to CODE_BDF38C, then RTL.
//
// The bytes are reconstructed from the routine's steps.
// free bytes: $BD:F388-$F38B the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $BD:F388  20 8C F3     JSR $F38C
//   $BD:F38B  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BDF388_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BDF388_M0X0", 0xBDF388);

    KIT_BLOCK(0xBDF388, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BDF38C, 0xBDF388); // $BD:F388  JSR $F38C

    KIT_BLOCK(0xBDF38B, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBDF38B);                   // $BD:F38B  RTL
}
