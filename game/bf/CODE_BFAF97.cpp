// Long-call entry of the horizontal move with saved position: JSR to
// CODE_BFAF9B, then RTL to the long caller.
//
// Bytes reconstructed from the routine's steps; the block addresses fix the
// instructions.
//
// free bytes: none
// stated at: $BF:AF97 block
// stated at: $BF:AF97 JSR CODE_BFAF9B
// stated at: $BF:AF9A block
// stated at: $BF:AF9A RTL
//
// precision: reconstructed
//
//   $BF:AF97  20 9B AF     JSR $AF9B
//   $BF:AF9A  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFAF97_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFAF97_M0X0", 0xBFAF97);

    KIT_BLOCK(0xBFAF97, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFAF9B, 0xBFAF97); // $BF:AF97  JSR $AF9B

    KIT_BLOCK(0xBFAF9A, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFAF9A);                   // $BF:AF9A  RTL
}
