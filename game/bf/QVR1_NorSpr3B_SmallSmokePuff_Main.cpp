// Main routine of sprite type $3B, the small smoke puff: moves by its speeds, then one
// animation tick as a tail jump whose RTL returns to the sprite pass.
//
// stated at: $BF:EF5C block
// stated at: $BF:EF5C JSR Sprite_ApplyVelocity
// stated at: $BF:EF5F block
// stated at: $BF:EF5F JML
//
// precision: instruction
//
//   $BF:EF5C  20 75 B0     JSR $B075
//   $BF:EF5F  5C E1 80 BE  JML $BE:80E1
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int QVR1_NorSpr3B_SmallSmokePuff_Main_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("QVR1_NorSpr3B_SmallSmokePuff_Main_M0X0", 0xBFEF5C);

    KIT_BLOCK(0xBFEF5C, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Sprite_ApplyVelocity, 0xBFEF5C); // $BF:EF5C  JSR $B075

    KIT_BLOCK(0xBFEF5F, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::Anim_Advance, 0xBFEF5F);         // $BF:EF5F  JML $BE:80E1
}
