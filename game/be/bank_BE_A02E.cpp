// Slow-down and turn check of a hero animation (script callback).
// Player-driven hero (bit 15 of $1271,X clear): animation 6 when the target
// speed $0F25,X is not 0 and its sign differs from the facing bit (bit 14
// of $0C69,X); otherwise, with a speed magnitude below $30 (stored in dp
// $4C) and, in SceneMode 4, no target speed, the state is reset
// (CODE_BE9F2D) and animation 1 starts. Automatic hero (bit 15 set): with
// bit 3 of HeroFlags set (just placed beside the active hero), animation 1
// when the speed magnitude is below $20; else the trail countdown $1915 is
// counted down while not 0, and at 0, with the active hero on the ground
// ($191D = 0) and its recorded animation one of CODE_BE9E95's ten,
// animation 1 starts. The automatic case leaves the state alone.
//
// The code lies at $BE:9FF8-$BE:A06F; the entry is $BE:A02E and the
// automatic case, before it, is reached only by the entry block's branch.
// Bytes reconstructed from the routine's steps; its block, call and return
// addresses fix the instruction lengths. The listing gives the entry's run
// first, then the run before it.
//
// extent: $BE:9FF8-$A06F, the routine's stated addresses (its entry at $BE:A02E)
// free bytes: $BE:A04F $4C direct page, not absolute $004C (shortest)
// free bytes: $BE:A051 $32 direct page, not absolute $0032 (shortest)
// free bytes: $BE:9FF8 $84 direct page, not absolute $0084 (shortest)
// free bytes: $BE:A028 BRA, not JMP (shortest)
// stated at: $BE:9FF8 block
// stated at: $BE:A002 block
// stated at: $BE:A007 block
// stated at: $BE:A00C block
// stated at: $BE:A00F block
// stated at: $BE:A011 block
// stated at: $BE:A012 block
// stated at: $BE:A012 JSL Player_SetAnimation
// stated at: $BE:A016 block
// stated at: $BE:A017 block
// stated at: $BE:A01C block
// stated at: $BE:A020 block
// stated at: $BE:A025 block
// stated at: $BE:A02A block
// stated at: $BE:A02D RTL
// stated at: $BE:A02E block
// stated at: $BE:A033 block
// stated at: $BE:A038 block
// stated at: $BE:A041 block
// stated at: $BE:A046 block
// stated at: $BE:A04A block
// stated at: $BE:A04F block
// stated at: $BE:A058 block
// stated at: $BE:A05D block
// stated at: $BE:A060 block
// stated at: $BE:A063 JSL Player_SetAnimation
// stated at: $BE:A067 block
// stated at: $BE:A068 block
// stated at: $BE:A06F block
//
// precision: reconstructed
//
//   $BE:A02E  BD 71 12     LDA $1271,X
//   $BE:A031  30 C5        BMI $9FF8
//   $BE:A033  BD 25 0F     LDA $0F25,X
//   $BE:A036  F0 09        BEQ $A041
//   $BE:A038  BD 69 0C     LDA $0C69,X
//   $BE:A03B  0A           ASL A
//   $BE:A03C  5D 25 0F     EOR $0F25,X
//   $BE:A03F  30 27        BMI $A068
//   $BE:A041  BD 89 0E     LDA $0E89,X
//   $BE:A044  10 04        BPL $A04A
//   $BE:A046  49 FF FF     EOR #$FFFF
//   $BE:A049  1A           INC A
//   $BE:A04A  C9 30 00     CMP #$0030
//   $BE:A04D  B0 18        BCS $A067
//   $BE:A04F  85 4C        STA $4C
//   $BE:A051  A5 32        LDA $32
//   $BE:A053  C9 04 00     CMP #$0004
//   $BE:A056  D0 05        BNE $A05D
//   $BE:A058  BD 25 0F     LDA $0F25,X
//   $BE:A05B  D0 0A        BNE $A067
//   $BE:A05D  20 2D 9F     JSR $9F2D
//   $BE:A060  A9 01 00     LDA #$0001
//   $BE:A063  22 A4 80 BE  JSL $BE:80A4
//   $BE:A067  6B           RTL
//   $BE:A068  A9 06 00     LDA #$0006
//   $BE:A06B  22 A4 80 BE  JSL $BE:80A4
//   $BE:A06F  6B           RTL
//
//   $BE:9FF8  A4 84        LDY $84
//   $BE:9FFA  B9 99 16     LDA $1699,Y
//   $BE:9FFD  29 08 00     AND #$0008
//   $BE:A000  D0 15        BNE $A017
//   $BE:A002  AD 15 19     LDA $1915
//   $BE:A005  D0 23        BNE $A02A
//   $BE:A007  AD 1D 19     LDA $191D
//   $BE:A00A  D0 0A        BNE $A016
//   $BE:A00C  20 95 9E     JSR $9E95
//   $BE:A00F  B0 01        BCS $A012
//   $BE:A011  6B           RTL
//   $BE:A012  22 A4 80 BE  JSL $BE:80A4
//   $BE:A016  6B           RTL
//   $BE:A017  BD 89 0E     LDA $0E89,X
//   $BE:A01A  10 04        BPL $A020
//   $BE:A01C  49 FF FF     EOR #$FFFF
//   $BE:A01F  1A           INC A
//   $BE:A020  29 E0 FF     AND #$FFE0
//   $BE:A023  D0 F1        BNE $A016
//   $BE:A025  A9 01 00     LDA #$0001
//   $BE:A028  80 E8        BRA $A012
//   $BE:A02A  CE 15 19     DEC $1915
//   $BE:A02D  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int bank_BE_A02E_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("bank_BE_A02E_M0X0", 0xBEA02E);

    KIT_BLOCK(0xBEA02E, kit_cycles(kW16, kW16, {0xBD, 0x30}));
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEA02E, 0x1271))); // $BE:A02E  LDA $1271,X
    if (kit_branch(cpu, 0xBEA02E, cpu->flag_n)) goto block_9FF8;         // $BE:A031  BMI $9FF8

    KIT_BLOCK(0xBEA033, kit_cycles(kW16, kW16, {0xBD, 0xF0}));
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEA033, 0x0F25))); // $BE:A033  LDA $0F25,X
    if (kit_branch(cpu, 0xBEA033, cpu->flag_z)) goto block_A041;         // $BE:A036  BEQ $A041

    KIT_BLOCK(0xBEA038, kit_cycles(kW16, kW16, {0xBD, 0x0A, 0x5D, 0x30}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEA038, 0x0C69))); // $BE:A038  LDA $0C69,X
    kit_asl_a16<kFlagC>(cpu);                                            // $BE:A03B  ASL A
    kit_eor16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEA038, 0x0F25))); // $BE:A03C  EOR $0F25,X
    if (kit_branch(cpu, 0xBEA038, cpu->flag_n)) goto block_A068;         // $BE:A03F  BMI $A068

block_A041:
    KIT_BLOCK(0xBEA041, kit_cycles(kW16, kW16, {0xBD, 0x10}));
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEA041, 0x0E89))); // $BE:A041  LDA $0E89,X
    if (kit_branch(cpu, 0xBEA041, !cpu->flag_n)) goto block_A04A;        // $BE:A044  BPL $A04A

    KIT_BLOCK(0xBEA046, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BE:A046  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $BE:A049  INC A

block_A04A:
    KIT_BLOCK(0xBEA04A, kit_cycles(kW16, kW16, {0xC9, 0xB0}));
    kit_cmp16(cpu, 0x0030);                                              // $BE:A04A  CMP #$0030
    if (kit_branch(cpu, 0xBEA04A, cpu->flag_c)) goto block_A067;         // $BE:A04D  BCS $A067

    KIT_BLOCK(0xBEA04F, kit_cycles(kW16, kW16, {0x85, 0xA5, 0xC9, 0xD0}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xBEA04F, 0x4C), cpu->a);                // $BE:A04F  STA $4C
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBEA04F, 0x32))); // $BE:A051  LDA $32
    kit_cmp16(cpu, 0x0004);                                              // $BE:A053  CMP #$0004
    if (kit_branch(cpu, 0xBEA04F, !cpu->flag_z)) goto block_A05D;        // $BE:A056  BNE $A05D

    KIT_BLOCK(0xBEA058, kit_cycles(kW16, kW16, {0xBD, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEA058, 0x0F25)));  // $BE:A058  LDA $0F25,X
    if (kit_branch(cpu, 0xBEA058, !cpu->flag_z)) goto block_A067;        // $BE:A05B  BNE $A067

block_A05D:
    KIT_BLOCK(0xBEA05D, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BE9F2D, 0xBEA05D);                                 // $BE:A05D  JSR $9F2D

    KIT_BLOCK(0xBEA060, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0001);                                              // $BE:A060  LDA #$0001
    KIT_JSL(lbl::Player_SetAnimation, 0xBEA063);                         // $BE:A063  JSL $BE:80A4

block_A067:
    KIT_BLOCK(0xBEA067, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBEA067);                                                   // $BE:A067  RTL

block_A068:
    KIT_BLOCK(0xBEA068, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0006);                                              // $BE:A068  LDA #$0006
    KIT_JSL(lbl::Player_SetAnimation, 0xBEA06B);                         // $BE:A06B  JSL $BE:80A4

    KIT_BLOCK(0xBEA06F, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBEA06F);                                                   // $BE:A06F  RTL

block_9FF8:
    KIT_BLOCK(0xBE9FF8, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0x29, 0xD0}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBE9FF8, 0x84))); // $BE:9FF8  LDY $84
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBE9FF8, 0x1699))); // $BE:9FFA  LDA $1699,Y
    kit_and16<kFlagZ>(cpu, 0x0008);                                      // $BE:9FFD  AND #$0008
    if (kit_branch(cpu, 0xBE9FF8, !cpu->flag_z)) goto block_A017;        // $BE:A000  BNE $A017

    KIT_BLOCK(0xBEA002, kit_cycles(kW16, kW16, {0xAD, 0xD0}));
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1915)));         // $BE:A002  LDA $1915
    if (kit_branch(cpu, 0xBEA002, !cpu->flag_z)) goto block_A02A;        // $BE:A005  BNE $A02A

    KIT_BLOCK(0xBEA007, kit_cycles(kW16, kW16, {0xAD, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x191D)));                 // $BE:A007  LDA $191D
    if (kit_branch(cpu, 0xBEA007, !cpu->flag_z)) goto block_A016;        // $BE:A00A  BNE $A016

    KIT_BLOCK(0xBEA00C, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BE9E95, 0xBEA00C);                                 // $BE:A00C  JSR $9E95

    KIT_BLOCK(0xBEA00F, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBEA00F, cpu->flag_c)) goto block_A012;         // $BE:A00F  BCS $A012

    KIT_BLOCK(0xBEA011, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBEA011);                                                   // $BE:A011  RTL

block_A012:
    KIT_BLOCK(0xBEA012, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Player_SetAnimation, 0xBEA012);                         // $BE:A012  JSL $BE:80A4

block_A016:
    KIT_BLOCK(0xBEA016, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBEA016);                                                   // $BE:A016  RTL

block_A017:
    KIT_BLOCK(0xBEA017, kit_cycles(kW16, kW16, {0xBD, 0x10}));
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEA017, 0x0E89))); // $BE:A017  LDA $0E89,X
    if (kit_branch(cpu, 0xBEA017, !cpu->flag_n)) goto block_A020;        // $BE:A01A  BPL $A020

    KIT_BLOCK(0xBEA01C, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BE:A01C  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $BE:A01F  INC A

block_A020:
    KIT_BLOCK(0xBEA020, kit_cycles(kW16, kW16, {0x29, 0xD0}));
    kit_and16(cpu, 0xFFE0);                                              // $BE:A020  AND #$FFE0
    if (kit_branch(cpu, 0xBEA020, !cpu->flag_z)) goto block_A016;        // $BE:A023  BNE $A016

    KIT_BLOCK(0xBEA025, kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_lda16(cpu, 0x0001);                                              // $BE:A025  LDA #$0001
    goto block_A012;                                                     // $BE:A028  BRA $A012

block_A02A:
    KIT_BLOCK(0xBEA02A, kit_cycles(kW16, kW16, {0xCE, 0x6B}));
    kit_dec16(cpu, kit_abs(cpu, 0x1915));                                // $BE:A02A  DEC $1915
    KIT_RTL(0xBEA02D);                                                   // $BE:A02D  RTL
}
