// Ground state of the second hero's hat (Y = the slot): the terrain step
// Sprite_TerrainCollisionB (it adds no gravity), one animation tick, RTL.
// It never frees the slot itself.
//
// Bytes reconstructed from the routine's steps; its calls, its extent up to
// the next label and its stated addresses fix the lengths.
// extent: $BF:EFB5-$EFBD, up to the next label QVR1_NorSpr2F_Rollshell_Main
// free bytes: none
//
// precision: reconstructed
//
//   $BF:EFB5  BB           TYX
//   $BF:EFB6  20 7F FB     JSR $FB7F
//   $BF:EFB9  22 E1 80 BE  JSL $BE:80E1
//   $BF:EFBD  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFEFB5_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFEFB5_M0X0", 0xBFEFB5);

    KIT_BLOCK(0xBFEFB5, kit_cycles(kW16, kW16, {0xBB, 0x20}));
    kit_tyx16(cpu);                                   // $BF:EFB5  TYX
    KIT_JSR(lbl::Sprite_TerrainCollisionB, 0xBFEFB6); // $BF:EFB6  JSR $FB7F

    KIT_BLOCK(0xBFEFB9, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xBFEFB9);             // $BF:EFB9  JSL $BE:80E1

    KIT_BLOCK(0xBFEFBD, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFEFBD);                                // $BF:EFBD  RTL
}
