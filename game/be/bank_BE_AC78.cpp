// Hero animation callback: while bit 15 of $1271,X is clear, a target speed
// $0F25,X that points against the facing (($0C69,X << 1) EOR $0F25,X has bit
// 15 set) switches the hero to $58; otherwise a horizontal speed whose
// magnitude lies below $0030 switches it to $57 (each a long call of
// Player_SetAnimation); else nothing changes.
//
// Bytes reconstructed from the routine's steps.
//
// free bytes: $BE:AC7B-$AC7C BMI on the load's sign for "bit 15 set: return" (shortest)
// free bytes: $BE:AC80-$AC81 BEQ over the facing test for "target speed 0" (shortest)
// free bytes: $BE:AC89-$AC8A BPL over the switch to $58 for "bit 15 clear" (shortest)
// free bytes: $BE:AC96-$AC97 BPL over the negation for "magnitude" (shortest)
// free bytes: $BE:AC9B INC A for the "add 1" of the negation as bank_BE_AECF does (stated)
//
// precision: reconstructed
//
//   $BE:AC78  BD 71 12     LDA $1271,X
//   $BE:AC7B  30 2B        BMI $ACA8
//   $BE:AC7D  BD 25 0F     LDA $0F25,X
//   $BE:AC80  F0 11        BEQ $AC93
//   $BE:AC82  BD 69 0C     LDA $0C69,X
//   $BE:AC85  0A           ASL A
//   $BE:AC86  5D 25 0F     EOR $0F25,X
//   $BE:AC89  10 08        BPL $AC93
//   $BE:AC8B  A9 58 00     LDA #$0058
//   $BE:AC8E  22 A4 80 BE  JSL $BE:80A4
//   $BE:AC92  6B           RTL
//   $BE:AC93  BD 89 0E     LDA $0E89,X
//   $BE:AC96  10 04        BPL $AC9C
//   $BE:AC98  49 FF FF     EOR #$FFFF
//   $BE:AC9B  1A           INC A
//   $BE:AC9C  C9 30 00     CMP #$0030
//   $BE:AC9F  B0 07        BCS $ACA8
//   $BE:ACA1  A9 57 00     LDA #$0057
//   $BE:ACA4  22 A4 80 BE  JSL $BE:80A4
//   $BE:ACA8  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int bank_BE_AC78_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("bank_BE_AC78_M0X0", 0xBEAC78);

    KIT_BLOCK(0xBEAC78, kit_cycles(kW16, kW16, {0xBD, 0x30}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEAC78, 0x1271)));  // $BE:AC78  LDA $1271,X
    if (kit_branch(cpu, 0xBEAC78, cpu->flag_n)) goto block_ACA8;         // $BE:AC7B  BMI $ACA8

    KIT_BLOCK(0xBEAC7D, kit_cycles(kW16, kW16, {0xBD, 0xF0}));
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEAC7D, 0x0F25))); // $BE:AC7D  LDA $0F25,X
    if (kit_branch(cpu, 0xBEAC7D, cpu->flag_z)) goto block_AC93;         // $BE:AC80  BEQ $AC93

    KIT_BLOCK(0xBEAC82, kit_cycles(kW16, kW16, {0xBD, 0x0A, 0x5D, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEAC82, 0x0C69))); // $BE:AC82  LDA $0C69,X
    kit_asl_a16<kFlagC>(cpu);                                            // $BE:AC85  ASL A
    kit_eor16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEAC82, 0x0F25))); // $BE:AC86  EOR $0F25,X
    if (kit_branch(cpu, 0xBEAC82, !cpu->flag_n)) goto block_AC93;        // $BE:AC89  BPL $AC93

    KIT_BLOCK(0xBEAC8B, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0058);                                              // $BE:AC8B  LDA #$0058
    KIT_JSL(lbl::Player_SetAnimation, 0xBEAC8E);                         // $BE:AC8E  JSL $BE:80A4

    KIT_BLOCK(0xBEAC92, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBEAC92);                                                   // $BE:AC92  RTL

block_AC93:
    KIT_BLOCK(0xBEAC93, kit_cycles(kW16, kW16, {0xBD, 0x10}));
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEAC93, 0x0E89))); // $BE:AC93  LDA $0E89,X
    if (kit_branch(cpu, 0xBEAC93, !cpu->flag_n)) goto block_AC9C;        // $BE:AC96  BPL $AC9C

    KIT_BLOCK(0xBEAC98, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BE:AC98  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $BE:AC9B  INC A

block_AC9C:
    KIT_BLOCK(0xBEAC9C, kit_cycles(kW16, kW16, {0xC9, 0xB0}));
    kit_cmp16(cpu, 0x0030);                                              // $BE:AC9C  CMP #$0030
    if (kit_branch(cpu, 0xBEAC9C, cpu->flag_c)) goto block_ACA8;         // $BE:AC9F  BCS $ACA8

    KIT_BLOCK(0xBEACA1, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0057);                                              // $BE:ACA1  LDA #$0057
    KIT_JSL(lbl::Player_SetAnimation, 0xBEACA4);                         // $BE:ACA4  JSL $BE:80A4

block_ACA8:
    KIT_BLOCK(0xBEACA8, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBEACA8);                                                   // $BE:ACA8  RTL
}
