// Main routine of sprite type $3C, the sparkle: moves by its speeds, then one
// animation tick as a tail jump whose RTL returns to the sprite pass.
//
// stated at: $BF:EF55 block
// stated at: $BF:EF55 JSR Sprite_ApplyVelocity
// stated at: $BF:EF58 block
// stated at: $BF:EF58 JML
//
// precision: instruction
//
//   $BF:EF55  20 75 B0     JSR $B075
//   $BF:EF58  5C E1 80 BE  JML $BE:80E1
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int QVR1_NorSpr3C_Sparkle_Main_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("QVR1_NorSpr3C_Sparkle_Main_M0X0", 0xBFEF55);

    KIT_BLOCK(0xBFEF55, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Sprite_ApplyVelocity, 0xBFEF55); // $BF:EF55  JSR $B075

    KIT_BLOCK(0xBFEF58, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::Anim_Advance, 0xBFEF58);         // $BF:EF58  JML $BE:80E1
}
