// Vertical rope, state 1 (swinging): turn at the swing limits, move by the
// x speed, hero reach test, then the common end (falls into CODE_BFEE40).
//
// stated at: $BF:EE37 block
// stated at: $BF:EE3A block
// stated at: $BF:EE3D block
//
// precision: instruction
//
//   $BF:EE37  20 CD EE     JSR $EECD
//   $BF:EE3A  20 9B AF     JSR $AF9B
//   $BF:EE3D  20 0C EF     JSR $EF0C
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFEE37_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFEE37_M0X0", 0xBFEE37);

    KIT_BLOCK(0xBFEE37, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFEECD, 0xBFEE37); // $BF:EE37  JSR $EECD

    KIT_BLOCK(0xBFEE3A, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFAF9B, 0xBFEE3A); // $BF:EE3A  JSR $AF9B

    KIT_BLOCK(0xBFEE3D, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFEF0C, 0xBFEE3D); // $BF:EE3D  JSR $EF0C
    KIT_JMP(lbl::CODE_BFEE40, 0xBFEE3D); // falls into $BF:EE40
}
