// Held-button check of a hero animation (script callback): an automatic
// hero (bit 15 of $1271,X set) goes on in CODE_BE9FBE (tail branch); a
// player-driven hero gets animation 2 while bit 2 of HeroFlags is set.
//
// Bytes reconstructed from the routine's steps; its block, call and return
// addresses fix the instruction lengths.
//
// free bytes: $BE:9FE6 $84 direct page, not absolute $0084 (shortest)
// stated at: $BE:9FE4 BMI
// stated at: $BE:9FE6 block
// stated at: $BE:9FF0 block
// stated at: $BE:9FF7 RTL
//
// precision: reconstructed
//
//   $BE:9FE1  BD 71 12     LDA $1271,X
//   $BE:9FE4  30 D8        BMI $9FBE
//   $BE:9FE6  A4 84        LDY $84
//   $BE:9FE8  B9 99 16     LDA $1699,Y
//   $BE:9FEB  29 04 00     AND #$0004
//   $BE:9FEE  F0 07        BEQ $9FF7
//   $BE:9FF0  A9 02 00     LDA #$0002
//   $BE:9FF3  22 A4 80 BE  JSL $BE:80A4
//   $BE:9FF7  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int bank_BE_9FE1_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("bank_BE_9FE1_M0X0", 0xBE9FE1);

    KIT_BLOCK(0xBE9FE1, kit_cycles(kW16, kW16, {0xBD, 0x30}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBE9FE1, 0x1271)));  // $BE:9FE1  LDA $1271,X
    if (kit_branch(cpu, 0xBE9FE1, cpu->flag_n)) KIT_JMP(lbl::CODE_BE9FBE, 0xBE9FE4); // $BE:9FE4  BMI $9FBE

    KIT_BLOCK(0xBE9FE6, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0x29, 0xF0}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBE9FE6, 0x84))); // $BE:9FE6  LDY $84
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBE9FE6, 0x1699))); // $BE:9FE8  LDA $1699,Y
    kit_and16(cpu, 0x0004);                                              // $BE:9FEB  AND #$0004
    if (kit_branch(cpu, 0xBE9FE6, cpu->flag_z)) goto block_9FF7;         // $BE:9FEE  BEQ $9FF7

    KIT_BLOCK(0xBE9FF0, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0002);                                              // $BE:9FF0  LDA #$0002
    KIT_JSL(lbl::Player_SetAnimation, 0xBE9FF3);                         // $BE:9FF3  JSL $BE:80A4

block_9FF7:
    KIT_BLOCK(0xBE9FF7, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBE9FF7);                                                   // $BE:9FF7  RTL
}
