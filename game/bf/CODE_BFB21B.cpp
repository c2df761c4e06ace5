// Far entry of the x speed approach CODE_BFB21F. The bytes are reconstructed from
// the routine's steps.
//
// free bytes: none
// stated at: $BF:B21B block
// stated at: $BF:B21E block
// stated at: $BF:B21E RTL
//
// precision: reconstructed
//
//   $BF:B21B  20 1F B2     JSR $B21F
//   $BF:B21E  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFB21B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFB21B_M0X0", 0xBFB21B);

    KIT_BLOCK(0xBFB21B, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFB21F, 0xBFB21B); // $BF:B21B  JSR $B21F

    KIT_BLOCK(0xBFB21E, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFB21E);                   // $BF:B21E  RTL
}
