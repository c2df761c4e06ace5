// The hero's contact test against the other sprites. An airborne hero (not
// on the ground, $1271,X not negative, rising slower than $0140 unless its
// animation is the bounce animation $17) builds its box from hitbox record
// 9 or $12, searches the slots for an overlapping sprite (class mask 3, or
// $0103 in state $28) and, for a touched slot from 6 up whose upper edge
// lies less than $30 above the hero's lower edge (depth tested only outside
// animation $17), releases its linked sprite and either bounces (Y speed
// $0720 / $0880, event 1, immunity at least 4, animation $17, a reward and
// the contact effect) or recoils (Y speed $0300, X speed +-$0200 or $0280,
// state $0F, class bits 0, event 4 and the rest only for a sprite with class
// bit 2, animation 8). The word $1271 (slot 0's entry) is written every
// call: 1 outside animation $17, else 0.
//
// Bytes reconstructed from the routine's steps; every block address and
// cycle count fits them. The nine bytes $A722-$A72A, which the jump at
// $A71F passes over, are not described and not listed. The branch closing
// $A74D is taken whenever it is reached (the value compared is 1).
//
// gap: $BF:A722-$A72A passed over by the jump at $BF:A71F; not described
// free bytes: $BF:A71F JMP $A72C, not BRA: the stated addresses fix its length (stated)
// free bytes: $BF:A715 $BF:A84B $84 direct page, not absolute $0084 (shortest)
// free bytes: $BF:A732 $BF:A73E $BF:A761 $BF:A79C $BF:A7E8 $82 direct page, not absolute $0082 (shortest)
// free bytes: $BF:A779 $BF:A792 $BF:A7EA $BF:A834 $88 direct page, not absolute $0088 (shortest)
// free bytes: $BF:A785 $B0 direct page, not absolute $00B0 (shortest)
// free bytes: $BF:A788 $AC direct page, not absolute $00AC (shortest)
// free bytes: $BF:A76E $BF:A814 BRA, not JMP (shortest)
// stated at: $BF:A712 block
// stated at: $BF:A71F block
// stated at: $BF:A72B block
// stated at: $BF:A72B RTS
// stated at: $BF:A72C block
// stated at: $BF:A739 block
// stated at: $BF:A73E block
// stated at: $BF:A745 block
// stated at: $BF:A74D block
// stated at: $BF:A752 block
// stated at: $BF:A75A block
// stated at: $BF:A75D block
// stated at: $BF:A75D JSL CODE_BBA4C8
// stated at: $BF:A761 block
// stated at: $BF:A76B block
// stated at: $BF:A770 block
// stated at: $BF:A773 block
// stated at: $BF:A773 JSL CODE_BBA58D
// stated at: $BF:A777 block
// stated at: $BF:A779 block
// stated at: $BF:A780 block
// stated at: $BF:A785 block
// stated at: $BF:A78F block
// stated at: $BF:A78F JSR CODE_BFA86A
// stated at: $BF:A792 block
// stated at: $BF:A79C block
// stated at: $BF:A7A6 block
// stated at: $BF:A7A9 block
// stated at: $BF:A7C1 block
// stated at: $BF:A7C7 block
// stated at: $BF:A7D9 JSL Player_SetAnimation
// stated at: $BF:A7DD block
// stated at: $BF:A7DD JSR CODE_BFFA6C
// stated at: $BF:A7E0 block
// stated at: $BF:A7E3 JSL CODE_B5802F
// stated at: $BF:A7E7 block
// stated at: $BF:A7E7 RTS
// stated at: $BF:A7E8 block
// stated at: $BF:A7F1 block
// stated at: $BF:A7F9 block
// stated at: $BF:A7FE block
// stated at: $BF:A803 block
// stated at: $BF:A811 block
// stated at: $BF:A816 block
// stated at: $BF:A819 block
// stated at: $BF:A81E block
// stated at: $BF:A822 block
// stated at: $BF:A83E block
// stated at: $BF:A848 JSR CODE_BFFA6C
// stated at: $BF:A84B block
// stated at: $BF:A855 block
// stated at: $BF:A85B block
// stated at: $BF:A85E JSL CODE_B5802F
// stated at: $BF:A862 block
// stated at: $BF:A865 JSL Player_SetAnimation
// stated at: $BF:A869 block
// stated at: $BF:A869 RTS
//
// precision: reconstructed
//
//   $BF:A712  9C 71 12     STZ $1271  // cycles 19
//   $BF:A715  A4 84        LDY $84
//   $BF:A717  B9 AD 16     LDA $16AD,Y
//   $BF:A71A  C9 17 00     CMP #$0017
//   $BF:A71D  F0 1F        BEQ $A73E
//   $BF:A71F  4C 2C A7     JMP $A72C  // cycles 3
//
//   $BF:A72B  60           RTS  // cycles 6
//   $BF:A72C  A9 01 00     LDA #$0001  // cycles 19
//   $BF:A72F  8D 71 12     STA $1271
//   $BF:A732  A6 82        LDX $82
//   $BF:A734  BD F1 0E     LDA $0EF1,X
//   $BF:A737  30 05        BMI $A73E
//   $BF:A739  C9 40 01     CMP #$0140  // cycles 5
//   $BF:A73C  10 ED        BPL $A72B
//   $BF:A73E  A6 82        LDX $82  // cycles 11
//   $BF:A740  BD 71 12     LDA $1271,X
//   $BF:A743  30 E6        BMI $A72B
//   $BF:A745  BD A5 12     LDA $12A5,X  // cycles 10
//   $BF:A748  29 01 00     AND #$0001
//   $BF:A74B  F0 05        BEQ $A752
//   $BF:A74D  C9 01 00     CMP #$0001  // cycles 5
//   $BF:A750  F0 D9        BEQ $A72B
//   $BF:A752  A9 09 00     LDA #$0009  // cycles 8
//   $BF:A755  E0 04 00     CPX #$0004
//   $BF:A758  D0 03        BNE $A75D
//   $BF:A75A  A9 12 00     LDA #$0012  // cycles 3
//   $BF:A75D  22 C8 A4 BB  JSL $BB:A4C8  // cycles 8
//   $BF:A761  A6 82        LDX $82  // cycles 14
//   $BF:A763  BD 29 10     LDA $1029,X
//   $BF:A766  C9 28 00     CMP #$0028
//   $BF:A769  D0 05        BNE $A770
//   $BF:A76B  A9 03 01     LDA #$0103  // cycles 6
//   $BF:A76E  80 03        BRA $A773
//   $BF:A770  A9 03 00     LDA #$0003  // cycles 3
//   $BF:A773  22 8D A5 BB  JSL $BB:A58D  // cycles 8
//   $BF:A777  90 6E        BCC $A7E7  // cycles 2
//   $BF:A779  A5 88        LDA $88  // cycles 9
//   $BF:A77B  C9 06 00     CMP #$0006
//   $BF:A77E  30 67        BMI $A7E7
//   $BF:A780  AD 71 12     LDA $1271  // cycles 7
//   $BF:A783  F0 0A        BEQ $A78F
//   $BF:A785  A5 B0        LDA $B0  // cycles 15
//   $BF:A787  38           SEC
//   $BF:A788  E5 AC        SBC $AC
//   $BF:A78A  C9 30 00     CMP #$0030
//   $BF:A78D  10 58        BPL $A7E7
//   $BF:A78F  20 6A A8     JSR $A86A  // cycles 6
//   $BF:A792  A4 88        LDY $88  // cycles 14
//   $BF:A794  B9 9D 10     LDA $109D,Y
//   $BF:A797  29 01 00     AND #$0001
//   $BF:A79A  D0 4C        BNE $A7E8
//   $BF:A79C  A6 82        LDX $82  // cycles 12
//   $BF:A79E  A9 20 07     LDA #$0720
//   $BF:A7A1  E0 02 00     CPX #$0002
//   $BF:A7A4  F0 03        BEQ $A7A9
//   $BF:A7A6  A9 80 08     LDA #$0880  // cycles 3
//   $BF:A7A9  9D F1 0E     STA $0EF1,X  // cycles 39
//   $BF:A7AC  A9 01 00     LDA #$0001
//   $BF:A7AF  99 95 15     STA $1595,Y
//   $BF:A7B2  8A           TXA
//   $BF:A7B3  99 C9 15     STA $15C9,Y
//   $BF:A7B6  9B           TXY
//   $BF:A7B7  88           DEY
//   $BF:A7B8  88           DEY
//   $BF:A7B9  B9 D5 16     LDA $16D5,Y
//   $BF:A7BC  C9 04 00     CMP #$0004
//   $BF:A7BF  10 06        BPL $A7C7
//   $BF:A7C1  A9 04 00     LDA #$0004  // cycles 9
//   $BF:A7C4  99 D5 16     STA $16D5,Y
//   $BF:A7C7  B9 99 16     LDA $1699,Y  // cycles 33
//   $BF:A7CA  09 03 00     ORA #$0003
//   $BF:A7CD  99 99 16     STA $1699,Y
//   $BF:A7D0  A9 FE FF     LDA #$FFFE
//   $BF:A7D3  8D 29 19     STA $1929
//   $BF:A7D6  A9 17 00     LDA #$0017
//   $BF:A7D9  22 A4 80 BE  JSL $BE:80A4
//   $BF:A7DD  20 6C FA     JSR $FA6C  // cycles 6
//   $BF:A7E0  A0 4B 88     LDY #$884B  // cycles 11
//   $BF:A7E3  22 2F 80 B5  JSL $B5:802F
//   $BF:A7E7  60           RTS  // cycles 6
//   $BF:A7E8  A6 82        LDX $82  // cycles 13
//   $BF:A7EA  A4 88        LDY $88
//   $BF:A7EC  E0 02 00     CPX #$0002
//   $BF:A7EF  D0 12        BNE $A803
//   $BF:A7F1  B9 45 0D     LDA $0D45,Y  // cycles 10
//   $BF:A7F4  C9 06 00     CMP #$0006
//   $BF:A7F7  F0 A3        BEQ $A79C
//   $BF:A7F9  C9 2F 00     CMP #$002F  // cycles 5
//   $BF:A7FC  F0 9E        BEQ $A79C
//   $BF:A7FE  C9 46 00     CMP #$0046  // cycles 5
//   $BF:A801  F0 99        BEQ $A79C
//   $BF:A803  A9 00 03     LDA #$0300  // cycles 21
//   $BF:A806  9D F1 0E     STA $0EF1,X
//   $BF:A809  BD 89 0E     LDA $0E89,X
//   $BF:A80C  59 89 0E     EOR $0E89,Y
//   $BF:A80F  30 05        BMI $A816
//   $BF:A811  A9 00 02     LDA #$0200  // cycles 6
//   $BF:A814  80 03        BRA $A819
//   $BF:A816  A9 80 02     LDA #$0280  // cycles 3
//   $BF:A819  3C 69 0C     BIT $0C69,X  // cycles 7
//   $BF:A81C  70 04        BVS $A822
//   $BF:A81E  49 FF FF     EOR #$FFFF  // cycles 5
//   $BF:A821  1A           INC A
//   $BF:A822  9D 89 0E     STA $0E89,X  // cycles 44
//   $BF:A825  9D 25 0F     STA $0F25,X
//   $BF:A828  A9 00 00     LDA #$0000
//   $BF:A82B  9D A1 11     STA $11A1,X
//   $BF:A82E  A9 0F 00     LDA #$000F
//   $BF:A831  9D 29 10     STA $1029,X
//   $BF:A834  A4 88        LDY $88
//   $BF:A836  B9 A1 11     LDA $11A1,Y
//   $BF:A839  29 04 00     AND #$0004
//   $BF:A83C  F0 24        BEQ $A862
//   $BF:A83E  A9 04 00     LDA #$0004  // cycles 23
//   $BF:A841  99 95 15     STA $1595,Y
//   $BF:A844  8A           TXA
//   $BF:A845  99 C9 15     STA $15C9,Y
//   $BF:A848  20 6C FA     JSR $FA6C
//   $BF:A84B  A4 84        LDY $84  // cycles 14
//   $BF:A84D  B9 D5 16     LDA $16D5,Y
//   $BF:A850  C9 10 00     CMP #$0010
//   $BF:A853  10 06        BPL $A85B
//   $BF:A855  A9 10 00     LDA #$0010  // cycles 9
//   $BF:A858  99 D5 16     STA $16D5,Y
//   $BF:A85B  A0 4B 88     LDY #$884B  // cycles 11
//   $BF:A85E  22 2F 80 B5  JSL $B5:802F
//   $BF:A862  A9 08 00     LDA #$0008  // cycles 11
//   $BF:A865  22 A4 80 BE  JSL $BE:80A4
//   $BF:A869  60           RTS  // cycles 6
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFA712_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFA712_M0X0", 0xBFA712);

    KIT_BLOCK(0xBFA712, kit_cycles(kW16, kW16, {0x9C, 0xA4, 0xB9, 0xC9, 0xF0}));
    kit_wr16(cpu, kit_abs(cpu, 0x1271), 0);                              // $BF:A712  STZ $1271
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFA712, 0x84))); // $BF:A715  LDY $84
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFA712, 0x16AD))); // $BF:A717  LDA $16AD,Y
    kit_cmp16(cpu, 0x0017);                                              // $BF:A71A  CMP #$0017
    if (kit_branch(cpu, 0xBFA712, cpu->flag_z)) goto block_A73E;         // $BF:A71D  BEQ $A73E

    KIT_BLOCK(0xBFA71F, kit_cycles(kW16, kW16, {0x4C}));
    goto block_A72C;                                                     // $BF:A71F  JMP $A72C

block_A72B:
    KIT_BLOCK(0xBFA72B, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFA72B);                                                   // $BF:A72B  RTS

block_A72C:
    KIT_BLOCK(0xBFA72C, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA6, 0xBD, 0x30}));
    kit_lda16<kNoFlags>(cpu, 0x0001);                                    // $BF:A72C  LDA #$0001
    kit_wr16(cpu, kit_abs(cpu, 0x1271), cpu->a);                         // $BF:A72F  STA $1271
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFA72C, 0x82))); // $BF:A732  LDX $82
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFA72C, 0x0EF1))); // $BF:A734  LDA $0EF1,X
    if (kit_branch(cpu, 0xBFA72C, cpu->flag_n)) goto block_A73E;         // $BF:A737  BMI $A73E

    KIT_BLOCK(0xBFA739, kit_cycles(kW16, kW16, {0xC9, 0x10}));
    kit_cmp16(cpu, 0x0140);                                              // $BF:A739  CMP #$0140
    if (kit_branch(cpu, 0xBFA739, !cpu->flag_n)) goto block_A72B;        // $BF:A73C  BPL $A72B

block_A73E:
    KIT_BLOCK(0xBFA73E, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x30}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFA73E, 0x82))); // $BF:A73E  LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFA73E, 0x1271)));  // $BF:A740  LDA $1271,X
    if (kit_branch(cpu, 0xBFA73E, cpu->flag_n)) goto block_A72B;         // $BF:A743  BMI $A72B

    KIT_BLOCK(0xBFA745, kit_cycles(kW16, kW16, {0xBD, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFA745, 0x12A5))); // $BF:A745  LDA $12A5,X
    kit_and16<kFlagZ>(cpu, 0x0001);                                      // $BF:A748  AND #$0001
    if (kit_branch(cpu, 0xBFA745, cpu->flag_z)) goto block_A752;         // $BF:A74B  BEQ $A752

    KIT_BLOCK(0xBFA74D, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16(cpu, 0x0001);                                              // $BF:A74D  CMP #$0001
    if (kit_branch(cpu, 0xBFA74D, cpu->flag_z)) goto block_A72B;         // $BF:A750  BEQ $A72B

block_A752:
    KIT_BLOCK(0xBFA752, kit_cycles(kW16, kW16, {0xA9, 0xE0, 0xD0}));
    kit_lda16<kNoFlags>(cpu, 0x0009);                                    // $BF:A752  LDA #$0009
    kit_cpx16(cpu, 0x0004);                                              // $BF:A755  CPX #$0004
    if (kit_branch(cpu, 0xBFA752, !cpu->flag_z)) goto block_A75D;        // $BF:A758  BNE $A75D

    KIT_BLOCK(0xBFA75A, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0x0012);                                              // $BF:A75A  LDA #$0012

block_A75D:
    KIT_BLOCK(0xBFA75D, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BBA4C8, 0xBFA75D);                                 // $BF:A75D  JSL $BB:A4C8

    KIT_BLOCK(0xBFA761, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xC9, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFA761, 0x82))); // $BF:A761  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFA761, 0x1029))); // $BF:A763  LDA $1029,X
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0028);                             // $BF:A766  CMP #$0028
    if (kit_branch(cpu, 0xBFA761, !cpu->flag_z)) goto block_A770;        // $BF:A769  BNE $A770

    KIT_BLOCK(0xBFA76B, kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_lda16(cpu, 0x0103);                                              // $BF:A76B  LDA #$0103
    goto block_A773;                                                     // $BF:A76E  BRA $A773

block_A770:
    KIT_BLOCK(0xBFA770, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0x0003);                                              // $BF:A770  LDA #$0003

block_A773:
    KIT_BLOCK(0xBFA773, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BBA58D, 0xBFA773);                                 // $BF:A773  JSL $BB:A58D

    KIT_BLOCK(0xBFA777, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xBFA777, !cpu->flag_c)) goto block_A7E7;        // $BF:A777  BCC $A7E7

    KIT_BLOCK(0xBFA779, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0x30}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFA779, 0x88))); // $BF:A779  LDA $88
    kit_cmp16(cpu, 0x0006);                                              // $BF:A77B  CMP #$0006
    if (kit_branch(cpu, 0xBFA779, cpu->flag_n)) goto block_A7E7;         // $BF:A77E  BMI $A7E7

    KIT_BLOCK(0xBFA780, kit_cycles(kW16, kW16, {0xAD, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1271)));                 // $BF:A780  LDA $1271
    if (kit_branch(cpu, 0xBFA780, cpu->flag_z)) goto block_A78F;         // $BF:A783  BEQ $A78F

    KIT_BLOCK(0xBFA785, kit_cycles(kW16, kW16, {0xA5, 0x38, 0xE5, 0xC9, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFA785, 0xB0))); // $BF:A785  LDA $B0
    kit_sec(cpu);                                                        // $BF:A787  SEC
    kit_sbc16<kFlagV>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFA785, 0xAC))); // $BF:A788  SBC $AC
    kit_cmp16(cpu, 0x0030);                                              // $BF:A78A  CMP #$0030
    if (kit_branch(cpu, 0xBFA785, !cpu->flag_n)) goto block_A7E7;        // $BF:A78D  BPL $A7E7

block_A78F:
    KIT_BLOCK(0xBFA78F, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFA86A, 0xBFA78F);                                 // $BF:A78F  JSR $A86A

    KIT_BLOCK(0xBFA792, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0x29, 0xD0}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFA792, 0x88))); // $BF:A792  LDY $88
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFA792, 0x109D))); // $BF:A794  LDA $109D,Y
    kit_and16<kFlagZ>(cpu, 0x0001);                                      // $BF:A797  AND #$0001
    if (kit_branch(cpu, 0xBFA792, !cpu->flag_z)) goto block_A7E8;        // $BF:A79A  BNE $A7E8

block_A79C:
    KIT_BLOCK(0xBFA79C, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0xE0, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFA79C, 0x82))); // $BF:A79C  LDX $82
    kit_lda16<kNoFlags>(cpu, 0x0720);                                    // $BF:A79E  LDA #$0720
    kit_cpx16<kFlagZ>(cpu, 0x0002);                                      // $BF:A7A1  CPX #$0002
    if (kit_branch(cpu, 0xBFA79C, cpu->flag_z)) goto block_A7A9;         // $BF:A7A4  BEQ $A7A9

    KIT_BLOCK(0xBFA7A6, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16<kNoFlags>(cpu, 0x0880);                                    // $BF:A7A6  LDA #$0880

block_A7A9:
    KIT_BLOCK(0xBFA7A9, kit_cycles(kW16, kW16, {0x9D, 0xA9, 0x99, 0x8A, 0x99, 0x9B, 0x88, 0x88, 0xB9, 0xC9, 0x10}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $BF:A7A9  STA $0EF1,X
    kit_lda16<kNoFlags>(cpu, 0x0001);                                    // $BF:A7AC  LDA #$0001
    kit_wr16(cpu, kit_abs_y(cpu, 0x1595), cpu->a);                       // $BF:A7AF  STA $1595,Y
    kit_txa16<kNoFlags>(cpu);                                            // $BF:A7B2  TXA
    kit_wr16(cpu, kit_abs_y(cpu, 0x15C9), cpu->a);                       // $BF:A7B3  STA $15C9,Y
    kit_txy16<kNoFlags>(cpu);                                            // $BF:A7B6  TXY
    kit_dey16<kNoFlags>(cpu);                                            // $BF:A7B7  DEY
    kit_dey16<kNoFlags>(cpu);                                            // $BF:A7B8  DEY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFA7A9, 0x16D5))); // $BF:A7B9  LDA $16D5,Y
    kit_cmp16<kFlagN | kFlagC>(cpu, 0x0004);                             // $BF:A7BC  CMP #$0004
    if (kit_branch(cpu, 0xBFA7A9, !cpu->flag_n)) goto block_A7C7;        // $BF:A7BF  BPL $A7C7

    KIT_BLOCK(0xBFA7C1, kit_cycles(kW16, kW16, {0xA9, 0x99}));
    kit_lda16<kNoFlags>(cpu, 0x0004);                                    // $BF:A7C1  LDA #$0004
    kit_wr16(cpu, kit_abs_y(cpu, 0x16D5), cpu->a);                       // $BF:A7C4  STA $16D5,Y

block_A7C7:
    KIT_BLOCK(0xBFA7C7, kit_cycles(kW16, kW16, {0xB9, 0x09, 0x99, 0xA9, 0x8D, 0xA9, 0x22}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFA7C7, 0x1699))); // $BF:A7C7  LDA $1699,Y
    kit_ora16<kNoFlags>(cpu, 0x0003);                                    // $BF:A7CA  ORA #$0003
    kit_wr16(cpu, kit_abs_y(cpu, 0x1699), cpu->a);                       // $BF:A7CD  STA $1699,Y
    kit_lda16<kNoFlags>(cpu, 0xFFFE);                                    // $BF:A7D0  LDA #$FFFE
    kit_wr16(cpu, kit_abs(cpu, 0x1929), cpu->a);                         // $BF:A7D3  STA $1929
    kit_lda16(cpu, 0x0017);                                              // $BF:A7D6  LDA #$0017
    KIT_JSL(lbl::Player_SetAnimation, 0xBFA7D9);                         // $BF:A7D9  JSL $BE:80A4

    KIT_BLOCK(0xBFA7DD, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFFA6C, 0xBFA7DD);                                 // $BF:A7DD  JSR $FA6C

    KIT_BLOCK(0xBFA7E0, kit_cycles(kW16, kW16, {0xA0, 0x22}));
    kit_ldy16(cpu, 0x884B);                                              // $BF:A7E0  LDY #$884B
    KIT_JSL(lbl::CODE_B5802F, 0xBFA7E3);                                 // $BF:A7E3  JSL $B5:802F

block_A7E7:
    KIT_BLOCK(0xBFA7E7, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFA7E7);                                                   // $BF:A7E7  RTS

block_A7E8:
    KIT_BLOCK(0xBFA7E8, kit_cycles(kW16, kW16, {0xA6, 0xA4, 0xE0, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFA7E8, 0x82))); // $BF:A7E8  LDX $82
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFA7E8, 0x88))); // $BF:A7EA  LDY $88
    kit_cpx16<kFlagZ | kFlagC>(cpu, 0x0002);                             // $BF:A7EC  CPX #$0002
    if (kit_branch(cpu, 0xBFA7E8, !cpu->flag_z)) goto block_A803;        // $BF:A7EF  BNE $A803

    KIT_BLOCK(0xBFA7F1, kit_cycles(kW16, kW16, {0xB9, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFA7F1, 0x0D45))); // $BF:A7F1  LDA $0D45,Y
    kit_cmp16<kFlagZ>(cpu, 0x0006);                                      // $BF:A7F4  CMP #$0006
    if (kit_branch(cpu, 0xBFA7F1, cpu->flag_z)) goto block_A79C;         // $BF:A7F7  BEQ $A79C

    KIT_BLOCK(0xBFA7F9, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ>(cpu, 0x002F);                                      // $BF:A7F9  CMP #$002F
    if (kit_branch(cpu, 0xBFA7F9, cpu->flag_z)) goto block_A79C;         // $BF:A7FC  BEQ $A79C

    KIT_BLOCK(0xBFA7FE, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0046);                             // $BF:A7FE  CMP #$0046
    if (kit_branch(cpu, 0xBFA7FE, cpu->flag_z)) goto block_A79C;         // $BF:A801  BEQ $A79C

block_A803:
    KIT_BLOCK(0xBFA803, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xBD, 0x59, 0x30}));
    kit_lda16<kNoFlags>(cpu, 0x0300);                                    // $BF:A803  LDA #$0300
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $BF:A806  STA $0EF1,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFA803, 0x0E89))); // $BF:A809  LDA $0E89,X
    kit_eor16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFA803, 0x0E89))); // $BF:A80C  EOR $0E89,Y
    if (kit_branch(cpu, 0xBFA803, cpu->flag_n)) goto block_A816;         // $BF:A80F  BMI $A816

    KIT_BLOCK(0xBFA811, kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_lda16(cpu, 0x0200);                                              // $BF:A811  LDA #$0200
    goto block_A819;                                                     // $BF:A814  BRA $A819

block_A816:
    KIT_BLOCK(0xBFA816, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16<kNoFlags>(cpu, 0x0280);                                    // $BF:A816  LDA #$0280

block_A819:
    KIT_BLOCK(0xBFA819, kit_cycles(kW16, kW16, {0x3C, 0x70}));
    kit_bit16<kFlagV>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFA819, 0x0C69))); // $BF:A819  BIT $0C69,X
    if (kit_branch(cpu, 0xBFA819, cpu->flag_v)) goto block_A822;         // $BF:A81C  BVS $A822

    KIT_BLOCK(0xBFA81E, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:A81E  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $BF:A821  INC A

block_A822:
    KIT_BLOCK(0xBFA822, kit_cycles(kW16, kW16, {0x9D, 0x9D, 0xA9, 0x9D, 0xA9, 0x9D, 0xA4, 0xB9, 0x29, 0xF0}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), cpu->a);                       // $BF:A822  STA $0E89,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), cpu->a);                       // $BF:A825  STA $0F25,X
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $BF:A828  LDA #$0000
    kit_wr16(cpu, kit_abs_x(cpu, 0x11A1), cpu->a);                       // $BF:A82B  STA $11A1,X
    kit_lda16<kNoFlags>(cpu, 0x000F);                                    // $BF:A82E  LDA #$000F
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BF:A831  STA $1029,X
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFA822, 0x88))); // $BF:A834  LDY $88
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFA822, 0x11A1))); // $BF:A836  LDA $11A1,Y
    kit_and16<kFlagZ>(cpu, 0x0004);                                      // $BF:A839  AND #$0004
    if (kit_branch(cpu, 0xBFA822, cpu->flag_z)) goto block_A862;         // $BF:A83C  BEQ $A862

    KIT_BLOCK(0xBFA83E, kit_cycles(kW16, kW16, {0xA9, 0x99, 0x8A, 0x99, 0x20}));
    kit_lda16<kNoFlags>(cpu, 0x0004);                                    // $BF:A83E  LDA #$0004
    kit_wr16(cpu, kit_abs_y(cpu, 0x1595), cpu->a);                       // $BF:A841  STA $1595,Y
    kit_txa16(cpu);                                                      // $BF:A844  TXA
    kit_wr16(cpu, kit_abs_y(cpu, 0x15C9), cpu->a);                       // $BF:A845  STA $15C9,Y
    KIT_JSR(lbl::CODE_BFFA6C, 0xBFA848);                                 // $BF:A848  JSR $FA6C

    KIT_BLOCK(0xBFA84B, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0xC9, 0x10}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFA84B, 0x84))); // $BF:A84B  LDY $84
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFA84B, 0x16D5))); // $BF:A84D  LDA $16D5,Y
    kit_cmp16<kFlagN | kFlagC>(cpu, 0x0010);                             // $BF:A850  CMP #$0010
    if (kit_branch(cpu, 0xBFA84B, !cpu->flag_n)) goto block_A85B;        // $BF:A853  BPL $A85B

    KIT_BLOCK(0xBFA855, kit_cycles(kW16, kW16, {0xA9, 0x99}));
    kit_lda16<kNoFlags>(cpu, 0x0010);                                    // $BF:A855  LDA #$0010
    kit_wr16(cpu, kit_abs_y(cpu, 0x16D5), cpu->a);                       // $BF:A858  STA $16D5,Y

block_A85B:
    KIT_BLOCK(0xBFA85B, kit_cycles(kW16, kW16, {0xA0, 0x22}));
    kit_ldy16(cpu, 0x884B);                                              // $BF:A85B  LDY #$884B
    KIT_JSL(lbl::CODE_B5802F, 0xBFA85E);                                 // $BF:A85E  JSL $B5:802F

block_A862:
    KIT_BLOCK(0xBFA862, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0008);                                              // $BF:A862  LDA #$0008
    KIT_JSL(lbl::Player_SetAnimation, 0xBFA865);                         // $BF:A865  JSL $BE:80A4

    KIT_BLOCK(0xBFA869, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFA869);                                                   // $BF:A869  RTS
}
