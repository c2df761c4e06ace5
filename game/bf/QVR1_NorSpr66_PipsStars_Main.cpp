// Main routine of sprite type $66, a star effect with a lifetime: advances
// its animation, counts the slot's $1375 down and despawns the sprite (a
// tail jump to Sprite_Despawn) once the count goes negative.
//
// Bytes reconstructed from the routine's steps; the block addresses fix the
// instructions.
//
// free bytes: $BF:FCF0 $82 direct page, not absolute $0082 (shortest)
// stated at: $BF:FCEC JSL Anim_Advance
// stated at: $BF:FCF0 block
// stated at: $BF:FCF7 RTL
// stated at: $BF:FCF8 JML Sprite_Despawn
//
// precision: reconstructed
//
//   $BF:FCEC  22 E1 80 BE  JSL $BE:80E1
//   $BF:FCF0  A6 82        LDX $82
//   $BF:FCF2  DE 75 13     DEC $1375,X
//   $BF:FCF5  30 01        BMI $FCF8
//   $BF:FCF7  6B           RTL
//   $BF:FCF8  5C 76 F4 BD  JML $BD:F476
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int QVR1_NorSpr66_PipsStars_Main_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("QVR1_NorSpr66_PipsStars_Main_M0X0", 0xBFFCEC);

    KIT_BLOCK(0xBFFCEC, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xBFFCEC);                                // $BF:FCEC  JSL $BE:80E1

    KIT_BLOCK(0xBFFCF0, kit_cycles(kW16, kW16, {0xA6, 0xDE, 0x30}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFFCF0, 0x82))); // $BF:FCF0  LDX $82
    kit_dec16(cpu, kit_abs_x(cpu, 0x1375));                              // $BF:FCF2  DEC $1375,X
    if (kit_branch(cpu, 0xBFFCF0, cpu->flag_n)) goto block_FCF8;         // $BF:FCF5  BMI $FCF8

    KIT_BLOCK(0xBFFCF7, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFFCF7);                                                   // $BF:FCF7  RTL

block_FCF8:
    KIT_BLOCK(0xBFFCF8, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::Sprite_Despawn, 0xBFFCF8);                              // $BF:FCF8  JML $BD:F476
}
