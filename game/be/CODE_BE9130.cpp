// Animation-script routine: unless bit 15 of $1271,X is set, with a sprite
// linked to the hero ($16F5,Y) and a non-zero x target speed it starts hero
// animation $49; with none linked it clears the hero's action word and jumps
// to the hero animation choice CODE_BE9C96.
//
// Bytes reconstructed from the routine's steps; the known block and return
// addresses and cycle counts fix the instructions.
//
// extent: $BE:9130-$9154, the routine's stated addresses
// free bytes: $BE:9135 $BE:9149 $84 direct page, not absolute $0084 (shortest)
// stated at: $BE:9135 LDY
// stated at: $BE:913C block
// stated at: $BE:9141 block
// stated at: $BE:9144 JSL Player_SetAnimation
// stated at: $BE:9148 RTL
// stated at: $BE:9149 block
//
// precision: reconstructed
//
//   $BE:9130  BD 71 12     LDA $1271,X  // cycles 7
//   $BE:9133  30 13        BMI $9148
//   $BE:9135  A4 84        LDY $84  // cycles 11
//   $BE:9137  B9 F5 16     LDA $16F5,Y
//   $BE:913A  F0 0D        BEQ $9149
//   $BE:913C  BD 25 0F     LDA $0F25,X  // cycles 7
//   $BE:913F  F0 07        BEQ $9148
//   $BE:9141  A9 49 00     LDA #$0049  // cycles 11
//   $BE:9144  22 A4 80 BE  JSL $BE:80A4
//   $BE:9148  6B           RTL  // cycles 6
//   $BE:9149  A4 84        LDY $84  // cycles 17
//   $BE:914B  A9 00 00     LDA #$0000
//   $BE:914E  99 E5 16     STA $16E5,Y
//   $BE:9151  5C 96 9C BE  JML $BE:9C96
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BE9130_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BE9130_M0X0", 0xBE9130);

    KIT_BLOCK(0xBE9130, kit_cycles(kW16, kW16, {0xBD, 0x30}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBE9130, 0x1271)));  // $BE:9130  LDA $1271,X
    if (kit_branch(cpu, 0xBE9130, cpu->flag_n)) goto block_9148;         // $BE:9133  BMI $9148

    KIT_BLOCK(0xBE9135, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0xF0}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBE9135, 0x84))); // $BE:9135  LDY $84
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBE9135, 0x16F5))); // $BE:9137  LDA $16F5,Y
    if (kit_branch(cpu, 0xBE9135, cpu->flag_z)) goto block_9149;         // $BE:913A  BEQ $9149

    KIT_BLOCK(0xBE913C, kit_cycles(kW16, kW16, {0xBD, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBE913C, 0x0F25)));  // $BE:913C  LDA $0F25,X
    if (kit_branch(cpu, 0xBE913C, cpu->flag_z)) goto block_9148;         // $BE:913F  BEQ $9148

    KIT_BLOCK(0xBE9141, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0049);                                              // $BE:9141  LDA #$0049
    KIT_JSL(lbl::Player_SetAnimation, 0xBE9144);                         // $BE:9144  JSL $BE:80A4

block_9148:
    KIT_BLOCK(0xBE9148, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBE9148);                                                   // $BE:9148  RTL

block_9149:
    KIT_BLOCK(0xBE9149, kit_cycles(kW16, kW16, {0xA4, 0xA9, 0x99, 0x5C}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBE9149, 0x84))); // $BE:9149  LDY $84
    kit_lda16(cpu, 0x0000);                                              // $BE:914B  LDA #$0000
    kit_wr16(cpu, kit_abs_y(cpu, 0x16E5), cpu->a);                       // $BE:914E  STA $16E5,Y
    KIT_JML(lbl::CODE_BE9C96, 0xBE9151);                                 // $BE:9151  JML $BE:9C96
}
