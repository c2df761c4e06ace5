// Far entry of terrain collision B without gravity: ages the collision flags
// and runs the collision.
//
// Bytes reconstructed from the routine's steps; the next label's address
// fixes their length.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BF:FB78  20 9A A8     JSR $A89A
//   $BF:FB7B  20 7F FB     JSR $FB7F
//   $BF:FB7E  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFFB78_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFFB78_M0X0", 0xBFFB78);

    KIT_BLOCK(0xBFFB78, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Sprite_CycleCollisionFlags, 0xBFFB78); // $BF:FB78  JSR $A89A

    KIT_BLOCK(0xBFFB7B, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Sprite_TerrainCollisionB, 0xBFFB7B);   // $BF:FB7B  JSR $FB7F

    KIT_BLOCK(0xBFFB7E, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFFB7E);                                  // $BF:FB7E  RTL
}
