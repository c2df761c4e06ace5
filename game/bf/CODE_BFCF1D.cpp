// The keg's movement step without the removal test, called by JSL from the
// rolling step CODE_BFD1EA: gravity (CODE_BFB12B), the X speed approaching
// its target (CODE_BFB18C), the collision flags aged, terrain collision B,
// the slope push and the animation tick; RTL to the caller.
//
// stated at: $BF:CF1D JSR CODE_BFB12B
// stated at: $BF:CF20 JSL CODE_BFB18C
// stated at: $BF:CF24 JSR Sprite_CycleCollisionFlags
// stated at: $BF:CF27 JSR Sprite_TerrainCollisionB
// stated at: $BF:CF2A JSR CODE_BFA575
// stated at: $BF:CF2D JSL Anim_Advance
// stated at: $BF:CF31 RTL
//
// precision: instruction
//
//   $BF:CF1D  20 2B B1     JSR $B12B
//   $BF:CF20  22 8C B1 BF  JSL $BF:B18C
//   $BF:CF24  20 9A A8     JSR $A89A
//   $BF:CF27  20 7F FB     JSR $FB7F
//   $BF:CF2A  20 75 A5     JSR $A575
//   $BF:CF2D  22 E1 80 BE  JSL $BE:80E1
//   $BF:CF31  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFCF1D_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFCF1D_M0X0", 0xBFCF1D);

    KIT_BLOCK(0xBFCF1D, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFB12B, 0xBFCF1D);                // $BF:CF1D  JSR $B12B

    KIT_BLOCK(0xBFCF20, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFB18C, 0xBFCF20);                // $BF:CF20  JSL $BF:B18C

    KIT_BLOCK(0xBFCF24, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Sprite_CycleCollisionFlags, 0xBFCF24); // $BF:CF24  JSR $A89A

    KIT_BLOCK(0xBFCF27, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Sprite_TerrainCollisionB, 0xBFCF27);   // $BF:CF27  JSR $FB7F

    KIT_BLOCK(0xBFCF2A, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFA575, 0xBFCF2A);                // $BF:CF2A  JSR $A575

    KIT_BLOCK(0xBFCF2D, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xBFCF2D);               // $BF:CF2D  JSL $BE:80E1

    KIT_BLOCK(0xBFCF31, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFCF31);                                  // $BF:CF31  RTL
}
