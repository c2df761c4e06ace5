// Main routine of the checkpoint stars (type $67): one animation step, then
// the normal-window test, whose long return (after a removal or not) goes
// to the slot walk.
//
// stated at: $BF:C8BF JSL Anim_Advance
// stated at: $BF:C8C3 JML CODE_BDF421
//
// precision: instruction
//
//   $BF:C8BF  22 E1 80 BE  JSL $BE:80E1
//   $BF:C8C3  5C 21 F4 BD  JML $BD:F421
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int QVR1_NorSpr67_CheckpointStars_Main_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("QVR1_NorSpr67_CheckpointStars_Main_M0X0", 0xBFC8BF);

    KIT_BLOCK(0xBFC8BF, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xBFC8BF); // $BF:C8BF  JSL $BE:80E1

    KIT_BLOCK(0xBFC8C3, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::CODE_BDF421, 0xBFC8C3);  // $BF:C8C3  JML $BD:F421
}
