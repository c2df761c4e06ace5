// Per-frame routine of a hero animation: a player-driven hero (bit 15 of
// $1271,X clear) with a target speed $0F25,X not 0 that points against the
// facing switches to $58; an automatic hero (bit 15 set) switches to 1
// unless the follow-path animation word $1921 is $56, $57, $58 or $5A
// (Player_SetAnimation, long calls). Long return.
//
// Bytes reconstructed from the routine's steps.
//
// free bytes: $BE:AC3C-$AC3D BMI on the load's sign for "bit 15 set" (shortest)
// free bytes: $BE:AC41-$AC42 BEQ to an RTL for "0: return" (shortest)
// free bytes: $BE:AC4A-$AC4B BPL to that RTL for "with the facing: return" (shortest)
// free bytes: $BE:AC57-$AC6A CMP / BEQ to the last RTL for each of the four numbers (shortest)
//
// precision: reconstructed
//
//   $BE:AC39  BD 71 12     LDA $1271,X
//   $BE:AC3C  30 16        BMI $AC54
//   $BE:AC3E  BD 25 0F     LDA $0F25,X
//   $BE:AC41  F0 10        BEQ $AC53
//   $BE:AC43  BD 69 0C     LDA $0C69,X
//   $BE:AC46  0A           ASL A
//   $BE:AC47  5D 25 0F     EOR $0F25,X
//   $BE:AC4A  10 07        BPL $AC53
//   $BE:AC4C  A9 58 00     LDA #$0058
//   $BE:AC4F  22 A4 80 BE  JSL $BE:80A4
//   $BE:AC53  6B           RTL
//   $BE:AC54  AD 21 19     LDA $1921
//   $BE:AC57  C9 56 00     CMP #$0056
//   $BE:AC5A  F0 16        BEQ $AC72
//   $BE:AC5C  C9 57 00     CMP #$0057
//   $BE:AC5F  F0 11        BEQ $AC72
//   $BE:AC61  C9 58 00     CMP #$0058
//   $BE:AC64  F0 0C        BEQ $AC72
//   $BE:AC66  C9 5A 00     CMP #$005A
//   $BE:AC69  F0 07        BEQ $AC72
//   $BE:AC6B  A9 01 00     LDA #$0001
//   $BE:AC6E  22 A4 80 BE  JSL $BE:80A4
//   $BE:AC72  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BEAC39_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BEAC39_M0X0", 0xBEAC39);

    KIT_BLOCK(0xBEAC39, kit_cycles(kW16, kW16, {0xBD, 0x30}));
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEAC39, 0x1271))); // $BE:AC39  LDA $1271,X
    if (kit_branch(cpu, 0xBEAC39, cpu->flag_n)) goto block_AC54;         // $BE:AC3C  BMI $AC54

    KIT_BLOCK(0xBEAC3E, kit_cycles(kW16, kW16, {0xBD, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEAC3E, 0x0F25)));  // $BE:AC3E  LDA $0F25,X
    if (kit_branch(cpu, 0xBEAC3E, cpu->flag_z)) goto block_AC53;         // $BE:AC41  BEQ $AC53

    KIT_BLOCK(0xBEAC43, kit_cycles(kW16, kW16, {0xBD, 0x0A, 0x5D, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEAC43, 0x0C69))); // $BE:AC43  LDA $0C69,X
    kit_asl_a16<kFlagC>(cpu);                                            // $BE:AC46  ASL A
    kit_eor16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEAC43, 0x0F25)));  // $BE:AC47  EOR $0F25,X
    if (kit_branch(cpu, 0xBEAC43, !cpu->flag_n)) goto block_AC53;        // $BE:AC4A  BPL $AC53

    KIT_BLOCK(0xBEAC4C, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0058);                                              // $BE:AC4C  LDA #$0058
    KIT_JSL(lbl::Player_SetAnimation, 0xBEAC4F);                         // $BE:AC4F  JSL $BE:80A4

block_AC53:
    KIT_BLOCK(0xBEAC53, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBEAC53);                                                   // $BE:AC53  RTL

block_AC54:
    KIT_BLOCK(0xBEAC54, kit_cycles(kW16, kW16, {0xAD, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1921)));       // $BE:AC54  LDA $1921
    kit_cmp16(cpu, 0x0056);                                              // $BE:AC57  CMP #$0056
    if (kit_branch(cpu, 0xBEAC54, cpu->flag_z)) goto block_AC72;         // $BE:AC5A  BEQ $AC72

    KIT_BLOCK(0xBEAC5C, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16(cpu, 0x0057);                                              // $BE:AC5C  CMP #$0057
    if (kit_branch(cpu, 0xBEAC5C, cpu->flag_z)) goto block_AC72;         // $BE:AC5F  BEQ $AC72

    KIT_BLOCK(0xBEAC61, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16(cpu, 0x0058);                                              // $BE:AC61  CMP #$0058
    if (kit_branch(cpu, 0xBEAC61, cpu->flag_z)) goto block_AC72;         // $BE:AC64  BEQ $AC72

    KIT_BLOCK(0xBEAC66, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16(cpu, 0x005A);                                              // $BE:AC66  CMP #$005A
    if (kit_branch(cpu, 0xBEAC66, cpu->flag_z)) goto block_AC72;         // $BE:AC69  BEQ $AC72

    KIT_BLOCK(0xBEAC6B, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0001);                                              // $BE:AC6B  LDA #$0001
    KIT_JSL(lbl::Player_SetAnimation, 0xBEAC6E);                         // $BE:AC6E  JSL $BE:80A4

block_AC72:
    KIT_BLOCK(0xBEAC72, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBEAC72);                                                   // $BE:AC72  RTL
}
