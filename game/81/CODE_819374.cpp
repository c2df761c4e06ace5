// Rewrites the window 1 positions (WH0, WH1) of WedgeWindowTable ($7F:1C28, 224
// entries of count, WH0, WH1) as a wedge anchored to the animation frame of the
// sprite whose slot offset is in dp $DD (0: nothing written, X = 2, Y = 0).
// The frame word $0D11,Y (read through the caller's DB) indexes
// FrameDefinitionPointerTable ($BB:CC9C); with DB = (bank | $80) the six bytes
// before the frame definition give the upper step ($52), the lower step ($54),
// the apex row byte ($4C) and the apex column offset ($4E); the second PLB
// leaves DB = $00. A horizontal flip (bit 14 of $0C69,Y) negates the steps and
// the offset. The apex line L = row - $0BC1,Y - $0895 + $0100, clamped to
// 0-223, becomes the table offset 3L in $4C; the apex edge is swap(offset +
// $0B19,Y - $088B), kept in $50 (upper) and $4E (lower). Each half adds its
// step per line: a negative step writes the left form ($00, c) while the sum
// carries, a non-negative one the right form (c, $FF) while it does not; the
// first line off the screen and the rest of the half get $FF, $FE. The upper
// half runs while X >= 0, the lower while X < $029D.
//
// Bytes reconstructed from the routine's steps; its block addresses and counts
// fix every instruction length and cycle. Not fixed by them: the order of the
// six frame-definition reads and of the three negations.
//
// free bytes: $81:9377 $DD direct page, not absolute $00DD (shortest)
// free bytes: $81:9397 $81:93B7 $81:93BD $81:9401 $81:9408 $81:941F $52 direct page, not absolute $0052 (shortest)
// free bytes: $81:939C $81:93BF $81:93C5 $81:9442 $81:9449 $81:9462 $54 direct page, not absolute $0054 (shortest)
// free bytes: $81:93A4 $81:93CF $81:93EA $81:93ED $81:93EF $81:9440 $4C direct page, not absolute $004C (shortest)
// free bytes: $81:93AC $81:93C7 $81:93CD $81:93F2 $81:93FF $81:9446 $4E direct page, not absolute $004E (shortest)
// free bytes: $81:944D $81:945F $81:9466 $4E direct page, not absolute $004E (shortest)
// free bytes: $81:93FD $81:9405 $81:940C $81:941C $81:9423 $50 direct page, not absolute $0050 (shortest)
// free bytes: $81:941A $81:9432 BRA, not JMP (shortest)
// extent: $81:9374-$9488, the routine's stated addresses, up to the next label HDMA_BuildParallaxScrollTables
// stated at: $81:9374 block
// stated at: $81:937B block
// stated at: $81:937C block
// stated at: $81:93B7 block
// stated at: $81:93CF block
// stated at: $81:93DF block
// stated at: $81:93E2 block
// stated at: $81:93E7 block
// stated at: $81:93EA block
// stated at: $81:9405 block
// stated at: $81:940C block
// stated at: $81:941A block
// stated at: $81:941C block
// stated at: $81:9423 block
// stated at: $81:9432 block
// stated at: $81:9434 block
// stated at: $81:9437 block
// stated at: $81:9440 block
// stated at: $81:9446 block
// stated at: $81:944D block
// stated at: $81:945E block
// stated at: $81:945F block
// stated at: $81:9466 block
// stated at: $81:9478 block
// stated at: $81:9479 block
// stated at: $81:947C block
// stated at: $81:9488 block
//
// precision: reconstructed
//
//   $81:9374  A2 02 00     LDX #$0002              // cycles 9
//   $81:9377  A4 DD        LDY $DD
//   $81:9379  D0 01        BNE $937C
//   $81:937B  60           RTS                     // cycles 6
//   $81:937C  BE 11 0D     LDX $0D11,Y             // cycles 94
//   $81:937F  BF 9E CC BB  LDA $BB:CC9E,X
//   $81:9383  29 FF 00     AND #$00FF
//   $81:9386  09 80 00     ORA #$0080
//   $81:9389  48           PHA
//   $81:938A  AB           PLB
//   $81:938B  BF 9C CC BB  LDA $BB:CC9C,X
//   $81:938F  38           SEC
//   $81:9390  E9 06 00     SBC #$0006
//   $81:9393  AA           TAX
//   $81:9394  BD 00 00     LDA $0000,X
//   $81:9397  85 52        STA $52
//   $81:9399  BD 02 00     LDA $0002,X
//   $81:939C  85 54        STA $54
//   $81:939E  BD 04 00     LDA $0004,X
//   $81:93A1  29 FF 00     AND #$00FF
//   $81:93A4  85 4C        STA $4C
//   $81:93A6  BD 05 00     LDA $0005,X
//   $81:93A9  29 FF 00     AND #$00FF
//   $81:93AC  85 4E        STA $4E
//   $81:93AE  AB           PLB
//   $81:93AF  B9 69 0C     LDA $0C69,Y
//   $81:93B2  29 00 40     AND #$4000
//   $81:93B5  F0 18        BEQ $93CF
//   $81:93B7  A5 52        LDA $52                 // cycles 39
//   $81:93B9  49 FF FF     EOR #$FFFF
//   $81:93BC  1A           INC A
//   $81:93BD  85 52        STA $52
//   $81:93BF  A5 54        LDA $54
//   $81:93C1  49 FF FF     EOR #$FFFF
//   $81:93C4  1A           INC A
//   $81:93C5  85 54        STA $54
//   $81:93C7  A5 4E        LDA $4E
//   $81:93C9  49 FF FF     EOR #$FFFF
//   $81:93CC  1A           INC A
//   $81:93CD  85 4E        STA $4E
//   $81:93CF  A5 4C        LDA $4C                 // cycles 25
//   $81:93D1  38           SEC
//   $81:93D2  F9 C1 0B     SBC $0BC1,Y
//   $81:93D5  38           SEC
//   $81:93D6  ED 95 08     SBC $0895
//   $81:93D9  18           CLC
//   $81:93DA  69 00 01     ADC #$0100
//   $81:93DD  10 03        BPL $93E2
//   $81:93DF  A9 00 00     LDA #$0000              // cycles 3
//   $81:93E2  C9 DF 00     CMP #$00DF              // cycles 5
//   $81:93E5  90 03        BCC $93EA
//   $81:93E7  A9 DF 00     LDA #$00DF              // cycles 3
//   $81:93EA  85 4C        STA $4C                 // cycles 51
//   $81:93EC  0A           ASL A
//   $81:93ED  65 4C        ADC $4C
//   $81:93EF  85 4C        STA $4C
//   $81:93F1  AA           TAX
//   $81:93F2  A5 4E        LDA $4E
//   $81:93F4  18           CLC
//   $81:93F5  79 19 0B     ADC $0B19,Y
//   $81:93F8  38           SEC
//   $81:93F9  ED 8B 08     SBC $088B
//   $81:93FC  EB           XBA
//   $81:93FD  85 50        STA $50
//   $81:93FF  85 4E        STA $4E
//   $81:9401  A5 52        LDA $52
//   $81:9403  10 17        BPL $941C
//   $81:9405  A5 50        LDA $50                 // cycles 12
//   $81:9407  18           CLC
//   $81:9408  65 52        ADC $52
//   $81:940A  90 28        BCC $9434
//   $81:940C  85 50        STA $50                 // cycles 21
//   $81:940E  29 00 FF     AND #$FF00
//   $81:9411  9F 29 1C 7F  STA $7F:1C29,X
//   $81:9415  CA           DEX
//   $81:9416  CA           DEX
//   $81:9417  CA           DEX
//   $81:9418  10 EB        BPL $9405
//   $81:941A  80 24        BRA $9440               // cycles 3
//   $81:941C  A5 50        LDA $50                 // cycles 12
//   $81:941E  18           CLC
//   $81:941F  65 52        ADC $52
//   $81:9421  B0 11        BCS $9434
//   $81:9423  85 50        STA $50                 // cycles 24
//   $81:9425  EB           XBA
//   $81:9426  09 00 FF     ORA #$FF00
//   $81:9429  9F 29 1C 7F  STA $7F:1C29,X
//   $81:942D  CA           DEX
//   $81:942E  CA           DEX
//   $81:942F  CA           DEX
//   $81:9430  10 EA        BPL $941C
//   $81:9432  80 0C        BRA $9440               // cycles 3
//   $81:9434  A9 FF FE     LDA #$FEFF              // cycles 3
//   $81:9437  9F 29 1C 7F  STA $7F:1C29,X          // cycles 14
//   $81:943B  CA           DEX
//   $81:943C  CA           DEX
//   $81:943D  CA           DEX
//   $81:943E  10 F7        BPL $9437
//   $81:9440  A6 4C        LDX $4C                 // cycles 10
//   $81:9442  A5 54        LDA $54
//   $81:9444  10 19        BPL $945F
//   $81:9446  A5 4E        LDA $4E                 // cycles 12
//   $81:9448  18           CLC
//   $81:9449  65 54        ADC $54
//   $81:944B  90 2C        BCC $9479
//   $81:944D  85 4E        STA $4E                 // cycles 24
//   $81:944F  29 00 FF     AND #$FF00
//   $81:9452  9F 29 1C 7F  STA $7F:1C29,X
//   $81:9456  E8           INX
//   $81:9457  E8           INX
//   $81:9458  E8           INX
//   $81:9459  E0 9D 02     CPX #$029D
//   $81:945C  90 E8        BCC $9446
//   $81:945E  60           RTS                     // cycles 6
//   $81:945F  A5 4E        LDA $4E                 // cycles 12
//   $81:9461  18           CLC
//   $81:9462  65 54        ADC $54
//   $81:9464  B0 13        BCS $9479
//   $81:9466  85 4E        STA $4E                 // cycles 27
//   $81:9468  EB           XBA
//   $81:9469  09 00 FF     ORA #$FF00
//   $81:946C  9F 29 1C 7F  STA $7F:1C29,X
//   $81:9470  E8           INX
//   $81:9471  E8           INX
//   $81:9472  E8           INX
//   $81:9473  E0 9D 02     CPX #$029D
//   $81:9476  90 E7        BCC $945F
//   $81:9478  60           RTS                     // cycles 6
//   $81:9479  A9 FF FE     LDA #$FEFF              // cycles 3
//   $81:947C  9F 29 1C 7F  STA $7F:1C29,X          // cycles 17
//   $81:9480  E8           INX
//   $81:9481  E8           INX
//   $81:9482  E8           INX
//   $81:9483  E0 9D 02     CPX #$029D
//   $81:9486  90 F4        BCC $947C
//   $81:9488  60           RTS                     // cycles 6
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_819374_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_819374_M0X0", 0x819374);

    KIT_BLOCK(0x819374, kit_cycles(kW16, kW16, {0xA2, 0xA4, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, 0x0002);                                    // $81:9374  LDX #$0002
    kit_ldy16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x819374, 0xDD)));        // $81:9377  LDY $DD
    if (kit_branch(cpu, 0x819374, !cpu->flag_z)) goto block_937C;        // $81:9379  BNE $937C

    KIT_BLOCK(0x81937B, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x81937B);                                                   // $81:937B  RTS

block_937C:
    KIT_BLOCK(0x81937C, kit_cycles(kW16, kW16, {0xBE, 0xBF, 0x29, 0x09, 0x48, 0xAB, 0xBF, 0x38, 0xE9, 0xAA, 0xBD, 0x85, 0xBD, 0x85, 0xBD, 0x29, 0x85, 0xBD, 0x29, 0x85, 0xAB, 0xB9, 0x29, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x81937C, 0x0D11))); // $81:937C  LDX $0D11,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBBCC9E)));  // $81:937F  LDA $BB:CC9E,X
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $81:9383  AND #$00FF
    kit_ora16<kNoFlags>(cpu, 0x0080);                                    // $81:9386  ORA #$0080
    kit_pha16(cpu);                                                      // $81:9389  PHA
    kit_plb<kNoFlags>(cpu);                                              // $81:938A  PLB
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBBCC9C)));  // $81:938B  LDA $BB:CC9C,X
    kit_sec(cpu);                                                        // $81:938F  SEC
    kit_sbc16<kNoFlags>(cpu, 0x0006);                                    // $81:9390  SBC #$0006
    kit_tax16<kNoFlags>(cpu);                                            // $81:9393  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x81937C, 0x0000))); // $81:9394  LDA $0000,X
    kit_wr16(cpu, kit_dp_c(cpu, 0x81937C, 0x52), cpu->a);                // $81:9397  STA $52
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x81937C, 0x0002))); // $81:9399  LDA $0002,X
    kit_wr16(cpu, kit_dp_c(cpu, 0x81937C, 0x54), cpu->a);                // $81:939C  STA $54
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x81937C, 0x0004))); // $81:939E  LDA $0004,X
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $81:93A1  AND #$00FF
    kit_wr16(cpu, kit_dp_c(cpu, 0x81937C, 0x4C), cpu->a);                // $81:93A4  STA $4C
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x81937C, 0x0005))); // $81:93A6  LDA $0005,X
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $81:93A9  AND #$00FF
    kit_wr16(cpu, kit_dp_c(cpu, 0x81937C, 0x4E), cpu->a);                // $81:93AC  STA $4E
    kit_plb<kNoFlags>(cpu);                                              // $81:93AE  PLB
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x81937C, 0x0C69))); // $81:93AF  LDA $0C69,Y
    kit_and16<kFlagZ>(cpu, 0x4000);                                      // $81:93B2  AND #$4000
    if (kit_branch(cpu, 0x81937C, cpu->flag_z)) goto block_93CF;         // $81:93B5  BEQ $93CF

    KIT_BLOCK(0x8193B7, kit_cycles(kW16, kW16, {0xA5, 0x49, 0x1A, 0x85, 0xA5, 0x49, 0x1A, 0x85, 0xA5, 0x49, 0x1A, 0x85}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x8193B7, 0x52))); // $81:93B7  LDA $52
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $81:93B9  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $81:93BC  INC A
    kit_wr16(cpu, kit_dp_c(cpu, 0x8193B7, 0x52), cpu->a);                // $81:93BD  STA $52
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x8193B7, 0x54))); // $81:93BF  LDA $54
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $81:93C1  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $81:93C4  INC A
    kit_wr16(cpu, kit_dp_c(cpu, 0x8193B7, 0x54), cpu->a);                // $81:93C5  STA $54
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x8193B7, 0x4E))); // $81:93C7  LDA $4E
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $81:93C9  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $81:93CC  INC A
    kit_wr16(cpu, kit_dp_c(cpu, 0x8193B7, 0x4E), cpu->a);                // $81:93CD  STA $4E

block_93CF:
    KIT_BLOCK(0x8193CF, kit_cycles(kW16, kW16, {0xA5, 0x38, 0xF9, 0x38, 0xED, 0x18, 0x69, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x8193CF, 0x4C))); // $81:93CF  LDA $4C
    kit_sec(cpu);                                                        // $81:93D1  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x8193CF, 0x0BC1))); // $81:93D2  SBC $0BC1,Y
    kit_sec(cpu);                                                        // $81:93D5  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0895)));       // $81:93D6  SBC $0895
    kit_clc(cpu);                                                        // $81:93D9  CLC
    kit_adc16<kFlagN>(cpu, 0x0100);                                      // $81:93DA  ADC #$0100
    if (kit_branch(cpu, 0x8193CF, !cpu->flag_n)) goto block_93E2;        // $81:93DD  BPL $93E2

    KIT_BLOCK(0x8193DF, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $81:93DF  LDA #$0000

block_93E2:
    KIT_BLOCK(0x8193E2, kit_cycles(kW16, kW16, {0xC9, 0x90}));
    kit_cmp16<kFlagC>(cpu, 0x00DF);                                      // $81:93E2  CMP #$00DF
    if (kit_branch(cpu, 0x8193E2, !cpu->flag_c)) goto block_93EA;        // $81:93E5  BCC $93EA

    KIT_BLOCK(0x8193E7, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16<kNoFlags>(cpu, 0x00DF);                                    // $81:93E7  LDA #$00DF

block_93EA:
    KIT_BLOCK(0x8193EA, kit_cycles(kW16, kW16, {0x85, 0x0A, 0x65, 0x85, 0xAA, 0xA5, 0x18, 0x79, 0x38, 0xED, 0xEB, 0x85, 0x85, 0xA5, 0x10}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x8193EA, 0x4C), cpu->a);                // $81:93EA  STA $4C
    kit_asl_a16<kFlagC>(cpu);                                            // $81:93EC  ASL A
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x8193EA, 0x4C))); // $81:93ED  ADC $4C
    kit_wr16(cpu, kit_dp_c(cpu, 0x8193EA, 0x4C), cpu->a);                // $81:93EF  STA $4C
    kit_tax16<kNoFlags>(cpu);                                            // $81:93F1  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x8193EA, 0x4E))); // $81:93F2  LDA $4E
    kit_clc(cpu);                                                        // $81:93F4  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x8193EA, 0x0B19))); // $81:93F5  ADC $0B19,Y
    kit_sec(cpu);                                                        // $81:93F8  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));       // $81:93F9  SBC $088B
    kit_xba<kNoFlags>(cpu);                                              // $81:93FC  XBA
    kit_wr16(cpu, kit_dp_c(cpu, 0x8193EA, 0x50), cpu->a);                // $81:93FD  STA $50
    kit_wr16(cpu, kit_dp_c(cpu, 0x8193EA, 0x4E), cpu->a);                // $81:93FF  STA $4E
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x8193EA, 0x52))); // $81:9401  LDA $52
    if (kit_branch(cpu, 0x8193EA, !cpu->flag_n)) goto block_941C;        // $81:9403  BPL $941C

block_9405:
    KIT_BLOCK(0x819405, kit_cycles(kW16, kW16, {0xA5, 0x18, 0x65, 0x90}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x819405, 0x50))); // $81:9405  LDA $50
    kit_clc(cpu);                                                        // $81:9407  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x819405, 0x52))); // $81:9408  ADC $52
    if (kit_branch(cpu, 0x819405, !cpu->flag_c)) goto block_9434;        // $81:940A  BCC $9434

    KIT_BLOCK(0x81940C, kit_cycles(kW16, kW16, {0x85, 0x29, 0x9F, 0xCA, 0xCA, 0xCA, 0x10}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x81940C, 0x50), cpu->a);                // $81:940C  STA $50
    kit_and16<kNoFlags>(cpu, 0xFF00);                                    // $81:940E  AND #$FF00
    kit_wr16(cpu, kit_long_x(cpu, 0x7F1C29), cpu->a);                    // $81:9411  STA $7F:1C29,X
    kit_dex16<kNoFlags>(cpu);                                            // $81:9415  DEX
    kit_dex16<kNoFlags>(cpu);                                            // $81:9416  DEX
    kit_dex16(cpu);                                                      // $81:9417  DEX
    if (kit_branch(cpu, 0x81940C, !cpu->flag_n)) goto block_9405;        // $81:9418  BPL $9405

    KIT_BLOCK(0x81941A, kit_cycles(kW16, kW16, {0x80}));
    goto block_9440;                                                     // $81:941A  BRA $9440

block_941C:
    KIT_BLOCK(0x81941C, kit_cycles(kW16, kW16, {0xA5, 0x18, 0x65, 0xB0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x81941C, 0x50))); // $81:941C  LDA $50
    kit_clc(cpu);                                                        // $81:941E  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x81941C, 0x52))); // $81:941F  ADC $52
    if (kit_branch(cpu, 0x81941C, cpu->flag_c)) goto block_9434;         // $81:9421  BCS $9434

    KIT_BLOCK(0x819423, kit_cycles(kW16, kW16, {0x85, 0xEB, 0x09, 0x9F, 0xCA, 0xCA, 0xCA, 0x10}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x819423, 0x50), cpu->a);                // $81:9423  STA $50
    kit_xba<kNoFlags>(cpu);                                              // $81:9425  XBA
    kit_ora16<kNoFlags>(cpu, 0xFF00);                                    // $81:9426  ORA #$FF00
    kit_wr16(cpu, kit_long_x(cpu, 0x7F1C29), cpu->a);                    // $81:9429  STA $7F:1C29,X
    kit_dex16<kNoFlags>(cpu);                                            // $81:942D  DEX
    kit_dex16<kNoFlags>(cpu);                                            // $81:942E  DEX
    kit_dex16(cpu);                                                      // $81:942F  DEX
    if (kit_branch(cpu, 0x819423, !cpu->flag_n)) goto block_941C;        // $81:9430  BPL $941C

    KIT_BLOCK(0x819432, kit_cycles(kW16, kW16, {0x80}));
    goto block_9440;                                                     // $81:9432  BRA $9440

block_9434:
    KIT_BLOCK(0x819434, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16<kNoFlags>(cpu, 0xFEFF);                                    // $81:9434  LDA #$FEFF

block_9437:
    KIT_BLOCK(0x819437, kit_cycles(kW16, kW16, {0x9F, 0xCA, 0xCA, 0xCA, 0x10}));
    kit_wr16(cpu, kit_long_x(cpu, 0x7F1C29), cpu->a);                    // $81:9437  STA $7F:1C29,X
    kit_dex16<kNoFlags>(cpu);                                            // $81:943B  DEX
    kit_dex16<kNoFlags>(cpu);                                            // $81:943C  DEX
    kit_dex16<kFlagN>(cpu);                                              // $81:943D  DEX
    if (kit_branch(cpu, 0x819437, !cpu->flag_n)) goto block_9437;        // $81:943E  BPL $9437

block_9440:
    KIT_BLOCK(0x819440, kit_cycles(kW16, kW16, {0xA6, 0xA5, 0x10}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x819440, 0x4C))); // $81:9440  LDX $4C
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x819440, 0x54))); // $81:9442  LDA $54
    if (kit_branch(cpu, 0x819440, !cpu->flag_n)) goto block_945F;        // $81:9444  BPL $945F

block_9446:
    KIT_BLOCK(0x819446, kit_cycles(kW16, kW16, {0xA5, 0x18, 0x65, 0x90}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x819446, 0x4E))); // $81:9446  LDA $4E
    kit_clc(cpu);                                                        // $81:9448  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x819446, 0x54))); // $81:9449  ADC $54
    if (kit_branch(cpu, 0x819446, !cpu->flag_c)) goto block_9479;        // $81:944B  BCC $9479

    KIT_BLOCK(0x81944D, kit_cycles(kW16, kW16, {0x85, 0x29, 0x9F, 0xE8, 0xE8, 0xE8, 0xE0, 0x90}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x81944D, 0x4E), cpu->a);                // $81:944D  STA $4E
    kit_and16<kNoFlags>(cpu, 0xFF00);                                    // $81:944F  AND #$FF00
    kit_wr16(cpu, kit_long_x(cpu, 0x7F1C29), cpu->a);                    // $81:9452  STA $7F:1C29,X
    kit_inx16<kNoFlags>(cpu);                                            // $81:9456  INX
    kit_inx16<kNoFlags>(cpu);                                            // $81:9457  INX
    kit_inx16<kNoFlags>(cpu);                                            // $81:9458  INX
    kit_cpx16(cpu, 0x029D);                                              // $81:9459  CPX #$029D
    if (kit_branch(cpu, 0x81944D, !cpu->flag_c)) goto block_9446;        // $81:945C  BCC $9446

    KIT_BLOCK(0x81945E, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x81945E);                                                   // $81:945E  RTS

block_945F:
    KIT_BLOCK(0x81945F, kit_cycles(kW16, kW16, {0xA5, 0x18, 0x65, 0xB0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x81945F, 0x4E))); // $81:945F  LDA $4E
    kit_clc(cpu);                                                        // $81:9461  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x81945F, 0x54))); // $81:9462  ADC $54
    if (kit_branch(cpu, 0x81945F, cpu->flag_c)) goto block_9479;         // $81:9464  BCS $9479

    KIT_BLOCK(0x819466, kit_cycles(kW16, kW16, {0x85, 0xEB, 0x09, 0x9F, 0xE8, 0xE8, 0xE8, 0xE0, 0x90}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x819466, 0x4E), cpu->a);                // $81:9466  STA $4E
    kit_xba<kNoFlags>(cpu);                                              // $81:9468  XBA
    kit_ora16<kNoFlags>(cpu, 0xFF00);                                    // $81:9469  ORA #$FF00
    kit_wr16(cpu, kit_long_x(cpu, 0x7F1C29), cpu->a);                    // $81:946C  STA $7F:1C29,X
    kit_inx16<kNoFlags>(cpu);                                            // $81:9470  INX
    kit_inx16<kNoFlags>(cpu);                                            // $81:9471  INX
    kit_inx16<kNoFlags>(cpu);                                            // $81:9472  INX
    kit_cpx16(cpu, 0x029D);                                              // $81:9473  CPX #$029D
    if (kit_branch(cpu, 0x819466, !cpu->flag_c)) goto block_945F;        // $81:9476  BCC $945F

    KIT_BLOCK(0x819478, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x819478);                                                   // $81:9478  RTS

block_9479:
    KIT_BLOCK(0x819479, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16<kNoFlags>(cpu, 0xFEFF);                                    // $81:9479  LDA #$FEFF

block_947C:
    KIT_BLOCK(0x81947C, kit_cycles(kW16, kW16, {0x9F, 0xE8, 0xE8, 0xE8, 0xE0, 0x90}));
    kit_wr16(cpu, kit_long_x(cpu, 0x7F1C29), cpu->a);                    // $81:947C  STA $7F:1C29,X
    kit_inx16<kNoFlags>(cpu);                                            // $81:9480  INX
    kit_inx16<kNoFlags>(cpu);                                            // $81:9481  INX
    kit_inx16<kNoFlags>(cpu);                                            // $81:9482  INX
    kit_cpx16(cpu, 0x029D);                                              // $81:9483  CPX #$029D
    if (kit_branch(cpu, 0x81947C, !cpu->flag_c)) goto block_947C;        // $81:9486  BCC $947C

    KIT_BLOCK(0x819488, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x819488);                                                   // $81:9488  RTS
}
