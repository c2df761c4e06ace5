// Velocity-only hero state: the hero moves by its current speeds and its
// animation advances; no input, gravity or terrain collision. Entered by
// the hero state dispatcher's tail jump; its RTL returns into the sprite
// pass.
//
// free bytes: none
// stated at: $BF:996B block
// stated at: $BF:996B JSR Sprite_ApplyVelocity
// stated at: $BF:996E block
// stated at: $BF:996E JSL Anim_Advance
// stated at: $BF:9972 block
//
// precision: reconstructed
//
// Bytes reconstructed from the routine's steps; its call sites ($996B,
// $996E) and return at $9972 fix every instruction length.
//
//   $BF:996B  20 75 B0     JSR $B075
//   $BF:996E  22 E1 80 BE  JSL $BE:80E1
//   $BF:9972  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF996B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF996B_M0X0", 0xBF996B);

    KIT_BLOCK(0xBF996B, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Sprite_ApplyVelocity, 0xBF996B); // $BF:996B  JSR $B075

    KIT_BLOCK(0xBF996E, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xBF996E);         // $BF:996E  JSL $BE:80E1

    KIT_BLOCK(0xBF9972, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF9972);                            // $BF:9972  RTL
}
