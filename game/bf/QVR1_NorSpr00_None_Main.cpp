// Main routine of the empty sprite type $00: returns to the sprite pass at
// once and touches nothing.
//
// stated at: $BF:849E RTL
//
// precision: instruction
//
//   $BF:849E  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int QVR1_NorSpr00_None_Main_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("QVR1_NorSpr00_None_Main_M0X0", 0xBF849E);

    KIT_BLOCK(0xBF849E, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF849E); // $BF:849E  RTL
}
