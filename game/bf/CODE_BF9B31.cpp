// Drift hero state: the hero moves by its current X and Y speeds and its
// animation advances; no gravity, terrain collision or limits. Entered by
// the hero state dispatcher's tail jump; its RTL returns into the sprite
// pass.
//
// free bytes: none
// stated at: $BF:9B31 block
// stated at: $BF:9B31 JSR Sprite_ApplyVelocity
// stated at: $BF:9B34 block
// stated at: $BF:9B34 JSL Anim_Advance
// stated at: $BF:9B38 block
// stated at: $BF:9B38 RTL
//
// precision: reconstructed
//
// Bytes reconstructed from the routine's steps; its call sites ($9B31,
// $9B34) and return at $9B38 fix every instruction length.
//
//   $BF:9B31  20 75 B0     JSR $B075
//   $BF:9B34  22 E1 80 BE  JSL $BE:80E1
//   $BF:9B38  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF9B31_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF9B31_M0X0", 0xBF9B31);

    KIT_BLOCK(0xBF9B31, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Sprite_ApplyVelocity, 0xBF9B31); // $BF:9B31  JSR $B075

    KIT_BLOCK(0xBF9B34, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xBF9B34);         // $BF:9B34  JSL $BE:80E1

    KIT_BLOCK(0xBF9B38, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF9B38);                            // $BF:9B38  RTL
}
