// Colour-table loader of two flash level entrances (the display set-ups
// CODE_B985F0 and CODE_B98608), with the data bank at $B9 (PEA $80B9, PLB);
// every colour word is read afresh for each channel. Palette pass, entries
// 0-111 from $B9:A1FC: the plain values, and targets red (R + R/2) / 2 (3/4,
// not masked), green ((G/4 + G) / 2) AND $03E0 (5/8), blue (B/4 + B) AND
// $7C00 (5/4, wrapping within the field: blue 26-31 gives 0-6), stored
// value +0, target +0, value +2, target +2, value +4, target +4. First band
// pass from the records at $B9:96E9 (5 bytes each, dp $4C = $05A0 first) in
// two loops: entries 240-310 the plain values only (Y below $9849), entries
// 311-341 the values and the band targets red R * 2 (not masked), green G,
// blue (B / 2) AND $7C00; the second band pass, entries 342-371 from
// $B9:98ED, the same. Entries 240-310 then get the targets of the 71 colours
// at $B9:95CA. The data bank is pulled back to $80 and the routine runs on
// into the fade core CODE_80AEF8, which arms the flash fade of all 372
// entries. Entries 112-239 are not written; dp $4C keeps $05A0.
//
// Bytes reconstructed from the routine's steps, in the forms of its darker
// twin CODE_80AC8B (the table stores long indexed, the data bank being $B9).
// gap: $80:AEEA-$AEF7 covered by no described step: the steps' instructions
//      take 328 bytes from $80:ADA2 and the routine runs on into CODE_80AEF8
//      at the stated $80:AEF8; the interpreter runs the cartridge's 14 bytes
//      there and hands the frame to CODE_80AEF8 (interpret $AEF8)
// free bytes: $80:ADA6-$ADA9 LDY #$0000, TYX for "Y = 0, X = 0" (shortest)
// free bytes: $80:AE25-$AE29 $80:AE65-$AE69 $80:AEA8-$AEAC five INY for "Y += 5" (shortest)
//
// precision: reconstructed
//
//   $80:ADA2  F4 B9 80     PEA $80B9
//   $80:ADA5  AB           PLB
//   $80:ADA6  A0 00 00     LDY #$0000
//   $80:ADA9  BB           TYX
//   $80:ADAA  B9 FC A1     LDA $A1FC,Y
//   $80:ADAD  29 1F 00     AND #$001F
//   $80:ADB0  EB           XBA
//   $80:ADB1  9F 00 02 7F  STA $7F:0200,X
//   $80:ADB5  85 4C        STA $4C
//   $80:ADB7  4A           LSR A
//   $80:ADB8  18           CLC
//   $80:ADB9  65 4C        ADC $4C
//   $80:ADBB  4A           LSR A
//   $80:ADBC  9F 70 13 7F  STA $7F:1370,X
//   $80:ADC0  B9 FC A1     LDA $A1FC,Y
//   $80:ADC3  29 E0 03     AND #$03E0
//   $80:ADC6  9F 02 02 7F  STA $7F:0202,X
//   $80:ADCA  85 4C        STA $4C
//   $80:ADCC  4A           LSR A
//   $80:ADCD  4A           LSR A
//   $80:ADCE  18           CLC
//   $80:ADCF  65 4C        ADC $4C
//   $80:ADD1  4A           LSR A
//   $80:ADD2  29 E0 03     AND #$03E0
//   $80:ADD5  9F 72 13 7F  STA $7F:1372,X
//   $80:ADD9  B9 FC A1     LDA $A1FC,Y
//   $80:ADDC  29 00 7C     AND #$7C00
//   $80:ADDF  9F 04 02 7F  STA $7F:0204,X
//   $80:ADE3  85 4C        STA $4C
//   $80:ADE5  4A           LSR A
//   $80:ADE6  4A           LSR A
//   $80:ADE7  18           CLC
//   $80:ADE8  65 4C        ADC $4C
//   $80:ADEA  29 00 7C     AND #$7C00
//   $80:ADED  9F 74 13 7F  STA $7F:1374,X
//   $80:ADF1  C8           INY
//   $80:ADF2  C8           INY
//   $80:ADF3  8A           TXA
//   $80:ADF4  18           CLC
//   $80:ADF5  69 06 00     ADC #$0006
//   $80:ADF8  AA           TAX
//   $80:ADF9  E0 A0 02     CPX #$02A0
//   $80:ADFC  D0 AC        BNE $ADAA
//   $80:ADFE  A2 A0 05     LDX #$05A0
//   $80:AE01  86 4C        STX $4C
//   $80:AE03  A0 E9 96     LDY #$96E9
//   $80:AE06  B9 00 00     LDA $0000,Y
//   $80:AE09  29 1F 00     AND #$001F
//   $80:AE0C  EB           XBA
//   $80:AE0D  9F 00 02 7F  STA $7F:0200,X
//   $80:AE11  B9 00 00     LDA $0000,Y
//   $80:AE14  29 E0 03     AND #$03E0
//   $80:AE17  9F 02 02 7F  STA $7F:0202,X
//   $80:AE1B  B9 00 00     LDA $0000,Y
//   $80:AE1E  29 00 7C     AND #$7C00
//   $80:AE21  9F 04 02 7F  STA $7F:0204,X
//   $80:AE25  C8           INY
//   $80:AE26  C8           INY
//   $80:AE27  C8           INY
//   $80:AE28  C8           INY
//   $80:AE29  C8           INY
//   $80:AE2A  8A           TXA
//   $80:AE2B  18           CLC
//   $80:AE2C  69 06 00     ADC #$0006
//   $80:AE2F  AA           TAX
//   $80:AE30  C0 49 98     CPY #$9849
//   $80:AE33  90 D1        BCC $AE06
//   $80:AE35  B9 00 00     LDA $0000,Y
//   $80:AE38  29 1F 00     AND #$001F
//   $80:AE3B  EB           XBA
//   $80:AE3C  9F 00 02 7F  STA $7F:0200,X
//   $80:AE40  0A           ASL A
//   $80:AE41  9F 70 13 7F  STA $7F:1370,X
//   $80:AE45  B9 00 00     LDA $0000,Y
//   $80:AE48  29 E0 03     AND #$03E0
//   $80:AE4B  9F 02 02 7F  STA $7F:0202,X
//   $80:AE4F  9F 72 13 7F  STA $7F:1372,X
//   $80:AE53  B9 00 00     LDA $0000,Y
//   $80:AE56  29 00 7C     AND #$7C00
//   $80:AE59  9F 04 02 7F  STA $7F:0204,X
//   $80:AE5D  4A           LSR A
//   $80:AE5E  29 00 7C     AND #$7C00
//   $80:AE61  9F 74 13 7F  STA $7F:1374,X
//   $80:AE65  C8           INY
//   $80:AE66  C8           INY
//   $80:AE67  C8           INY
//   $80:AE68  C8           INY
//   $80:AE69  C8           INY
//   $80:AE6A  8A           TXA
//   $80:AE6B  18           CLC
//   $80:AE6C  69 06 00     ADC #$0006
//   $80:AE6F  AA           TAX
//   $80:AE70  C0 E7 98     CPY #$98E7
//   $80:AE73  90 C0        BCC $AE35
//   $80:AE75  A0 ED 98     LDY #$98ED
//   $80:AE78  B9 00 00     LDA $0000,Y
//   $80:AE7B  29 1F 00     AND #$001F
//   $80:AE7E  EB           XBA
//   $80:AE7F  9F 00 02 7F  STA $7F:0200,X
//   $80:AE83  0A           ASL A
//   $80:AE84  9F 70 13 7F  STA $7F:1370,X
//   $80:AE88  B9 00 00     LDA $0000,Y
//   $80:AE8B  29 E0 03     AND #$03E0
//   $80:AE8E  9F 02 02 7F  STA $7F:0202,X
//   $80:AE92  9F 72 13 7F  STA $7F:1372,X
//   $80:AE96  B9 00 00     LDA $0000,Y
//   $80:AE99  29 00 7C     AND #$7C00
//   $80:AE9C  9F 04 02 7F  STA $7F:0204,X
//   $80:AEA0  4A           LSR A
//   $80:AEA1  29 00 7C     AND #$7C00
//   $80:AEA4  9F 74 13 7F  STA $7F:1374,X
//   $80:AEA8  C8           INY
//   $80:AEA9  C8           INY
//   $80:AEAA  C8           INY
//   $80:AEAB  C8           INY
//   $80:AEAC  C8           INY
//   $80:AEAD  8A           TXA
//   $80:AEAE  18           CLC
//   $80:AEAF  69 06 00     ADC #$0006
//   $80:AEB2  AA           TAX
//   $80:AEB3  C0 83 99     CPY #$9983
//   $80:AEB6  90 C0        BCC $AE78
//   $80:AEB8  A6 4C        LDX $4C
//   $80:AEBA  A0 CA 95     LDY #$95CA
//   $80:AEBD  B9 00 00     LDA $0000,Y
//   $80:AEC0  29 1F 00     AND #$001F
//   $80:AEC3  EB           XBA
//   $80:AEC4  9F 70 13 7F  STA $7F:1370,X
//   $80:AEC8  B9 00 00     LDA $0000,Y
//   $80:AECB  29 E0 03     AND #$03E0
//   $80:AECE  9F 72 13 7F  STA $7F:1372,X
//   $80:AED2  B9 00 00     LDA $0000,Y
//   $80:AED5  29 00 7C     AND #$7C00
//   $80:AED8  9F 74 13 7F  STA $7F:1374,X
//   $80:AEDC  C8           INY
//   $80:AEDD  C8           INY
//   $80:AEDE  8A           TXA
//   $80:AEDF  18           CLC
//   $80:AEE0  69 06 00     ADC #$0006
//   $80:AEE3  AA           TAX
//   $80:AEE4  C0 58 96     CPY #$9658
//   $80:AEE7  D0 D4        BNE $AEBD
//   $80:AEE9  AB           PLB  // interpret $AEF8
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80ADA2_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80ADA2_M0X0", 0x80ADA2);

    KIT_BLOCK(0x80ADA2, kit_cycles(kW16, kW16, {0xF4, 0xAB, 0xA0, 0xBB}));
    kit_pea(cpu, 0x80B9);                                                // $80:ADA2  PEA $80B9
    kit_plb<kNoFlags>(cpu);                                              // $80:ADA5  PLB
    kit_ldy16<kNoFlags>(cpu, 0x0000);                                    // $80:ADA6  LDY #$0000
    kit_tyx16<kNoFlags>(cpu);                                            // $80:ADA9  TYX

block_ADAA:
    KIT_BLOCK(0x80ADAA, kit_cycles(kW16, kW16, {0xB9, 0x29, 0xEB, 0x9F, 0x85, 0x4A, 0x18, 0x65, 0x4A, 0x9F, 0xB9, 0x29, 0x9F, 0x85, 0x4A, 0x4A, 0x18, 0x65, 0x4A, 0x29, 0x9F, 0xB9, 0x29, 0x9F, 0x85, 0x4A, 0x4A, 0x18, 0x65, 0x29, 0x9F, 0xC8, 0xC8, 0x8A, 0x18, 0x69, 0xAA, 0xE0, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x80ADAA, 0xA1FC))); // $80:ADAA  LDA $A1FC,Y
    kit_and16<kNoFlags>(cpu, 0x001F);                                    // $80:ADAD  AND #$001F
    kit_xba<kNoFlags>(cpu);                                              // $80:ADB0  XBA
    kit_wr16(cpu, kit_long_x(cpu, 0x7F0200), cpu->a);                    // $80:ADB1  STA $7F:0200,X
    kit_wr16(cpu, kit_dp_c(cpu, 0x80ADAA, 0x4C), cpu->a);                // $80:ADB5  STA $4C
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:ADB7  LSR A
    kit_clc(cpu);                                                        // $80:ADB8  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80ADAA, 0x4C))); // $80:ADB9  ADC $4C
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:ADBB  LSR A
    kit_wr16(cpu, kit_long_x(cpu, 0x7F1370), cpu->a);                    // $80:ADBC  STA $7F:1370,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x80ADAA, 0xA1FC))); // $80:ADC0  LDA $A1FC,Y
    kit_and16<kNoFlags>(cpu, 0x03E0);                                    // $80:ADC3  AND #$03E0
    kit_wr16(cpu, kit_long_x(cpu, 0x7F0202), cpu->a);                    // $80:ADC6  STA $7F:0202,X
    kit_wr16(cpu, kit_dp_c(cpu, 0x80ADAA, 0x4C), cpu->a);                // $80:ADCA  STA $4C
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:ADCC  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:ADCD  LSR A
    kit_clc(cpu);                                                        // $80:ADCE  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80ADAA, 0x4C))); // $80:ADCF  ADC $4C
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:ADD1  LSR A
    kit_and16<kNoFlags>(cpu, 0x03E0);                                    // $80:ADD2  AND #$03E0
    kit_wr16(cpu, kit_long_x(cpu, 0x7F1372), cpu->a);                    // $80:ADD5  STA $7F:1372,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x80ADAA, 0xA1FC))); // $80:ADD9  LDA $A1FC,Y
    kit_and16<kNoFlags>(cpu, 0x7C00);                                    // $80:ADDC  AND #$7C00
    kit_wr16(cpu, kit_long_x(cpu, 0x7F0204), cpu->a);                    // $80:ADDF  STA $7F:0204,X
    kit_wr16(cpu, kit_dp_c(cpu, 0x80ADAA, 0x4C), cpu->a);                // $80:ADE3  STA $4C
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:ADE5  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:ADE6  LSR A
    kit_clc(cpu);                                                        // $80:ADE7  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80ADAA, 0x4C))); // $80:ADE8  ADC $4C
    kit_and16<kNoFlags>(cpu, 0x7C00);                                    // $80:ADEA  AND #$7C00
    kit_wr16(cpu, kit_long_x(cpu, 0x7F1374), cpu->a);                    // $80:ADED  STA $7F:1374,X
    kit_iny16<kNoFlags>(cpu);                                            // $80:ADF1  INY
    kit_iny16<kNoFlags>(cpu);                                            // $80:ADF2  INY
    kit_txa16<kNoFlags>(cpu);                                            // $80:ADF3  TXA
    kit_clc(cpu);                                                        // $80:ADF4  CLC
    kit_adc16<kNoFlags>(cpu, 0x0006);                                    // $80:ADF5  ADC #$0006
    kit_tax16<kNoFlags>(cpu);                                            // $80:ADF8  TAX
    kit_cpx16<kFlagZ>(cpu, 0x02A0);                                      // $80:ADF9  CPX #$02A0
    if (kit_branch(cpu, 0x80ADAA, !cpu->flag_z)) goto block_ADAA;        // $80:ADFC  BNE $ADAA

    KIT_BLOCK(0x80ADFE, kit_cycles(kW16, kW16, {0xA2, 0x86, 0xA0}));
    kit_ldx16<kNoFlags>(cpu, 0x05A0);                                    // $80:ADFE  LDX #$05A0
    kit_wr16(cpu, kit_dp_c(cpu, 0x80ADFE, 0x4C), cpu->x);                // $80:AE01  STX $4C
    kit_ldy16<kNoFlags>(cpu, 0x96E9);                                    // $80:AE03  LDY #$96E9

block_AE06:
    KIT_BLOCK(0x80AE06, kit_cycles(kW16, kW16, {0xB9, 0x29, 0xEB, 0x9F, 0xB9, 0x29, 0x9F, 0xB9, 0x29, 0x9F, 0xC8, 0xC8, 0xC8, 0xC8, 0xC8, 0x8A, 0x18, 0x69, 0xAA, 0xC0, 0x90}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x80AE06, 0x0000))); // $80:AE06  LDA $0000,Y
    kit_and16<kNoFlags>(cpu, 0x001F);                                    // $80:AE09  AND #$001F
    kit_xba<kNoFlags>(cpu);                                              // $80:AE0C  XBA
    kit_wr16(cpu, kit_long_x(cpu, 0x7F0200), cpu->a);                    // $80:AE0D  STA $7F:0200,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x80AE06, 0x0000))); // $80:AE11  LDA $0000,Y
    kit_and16<kNoFlags>(cpu, 0x03E0);                                    // $80:AE14  AND #$03E0
    kit_wr16(cpu, kit_long_x(cpu, 0x7F0202), cpu->a);                    // $80:AE17  STA $7F:0202,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x80AE06, 0x0000))); // $80:AE1B  LDA $0000,Y
    kit_and16<kNoFlags>(cpu, 0x7C00);                                    // $80:AE1E  AND #$7C00
    kit_wr16(cpu, kit_long_x(cpu, 0x7F0204), cpu->a);                    // $80:AE21  STA $7F:0204,X
    kit_iny16<kNoFlags>(cpu);                                            // $80:AE25  INY
    kit_iny16<kNoFlags>(cpu);                                            // $80:AE26  INY
    kit_iny16<kNoFlags>(cpu);                                            // $80:AE27  INY
    kit_iny16<kNoFlags>(cpu);                                            // $80:AE28  INY
    kit_iny16<kNoFlags>(cpu);                                            // $80:AE29  INY
    kit_txa16<kNoFlags>(cpu);                                            // $80:AE2A  TXA
    kit_clc(cpu);                                                        // $80:AE2B  CLC
    kit_adc16<kNoFlags>(cpu, 0x0006);                                    // $80:AE2C  ADC #$0006
    kit_tax16<kNoFlags>(cpu);                                            // $80:AE2F  TAX
    kit_cpy16<kFlagC>(cpu, 0x9849);                                      // $80:AE30  CPY #$9849
    if (kit_branch(cpu, 0x80AE06, !cpu->flag_c)) goto block_AE06;        // $80:AE33  BCC $AE06

block_AE35:
    KIT_BLOCK(0x80AE35, kit_cycles(kW16, kW16, {0xB9, 0x29, 0xEB, 0x9F, 0x0A, 0x9F, 0xB9, 0x29, 0x9F, 0x9F, 0xB9, 0x29, 0x9F, 0x4A, 0x29, 0x9F, 0xC8, 0xC8, 0xC8, 0xC8, 0xC8, 0x8A, 0x18, 0x69, 0xAA, 0xC0, 0x90}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x80AE35, 0x0000))); // $80:AE35  LDA $0000,Y
    kit_and16<kNoFlags>(cpu, 0x001F);                                    // $80:AE38  AND #$001F
    kit_xba<kNoFlags>(cpu);                                              // $80:AE3B  XBA
    kit_wr16(cpu, kit_long_x(cpu, 0x7F0200), cpu->a);                    // $80:AE3C  STA $7F:0200,X
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:AE40  ASL A
    kit_wr16(cpu, kit_long_x(cpu, 0x7F1370), cpu->a);                    // $80:AE41  STA $7F:1370,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x80AE35, 0x0000))); // $80:AE45  LDA $0000,Y
    kit_and16<kNoFlags>(cpu, 0x03E0);                                    // $80:AE48  AND #$03E0
    kit_wr16(cpu, kit_long_x(cpu, 0x7F0202), cpu->a);                    // $80:AE4B  STA $7F:0202,X
    kit_wr16(cpu, kit_long_x(cpu, 0x7F1372), cpu->a);                    // $80:AE4F  STA $7F:1372,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x80AE35, 0x0000))); // $80:AE53  LDA $0000,Y
    kit_and16<kNoFlags>(cpu, 0x7C00);                                    // $80:AE56  AND #$7C00
    kit_wr16(cpu, kit_long_x(cpu, 0x7F0204), cpu->a);                    // $80:AE59  STA $7F:0204,X
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:AE5D  LSR A
    kit_and16<kNoFlags>(cpu, 0x7C00);                                    // $80:AE5E  AND #$7C00
    kit_wr16(cpu, kit_long_x(cpu, 0x7F1374), cpu->a);                    // $80:AE61  STA $7F:1374,X
    kit_iny16<kNoFlags>(cpu);                                            // $80:AE65  INY
    kit_iny16<kNoFlags>(cpu);                                            // $80:AE66  INY
    kit_iny16<kNoFlags>(cpu);                                            // $80:AE67  INY
    kit_iny16<kNoFlags>(cpu);                                            // $80:AE68  INY
    kit_iny16<kNoFlags>(cpu);                                            // $80:AE69  INY
    kit_txa16<kNoFlags>(cpu);                                            // $80:AE6A  TXA
    kit_clc(cpu);                                                        // $80:AE6B  CLC
    kit_adc16<kNoFlags>(cpu, 0x0006);                                    // $80:AE6C  ADC #$0006
    kit_tax16<kNoFlags>(cpu);                                            // $80:AE6F  TAX
    kit_cpy16<kFlagC>(cpu, 0x98E7);                                      // $80:AE70  CPY #$98E7
    if (kit_branch(cpu, 0x80AE35, !cpu->flag_c)) goto block_AE35;        // $80:AE73  BCC $AE35

    KIT_BLOCK(0x80AE75, kit_cycles(kW16, kW16, {0xA0}));
    kit_ldy16<kNoFlags>(cpu, 0x98ED);                                    // $80:AE75  LDY #$98ED

block_AE78:
    KIT_BLOCK(0x80AE78, kit_cycles(kW16, kW16, {0xB9, 0x29, 0xEB, 0x9F, 0x0A, 0x9F, 0xB9, 0x29, 0x9F, 0x9F, 0xB9, 0x29, 0x9F, 0x4A, 0x29, 0x9F, 0xC8, 0xC8, 0xC8, 0xC8, 0xC8, 0x8A, 0x18, 0x69, 0xAA, 0xC0, 0x90}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x80AE78, 0x0000))); // $80:AE78  LDA $0000,Y
    kit_and16<kNoFlags>(cpu, 0x001F);                                    // $80:AE7B  AND #$001F
    kit_xba<kNoFlags>(cpu);                                              // $80:AE7E  XBA
    kit_wr16(cpu, kit_long_x(cpu, 0x7F0200), cpu->a);                    // $80:AE7F  STA $7F:0200,X
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:AE83  ASL A
    kit_wr16(cpu, kit_long_x(cpu, 0x7F1370), cpu->a);                    // $80:AE84  STA $7F:1370,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x80AE78, 0x0000))); // $80:AE88  LDA $0000,Y
    kit_and16<kNoFlags>(cpu, 0x03E0);                                    // $80:AE8B  AND #$03E0
    kit_wr16(cpu, kit_long_x(cpu, 0x7F0202), cpu->a);                    // $80:AE8E  STA $7F:0202,X
    kit_wr16(cpu, kit_long_x(cpu, 0x7F1372), cpu->a);                    // $80:AE92  STA $7F:1372,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x80AE78, 0x0000))); // $80:AE96  LDA $0000,Y
    kit_and16<kNoFlags>(cpu, 0x7C00);                                    // $80:AE99  AND #$7C00
    kit_wr16(cpu, kit_long_x(cpu, 0x7F0204), cpu->a);                    // $80:AE9C  STA $7F:0204,X
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:AEA0  LSR A
    kit_and16<kNoFlags>(cpu, 0x7C00);                                    // $80:AEA1  AND #$7C00
    kit_wr16(cpu, kit_long_x(cpu, 0x7F1374), cpu->a);                    // $80:AEA4  STA $7F:1374,X
    kit_iny16<kNoFlags>(cpu);                                            // $80:AEA8  INY
    kit_iny16<kNoFlags>(cpu);                                            // $80:AEA9  INY
    kit_iny16<kNoFlags>(cpu);                                            // $80:AEAA  INY
    kit_iny16<kNoFlags>(cpu);                                            // $80:AEAB  INY
    kit_iny16<kNoFlags>(cpu);                                            // $80:AEAC  INY
    kit_txa16<kNoFlags>(cpu);                                            // $80:AEAD  TXA
    kit_clc(cpu);                                                        // $80:AEAE  CLC
    kit_adc16<kNoFlags>(cpu, 0x0006);                                    // $80:AEAF  ADC #$0006
    kit_tax16<kNoFlags>(cpu);                                            // $80:AEB2  TAX
    kit_cpy16<kFlagC>(cpu, 0x9983);                                      // $80:AEB3  CPY #$9983
    if (kit_branch(cpu, 0x80AE78, !cpu->flag_c)) goto block_AE78;        // $80:AEB6  BCC $AE78

    KIT_BLOCK(0x80AEB8, kit_cycles(kW16, kW16, {0xA6, 0xA0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80AEB8, 0x4C))); // $80:AEB8  LDX $4C
    kit_ldy16<kNoFlags>(cpu, 0x95CA);                                    // $80:AEBA  LDY #$95CA

block_AEBD:
    KIT_BLOCK(0x80AEBD, kit_cycles(kW16, kW16, {0xB9, 0x29, 0xEB, 0x9F, 0xB9, 0x29, 0x9F, 0xB9, 0x29, 0x9F, 0xC8, 0xC8, 0x8A, 0x18, 0x69, 0xAA, 0xC0, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x80AEBD, 0x0000))); // $80:AEBD  LDA $0000,Y
    kit_and16<kNoFlags>(cpu, 0x001F);                                    // $80:AEC0  AND #$001F
    kit_xba<kNoFlags>(cpu);                                              // $80:AEC3  XBA
    kit_wr16(cpu, kit_long_x(cpu, 0x7F1370), cpu->a);                    // $80:AEC4  STA $7F:1370,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x80AEBD, 0x0000))); // $80:AEC8  LDA $0000,Y
    kit_and16<kNoFlags>(cpu, 0x03E0);                                    // $80:AECB  AND #$03E0
    kit_wr16(cpu, kit_long_x(cpu, 0x7F1372), cpu->a);                    // $80:AECE  STA $7F:1372,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x80AEBD, 0x0000))); // $80:AED2  LDA $0000,Y
    kit_and16<kNoFlags>(cpu, 0x7C00);                                    // $80:AED5  AND #$7C00
    kit_wr16(cpu, kit_long_x(cpu, 0x7F1374), cpu->a);                    // $80:AED8  STA $7F:1374,X
    kit_iny16<kNoFlags>(cpu);                                            // $80:AEDC  INY
    kit_iny16<kNoFlags>(cpu);                                            // $80:AEDD  INY
    kit_txa16<kNoFlags>(cpu);                                            // $80:AEDE  TXA
    kit_clc(cpu);                                                        // $80:AEDF  CLC
    kit_adc16<kFlagV>(cpu, 0x0006);                                      // $80:AEE0  ADC #$0006
    kit_tax16<kNoFlags>(cpu);                                            // $80:AEE3  TAX
    kit_cpy16<kFlagZ | kFlagC>(cpu, 0x9658);                             // $80:AEE4  CPY #$9658
    if (kit_branch(cpu, 0x80AEBD, !cpu->flag_z)) goto block_AEBD;        // $80:AEE7  BNE $AEBD

    KIT_BLOCK(0x80AEE9, kit_cycles(kW16, kW16, {0xAB}));
    kit_plb(cpu);                                                        // $80:AEE9  PLB
    KIT_INTERPRET_GAP_INTO(0x80AEEA, lbl::CODE_80AEF8);                  // the interpreter runs $80:AEEA on and hands back at $80:AEF8
}
