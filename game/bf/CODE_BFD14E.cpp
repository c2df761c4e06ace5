// Keg state: falling away. Gravity (CODE_BFB12B), the X speed toward its
// target (CODE_BFB18C), the move by the speeds without terrain collision
// (Sprite_ApplyVelocity), the animation tick and the removal outside the
// normal window (CODE_BDF421); RTL. It never tests the terrain.
//
// Bytes reconstructed from the routine's steps; its calls, its extent up to
// the next label and its stated addresses fix the lengths.
// extent: $BF:D14E-$D160, up to the next label CODE_BFD161
// free bytes: none
//
// precision: reconstructed
//
//   $BF:D14E  20 2B B1     JSR $B12B
//   $BF:D151  22 8C B1 BF  JSL $BF:B18C
//   $BF:D155  20 75 B0     JSR $B075
//   $BF:D158  22 E1 80 BE  JSL $BE:80E1
//   $BF:D15C  22 21 F4 BD  JSL $BD:F421
//   $BF:D160  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFD14E_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFD14E_M0X0", 0xBFD14E);

    KIT_BLOCK(0xBFD14E, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFB12B, 0xBFD14E);          // $BF:D14E  JSR $B12B

    KIT_BLOCK(0xBFD151, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFB18C, 0xBFD151);          // $BF:D151  JSL $BF:B18C

    KIT_BLOCK(0xBFD155, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Sprite_ApplyVelocity, 0xBFD155); // $BF:D155  JSR $B075

    KIT_BLOCK(0xBFD158, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xBFD158);         // $BF:D158  JSL $BE:80E1

    KIT_BLOCK(0xBFD15C, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF421, 0xBFD15C);          // $BF:D15C  JSL $BD:F421

    KIT_BLOCK(0xBFD160, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFD160);                            // $BF:D160  RTL
}
