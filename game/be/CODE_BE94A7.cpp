// Per-frame contact routine of a hero's animation: builds the hero's box and
// looks for an overlapping sprite of class bit 1 (value 2) outside the hero
// slots. A touched sprite whose flag word $109D has bit 1 clear receives
// event 1, the hero's action word becomes 2, a contact effect is spawned, the
// sprite-pass flags become $FFFE and CODE_BFFA68 runs. With bit 1 set the
// hero rebounds: speeds against the way it faces, state 15, collision class
// 0, event 4 for a touched sprite of class bit 2, timer raised to at least
// $10, flag bit 7 cleared and animation 8.
//
// stated at: $BE:94AE JSL CODE_BBA58D
// stated at: $BE:94B2 block
// stated at: $BE:94D8 JSL CODE_B5802F
// stated at: $BE:94E2 JSL CODE_BFFA68
// stated at: $BE:94E6 RTL
// stated at: $BE:94E7 block
// stated at: $BE:94F9 block
// stated at: $BE:94FE block
// stated at: $BE:9506 block
// stated at: $BE:951F JSL CODE_B5802F
// stated at: $BE:952F block
// stated at: $BE:9549 block
// stated at: $BE:955B JSL Player_SetAnimation
// stated at: $BE:955F RTL
//
// precision: instruction
//
//   $BE:94A7  22 D5 A4 BB  JSL $BB:A4D5
//   $BE:94AB  A9 02 00     LDA #$0002
//   $BE:94AE  22 8D A5 BB  JSL $BB:A58D
//   $BE:94B2  90 32        BCC $94E6
//   $BE:94B4  A5 88        LDA $88
//   $BE:94B6  C9 06 00     CMP #$0006
//   $BE:94B9  30 2B        BMI $94E6
//   $BE:94BB  A4 88        LDY $88
//   $BE:94BD  B9 9D 10     LDA $109D,Y
//   $BE:94C0  29 02 00     AND #$0002
//   $BE:94C3  D0 22        BNE $94E7
//   $BE:94C5  A4 88        LDY $88
//   $BE:94C7  A9 01 00     LDA #$0001
//   $BE:94CA  99 95 15     STA $1595,Y
//   $BE:94CD  A4 84        LDY $84
//   $BE:94CF  A9 02 00     LDA #$0002
//   $BE:94D2  99 E5 16     STA $16E5,Y
//   $BE:94D5  A0 4B 88     LDY #$884B
//   $BE:94D8  22 2F 80 B5  JSL $B5:802F
//   $BE:94DC  A9 FE FF     LDA #$FFFE
//   $BE:94DF  8D 29 19     STA $1929
//   $BE:94E2  22 68 FA BF  JSL $BF:FA68
//   $BE:94E6  6B           RTL
//   $BE:94E7  A6 82        LDX $82
//   $BE:94E9  A9 00 03     LDA #$0300
//   $BE:94EC  9D F1 0E     STA $0EF1,X
//   $BE:94EF  A4 88        LDY $88
//   $BE:94F1  BD 89 0E     LDA $0E89,X
//   $BE:94F4  59 89 0E     EOR $0E89,Y
//   $BE:94F7  30 05        BMI $94FE
//   $BE:94F9  A9 00 02     LDA #$0200
//   $BE:94FC  80 03        BRA $9501
//   $BE:94FE  A9 80 02     LDA #$0280
//   $BE:9501  3C 69 0C     BIT $0C69,X
//   $BE:9504  70 04        BVS $950A
//   $BE:9506  49 FF FF     EOR #$FFFF
//   $BE:9509  1A           INC A
//   $BE:950A  9D 89 0E     STA $0E89,X
//   $BE:950D  9D 25 0F     STA $0F25,X
//   $BE:9510  A9 00 00     LDA #$0000
//   $BE:9513  9D A1 11     STA $11A1,X
//   $BE:9516  A9 0F 00     LDA #$000F
//   $BE:9519  9D 29 10     STA $1029,X
//   $BE:951C  A0 4B 88     LDY #$884B
//   $BE:951F  22 2F 80 B5  JSL $B5:802F
//   $BE:9523  A6 82        LDX $82
//   $BE:9525  A4 88        LDY $88
//   $BE:9527  B9 A1 11     LDA $11A1,Y
//   $BE:952A  29 04 00     AND #$0004
//   $BE:952D  F0 0A        BEQ $9539
//   $BE:952F  A9 04 00     LDA #$0004
//   $BE:9532  99 95 15     STA $1595,Y
//   $BE:9535  8A           TXA
//   $BE:9536  99 C9 15     STA $15C9,Y
//   $BE:9539  A4 84        LDY $84
//   $BE:953B  A9 00 00     LDA #$0000
//   $BE:953E  99 E5 16     STA $16E5,Y
//   $BE:9541  B9 D5 16     LDA $16D5,Y
//   $BE:9544  C9 10 00     CMP #$0010
//   $BE:9547  10 06        BPL $954F
//   $BE:9549  A9 10 00     LDA #$0010
//   $BE:954C  99 D5 16     STA $16D5,Y
//   $BE:954F  B9 99 16     LDA $1699,Y
//   $BE:9552  29 7F FF     AND #$FF7F
//   $BE:9555  99 99 16     STA $1699,Y
//   $BE:9558  A9 08 00     LDA #$0008
//   $BE:955B  22 A4 80 BE  JSL $BE:80A4
//   $BE:955F  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BE94A7_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BE94A7_M0X0", 0xBE94A7);

    KIT_BLOCK(0xBE94A7, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Sprite_ComputeHitbox, 0xBE94A7);                        // $BE:94A7  JSL $BB:A4D5

    KIT_BLOCK(0xBE94AB, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0002);                                              // $BE:94AB  LDA #$0002
    KIT_JSL(lbl::CODE_BBA58D, 0xBE94AE);                                 // $BE:94AE  JSL $BB:A58D

    KIT_BLOCK(0xBE94B2, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xBE94B2, !cpu->flag_c)) goto block_94E6;        // $BE:94B2  BCC $94E6

    KIT_BLOCK(0xBE94B4, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0x30}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBE94B4, 0x88))); // $BE:94B4  LDA $88
    kit_cmp16(cpu, 0x0006);                                              // $BE:94B6  CMP #$0006
    if (kit_branch(cpu, 0xBE94B4, cpu->flag_n)) goto block_94E6;         // $BE:94B9  BMI $94E6

    KIT_BLOCK(0xBE94BB, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0x29, 0xD0}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBE94BB, 0x88))); // $BE:94BB  LDY $88
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBE94BB, 0x109D))); // $BE:94BD  LDA $109D,Y
    kit_and16<kFlagZ>(cpu, 0x0002);                                      // $BE:94C0  AND #$0002
    if (kit_branch(cpu, 0xBE94BB, !cpu->flag_z)) goto block_94E7;        // $BE:94C3  BNE $94E7

    KIT_BLOCK(0xBE94C5, kit_cycles(kW16, kW16, {0xA4, 0xA9, 0x99, 0xA4, 0xA9, 0x99, 0xA0, 0x22}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBE94C5, 0x88))); // $BE:94C5  LDY $88
    kit_lda16<kNoFlags>(cpu, 0x0001);                                    // $BE:94C7  LDA #$0001
    kit_wr16(cpu, kit_abs_y(cpu, 0x1595), cpu->a);                       // $BE:94CA  STA $1595,Y
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBE94C5, 0x84))); // $BE:94CD  LDY $84
    kit_lda16<kNoFlags>(cpu, 0x0002);                                    // $BE:94CF  LDA #$0002
    kit_wr16(cpu, kit_abs_y(cpu, 0x16E5), cpu->a);                       // $BE:94D2  STA $16E5,Y
    kit_ldy16(cpu, 0x884B);                                              // $BE:94D5  LDY #$884B
    KIT_JSL(lbl::CODE_B5802F, 0xBE94D8);                                 // $BE:94D8  JSL $B5:802F

    KIT_BLOCK(0xBE94DC, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0x22}));
    kit_lda16(cpu, 0xFFFE);                                              // $BE:94DC  LDA #$FFFE
    kit_wr16(cpu, kit_abs(cpu, 0x1929), cpu->a);                         // $BE:94DF  STA $1929
    KIT_JSL(lbl::CODE_BFFA68, 0xBE94E2);                                 // $BE:94E2  JSL $BF:FA68

block_94E6:
    KIT_BLOCK(0xBE94E6, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBE94E6);                                                   // $BE:94E6  RTL

block_94E7:
    KIT_BLOCK(0xBE94E7, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0xA4, 0xBD, 0x59, 0x30}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBE94E7, 0x82))); // $BE:94E7  LDX $82
    kit_lda16<kNoFlags>(cpu, 0x0300);                                    // $BE:94E9  LDA #$0300
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $BE:94EC  STA $0EF1,X
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBE94E7, 0x88))); // $BE:94EF  LDY $88
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBE94E7, 0x0E89))); // $BE:94F1  LDA $0E89,X
    kit_eor16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBE94E7, 0x0E89))); // $BE:94F4  EOR $0E89,Y
    if (kit_branch(cpu, 0xBE94E7, cpu->flag_n)) goto block_94FE;         // $BE:94F7  BMI $94FE

    KIT_BLOCK(0xBE94F9, kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_lda16(cpu, 0x0200);                                              // $BE:94F9  LDA #$0200
    goto block_9501;                                                     // $BE:94FC  BRA $9501

block_94FE:
    KIT_BLOCK(0xBE94FE, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16<kNoFlags>(cpu, 0x0280);                                    // $BE:94FE  LDA #$0280

block_9501:
    KIT_BLOCK(0xBE9501, kit_cycles(kW16, kW16, {0x3C, 0x70}));
    kit_bit16<kFlagV>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBE9501, 0x0C69))); // $BE:9501  BIT $0C69,X
    if (kit_branch(cpu, 0xBE9501, cpu->flag_v)) goto block_950A;         // $BE:9504  BVS $950A

    KIT_BLOCK(0xBE9506, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BE:9506  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $BE:9509  INC A

block_950A:
    KIT_BLOCK(0xBE950A, kit_cycles(kW16, kW16, {0x9D, 0x9D, 0xA9, 0x9D, 0xA9, 0x9D, 0xA0, 0x22}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), cpu->a);                       // $BE:950A  STA $0E89,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), cpu->a);                       // $BE:950D  STA $0F25,X
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $BE:9510  LDA #$0000
    kit_wr16(cpu, kit_abs_x(cpu, 0x11A1), cpu->a);                       // $BE:9513  STA $11A1,X
    kit_lda16<kNoFlags>(cpu, 0x000F);                                    // $BE:9516  LDA #$000F
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BE:9519  STA $1029,X
    kit_ldy16(cpu, 0x884B);                                              // $BE:951C  LDY #$884B
    KIT_JSL(lbl::CODE_B5802F, 0xBE951F);                                 // $BE:951F  JSL $B5:802F

    KIT_BLOCK(0xBE9523, kit_cycles(kW16, kW16, {0xA6, 0xA4, 0xB9, 0x29, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBE9523, 0x82))); // $BE:9523  LDX $82
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBE9523, 0x88))); // $BE:9525  LDY $88
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBE9523, 0x11A1))); // $BE:9527  LDA $11A1,Y
    kit_and16<kFlagZ>(cpu, 0x0004);                                      // $BE:952A  AND #$0004
    if (kit_branch(cpu, 0xBE9523, cpu->flag_z)) goto block_9539;         // $BE:952D  BEQ $9539

    KIT_BLOCK(0xBE952F, kit_cycles(kW16, kW16, {0xA9, 0x99, 0x8A, 0x99}));
    kit_lda16<kNoFlags>(cpu, 0x0004);                                    // $BE:952F  LDA #$0004
    kit_wr16(cpu, kit_abs_y(cpu, 0x1595), cpu->a);                       // $BE:9532  STA $1595,Y
    kit_txa16<kNoFlags>(cpu);                                            // $BE:9535  TXA
    kit_wr16(cpu, kit_abs_y(cpu, 0x15C9), cpu->a);                       // $BE:9536  STA $15C9,Y

block_9539:
    KIT_BLOCK(0xBE9539, kit_cycles(kW16, kW16, {0xA4, 0xA9, 0x99, 0xB9, 0xC9, 0x10}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBE9539, 0x84))); // $BE:9539  LDY $84
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $BE:953B  LDA #$0000
    kit_wr16(cpu, kit_abs_y(cpu, 0x16E5), cpu->a);                       // $BE:953E  STA $16E5,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBE9539, 0x16D5))); // $BE:9541  LDA $16D5,Y
    kit_cmp16<kFlagN | kFlagC>(cpu, 0x0010);                             // $BE:9544  CMP #$0010
    if (kit_branch(cpu, 0xBE9539, !cpu->flag_n)) goto block_954F;        // $BE:9547  BPL $954F

    KIT_BLOCK(0xBE9549, kit_cycles(kW16, kW16, {0xA9, 0x99}));
    kit_lda16<kNoFlags>(cpu, 0x0010);                                    // $BE:9549  LDA #$0010
    kit_wr16(cpu, kit_abs_y(cpu, 0x16D5), cpu->a);                       // $BE:954C  STA $16D5,Y

block_954F:
    KIT_BLOCK(0xBE954F, kit_cycles(kW16, kW16, {0xB9, 0x29, 0x99, 0xA9, 0x22}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBE954F, 0x1699))); // $BE:954F  LDA $1699,Y
    kit_and16<kNoFlags>(cpu, 0xFF7F);                                    // $BE:9552  AND #$FF7F
    kit_wr16(cpu, kit_abs_y(cpu, 0x1699), cpu->a);                       // $BE:9555  STA $1699,Y
    kit_lda16(cpu, 0x0008);                                              // $BE:9558  LDA #$0008
    KIT_JSL(lbl::Player_SetAnimation, 0xBE955B);                         // $BE:955B  JSL $BE:80A4

    KIT_BLOCK(0xBE955F, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBE955F);                                                   // $BE:955F  RTL
}
