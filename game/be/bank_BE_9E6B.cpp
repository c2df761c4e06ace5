// Slow-movement check of a hero animation (script callback): an automatic
// hero (bit 15 of $1271,X set) goes on in CODE_BE9E51 (tail branch); a
// player-driven hero with bit 2 of HeroFlags clear, a target speed set and
// a speed magnitude below $0280 gets animation 3.
//
// Bytes reconstructed from the routine's steps; its block, call and return
// addresses fix the instruction lengths.
//
// free bytes: $BE:9E70 $84 direct page, not absolute $0084 (shortest)
// stated at: $BE:9E6E BMI
// stated at: $BE:9E70 block
// stated at: $BE:9E7A block
// stated at: $BE:9E7F block
// stated at: $BE:9E84 block
// stated at: $BE:9E88 block
// stated at: $BE:9E8D block
// stated at: $BE:9E94 RTL
//
// precision: reconstructed
//
//   $BE:9E6B  BD 71 12     LDA $1271,X
//   $BE:9E6E  30 E1        BMI $9E51
//   $BE:9E70  A4 84        LDY $84
//   $BE:9E72  B9 99 16     LDA $1699,Y
//   $BE:9E75  29 04 00     AND #$0004
//   $BE:9E78  D0 1A        BNE $9E94
//   $BE:9E7A  BD 25 0F     LDA $0F25,X
//   $BE:9E7D  F0 15        BEQ $9E94
//   $BE:9E7F  BD 89 0E     LDA $0E89,X
//   $BE:9E82  10 04        BPL $9E88
//   $BE:9E84  49 FF FF     EOR #$FFFF
//   $BE:9E87  1A           INC A
//   $BE:9E88  C9 80 02     CMP #$0280
//   $BE:9E8B  B0 07        BCS $9E94
//   $BE:9E8D  A9 03 00     LDA #$0003
//   $BE:9E90  22 A4 80 BE  JSL $BE:80A4
//   $BE:9E94  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int bank_BE_9E6B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("bank_BE_9E6B_M0X0", 0xBE9E6B);

    KIT_BLOCK(0xBE9E6B, kit_cycles(kW16, kW16, {0xBD, 0x30}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBE9E6B, 0x1271)));  // $BE:9E6B  LDA $1271,X
    if (kit_branch(cpu, 0xBE9E6B, cpu->flag_n)) KIT_JMP(lbl::CODE_BE9E51, 0xBE9E6E); // $BE:9E6E  BMI $9E51

    KIT_BLOCK(0xBE9E70, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0x29, 0xD0}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBE9E70, 0x84))); // $BE:9E70  LDY $84
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBE9E70, 0x1699))); // $BE:9E72  LDA $1699,Y
    kit_and16(cpu, 0x0004);                                              // $BE:9E75  AND #$0004
    if (kit_branch(cpu, 0xBE9E70, !cpu->flag_z)) goto block_9E94;        // $BE:9E78  BNE $9E94

    KIT_BLOCK(0xBE9E7A, kit_cycles(kW16, kW16, {0xBD, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBE9E7A, 0x0F25)));  // $BE:9E7A  LDA $0F25,X
    if (kit_branch(cpu, 0xBE9E7A, cpu->flag_z)) goto block_9E94;         // $BE:9E7D  BEQ $9E94

    KIT_BLOCK(0xBE9E7F, kit_cycles(kW16, kW16, {0xBD, 0x10}));
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBE9E7F, 0x0E89))); // $BE:9E7F  LDA $0E89,X
    if (kit_branch(cpu, 0xBE9E7F, !cpu->flag_n)) goto block_9E88;        // $BE:9E82  BPL $9E88

    KIT_BLOCK(0xBE9E84, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BE:9E84  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $BE:9E87  INC A

block_9E88:
    KIT_BLOCK(0xBE9E88, kit_cycles(kW16, kW16, {0xC9, 0xB0}));
    kit_cmp16(cpu, 0x0280);                                              // $BE:9E88  CMP #$0280
    if (kit_branch(cpu, 0xBE9E88, cpu->flag_c)) goto block_9E94;         // $BE:9E8B  BCS $9E94

    KIT_BLOCK(0xBE9E8D, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0003);                                              // $BE:9E8D  LDA #$0003
    KIT_JSL(lbl::Player_SetAnimation, 0xBE9E90);                         // $BE:9E90  JSL $BE:80A4

block_9E94:
    KIT_BLOCK(0xBE9E94, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBE9E94);                                                   // $BE:9E94  RTL
}
