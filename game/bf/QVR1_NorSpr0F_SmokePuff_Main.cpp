// Main routine of sprite type $0F, the smoke puff: moves by its X and Y
// speeds (Sprite_ApplyVelocity), then continues by a long jump in
// Anim_Advance, whose RTL ends the sprite's frame. No gravity, no
// off-screen test: ending a puff is left to its animation script.
//
// Bytes reconstructed from the routine's steps; its calls, its extent up to
// the next label and its stated addresses fix the lengths.
// extent: $BF:EF63-$EF69, up to the next label QVR1_NorSpr07_PipsHat_Main
// free bytes: none
// stated at: $BF:EF63 JSR Sprite_ApplyVelocity
// stated at: $BF:EF66 JML
//
// precision: reconstructed
//
//   $BF:EF63  20 75 B0     JSR $B075
//   $BF:EF66  5C E1 80 BE  JML $BE:80E1
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int QVR1_NorSpr0F_SmokePuff_Main_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("QVR1_NorSpr0F_SmokePuff_Main_M0X0", 0xBFEF63);

    KIT_BLOCK(0xBFEF63, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Sprite_ApplyVelocity, 0xBFEF63); // $BF:EF63  JSR $B075

    KIT_BLOCK(0xBFEF66, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::Anim_Advance, 0xBFEF66);         // $BF:EF66  JML $BE:80E1
}
