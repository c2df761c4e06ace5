// Hero state $23, one frame of the timed arc by which the hero that is not
// active leaps to the other: bit 15 of $1271 is set, the timer $1375 counts
// down and, once negative, CODE_BF936E ends the motion. Otherwise the two
// accumulators ($0E89/$0EF1) grow by the displacement ($0F25/$0F8D) and the
// position is the start point ($16B9/$16BD) plus each accumulator divided by
// 32 (rounded toward minus infinity). The hop speed $145D falls by $60 a
// frame (floor $FA00) and the hop height $13E9 grows by it; the height is
// added as a signed 8.8 value to the Y position and the high byte of its
// sub-pixel word through the constant bytes of SignExtendPads (DP $20-$27).
// Then one animation tick. A displacement beyond -1024 to +1023 pixels
// overflows the intermediate positions while the end stays exact (as on the
// console).
//
// extent: $BF:93E9-$9491, the routine's stated addresses
// free bytes: $BF:93E9 $82 direct page, not absolute $0082 (shortest)
// free bytes: $BF:93FC $84 direct page, not absolute $0084 (shortest)
// free bytes: $BF:9465 $21 direct page, not absolute $0021 (shortest)
// free bytes: $BF:946B $20 direct page, not absolute $0020 (shortest)
// free bytes: $BF:9473 $22 direct page, not absolute $0022 (shortest)
// free bytes: $BF:947A $25 direct page, not absolute $0025 (shortest)
// free bytes: $BF:9480 $24 direct page, not absolute $0024 (shortest)
// free bytes: $BF:9488 $26 direct page, not absolute $0026 (shortest)
// free bytes: $BF:9478 BRA, not JMP (shortest)
// stated at: $BF:93F9 JMP CODE_BF936E
// stated at: $BF:9451 CMP
// stated at: $BF:9459 block
// stated at: $BF:947A block
// stated at: $BF:948D JSL Anim_Advance
// stated at: $BF:9491 RTL
//
// precision: reconstructed
//
// Bytes reconstructed from the routine's steps; its block addresses and the
// jump at $93F9 fix every instruction length.
//
//   $BF:93E9  A6 82        LDX $82
//   $BF:93EB  BD 71 12     LDA $1271,X
//   $BF:93EE  09 00 80     ORA #$8000
//   $BF:93F1  9D 71 12     STA $1271,X
//   $BF:93F4  DE 75 13     DEC $1375,X
//   $BF:93F7  10 03        BPL $93FC
//   $BF:93F9  4C 6E 93     JMP $936E
//   $BF:93FC  A4 84        LDY $84
//   $BF:93FE  BD 89 0E     LDA $0E89,X
//   $BF:9401  18           CLC
//   $BF:9402  7D 25 0F     ADC $0F25,X
//   $BF:9405  9D 89 0E     STA $0E89,X
//   $BF:9408  C9 00 80     CMP #$8000
//   $BF:940B  6A           ROR A
//   $BF:940C  C9 00 80     CMP #$8000
//   $BF:940F  6A           ROR A
//   $BF:9410  C9 00 80     CMP #$8000
//   $BF:9413  6A           ROR A
//   $BF:9414  C9 00 80     CMP #$8000
//   $BF:9417  6A           ROR A
//   $BF:9418  C9 00 80     CMP #$8000
//   $BF:941B  6A           ROR A
//   $BF:941C  18           CLC
//   $BF:941D  79 B9 16     ADC $16B9,Y
//   $BF:9420  9D 19 0B     STA $0B19,X
//   $BF:9423  BD F1 0E     LDA $0EF1,X
//   $BF:9426  18           CLC
//   $BF:9427  7D 8D 0F     ADC $0F8D,X
//   $BF:942A  9D F1 0E     STA $0EF1,X
//   $BF:942D  C9 00 80     CMP #$8000
//   $BF:9430  6A           ROR A
//   $BF:9431  C9 00 80     CMP #$8000
//   $BF:9434  6A           ROR A
//   $BF:9435  C9 00 80     CMP #$8000
//   $BF:9438  6A           ROR A
//   $BF:9439  C9 00 80     CMP #$8000
//   $BF:943C  6A           ROR A
//   $BF:943D  C9 00 80     CMP #$8000
//   $BF:9440  6A           ROR A
//   $BF:9441  18           CLC
//   $BF:9442  79 BD 16     ADC $16BD,Y
//   $BF:9445  9D C1 0B     STA $0BC1,X
//   $BF:9448  A9 A0 FF     LDA #$FFA0
//   $BF:944B  18           CLC
//   $BF:944C  7D 5D 14     ADC $145D,X
//   $BF:944F  10 08        BPL $9459
//   $BF:9451  C9 00 FA     CMP #$FA00
//   $BF:9454  B0 03        BCS $9459
//   $BF:9456  A9 00 FA     LDA #$FA00
//   $BF:9459  9D 5D 14     STA $145D,X
//   $BF:945C  18           CLC
//   $BF:945D  7D E9 13     ADC $13E9,X
//   $BF:9460  9D E9 13     STA $13E9,X
//   $BF:9463  10 15        BPL $947A
//   $BF:9465  85 21        STA $21
//   $BF:9467  BD 21 0E     LDA $0E21,X
//   $BF:946A  18           CLC
//   $BF:946B  65 20        ADC $20
//   $BF:946D  9D 21 0E     STA $0E21,X
//   $BF:9470  BD C1 0B     LDA $0BC1,X
//   $BF:9473  65 22        ADC $22
//   $BF:9475  9D C1 0B     STA $0BC1,X
//   $BF:9478  80 13        BRA $948D
//   $BF:947A  85 25        STA $25
//   $BF:947C  BD 21 0E     LDA $0E21,X
//   $BF:947F  18           CLC
//   $BF:9480  65 24        ADC $24
//   $BF:9482  9D 21 0E     STA $0E21,X
//   $BF:9485  BD C1 0B     LDA $0BC1,X
//   $BF:9488  65 26        ADC $26
//   $BF:948A  9D C1 0B     STA $0BC1,X
//   $BF:948D  22 E1 80 BE  JSL $BE:80E1
//   $BF:9491  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF93E9_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF93E9_M0X0", 0xBF93E9);

    KIT_BLOCK(0xBF93E9, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x09, 0x9D, 0xDE, 0x10}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF93E9, 0x82))); // $BF:93E9  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF93E9, 0x1271))); // $BF:93EB  LDA $1271,X
    kit_ora16<kNoFlags>(cpu, 0x8000);                                    // $BF:93EE  ORA #$8000
    kit_wr16(cpu, kit_abs_x(cpu, 0x1271), cpu->a);                       // $BF:93F1  STA $1271,X
    kit_dec16(cpu, kit_abs_x(cpu, 0x1375));                              // $BF:93F4  DEC $1375,X
    if (kit_branch(cpu, 0xBF93E9, !cpu->flag_n)) goto block_93FC;        // $BF:93F7  BPL $93FC

    KIT_BLOCK(0xBF93F9, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_BF936E, 0xBF93F9);                                 // $BF:93F9  JMP $936E

block_93FC:
    KIT_BLOCK(0xBF93FC, kit_cycles(kW16, kW16, {0xA4, 0xBD, 0x18, 0x7D, 0x9D, 0xC9, 0x6A, 0xC9, 0x6A, 0xC9, 0x6A, 0xC9, 0x6A, 0xC9, 0x6A, 0x18, 0x79, 0x9D, 0xBD, 0x18, 0x7D, 0x9D, 0xC9, 0x6A, 0xC9, 0x6A, 0xC9, 0x6A, 0xC9, 0x6A, 0xC9, 0x6A, 0x18, 0x79, 0x9D, 0xA9, 0x18, 0x7D, 0x10}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF93FC, 0x84))); // $BF:93FC  LDY $84
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF93FC, 0x0E89))); // $BF:93FE  LDA $0E89,X
    kit_clc(cpu);                                                        // $BF:9401  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF93FC, 0x0F25))); // $BF:9402  ADC $0F25,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), cpu->a);                       // $BF:9405  STA $0E89,X
    kit_cmp16<kFlagC>(cpu, 0x8000);                                      // $BF:9408  CMP #$8000
    kit_ror_a16<kNoFlags>(cpu);                                          // $BF:940B  ROR A
    kit_cmp16<kFlagC>(cpu, 0x8000);                                      // $BF:940C  CMP #$8000
    kit_ror_a16<kNoFlags>(cpu);                                          // $BF:940F  ROR A
    kit_cmp16<kFlagC>(cpu, 0x8000);                                      // $BF:9410  CMP #$8000
    kit_ror_a16<kNoFlags>(cpu);                                          // $BF:9413  ROR A
    kit_cmp16<kFlagC>(cpu, 0x8000);                                      // $BF:9414  CMP #$8000
    kit_ror_a16<kNoFlags>(cpu);                                          // $BF:9417  ROR A
    kit_cmp16<kFlagC>(cpu, 0x8000);                                      // $BF:9418  CMP #$8000
    kit_ror_a16<kNoFlags>(cpu);                                          // $BF:941B  ROR A
    kit_clc(cpu);                                                        // $BF:941C  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBF93FC, 0x16B9))); // $BF:941D  ADC $16B9,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B19), cpu->a);                       // $BF:9420  STA $0B19,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF93FC, 0x0EF1))); // $BF:9423  LDA $0EF1,X
    kit_clc(cpu);                                                        // $BF:9426  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF93FC, 0x0F8D))); // $BF:9427  ADC $0F8D,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $BF:942A  STA $0EF1,X
    kit_cmp16<kFlagC>(cpu, 0x8000);                                      // $BF:942D  CMP #$8000
    kit_ror_a16<kNoFlags>(cpu);                                          // $BF:9430  ROR A
    kit_cmp16<kFlagC>(cpu, 0x8000);                                      // $BF:9431  CMP #$8000
    kit_ror_a16<kNoFlags>(cpu);                                          // $BF:9434  ROR A
    kit_cmp16<kFlagC>(cpu, 0x8000);                                      // $BF:9435  CMP #$8000
    kit_ror_a16<kNoFlags>(cpu);                                          // $BF:9438  ROR A
    kit_cmp16<kFlagC>(cpu, 0x8000);                                      // $BF:9439  CMP #$8000
    kit_ror_a16<kNoFlags>(cpu);                                          // $BF:943C  ROR A
    kit_cmp16<kFlagC>(cpu, 0x8000);                                      // $BF:943D  CMP #$8000
    kit_ror_a16<kNoFlags>(cpu);                                          // $BF:9440  ROR A
    kit_clc(cpu);                                                        // $BF:9441  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBF93FC, 0x16BD))); // $BF:9442  ADC $16BD,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $BF:9445  STA $0BC1,X
    kit_lda16<kNoFlags>(cpu, 0xFFA0);                                    // $BF:9448  LDA #$FFA0
    kit_clc(cpu);                                                        // $BF:944B  CLC
    kit_adc16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF93FC, 0x145D))); // $BF:944C  ADC $145D,X
    if (kit_branch(cpu, 0xBF93FC, !cpu->flag_n)) goto block_9459;        // $BF:944F  BPL $9459

    KIT_BLOCK(0xBF9451, kit_cycles(kW16, kW16, {0xC9, 0xB0}));
    kit_cmp16<kFlagC>(cpu, 0xFA00);                                      // $BF:9451  CMP #$FA00
    if (kit_branch(cpu, 0xBF9451, cpu->flag_c)) goto block_9459;         // $BF:9454  BCS $9459

    KIT_BLOCK(0xBF9456, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16<kNoFlags>(cpu, 0xFA00);                                    // $BF:9456  LDA #$FA00

block_9459:
    KIT_BLOCK(0xBF9459, kit_cycles(kW16, kW16, {0x9D, 0x18, 0x7D, 0x9D, 0x10}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x145D), cpu->a);                       // $BF:9459  STA $145D,X
    kit_clc(cpu);                                                        // $BF:945C  CLC
    kit_adc16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF9459, 0x13E9))); // $BF:945D  ADC $13E9,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x13E9), cpu->a);                       // $BF:9460  STA $13E9,X
    if (kit_branch(cpu, 0xBF9459, !cpu->flag_n)) goto block_947A;        // $BF:9463  BPL $947A

    KIT_BLOCK(0xBF9465, kit_cycles(kW16, kW16, {0x85, 0xBD, 0x18, 0x65, 0x9D, 0xBD, 0x65, 0x9D, 0x80}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xBF9465, 0x21), cpu->a);                // $BF:9465  STA $21
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF9465, 0x0E21))); // $BF:9467  LDA $0E21,X
    kit_clc(cpu);                                                        // $BF:946A  CLC
    kit_adc16<kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF9465, 0x20))); // $BF:946B  ADC $20
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E21), cpu->a);                       // $BF:946D  STA $0E21,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF9465, 0x0BC1))); // $BF:9470  LDA $0BC1,X
    kit_adc16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF9465, 0x22)));        // $BF:9473  ADC $22
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $BF:9475  STA $0BC1,X
    goto block_948D;                                                     // $BF:9478  BRA $948D

block_947A:
    KIT_BLOCK(0xBF947A, kit_cycles(kW16, kW16, {0x85, 0xBD, 0x18, 0x65, 0x9D, 0xBD, 0x65, 0x9D}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xBF947A, 0x25), cpu->a);                // $BF:947A  STA $25
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF947A, 0x0E21))); // $BF:947C  LDA $0E21,X
    kit_clc(cpu);                                                        // $BF:947F  CLC
    kit_adc16<kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF947A, 0x24))); // $BF:9480  ADC $24
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E21), cpu->a);                       // $BF:9482  STA $0E21,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF947A, 0x0BC1))); // $BF:9485  LDA $0BC1,X
    kit_adc16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF947A, 0x26)));        // $BF:9488  ADC $26
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $BF:948A  STA $0BC1,X

block_948D:
    KIT_BLOCK(0xBF948D, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xBF948D);                                // $BF:948D  JSL $BE:80E1

    KIT_BLOCK(0xBF9491, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF9491);                                                   // $BF:9491  RTL
}
