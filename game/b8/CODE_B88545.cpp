// One bubble's frame (X = element offset, DB = $B8), on a live element
// (BubbleTile not 0):
//   1. the rise: BubbleY -= BubbleRise (16-bit);
//   2. v = (BubbleY >> 2) - camera y + 16: negative (more than 16 pixels above
//      the view) frees the element; Y = v;
//   3. u = BubbleX >> 2 against camera x: more than 32 pixels left of it, or
//      288 or more right of it, frees the element;
//   4. push (BubbleDrift bit 15): the low byte d, sign-extended (CODE_B88685);
//      d = 0 makes the bubble idle and goes on to 5; otherwise BubbleX += d
//      and the drift word steps one towards 0 (+1 for d < 0, -1 for d > 0);
//   5. idle (drift 0): the sway program starts ($0100) when v is a multiple
//      of 8;
//   6. sway (8-bit registers): the count L - 1 while it stays non-negative,
//      else the next step i = H + 2 with its count r from $B8:85F6 + i (r = 0
//      restarts at i = 0); BubbleX += the step byte at $B8:85F5 + i,
//      sign-extended.
// Freeing clears BubbleTile only.
//
// Bytes assembled from the routine's steps; the sway table at $B8:85F5
// follows the last RTS directly, so the steps fill $B8:8545-$85F4 exactly.
//
// free bytes: $B8:8549 BNE over the RTS for "BubbleTile 0: RTS" (shortest)
// free bytes: $B8:8570 $B8:8576 $B8:8583 the horizontal tests as BCS to the right-hand test and BCS past
// the freeing code, which both tests reach by branches (shortest)
// free bytes: $B8:8590 $B8:859E the sign of d kept by PHP/PLP across the add, and the drift step as
// INC A, after two DEC A for d > 0 (shortest)
// free bytes: $B8:85C3 $B8:85CF $B8:85D0 H read into Y before the count and i = H + 2 as two INY, which
// the extent up to the table at $B8:85F5 needs (stated)
// free bytes: $B8:85D6 LDY #$00 for "i = 0" (shortest)
// free bytes: $B8:85D8 $B8:85DE the count kept by PHA/PLA across the index store (shortest)
//
// precision: reconstructed
//
//   $B8:8545  BF B5 36 7F  LDA $7F:36B5,X
//   $B8:8549  D0 01        BNE $854C
//   $B8:854B  60           RTS
//   $B8:854C  BF 45 37 7F  LDA $7F:3745,X
//   $B8:8550  38           SEC
//   $B8:8551  FF D5 37 7F  SBC $7F:37D5,X
//   $B8:8555  9F 45 37 7F  STA $7F:3745,X
//   $B8:8559  4A           LSR A
//   $B8:855A  4A           LSR A
//   $B8:855B  38           SEC
//   $B8:855C  ED 95 08     SBC $0895
//   $B8:855F  18           CLC
//   $B8:8560  69 10 00     ADC #$0010
//   $B8:8563  30 13        BMI $8578
//   $B8:8565  A8           TAY
//   $B8:8566  BF FD 36 7F  LDA $7F:36FD,X
//   $B8:856A  4A           LSR A
//   $B8:856B  4A           LSR A
//   $B8:856C  38           SEC
//   $B8:856D  ED 8B 08     SBC $088B
//   $B8:8570  B0 0E        BCS $8580
//   $B8:8572  18           CLC
//   $B8:8573  69 20 00     ADC #$0020
//   $B8:8576  B0 0D        BCS $8585
//   $B8:8578  A9 00 00     LDA #$0000
//   $B8:857B  9F B5 36 7F  STA $7F:36B5,X
//   $B8:857F  60           RTS
//   $B8:8580  C9 20 01     CMP #$0120
//   $B8:8583  B0 F3        BCS $8578
//   $B8:8585  BF 8D 37 7F  LDA $7F:378D,X
//   $B8:8589  10 22        BPL $85AD
//   $B8:858B  20 85 86     JSR $8685
//   $B8:858E  F0 19        BEQ $85A9
//   $B8:8590  08           PHP
//   $B8:8591  18           CLC
//   $B8:8592  7F FD 36 7F  ADC $7F:36FD,X
//   $B8:8596  9F FD 36 7F  STA $7F:36FD,X
//   $B8:859A  BF 8D 37 7F  LDA $7F:378D,X
//   $B8:859E  28           PLP
//   $B8:859F  30 02        BMI $85A3
//   $B8:85A1  3A           DEC A
//   $B8:85A2  3A           DEC A
//   $B8:85A3  1A           INC A
//   $B8:85A4  9F 8D 37 7F  STA $7F:378D,X
//   $B8:85A8  60           RTS
//   $B8:85A9  9F 8D 37 7F  STA $7F:378D,X
//   $B8:85AD  BF 8D 37 7F  LDA $7F:378D,X
//   $B8:85B1  D0 0E        BNE $85C1
//   $B8:85B3  98           TYA
//   $B8:85B4  29 07 00     AND #$0007
//   $B8:85B7  D0 07        BNE $85C0
//   $B8:85B9  A9 00 01     LDA #$0100
//   $B8:85BC  9F 8D 37 7F  STA $7F:378D,X
//   $B8:85C0  60           RTS
//   $B8:85C1  E2 30        SEP #$30
//   $B8:85C3  BF 8E 37 7F  LDA $7F:378E,X
//   $B8:85C7  A8           TAY
//   $B8:85C8  BF 8D 37 7F  LDA $7F:378D,X
//   $B8:85CC  3A           DEC A
//   $B8:85CD  10 10        BPL $85DF
//   $B8:85CF  C8           INY
//   $B8:85D0  C8           INY
//   $B8:85D1  B9 F6 85     LDA $85F6,Y
//   $B8:85D4  D0 02        BNE $85D8
//   $B8:85D6  A0 00        LDY #$00
//   $B8:85D8  48           PHA
//   $B8:85D9  98           TYA
//   $B8:85DA  9F 8E 37 7F  STA $7F:378E,X
//   $B8:85DE  68           PLA
//   $B8:85DF  9F 8D 37 7F  STA $7F:378D,X
//   $B8:85E3  B9 F5 85     LDA $85F5,Y
//   $B8:85E6  C2 30        REP #$30
//   $B8:85E8  20 85 86     JSR $8685
//   $B8:85EB  18           CLC
//   $B8:85EC  7F FD 36 7F  ADC $7F:36FD,X
//   $B8:85F0  9F FD 36 7F  STA $7F:36FD,X
//   $B8:85F4  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B88545_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B88545_M0X0", 0xB88545);

    KIT_BLOCK(0xB88545, kit_cycles(kW16, kW16, {0xBF, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F36B5)));            // $B8:8545  LDA $7F:36B5,X
    if (kit_branch(cpu, 0xB88545, !cpu->flag_z)) goto block_854C;        // $B8:8549  BNE $854C

    KIT_BLOCK(0xB8854B, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB8854B);                                                   // $B8:854B  RTS

block_854C:
    KIT_BLOCK(0xB8854C, kit_cycles(kW16, kW16, {0xBF, 0x38, 0xFF, 0x9F, 0x4A, 0x4A, 0x38, 0xED, 0x18, 0x69, 0x30}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F3745)));  // $B8:854C  LDA $7F:3745,X
    kit_sec(cpu);                                                        // $B8:8550  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F37D5)));  // $B8:8551  SBC $7F:37D5,X
    kit_wr16(cpu, kit_long_x(cpu, 0x7F3745), cpu->a);                    // $B8:8555  STA $7F:3745,X
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B8:8559  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B8:855A  LSR A
    kit_sec(cpu);                                                        // $B8:855B  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0895)));       // $B8:855C  SBC $0895
    kit_clc(cpu);                                                        // $B8:855F  CLC
    kit_adc16<kFlagN | kFlagV | kFlagC>(cpu, 0x0010);                    // $B8:8560  ADC #$0010
    if (kit_branch(cpu, 0xB8854C, cpu->flag_n)) goto block_8578;         // $B8:8563  BMI $8578

    KIT_BLOCK(0xB88565, kit_cycles(kW16, kW16, {0xA8, 0xBF, 0x4A, 0x4A, 0x38, 0xED, 0xB0}));
    kit_tay16<kNoFlags>(cpu);                                            // $B8:8565  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F36FD)));  // $B8:8566  LDA $7F:36FD,X
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B8:856A  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B8:856B  LSR A
    kit_sec(cpu);                                                        // $B8:856C  SEC
    kit_sbc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B))); // $B8:856D  SBC $088B
    if (kit_branch(cpu, 0xB88565, cpu->flag_c)) goto block_8580;         // $B8:8570  BCS $8580

    KIT_BLOCK(0xB88572, kit_cycles(kW16, kW16, {0x18, 0x69, 0xB0}));
    kit_clc(cpu);                                                        // $B8:8572  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, 0x0020);                             // $B8:8573  ADC #$0020
    if (kit_branch(cpu, 0xB88572, cpu->flag_c)) goto block_8585;         // $B8:8576  BCS $8585

block_8578:
    KIT_BLOCK(0xB88578, kit_cycles(kW16, kW16, {0xA9, 0x9F, 0x60}));
    kit_lda16(cpu, 0x0000);                                              // $B8:8578  LDA #$0000
    kit_wr16(cpu, kit_long_x(cpu, 0x7F36B5), cpu->a);                    // $B8:857B  STA $7F:36B5,X
    KIT_RTS(0xB8857F);                                                   // $B8:857F  RTS

block_8580:
    KIT_BLOCK(0xB88580, kit_cycles(kW16, kW16, {0xC9, 0xB0}));
    kit_cmp16<kFlagC>(cpu, 0x0120);                                      // $B8:8580  CMP #$0120
    if (kit_branch(cpu, 0xB88580, cpu->flag_c)) goto block_8578;         // $B8:8583  BCS $8578

block_8585:
    KIT_BLOCK(0xB88585, kit_cycles(kW16, kW16, {0xBF, 0x10}));
    kit_lda16(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F378D)));            // $B8:8585  LDA $7F:378D,X
    if (kit_branch(cpu, 0xB88585, !cpu->flag_n)) goto block_85AD;        // $B8:8589  BPL $85AD

    KIT_BLOCK(0xB8858B, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B88685, 0xB8858B);                                 // $B8:858B  JSR $8685

    KIT_BLOCK(0xB8858E, kit_cycles(kW16, kW16, {0xF0}));
    if (kit_branch(cpu, 0xB8858E, cpu->flag_z)) goto block_85A9;         // $B8:858E  BEQ $85A9

    KIT_BLOCK(0xB88590, kit_cycles(kW16, kW16, {0x08, 0x18, 0x7F, 0x9F, 0xBF, 0x28, 0x30}));
    kit_php(cpu);                                                        // $B8:8590  PHP
    kit_clc(cpu);                                                        // $B8:8591  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F36FD))); // $B8:8592  ADC $7F:36FD,X
    kit_wr16(cpu, kit_long_x(cpu, 0x7F36FD), cpu->a);                    // $B8:8596  STA $7F:36FD,X
    kit_lda16(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F378D)));            // $B8:859A  LDA $7F:378D,X
    kit_plp(cpu);                                                        // $B8:859E  PLP
    if (kit_branch(cpu, 0xB88590, cpu->flag_n)) goto block_85A3;         // $B8:859F  BMI $85A3

    KIT_BLOCK(0xB885A1, kit_cycles(kW16, kW16, {0x3A, 0x3A}));
    kit_dec_a16<kNoFlags>(cpu);                                          // $B8:85A1  DEC A
    kit_dec_a16<kNoFlags>(cpu);                                          // $B8:85A2  DEC A

block_85A3:
    KIT_BLOCK(0xB885A3, kit_cycles(kW16, kW16, {0x1A, 0x9F, 0x60}));
    kit_inc_a16(cpu);                                                    // $B8:85A3  INC A
    kit_wr16(cpu, kit_long_x(cpu, 0x7F378D), cpu->a);                    // $B8:85A4  STA $7F:378D,X
    KIT_RTS(0xB885A8);                                                   // $B8:85A8  RTS

block_85A9:
    KIT_BLOCK(0xB885A9, kit_cycles(kW16, kW16, {0x9F}));
    kit_wr16(cpu, kit_long_x(cpu, 0x7F378D), cpu->a);                    // $B8:85A9  STA $7F:378D,X

block_85AD:
    KIT_BLOCK(0xB885AD, kit_cycles(kW16, kW16, {0xBF, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F378D)));            // $B8:85AD  LDA $7F:378D,X
    if (kit_branch(cpu, 0xB885AD, !cpu->flag_z)) goto block_85C1;        // $B8:85B1  BNE $85C1

    KIT_BLOCK(0xB885B3, kit_cycles(kW16, kW16, {0x98, 0x29, 0xD0}));
    kit_tya16<kNoFlags>(cpu);                                            // $B8:85B3  TYA
    kit_and16(cpu, 0x0007);                                              // $B8:85B4  AND #$0007
    if (kit_branch(cpu, 0xB885B3, !cpu->flag_z)) goto block_85C0;        // $B8:85B7  BNE $85C0

    KIT_BLOCK(0xB885B9, kit_cycles(kW16, kW16, {0xA9, 0x9F}));
    kit_lda16(cpu, 0x0100);                                              // $B8:85B9  LDA #$0100
    kit_wr16(cpu, kit_long_x(cpu, 0x7F378D), cpu->a);                    // $B8:85BC  STA $7F:378D,X

block_85C0:
    KIT_BLOCK(0xB885C0, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB885C0);                                                   // $B8:85C0  RTS

block_85C1:
    KIT_BLOCK(0xB885C1, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW8, {0xBF, 0xA8, 0xBF, 0x3A, 0x10}));
    kit_sep(cpu, 0x30);                                                  // $B8:85C1  SEP #$30
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_long_x(cpu, 0x7F378E)));    // $B8:85C3  LDA $7F:378E,X
    kit_tay8<kNoFlags>(cpu);                                             // $B8:85C7  TAY
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_long_x(cpu, 0x7F378D)));    // $B8:85C8  LDA $7F:378D,X
    kit_dec_a8<kFlagN>(cpu);                                             // $B8:85CC  DEC A
    if (kit_branch(cpu, 0xB885C1, !cpu->flag_n)) goto block_85DF;        // $B8:85CD  BPL $85DF

    KIT_BLOCK(0xB885CF, kit_cycles(kW8, kW8, {0xC8, 0xC8, 0xB9, 0xD0}));
    kit_iny8<kNoFlags>(cpu);                                             // $B8:85CF  INY
    kit_iny8<kNoFlags>(cpu);                                             // $B8:85D0  INY
    kit_lda8<kFlagZ>(cpu, kit_rd8(cpu, kit_abs_y_rd(cpu, 0xB885CF, 0x85F6))); // $B8:85D1  LDA $85F6,Y
    if (kit_branch(cpu, 0xB885CF, !cpu->flag_z)) goto block_85D8;        // $B8:85D4  BNE $85D8

    KIT_BLOCK(0xB885D6, kit_cycles(kW8, kW8, {0xA0}));
    kit_ldy8<kNoFlags>(cpu, 0x00);                                       // $B8:85D6  LDY #$00

block_85D8:
    KIT_BLOCK(0xB885D8, kit_cycles(kW8, kW8, {0x48, 0x98, 0x9F, 0x68}));
    kit_pha8(cpu);                                                       // $B8:85D8  PHA
    kit_tya8<kNoFlags>(cpu);                                             // $B8:85D9  TYA
    kit_wr8(cpu, kit_long_x(cpu, 0x7F378E), cpu->a);                     // $B8:85DA  STA $7F:378E,X
    kit_pla8<kNoFlags>(cpu);                                             // $B8:85DE  PLA

block_85DF:
    KIT_BLOCK(0xB885DF, kit_cycles(kW8, kW8, {0x9F, 0xB9, 0xC2}) + kit_cycles(kW16, kW16, {0x20}));
    kit_wr8(cpu, kit_long_x(cpu, 0x7F378D), cpu->a);                     // $B8:85DF  STA $7F:378D,X
    kit_lda8(cpu, kit_rd8(cpu, kit_abs_y_rd(cpu, 0xB885DF, 0x85F5)));    // $B8:85E3  LDA $85F5,Y
    kit_rep(cpu, 0x30);                                                  // $B8:85E6  REP #$30
    KIT_JSR(lbl::CODE_B88685, 0xB885E8);                                 // $B8:85E8  JSR $8685

    KIT_BLOCK(0xB885EB, kit_cycles(kW16, kW16, {0x18, 0x7F, 0x9F, 0x60}));
    kit_clc(cpu);                                                        // $B8:85EB  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F36FD)));            // $B8:85EC  ADC $7F:36FD,X
    kit_wr16(cpu, kit_long_x(cpu, 0x7F36FD), cpu->a);                    // $B8:85F0  STA $7F:36FD,X
    KIT_RTS(0xB885F4);                                                   // $B8:85F4  RTS
}
