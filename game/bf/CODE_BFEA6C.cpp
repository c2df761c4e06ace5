// Sprite platform, state 4 (moving after the first hero): ride history,
// platform step with rider carry, rider-left test, wide off-screen check.
//
// stated at: $BF:EA6C block
// stated at: $BF:EA6F block
// stated at: $BF:EA72 block
// stated at: $BF:EA75 block
//
// precision: instruction
//
//   $BF:EA6C  20 79 EA     JSR $EA79
//   $BF:EA6F  20 AC EA     JSR $EAAC
//   $BF:EA72  20 93 EA     JSR $EA93
//   $BF:EA75  5C EE F4 BD  JML $BD:F4EE
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFEA6C_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFEA6C_M0X0", 0xBFEA6C);

    KIT_BLOCK(0xBFEA6C, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFEA79, 0xBFEA6C); // $BF:EA6C  JSR $EA79

    KIT_BLOCK(0xBFEA6F, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFEAAC, 0xBFEA6F); // $BF:EA6F  JSR $EAAC

    KIT_BLOCK(0xBFEA72, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFEA93, 0xBFEA72); // $BF:EA72  JSR $EA93

    KIT_BLOCK(0xBFEA75, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::CODE_BDF4EE, 0xBFEA75); // $BF:EA75  JML $BD:F4EE
}
