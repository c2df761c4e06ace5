// Script callback: a player-driven hero (bit 15 of $1271,X clear) whose
// HeroFlags bit 2 is set takes the fall-back animation 2 (a tail jump to
// CODE_BE9CB8, whose RTL ends this routine); any other hero gets nothing.
// Its RTL at $BE:A736 is also reached by CODE_BEA715 and bank_BE_A737.
//
// Bytes reconstructed from the routine's steps; the RTL at $BE:A736 fixes
// their length.
//
// free bytes: $BE:A729 $84 direct page, not absolute $0084 (shortest)
// stated at: $BE:A733 JMP CODE_BE9CB8
// stated at: $BE:A736 RTL
//
// precision: reconstructed
//
//   $BE:A724  BD 71 12     LDA $1271,X
//   $BE:A727  30 0D        BMI $A736
//   $BE:A729  A4 84        LDY $84
//   $BE:A72B  B9 99 16     LDA $1699,Y
//   $BE:A72E  29 04 00     AND #$0004
//   $BE:A731  F0 03        BEQ $A736
//   $BE:A733  4C B8 9C     JMP $9CB8
//   $BE:A736  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int bank_BE_A724_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("bank_BE_A724_M0X0", 0xBEA724);

    KIT_BLOCK(0xBEA724, kit_cycles(kW16, kW16, {0xBD, 0x30}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEA724, 0x1271)));  // $BE:A724  LDA $1271,X
    if (kit_branch(cpu, 0xBEA724, cpu->flag_n)) goto block_A736;         // $BE:A727  BMI $A736

    KIT_BLOCK(0xBEA729, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0x29, 0xF0}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBEA729, 0x84))); // $BE:A729  LDY $84
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBEA729, 0x1699))); // $BE:A72B  LDA $1699,Y
    kit_and16(cpu, 0x0004);                                              // $BE:A72E  AND #$0004
    if (kit_branch(cpu, 0xBEA729, cpu->flag_z)) goto block_A736;         // $BE:A731  BEQ $A736

    KIT_BLOCK(0xBEA733, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_BE9CB8, 0xBEA733);                                 // $BE:A733  JMP $9CB8

block_A736:
    KIT_BLOCK(0xBEA736, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBEA736);                                                   // $BE:A736  RTL
}
