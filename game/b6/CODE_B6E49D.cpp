// Placement boss, hit and contact check (JSR from sub-states 2, 3 and 5; X from
// CurrentSpriteSlot). Carry clear and nothing done while the collision class $11A1 is 0. With no
// hit event ($1595 = 0) the result is the carry of the contact test CODE_BFC703. Otherwise the
// event is consumed and, always with carry set: - bit 2 of $109D set (repelled): a hitter ($15C9)
// facing the other way is turned, and its x and target x speeds become its negated target speed;
// unless a spawn is requested (bit 15 of $1375) sub-state 8, animation $1A1 and the type sound
// (CODE_BFFA85); - else the boss is untouchable and stopped ($11A1, $0F8D, $0E89 = 0) and the
// controller's hit count $14F9 goes down: a count left above 0 gives y speed $FE00, the five per-
// hit increments of the controller's parameters, sub-state 7 and animation $1A2; the last hit
// (count 1, left at 1) gives sub-state 9, x speed $0080 toward $1491 ($FF80 when $1491 lies left),
// y speed 0, $13E9 = 2 and animation $1A3; both request sound $66.
//
// Bytes reconstructed from the routine's steps; they end before $B6:E58B (the rest up to it stays
// unlisted).
// free bytes: $B6:E49D-$E49E LDX $82 direct page (shortest)
// free bytes: $B6:E4B6-$E4B8 AND #$0004 for the step's bit test (mnemonic)
// free bytes: $B6:E4C4-$E4C6 AND #$4000 for the step's bit test (mnemonic)
// free bytes: $B6:E4D8 INC A for the step's +1/-1 within the extent (shortest)
// free bytes: $B6:E506 DEC A for the step's +1/-1 within the extent (shortest)
// free bytes: $B6:E57F-$E580 BRA $E54D over JMP (shortest)
// gap: $B6:E581-$E58A before the next label: bytes the steps' forms leave over, not known
// extent: $B6:E49D-$E58A, the routine's stated addresses, up to the next label CODE_B6E58B
//
// precision: reconstructed
//
//   $B6:E49D  A6 82        LDX $82
//   $B6:E49F  18           CLC
//   $B6:E4A0  BD A1 11     LDA $11A1,X
//   $B6:E4A3  D0 01        BNE $E4A6
//   $B6:E4A5  60           RTS
//   $B6:E4A6  BD 95 15     LDA $1595,X
//   $B6:E4A9  D0 05        BNE $E4B0
//   $B6:E4AB  22 03 C7 BF  JSL $BF:C703
//   $B6:E4AF  60           RTS
//   $B6:E4B0  9E 95 15     STZ $1595,X
//   $B6:E4B3  BD 9D 10     LDA $109D,X
//   $B6:E4B6  29 04 00     AND #$0004
//   $B6:E4B9  F0 3C        BEQ $E4F7
//   $B6:E4BB  BC C9 15     LDY $15C9,X
//   $B6:E4BE  B9 69 0C     LDA $0C69,Y
//   $B6:E4C1  5D 69 0C     EOR $0C69,X
//   $B6:E4C4  29 00 40     AND #$4000
//   $B6:E4C7  F0 16        BEQ $E4DF
//   $B6:E4C9  B9 69 0C     LDA $0C69,Y
//   $B6:E4CC  49 00 40     EOR #$4000
//   $B6:E4CF  99 69 0C     STA $0C69,Y
//   $B6:E4D2  B9 25 0F     LDA $0F25,Y
//   $B6:E4D5  49 FF FF     EOR #$FFFF
//   $B6:E4D8  1A           INC A
//   $B6:E4D9  99 25 0F     STA $0F25,Y
//   $B6:E4DC  99 89 0E     STA $0E89,Y
//   $B6:E4DF  BD 75 13     LDA $1375,X
//   $B6:E4E2  30 11        BMI $E4F5
//   $B6:E4E4  A9 08 00     LDA #$0008
//   $B6:E4E7  9D 2D 15     STA $152D,X
//   $B6:E4EA  A9 A1 01     LDA #$01A1
//   $B6:E4ED  22 AF 80 BE  JSL $BE:80AF
//   $B6:E4F1  22 85 FA BF  JSL $BF:FA85
//   $B6:E4F5  38           SEC
//   $B6:E4F6  60           RTS
//   $B6:E4F7  9E A1 11     STZ $11A1,X
//   $B6:E4FA  9E 8D 0F     STZ $0F8D,X
//   $B6:E4FD  9E 89 0E     STZ $0E89,X
//   $B6:E500  BC ED 0D     LDY $0DED,X
//   $B6:E503  B9 F9 14     LDA $14F9,Y
//   $B6:E506  3A           DEC A
//   $B6:E507  F0 51        BEQ $E55A
//   $B6:E509  99 F9 14     STA $14F9,Y
//   $B6:E50C  A9 00 FE     LDA #$FE00
//   $B6:E50F  9D F1 0E     STA $0EF1,X
//   $B6:E512  B9 89 0E     LDA $0E89,Y
//   $B6:E515  18           CLC
//   $B6:E516  79 25 0F     ADC $0F25,Y
//   $B6:E519  99 89 0E     STA $0E89,Y
//   $B6:E51C  B9 41 13     LDA $1341,Y
//   $B6:E51F  18           CLC
//   $B6:E520  79 0D 13     ADC $130D,Y
//   $B6:E523  99 41 13     STA $1341,Y
//   $B6:E526  B9 05 11     LDA $1105,Y
//   $B6:E529  18           CLC
//   $B6:E52A  79 D1 10     ADC $10D1,Y
//   $B6:E52D  99 05 11     STA $1105,Y
//   $B6:E530  B9 B9 0D     LDA $0DB9,Y
//   $B6:E533  18           CLC
//   $B6:E534  79 21 0E     ADC $0E21,Y
//   $B6:E537  99 B9 0D     STA $0DB9,Y
//   $B6:E53A  B9 39 11     LDA $1139,Y
//   $B6:E53D  18           CLC
//   $B6:E53E  79 6D 11     ADC $116D,Y
//   $B6:E541  99 39 11     STA $1139,Y
//   $B6:E544  A9 07 00     LDA #$0007
//   $B6:E547  9D 2D 15     STA $152D,X
//   $B6:E54A  A9 A2 01     LDA #$01A2
//   $B6:E54D  22 AF 80 BE  JSL $BE:80AF
//   $B6:E551  A9 66 00     LDA #$0066
//   $B6:E554  22 09 FB BF  JSL $BF:FB09
//   $B6:E558  38           SEC
//   $B6:E559  60           RTS
//   $B6:E55A  A9 09 00     LDA #$0009
//   $B6:E55D  9D 2D 15     STA $152D,X
//   $B6:E560  A0 80 00     LDY #$0080
//   $B6:E563  BD 91 14     LDA $1491,X
//   $B6:E566  38           SEC
//   $B6:E567  FD 19 0B     SBC $0B19,X
//   $B6:E56A  10 03        BPL $E56F
//   $B6:E56C  A0 80 FF     LDY #$FF80
//   $B6:E56F  98           TYA
//   $B6:E570  9D 89 0E     STA $0E89,X
//   $B6:E573  9E F1 0E     STZ $0EF1,X
//   $B6:E576  A9 02 00     LDA #$0002
//   $B6:E579  9D E9 13     STA $13E9,X
//   $B6:E57C  A9 A3 01     LDA #$01A3
//   $B6:E57F  80 CC        BRA $E54D
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6E49D_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6E49D_M0X0", 0xB6E49D);

    KIT_BLOCK(0xB6E49D, kit_cycles(kW16, kW16, {0xA6, 0x18, 0xBD, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6E49D, 0x82))); // $B6:E49D  LDX $82
    kit_clc(cpu);                                                        // $B6:E49F  CLC
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E49D, 0x11A1)));  // $B6:E4A0  LDA $11A1,X
    if (kit_branch(cpu, 0xB6E49D, !cpu->flag_z)) goto block_E4A6;        // $B6:E4A3  BNE $E4A6

    KIT_BLOCK(0xB6E4A5, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB6E4A5);                                                   // $B6:E4A5  RTS

block_E4A6:
    KIT_BLOCK(0xB6E4A6, kit_cycles(kW16, kW16, {0xBD, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E4A6, 0x1595)));  // $B6:E4A6  LDA $1595,X
    if (kit_branch(cpu, 0xB6E4A6, !cpu->flag_z)) goto block_E4B0;        // $B6:E4A9  BNE $E4B0

    KIT_BLOCK(0xB6E4AB, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFC703, 0xB6E4AB);                                 // $B6:E4AB  JSL $BF:C703

    KIT_BLOCK(0xB6E4AF, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB6E4AF);                                                   // $B6:E4AF  RTS

block_E4B0:
    KIT_BLOCK(0xB6E4B0, kit_cycles(kW16, kW16, {0x9E, 0xBD, 0x29, 0xF0}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x1595), 0);                            // $B6:E4B0  STZ $1595,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E4B0, 0x109D))); // $B6:E4B3  LDA $109D,X
    kit_and16<kFlagZ>(cpu, 0x0004);                                      // $B6:E4B6  AND #$0004
    if (kit_branch(cpu, 0xB6E4B0, cpu->flag_z)) goto block_E4F7;         // $B6:E4B9  BEQ $E4F7

    KIT_BLOCK(0xB6E4BB, kit_cycles(kW16, kW16, {0xBC, 0xB9, 0x5D, 0x29, 0xF0}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E4BB, 0x15C9))); // $B6:E4BB  LDY $15C9,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6E4BB, 0x0C69))); // $B6:E4BE  LDA $0C69,Y
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E4BB, 0x0C69))); // $B6:E4C1  EOR $0C69,X
    kit_and16<kFlagZ>(cpu, 0x4000);                                      // $B6:E4C4  AND #$4000
    if (kit_branch(cpu, 0xB6E4BB, cpu->flag_z)) goto block_E4DF;         // $B6:E4C7  BEQ $E4DF

    KIT_BLOCK(0xB6E4C9, kit_cycles(kW16, kW16, {0xB9, 0x49, 0x99, 0xB9, 0x49, 0x1A, 0x99, 0x99}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6E4C9, 0x0C69))); // $B6:E4C9  LDA $0C69,Y
    kit_eor16<kNoFlags>(cpu, 0x4000);                                    // $B6:E4CC  EOR #$4000
    kit_wr16(cpu, kit_abs_y(cpu, 0x0C69), cpu->a);                       // $B6:E4CF  STA $0C69,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6E4C9, 0x0F25))); // $B6:E4D2  LDA $0F25,Y
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:E4D5  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $B6:E4D8  INC A
    kit_wr16(cpu, kit_abs_y(cpu, 0x0F25), cpu->a);                       // $B6:E4D9  STA $0F25,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x0E89), cpu->a);                       // $B6:E4DC  STA $0E89,Y

block_E4DF:
    KIT_BLOCK(0xB6E4DF, kit_cycles(kW16, kW16, {0xBD, 0x30}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E4DF, 0x1375)));  // $B6:E4DF  LDA $1375,X
    if (kit_branch(cpu, 0xB6E4DF, cpu->flag_n)) goto block_E4F5;         // $B6:E4E2  BMI $E4F5

    KIT_BLOCK(0xB6E4E4, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xA9, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x0008);                                    // $B6:E4E4  LDA #$0008
    kit_wr16(cpu, kit_abs_x(cpu, 0x152D), cpu->a);                       // $B6:E4E7  STA $152D,X
    kit_lda16(cpu, 0x01A1);                                              // $B6:E4EA  LDA #$01A1
    KIT_JSL(lbl::Anim_Start, 0xB6E4ED);                                  // $B6:E4ED  JSL $BE:80AF

    KIT_BLOCK(0xB6E4F1, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFFA85, 0xB6E4F1);                                 // $B6:E4F1  JSL $BF:FA85

block_E4F5:
    KIT_BLOCK(0xB6E4F5, kit_cycles(kW16, kW16, {0x38, 0x60}));
    kit_sec(cpu);                                                        // $B6:E4F5  SEC
    KIT_RTS(0xB6E4F6);                                                   // $B6:E4F6  RTS

block_E4F7:
    KIT_BLOCK(0xB6E4F7, kit_cycles(kW16, kW16, {0x9E, 0x9E, 0x9E, 0xBC, 0xB9, 0x3A, 0xF0}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x11A1), 0);                            // $B6:E4F7  STZ $11A1,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F8D), 0);                            // $B6:E4FA  STZ $0F8D,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), 0);                            // $B6:E4FD  STZ $0E89,X
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E4F7, 0x0DED))); // $B6:E500  LDY $0DED,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6E4F7, 0x14F9))); // $B6:E503  LDA $14F9,Y
    kit_dec_a16<kFlagZ>(cpu);                                            // $B6:E506  DEC A
    if (kit_branch(cpu, 0xB6E4F7, cpu->flag_z)) goto block_E55A;         // $B6:E507  BEQ $E55A

    KIT_BLOCK(0xB6E509, kit_cycles(kW16, kW16, {0x99, 0xA9, 0x9D, 0xB9, 0x18, 0x79, 0x99, 0xB9, 0x18, 0x79, 0x99, 0xB9, 0x18, 0x79, 0x99, 0xB9, 0x18, 0x79, 0x99, 0xB9, 0x18, 0x79, 0x99, 0xA9, 0x9D, 0xA9}));
    kit_wr16(cpu, kit_abs_y(cpu, 0x14F9), cpu->a);                       // $B6:E509  STA $14F9,Y
    kit_lda16<kNoFlags>(cpu, 0xFE00);                                    // $B6:E50C  LDA #$FE00
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $B6:E50F  STA $0EF1,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6E509, 0x0E89))); // $B6:E512  LDA $0E89,Y
    kit_clc(cpu);                                                        // $B6:E515  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6E509, 0x0F25))); // $B6:E516  ADC $0F25,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x0E89), cpu->a);                       // $B6:E519  STA $0E89,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6E509, 0x1341))); // $B6:E51C  LDA $1341,Y
    kit_clc(cpu);                                                        // $B6:E51F  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6E509, 0x130D))); // $B6:E520  ADC $130D,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x1341), cpu->a);                       // $B6:E523  STA $1341,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6E509, 0x1105))); // $B6:E526  LDA $1105,Y
    kit_clc(cpu);                                                        // $B6:E529  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6E509, 0x10D1))); // $B6:E52A  ADC $10D1,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x1105), cpu->a);                       // $B6:E52D  STA $1105,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6E509, 0x0DB9))); // $B6:E530  LDA $0DB9,Y
    kit_clc(cpu);                                                        // $B6:E533  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6E509, 0x0E21))); // $B6:E534  ADC $0E21,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x0DB9), cpu->a);                       // $B6:E537  STA $0DB9,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6E509, 0x1139))); // $B6:E53A  LDA $1139,Y
    kit_clc(cpu);                                                        // $B6:E53D  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6E509, 0x116D))); // $B6:E53E  ADC $116D,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x1139), cpu->a);                       // $B6:E541  STA $1139,Y
    kit_lda16<kNoFlags>(cpu, 0x0007);                                    // $B6:E544  LDA #$0007
    kit_wr16(cpu, kit_abs_x(cpu, 0x152D), cpu->a);                       // $B6:E547  STA $152D,X
    kit_lda16(cpu, 0x01A2);                                              // $B6:E54A  LDA #$01A2

block_E54D:
    KIT_BLOCK(0xB6E54D, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Start, 0xB6E54D);                                  // $B6:E54D  JSL $BE:80AF

    KIT_BLOCK(0xB6E551, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0066);                                              // $B6:E551  LDA #$0066
    KIT_JSL(lbl::Sound_QueueSFX_Far, 0xB6E554);                          // $B6:E554  JSL $BF:FB09

    KIT_BLOCK(0xB6E558, kit_cycles(kW16, kW16, {0x38, 0x60}));
    kit_sec(cpu);                                                        // $B6:E558  SEC
    KIT_RTS(0xB6E559);                                                   // $B6:E559  RTS

block_E55A:
    KIT_BLOCK(0xB6E55A, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xA0, 0xBD, 0x38, 0xFD, 0x10}));
    kit_lda16<kNoFlags>(cpu, 0x0009);                                    // $B6:E55A  LDA #$0009
    kit_wr16(cpu, kit_abs_x(cpu, 0x152D), cpu->a);                       // $B6:E55D  STA $152D,X
    kit_ldy16<kNoFlags>(cpu, 0x0080);                                    // $B6:E560  LDY #$0080
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E55A, 0x1491))); // $B6:E563  LDA $1491,X
    kit_sec(cpu);                                                        // $B6:E566  SEC
    kit_sbc16<kFlagN | kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E55A, 0x0B19))); // $B6:E567  SBC $0B19,X
    if (kit_branch(cpu, 0xB6E55A, !cpu->flag_n)) goto block_E56F;        // $B6:E56A  BPL $E56F

    KIT_BLOCK(0xB6E56C, kit_cycles(kW16, kW16, {0xA0}));
    kit_ldy16<kNoFlags>(cpu, 0xFF80);                                    // $B6:E56C  LDY #$FF80

block_E56F:
    KIT_BLOCK(0xB6E56F, kit_cycles(kW16, kW16, {0x98, 0x9D, 0x9E, 0xA9, 0x9D, 0xA9, 0x80}));
    kit_tya16<kNoFlags>(cpu);                                            // $B6:E56F  TYA
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), cpu->a);                       // $B6:E570  STA $0E89,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), 0);                            // $B6:E573  STZ $0EF1,X
    kit_lda16<kNoFlags>(cpu, 0x0002);                                    // $B6:E576  LDA #$0002
    kit_wr16(cpu, kit_abs_x(cpu, 0x13E9), cpu->a);                       // $B6:E579  STA $13E9,X
    kit_lda16(cpu, 0x01A3);                                              // $B6:E57C  LDA #$01A3
    goto block_E54D;                                                     // $B6:E57F  BRA $E54D
}
