// Partner hero's held-button choice (reached only by the branch of
// bank_BE_9FE1, whose frame it takes over): unless bit 3 of HeroFlags is
// set (the partner was just placed beside the active hero), animation 2
// starts when the trail point the partner took last carries animation 2
// or $4E.
//
// Bytes reconstructed from the routine's steps; its block, call and return
// addresses fix the instruction lengths.
//
// free bytes: $BE:9FBE $84 direct page, not absolute $0084 (shortest)
// stated at: $BE:9FC8 block
// stated at: $BE:9FD0 block
// stated at: $BE:9FD8 RTL
// stated at: $BE:9FD9 block
// stated at: $BE:9FDC JSL Player_SetAnimation
// stated at: $BE:9FE0 RTL
//
// precision: reconstructed
//
//   $BE:9FBE  A4 84        LDY $84
//   $BE:9FC0  B9 99 16     LDA $1699,Y
//   $BE:9FC3  29 08 00     AND #$0008
//   $BE:9FC6  D0 18        BNE $9FE0
//   $BE:9FC8  A9 02 00     LDA #$0002
//   $BE:9FCB  CD 21 19     CMP $1921
//   $BE:9FCE  F0 0C        BEQ $9FDC
//   $BE:9FD0  A9 4E 00     LDA #$004E
//   $BE:9FD3  CD 21 19     CMP $1921
//   $BE:9FD6  F0 01        BEQ $9FD9
//   $BE:9FD8  6B           RTL
//   $BE:9FD9  A9 02 00     LDA #$0002
//   $BE:9FDC  22 A4 80 BE  JSL $BE:80A4
//   $BE:9FE0  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BE9FBE_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BE9FBE_M0X0", 0xBE9FBE);

    KIT_BLOCK(0xBE9FBE, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0x29, 0xD0}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBE9FBE, 0x84))); // $BE:9FBE  LDY $84
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBE9FBE, 0x1699))); // $BE:9FC0  LDA $1699,Y
    kit_and16(cpu, 0x0008);                                              // $BE:9FC3  AND #$0008
    if (kit_branch(cpu, 0xBE9FBE, !cpu->flag_z)) goto block_9FE0;        // $BE:9FC6  BNE $9FE0

    KIT_BLOCK(0xBE9FC8, kit_cycles(kW16, kW16, {0xA9, 0xCD, 0xF0}));
    kit_lda16<kNoFlags>(cpu, 0x0002);                                    // $BE:9FC8  LDA #$0002
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1921)));                 // $BE:9FCB  CMP $1921
    if (kit_branch(cpu, 0xBE9FC8, cpu->flag_z)) goto block_9FDC;         // $BE:9FCE  BEQ $9FDC

    KIT_BLOCK(0xBE9FD0, kit_cycles(kW16, kW16, {0xA9, 0xCD, 0xF0}));
    kit_lda16<kNoFlags>(cpu, 0x004E);                                    // $BE:9FD0  LDA #$004E
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1921)));                 // $BE:9FD3  CMP $1921
    if (kit_branch(cpu, 0xBE9FD0, cpu->flag_z)) goto block_9FD9;         // $BE:9FD6  BEQ $9FD9

    KIT_BLOCK(0xBE9FD8, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBE9FD8);                                                   // $BE:9FD8  RTL

block_9FD9:
    KIT_BLOCK(0xBE9FD9, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0x0002);                                              // $BE:9FD9  LDA #$0002

block_9FDC:
    KIT_BLOCK(0xBE9FDC, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Player_SetAnimation, 0xBE9FDC);                         // $BE:9FDC  JSL $BE:80A4

block_9FE0:
    KIT_BLOCK(0xBE9FE0, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBE9FE0);                                                   // $BE:9FE0  RTL
}
