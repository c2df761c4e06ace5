// The keg's full movement step, first entry: gravity (CODE_BFB12B: Y speed
// + $FF90, floored at $F800) and the X speed approaching its target
// (CODE_BFB18C); runs on into CODE_BFCF39.
//
// stated at: $BF:CF32 JSR CODE_BFB12B
// stated at: $BF:CF35 JSL CODE_BFB18C
//
// precision: instruction
//
//   $BF:CF32  20 2B B1     JSR $B12B
//   $BF:CF35  22 8C B1 BF  JSL $BF:B18C
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFCF32_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFCF32_M0X0", 0xBFCF32);

    KIT_BLOCK(0xBFCF32, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFB12B, 0xBFCF32); // $BF:CF32  JSR $B12B

    KIT_BLOCK(0xBFCF35, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFB18C, 0xBFCF35); // $BF:CF35  JSL $BF:B18C
    KIT_JMP(lbl::CODE_BFCF39, 0xBFCF35); // falls into $BF:CF39
}
