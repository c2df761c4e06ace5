// Palette flash step, far entry: calls CODE_81CFE3 (band colours from
// channel entries 240-371, flash position one unit toward its request).
//
// precision: instruction
//
//   $81:CFDF  20 E3 CF     JSR $CFE3
//   $81:CFE2  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_81CFDF_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_81CFDF_M0X0", 0x81CFDF);

    KIT_BLOCK(0x81CFDF, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_81CFE3, 0x81CFDF); // $81:CFDF  JSR $CFE3

    KIT_BLOCK(0x81CFE2, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0x81CFE2);                   // $81:CFE2  RTL
}
