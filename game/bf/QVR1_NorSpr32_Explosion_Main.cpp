// Main routine of sprite type $32, the explosion: moves by its speeds, then one
// animation tick as a tail jump whose RTL returns to the sprite pass.
//
// stated at: $BF:EC53 block
// stated at: $BF:EC53 JSR Sprite_ApplyVelocity
// stated at: $BF:EC56 block
// stated at: $BF:EC56 JML Anim_Advance
//
// precision: instruction
//
//   $BF:EC53  20 75 B0     JSR $B075
//   $BF:EC56  5C E1 80 BE  JML $BE:80E1
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int QVR1_NorSpr32_Explosion_Main_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("QVR1_NorSpr32_Explosion_Main_M0X0", 0xBFEC53);

    KIT_BLOCK(0xBFEC53, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Sprite_ApplyVelocity, 0xBFEC53); // $BF:EC53  JSR $B075

    KIT_BLOCK(0xBFEC56, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::Anim_Advance, 0xBFEC56);         // $BF:EC56  JML $BE:80E1
}
