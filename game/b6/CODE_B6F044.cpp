// Boss rise-and-exit, timed move: $13E9 counts down (16-bit) and the sub-state moves on by one in
// the frame it reaches 0; the boss moves by its speeds (Sprite_ApplyVelocity_Map) and the long
// jump to Anim_Advance ends the frame.
//
// Bytes reconstructed from the routine's steps; they reach CODE_B6F054 exactly.
// free bytes: none
//
// precision: reconstructed
//
//   $B6:F044  BB           TYX
//   $B6:F045  DE E9 13     DEC $13E9,X
//   $B6:F048  D0 03        BNE $F04D
//   $B6:F04A  FE 2D 15     INC $152D,X
//   $B6:F04D  20 90 93     JSR $9390
//   $B6:F050  5C E1 80 BE  JML $BE:80E1
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6F044_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6F044_M0X0", 0xB6F044);

    KIT_BLOCK(0xB6F044, kit_cycles(kW16, kW16, {0xBB, 0xDE, 0xD0}));
    kit_tyx16<kNoFlags>(cpu);                                     // $B6:F044  TYX
    kit_dec16(cpu, kit_abs_x(cpu, 0x13E9));                       // $B6:F045  DEC $13E9,X
    if (kit_branch(cpu, 0xB6F044, !cpu->flag_z)) goto block_F04D; // $B6:F048  BNE $F04D

    KIT_BLOCK(0xB6F04A, kit_cycles(kW16, kW16, {0xFE}));
    kit_inc16(cpu, kit_abs_x(cpu, 0x152D));                       // $B6:F04A  INC $152D,X

block_F04D:
    KIT_BLOCK(0xB6F04D, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Sprite_ApplyVelocity_Map, 0xB6F04D);             // $B6:F04D  JSR $9390

    KIT_BLOCK(0xB6F050, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::Anim_Advance, 0xB6F050);                         // $B6:F050  JML $BE:80E1
}
