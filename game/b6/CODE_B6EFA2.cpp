// Boss dash, sub-state 1 (outward run): the braking step CODE_B6EFEC, DashFrameCount $14C5 + 1;
// when the x speed is 0 or its sign differs from DashStartSpeed $13E9 the run turns (the sub-state
// on by one, DashTurnFlag $14F9 - 1); the boss moves without an arena limit
// (Sprite_ApplyVelocity_Map), Anim_Advance, and the long jump to the contact test CODE_BFC6EE ends
// the frame.
//
// Bytes reconstructed from the routine's steps; they reach CODE_B6EFC4 exactly.
// free bytes: none
//
// precision: reconstructed
//
//   $B6:EFA2  BB           TYX
//   $B6:EFA3  20 EC EF     JSR $EFEC
//   $B6:EFA6  FE C5 14     INC $14C5,X
//   $B6:EFA9  BD 89 0E     LDA $0E89,X
//   $B6:EFAC  F0 05        BEQ $EFB3
//   $B6:EFAE  5D E9 13     EOR $13E9,X
//   $B6:EFB1  10 06        BPL $EFB9
//   $B6:EFB3  FE 2D 15     INC $152D,X
//   $B6:EFB6  DE F9 14     DEC $14F9,X
//   $B6:EFB9  20 90 93     JSR $9390
//   $B6:EFBC  22 E1 80 BE  JSL $BE:80E1
//   $B6:EFC0  5C EE C6 BF  JML $BF:C6EE
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6EFA2_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6EFA2_M0X0", 0xB6EFA2);

    KIT_BLOCK(0xB6EFA2, kit_cycles(kW16, kW16, {0xBB, 0x20}));
    kit_tyx16(cpu);                                                      // $B6:EFA2  TYX
    KIT_JSR(lbl::CODE_B6EFEC, 0xB6EFA3);                                 // $B6:EFA3  JSR $EFEC

    KIT_BLOCK(0xB6EFA6, kit_cycles(kW16, kW16, {0xFE, 0xBD, 0xF0}));
    kit_inc16<kNoFlags>(cpu, kit_abs_x(cpu, 0x14C5));                    // $B6:EFA6  INC $14C5,X
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6EFA6, 0x0E89))); // $B6:EFA9  LDA $0E89,X
    if (kit_branch(cpu, 0xB6EFA6, cpu->flag_z)) goto block_EFB3;         // $B6:EFAC  BEQ $EFB3

    KIT_BLOCK(0xB6EFAE, kit_cycles(kW16, kW16, {0x5D, 0x10}));
    kit_eor16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6EFAE, 0x13E9)));  // $B6:EFAE  EOR $13E9,X
    if (kit_branch(cpu, 0xB6EFAE, !cpu->flag_n)) goto block_EFB9;        // $B6:EFB1  BPL $EFB9

block_EFB3:
    KIT_BLOCK(0xB6EFB3, kit_cycles(kW16, kW16, {0xFE, 0xDE}));
    kit_inc16<kNoFlags>(cpu, kit_abs_x(cpu, 0x152D));                    // $B6:EFB3  INC $152D,X
    kit_dec16(cpu, kit_abs_x(cpu, 0x14F9));                              // $B6:EFB6  DEC $14F9,X

block_EFB9:
    KIT_BLOCK(0xB6EFB9, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Sprite_ApplyVelocity_Map, 0xB6EFB9);                    // $B6:EFB9  JSR $9390

    KIT_BLOCK(0xB6EFBC, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xB6EFBC);                                // $B6:EFBC  JSL $BE:80E1

    KIT_BLOCK(0xB6EFC0, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::CODE_BFC6EE, 0xB6EFC0);                                 // $B6:EFC0  JML $BF:C6EE
}
