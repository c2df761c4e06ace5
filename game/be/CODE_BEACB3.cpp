// Per-frame routine of a hero animation: only while bit 15 of $1271,X is
// clear and the target speed $0F25,X is not 0 with a magnitude of at least
// $60 (magnitude - $60 not negative), the hero switches to $58 when the
// target speed points against the facing, else to $5A (Player_SetAnimation,
// long call). Long return.
//
// Bytes reconstructed from the routine's steps.
//
// free bytes: $BE:ACB6-$ACB7 BMI on the load's sign for "bit 15 set: return" (shortest)
// free bytes: $BE:ACBB-$ACBC BEQ to the last RTL for "0: return" (shortest)
// free bytes: $BE:ACBD-$ACBE BPL over the negation for "magnitude" (shortest)
// free bytes: $BE:ACC2 INC A for the negation's "add 1" as bank_BE_AECF does (stated)
// free bytes: $BE:ACC6-$ACC7 BMI on the compare's sign for "negative as a signed value" (stated)
// free bytes: $BE:ACD4-$ACD5 BRA to the shared long call (shortest)
//
// precision: reconstructed
//
//   $BE:ACB3  BD 71 12     LDA $1271,X
//   $BE:ACB6  30 25        BMI $ACDD
//   $BE:ACB8  BD 25 0F     LDA $0F25,X
//   $BE:ACBB  F0 20        BEQ $ACDD
//   $BE:ACBD  10 04        BPL $ACC3
//   $BE:ACBF  49 FF FF     EOR #$FFFF
//   $BE:ACC2  1A           INC A
//   $BE:ACC3  C9 60 00     CMP #$0060
//   $BE:ACC6  30 15        BMI $ACDD
//   $BE:ACC8  BD 69 0C     LDA $0C69,X
//   $BE:ACCB  0A           ASL A
//   $BE:ACCC  5D 25 0F     EOR $0F25,X
//   $BE:ACCF  10 05        BPL $ACD6
//   $BE:ACD1  A9 58 00     LDA #$0058
//   $BE:ACD4  80 03        BRA $ACD9
//   $BE:ACD6  A9 5A 00     LDA #$005A
//   $BE:ACD9  22 A4 80 BE  JSL $BE:80A4
//   $BE:ACDD  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BEACB3_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BEACB3_M0X0", 0xBEACB3);

    KIT_BLOCK(0xBEACB3, kit_cycles(kW16, kW16, {0xBD, 0x30}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEACB3, 0x1271)));  // $BE:ACB3  LDA $1271,X
    if (kit_branch(cpu, 0xBEACB3, cpu->flag_n)) goto block_ACDD;         // $BE:ACB6  BMI $ACDD

    KIT_BLOCK(0xBEACB8, kit_cycles(kW16, kW16, {0xBD, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEACB8, 0x0F25)));  // $BE:ACB8  LDA $0F25,X
    if (kit_branch(cpu, 0xBEACB8, cpu->flag_z)) goto block_ACDD;         // $BE:ACBB  BEQ $ACDD

    KIT_BLOCK(0xBEACBD, kit_cycles(kW16, kW16, {0x10}));
    if (kit_branch(cpu, 0xBEACBD, !cpu->flag_n)) goto block_ACC3;        // $BE:ACBD  BPL $ACC3

    KIT_BLOCK(0xBEACBF, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BE:ACBF  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $BE:ACC2  INC A

block_ACC3:
    KIT_BLOCK(0xBEACC3, kit_cycles(kW16, kW16, {0xC9, 0x30}));
    kit_cmp16(cpu, 0x0060);                                              // $BE:ACC3  CMP #$0060
    if (kit_branch(cpu, 0xBEACC3, cpu->flag_n)) goto block_ACDD;         // $BE:ACC6  BMI $ACDD

    KIT_BLOCK(0xBEACC8, kit_cycles(kW16, kW16, {0xBD, 0x0A, 0x5D, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEACC8, 0x0C69))); // $BE:ACC8  LDA $0C69,X
    kit_asl_a16<kFlagC>(cpu);                                            // $BE:ACCB  ASL A
    kit_eor16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEACC8, 0x0F25))); // $BE:ACCC  EOR $0F25,X
    if (kit_branch(cpu, 0xBEACC8, !cpu->flag_n)) goto block_ACD6;        // $BE:ACCF  BPL $ACD6

    KIT_BLOCK(0xBEACD1, kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_lda16(cpu, 0x0058);                                              // $BE:ACD1  LDA #$0058
    goto block_ACD9;                                                     // $BE:ACD4  BRA $ACD9

block_ACD6:
    KIT_BLOCK(0xBEACD6, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0x005A);                                              // $BE:ACD6  LDA #$005A

block_ACD9:
    KIT_BLOCK(0xBEACD9, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Player_SetAnimation, 0xBEACD9);                         // $BE:ACD9  JSL $BE:80A4

block_ACDD:
    KIT_BLOCK(0xBEACDD, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBEACDD);                                                   // $BE:ACDD  RTL
}
