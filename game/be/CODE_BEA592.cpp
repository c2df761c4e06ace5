// Hero speed-based animation choice. A hero moved automatically this frame
// (bit 15 of $1271,X set) goes on in CODE_BEA527 (tail branch). Otherwise
// nothing while the target speed $0F25,X is below $0060 in magnitude;
// animation 6 when it points against the facing bit (bit 14 of $0C69,X);
// else animation 2 when bit 2 of HeroFlags is set and the speed $0E89,X is
// $0200 or more in magnitude, animation 3 otherwise. Reached by JSL from
// CODE_BE9A6D or through the dispatch table (a script's jump-to-routine or
// per-frame-routine command).
//
// Bytes reconstructed from the routine's steps; its call sites (the JSLs
// at $BE:A5BD, $BE:A5C5 and $BE:A5DB), its branch at $BE:A595 and its RTLs
// (at $BE:A5C1, $BE:A5C9 and $BE:A5DF) fit these instructions exactly.
//
// free bytes: $BE:A5B0 $84 direct page, not absolute $0084 (shortest)
// stated at: $BE:A595 BMI
// stated at: $BE:A5BD JSL Player_SetAnimation
// stated at: $BE:A5C1 RTL
// stated at: $BE:A5C5 JSL Player_SetAnimation
// stated at: $BE:A5C9 RTL
// stated at: $BE:A5DB JSL Player_SetAnimation
// stated at: $BE:A5DF RTL
//
// precision: reconstructed
//
//   $BE:A592  BD 71 12     LDA $1271,X
//   $BE:A595  30 90        BMI $A527
//   $BE:A597  BD 25 0F     LDA $0F25,X
//   $BE:A59A  F0 25        BEQ $A5C1
//   $BE:A59C  10 04        BPL $A5A2
//   $BE:A59E  49 FF FF     EOR #$FFFF
//   $BE:A5A1  1A           INC A
//   $BE:A5A2  C9 60 00     CMP #$0060
//   $BE:A5A5  30 1A        BMI $A5C1
//   $BE:A5A7  BD 69 0C     LDA $0C69,X
//   $BE:A5AA  0A           ASL A
//   $BE:A5AB  5D 25 0F     EOR $0F25,X
//   $BE:A5AE  30 12        BMI $A5C2
//   $BE:A5B0  A4 84        LDY $84
//   $BE:A5B2  B9 99 16     LDA $1699,Y
//   $BE:A5B5  29 04 00     AND #$0004
//   $BE:A5B8  D0 10        BNE $A5CA
//   $BE:A5BA  A9 03 00     LDA #$0003
//   $BE:A5BD  22 A4 80 BE  JSL $BE:80A4
//   $BE:A5C1  6B           RTL
//   $BE:A5C2  A9 06 00     LDA #$0006
//   $BE:A5C5  22 A4 80 BE  JSL $BE:80A4
//   $BE:A5C9  6B           RTL
//   $BE:A5CA  BD 89 0E     LDA $0E89,X
//   $BE:A5CD  10 04        BPL $A5D3
//   $BE:A5CF  49 FF FF     EOR #$FFFF
//   $BE:A5D2  1A           INC A
//   $BE:A5D3  C9 00 02     CMP #$0200
//   $BE:A5D6  90 E2        BCC $A5BA
//   $BE:A5D8  A9 02 00     LDA #$0002
//   $BE:A5DB  22 A4 80 BE  JSL $BE:80A4
//   $BE:A5DF  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BEA592_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BEA592_M0X0", 0xBEA592);

    KIT_BLOCK(0xBEA592, kit_cycles(kW16, kW16, {0xBD, 0x30}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEA592, 0x1271)));  // $BE:A592  LDA $1271,X
    if (kit_branch(cpu, 0xBEA592, cpu->flag_n)) KIT_JMP(lbl::CODE_BEA527, 0xBEA595); // $BE:A595  BMI $A527

    KIT_BLOCK(0xBEA597, kit_cycles(kW16, kW16, {0xBD, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEA597, 0x0F25)));  // $BE:A597  LDA $0F25,X
    if (kit_branch(cpu, 0xBEA597, cpu->flag_z)) goto block_A5C1;         // $BE:A59A  BEQ $A5C1

    KIT_BLOCK(0xBEA59C, kit_cycles(kW16, kW16, {0x10}));
    if (kit_branch(cpu, 0xBEA59C, !cpu->flag_n)) goto block_A5A2;        // $BE:A59C  BPL $A5A2

    KIT_BLOCK(0xBEA59E, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BE:A59E  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $BE:A5A1  INC A

block_A5A2:
    KIT_BLOCK(0xBEA5A2, kit_cycles(kW16, kW16, {0xC9, 0x30}));
    kit_cmp16(cpu, 0x0060);                                              // $BE:A5A2  CMP #$0060
    if (kit_branch(cpu, 0xBEA5A2, cpu->flag_n)) goto block_A5C1;         // $BE:A5A5  BMI $A5C1

    KIT_BLOCK(0xBEA5A7, kit_cycles(kW16, kW16, {0xBD, 0x0A, 0x5D, 0x30}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEA5A7, 0x0C69))); // $BE:A5A7  LDA $0C69,X
    kit_asl_a16<kFlagC>(cpu);                                            // $BE:A5AA  ASL A
    kit_eor16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEA5A7, 0x0F25))); // $BE:A5AB  EOR $0F25,X
    if (kit_branch(cpu, 0xBEA5A7, cpu->flag_n)) goto block_A5C2;         // $BE:A5AE  BMI $A5C2

    KIT_BLOCK(0xBEA5B0, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0x29, 0xD0}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBEA5B0, 0x84))); // $BE:A5B0  LDY $84
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBEA5B0, 0x1699))); // $BE:A5B2  LDA $1699,Y
    kit_and16<kFlagZ>(cpu, 0x0004);                                      // $BE:A5B5  AND #$0004
    if (kit_branch(cpu, 0xBEA5B0, !cpu->flag_z)) goto block_A5CA;        // $BE:A5B8  BNE $A5CA

block_A5BA:
    KIT_BLOCK(0xBEA5BA, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0003);                                              // $BE:A5BA  LDA #$0003
    KIT_JSL(lbl::Player_SetAnimation, 0xBEA5BD);                         // $BE:A5BD  JSL $BE:80A4

block_A5C1:
    KIT_BLOCK(0xBEA5C1, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBEA5C1);                                                   // $BE:A5C1  RTL

block_A5C2:
    KIT_BLOCK(0xBEA5C2, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0006);                                              // $BE:A5C2  LDA #$0006
    KIT_JSL(lbl::Player_SetAnimation, 0xBEA5C5);                         // $BE:A5C5  JSL $BE:80A4

    KIT_BLOCK(0xBEA5C9, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBEA5C9);                                                   // $BE:A5C9  RTL

block_A5CA:
    KIT_BLOCK(0xBEA5CA, kit_cycles(kW16, kW16, {0xBD, 0x10}));
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEA5CA, 0x0E89))); // $BE:A5CA  LDA $0E89,X
    if (kit_branch(cpu, 0xBEA5CA, !cpu->flag_n)) goto block_A5D3;        // $BE:A5CD  BPL $A5D3

    KIT_BLOCK(0xBEA5CF, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BE:A5CF  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $BE:A5D2  INC A

block_A5D3:
    KIT_BLOCK(0xBEA5D3, kit_cycles(kW16, kW16, {0xC9, 0x90}));
    kit_cmp16<kFlagC>(cpu, 0x0200);                                      // $BE:A5D3  CMP #$0200
    if (kit_branch(cpu, 0xBEA5D3, !cpu->flag_c)) goto block_A5BA;        // $BE:A5D6  BCC $A5BA

    KIT_BLOCK(0xBEA5D8, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0002);                                              // $BE:A5D8  LDA #$0002
    KIT_JSL(lbl::Player_SetAnimation, 0xBEA5DB);                         // $BE:A5DB  JSL $BE:80A4

    KIT_BLOCK(0xBEA5DF, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBEA5DF);                                                   // $BE:A5DF  RTL
}
