// The whole per-frame behaviour of sprite type $49: move by both speeds,
// advance the animation, and leave through the vertical off-screen check,
// which frees the slot once the sprite has left the view and whose long
// return ends the sprite's frame.
//
// Bytes reconstructed from the routine's steps; the block addresses $9388 and
// $938C fix the three instructions.
//
// free bytes: none
// stated at: $B6:9385 block
// stated at: $B6:9388 block
// stated at: $B6:938C block
//
// precision: reconstructed
//
//   $B6:9385  20 90 93     JSR $9390
//   $B6:9388  22 E1 80 BE  JSL $BE:80E1
//   $B6:938C  5C 52 F8 BD  JML $BD:F852
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B69385_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B69385_M0X0", 0xB69385);

    KIT_BLOCK(0xB69385, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Sprite_ApplyVelocity_Map, 0xB69385); // $B6:9385  JSR $9390

    KIT_BLOCK(0xB69388, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xB69388);             // $B6:9388  JSL $BE:80E1

    KIT_BLOCK(0xB6938C, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::CODE_BDF852, 0xB6938C);              // $B6:938C  JML $BD:F852
}
