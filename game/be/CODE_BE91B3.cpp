// Animation-script routine: unless bit 15 of $1271,X is set, with a sprite
// linked to the hero ($16F5,Y) it starts hero animation $4C when the x
// target speed is not 0 and its sign differs from the flip bit 14 of
// $0C69,X; with none linked it jumps to the hero animation choice
// CODE_BE9C96.
//
// Bytes reconstructed from the routine's steps; the known block and return
// addresses and cycle counts fix the instructions.
//
// extent: $BE:91B3-$91D9, the routine's stated addresses
// free bytes: $BE:91B8 $84 direct page, not absolute $0084 (shortest)
// stated at: $BE:91CD RTL
// stated at: $BE:91D1 JSL Player_SetAnimation
// stated at: $BE:91D5 RTL
// stated at: $BE:91D6 JML
//
// precision: reconstructed
//
//   $BE:91B3  BD 71 12     LDA $1271,X  // cycles 7
//   $BE:91B6  30 15        BMI $91CD
//   $BE:91B8  A4 84        LDY $84  // cycles 11
//   $BE:91BA  B9 F5 16     LDA $16F5,Y
//   $BE:91BD  F0 17        BEQ $91D6
//   $BE:91BF  BD 25 0F     LDA $0F25,X  // cycles 7
//   $BE:91C2  F0 09        BEQ $91CD
//   $BE:91C4  BD 69 0C     LDA $0C69,X  // cycles 14
//   $BE:91C7  0A           ASL A
//   $BE:91C8  5D 25 0F     EOR $0F25,X
//   $BE:91CB  30 01        BMI $91CE
//   $BE:91CD  6B           RTL  // cycles 6
//   $BE:91CE  A9 4C 00     LDA #$004C
//   $BE:91D1  22 A4 80 BE  JSL $BE:80A4
//   $BE:91D5  6B           RTL
//   $BE:91D6  5C 96 9C BE  JML $BE:9C96
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BE91B3_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BE91B3_M0X0", 0xBE91B3);

    KIT_BLOCK(0xBE91B3, kit_cycles(kW16, kW16, {0xBD, 0x30}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBE91B3, 0x1271)));  // $BE:91B3  LDA $1271,X
    if (kit_branch(cpu, 0xBE91B3, cpu->flag_n)) goto block_91CD;         // $BE:91B6  BMI $91CD

    KIT_BLOCK(0xBE91B8, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0xF0}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBE91B8, 0x84))); // $BE:91B8  LDY $84
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBE91B8, 0x16F5)));  // $BE:91BA  LDA $16F5,Y
    if (kit_branch(cpu, 0xBE91B8, cpu->flag_z)) goto block_91D6;         // $BE:91BD  BEQ $91D6

    KIT_BLOCK(0xBE91BF, kit_cycles(kW16, kW16, {0xBD, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBE91BF, 0x0F25)));  // $BE:91BF  LDA $0F25,X
    if (kit_branch(cpu, 0xBE91BF, cpu->flag_z)) goto block_91CD;         // $BE:91C2  BEQ $91CD

    KIT_BLOCK(0xBE91C4, kit_cycles(kW16, kW16, {0xBD, 0x0A, 0x5D, 0x30}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBE91C4, 0x0C69))); // $BE:91C4  LDA $0C69,X
    kit_asl_a16<kFlagC>(cpu);                                            // $BE:91C7  ASL A
    kit_eor16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBE91C4, 0x0F25)));  // $BE:91C8  EOR $0F25,X
    if (kit_branch(cpu, 0xBE91C4, cpu->flag_n)) goto block_91CE;         // $BE:91CB  BMI $91CE

block_91CD:
    KIT_BLOCK(0xBE91CD, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBE91CD);                                                   // $BE:91CD  RTL

block_91CE:
    KIT_BLOCK(0xBE91CE, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x004C);                                              // $BE:91CE  LDA #$004C
    KIT_JSL(lbl::Player_SetAnimation, 0xBE91D1);                         // $BE:91D1  JSL $BE:80A4

    KIT_BLOCK(0xBE91D5, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBE91D5);                                                   // $BE:91D5  RTL

block_91D6:
    KIT_BLOCK(0xBE91D6, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::CODE_BE9C96, 0xBE91D6);                                 // $BE:91D6  JML $BE:9C96
}
