// Main routine of sprite type $08: only its animation step, whose long
// return goes to the slot walk.
//
// stated at: $BF:C8C7 JML Anim_Advance
//
// precision: instruction
//
//   $BF:C8C7  5C E1 80 BE  JML $BE:80E1
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int QVR1_NorSpr08_UnknownSprite_Main_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("QVR1_NorSpr08_UnknownSprite_Main_M0X0", 0xBFC8C7);

    KIT_BLOCK(0xBFC8C7, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::Anim_Advance, 0xBFC8C7); // $BF:C8C7  JML $BE:80E1
}
