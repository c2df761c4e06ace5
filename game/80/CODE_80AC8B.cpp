// Colour-table loader of two flash level entrances (the display set-ups
// CODE_B9861B and CODE_B9862E), with the data bank at $B9 (PEA $80B9, PLB);
// every colour word is read afresh for each channel. Palette pass, entries
// 0-111 from $B9:A1FC: the plain values, and targets red R/2 + R/8 (5/8, not
// masked), green (G/2 + G/8) AND $03E0 (5/8), blue the green target shifted
// left five times (the colour's own blue enters no target), stored value +0,
// target +0, value +2, target +2, target +4, value +4. Band passes, entries
// 240-341 from the records at $B9:96E9 (5 bytes each, dp $4C = $05A0 first)
// and 342-371 from $B9:98ED: the plain values, then targets 0. Entries
// 240-310 then get the targets of the 71 colours at $B9:9658. The data bank
// is pulled back to $80 and a jump goes to the fade core CODE_80AEF8, which
// arms the flash fade of all 372 entries. Entries 112-239 are not written;
// dp $4C keeps $05A0.
//
// Bytes reconstructed from the routine's steps, the table stores with the
// long indexed form of CODE_80A992; they end with the jump, three bytes
// before CODE_80ADA2.
// gap: $80:AD9F-$ADA1 after the jump to the fade core, reached by no flow: the
//      steps' forms take three bytes fewer than the room before CODE_80ADA2;
//      not known
// free bytes: $80:AC8F-$AC92 LDY #$0000, TYX for "Y = 0, X = 0" (shortest)
// free bytes: $80:AD0A-$AD18 LDA #$0000 and three long stores for the band targets 0 (shortest)
// free bytes: $80:AD19-$AD1D five INY for "Y += 5" (shortest)
//
// precision: reconstructed
//
//   $80:AC8B  F4 B9 80     PEA $80B9
//   $80:AC8E  AB           PLB
//   $80:AC8F  A0 00 00     LDY #$0000
//   $80:AC92  BB           TYX
//   $80:AC93  B9 FC A1     LDA $A1FC,Y
//   $80:AC96  29 1F 00     AND #$001F
//   $80:AC99  EB           XBA
//   $80:AC9A  9F 00 02 7F  STA $7F:0200,X
//   $80:AC9E  4A           LSR A
//   $80:AC9F  85 4C        STA $4C
//   $80:ACA1  4A           LSR A
//   $80:ACA2  4A           LSR A
//   $80:ACA3  18           CLC
//   $80:ACA4  65 4C        ADC $4C
//   $80:ACA6  9F 70 13 7F  STA $7F:1370,X
//   $80:ACAA  B9 FC A1     LDA $A1FC,Y
//   $80:ACAD  29 E0 03     AND #$03E0
//   $80:ACB0  9F 02 02 7F  STA $7F:0202,X
//   $80:ACB4  4A           LSR A
//   $80:ACB5  85 4C        STA $4C
//   $80:ACB7  4A           LSR A
//   $80:ACB8  4A           LSR A
//   $80:ACB9  18           CLC
//   $80:ACBA  65 4C        ADC $4C
//   $80:ACBC  29 E0 03     AND #$03E0
//   $80:ACBF  9F 72 13 7F  STA $7F:1372,X
//   $80:ACC3  0A           ASL A
//   $80:ACC4  0A           ASL A
//   $80:ACC5  0A           ASL A
//   $80:ACC6  0A           ASL A
//   $80:ACC7  0A           ASL A
//   $80:ACC8  9F 74 13 7F  STA $7F:1374,X
//   $80:ACCC  B9 FC A1     LDA $A1FC,Y
//   $80:ACCF  29 00 7C     AND #$7C00
//   $80:ACD2  9F 04 02 7F  STA $7F:0204,X
//   $80:ACD6  C8           INY
//   $80:ACD7  C8           INY
//   $80:ACD8  8A           TXA
//   $80:ACD9  18           CLC
//   $80:ACDA  69 06 00     ADC #$0006
//   $80:ACDD  AA           TAX
//   $80:ACDE  E0 A0 02     CPX #$02A0
//   $80:ACE1  D0 B0        BNE $AC93
//   $80:ACE3  A2 A0 05     LDX #$05A0
//   $80:ACE6  86 4C        STX $4C
//   $80:ACE8  A0 E9 96     LDY #$96E9
//   $80:ACEB  B9 00 00     LDA $0000,Y
//   $80:ACEE  29 1F 00     AND #$001F
//   $80:ACF1  EB           XBA
//   $80:ACF2  9F 00 02 7F  STA $7F:0200,X
//   $80:ACF6  B9 00 00     LDA $0000,Y
//   $80:ACF9  29 E0 03     AND #$03E0
//   $80:ACFC  9F 02 02 7F  STA $7F:0202,X
//   $80:AD00  B9 00 00     LDA $0000,Y
//   $80:AD03  29 00 7C     AND #$7C00
//   $80:AD06  9F 04 02 7F  STA $7F:0204,X
//   $80:AD0A  A9 00 00     LDA #$0000
//   $80:AD0D  9F 70 13 7F  STA $7F:1370,X
//   $80:AD11  9F 72 13 7F  STA $7F:1372,X
//   $80:AD15  9F 74 13 7F  STA $7F:1374,X
//   $80:AD19  C8           INY
//   $80:AD1A  C8           INY
//   $80:AD1B  C8           INY
//   $80:AD1C  C8           INY
//   $80:AD1D  C8           INY
//   $80:AD1E  8A           TXA
//   $80:AD1F  18           CLC
//   $80:AD20  69 06 00     ADC #$0006
//   $80:AD23  AA           TAX
//   $80:AD24  C0 E7 98     CPY #$98E7
//   $80:AD27  90 C2        BCC $ACEB
//   $80:AD29  A0 ED 98     LDY #$98ED
//   $80:AD2C  B9 00 00     LDA $0000,Y
//   $80:AD2F  29 1F 00     AND #$001F
//   $80:AD32  EB           XBA
//   $80:AD33  9F 00 02 7F  STA $7F:0200,X
//   $80:AD37  B9 00 00     LDA $0000,Y
//   $80:AD3A  29 E0 03     AND #$03E0
//   $80:AD3D  9F 02 02 7F  STA $7F:0202,X
//   $80:AD41  B9 00 00     LDA $0000,Y
//   $80:AD44  29 00 7C     AND #$7C00
//   $80:AD47  9F 04 02 7F  STA $7F:0204,X
//   $80:AD4B  A9 00 00     LDA #$0000
//   $80:AD4E  9F 70 13 7F  STA $7F:1370,X
//   $80:AD52  9F 72 13 7F  STA $7F:1372,X
//   $80:AD56  9F 74 13 7F  STA $7F:1374,X
//   $80:AD5A  C8           INY
//   $80:AD5B  C8           INY
//   $80:AD5C  C8           INY
//   $80:AD5D  C8           INY
//   $80:AD5E  C8           INY
//   $80:AD5F  8A           TXA
//   $80:AD60  18           CLC
//   $80:AD61  69 06 00     ADC #$0006
//   $80:AD64  AA           TAX
//   $80:AD65  C0 83 99     CPY #$9983
//   $80:AD68  90 C2        BCC $AD2C
//   $80:AD6A  A6 4C        LDX $4C
//   $80:AD6C  A0 58 96     LDY #$9658
//   $80:AD6F  B9 00 00     LDA $0000,Y
//   $80:AD72  29 1F 00     AND #$001F
//   $80:AD75  EB           XBA
//   $80:AD76  9F 70 13 7F  STA $7F:1370,X
//   $80:AD7A  B9 00 00     LDA $0000,Y
//   $80:AD7D  29 E0 03     AND #$03E0
//   $80:AD80  9F 72 13 7F  STA $7F:1372,X
//   $80:AD84  B9 00 00     LDA $0000,Y
//   $80:AD87  29 00 7C     AND #$7C00
//   $80:AD8A  9F 74 13 7F  STA $7F:1374,X
//   $80:AD8E  C8           INY
//   $80:AD8F  C8           INY
//   $80:AD90  8A           TXA
//   $80:AD91  18           CLC
//   $80:AD92  69 06 00     ADC #$0006
//   $80:AD95  AA           TAX
//   $80:AD96  C0 E6 96     CPY #$96E6
//   $80:AD99  D0 D4        BNE $AD6F
//   $80:AD9B  AB           PLB
//   $80:AD9C  4C F8 AE     JMP $AEF8
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80AC8B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80AC8B_M0X0", 0x80AC8B);

    KIT_BLOCK(0x80AC8B, kit_cycles(kW16, kW16, {0xF4, 0xAB, 0xA0, 0xBB}));
    kit_pea(cpu, 0x80B9);                                                // $80:AC8B  PEA $80B9
    kit_plb<kNoFlags>(cpu);                                              // $80:AC8E  PLB
    kit_ldy16<kNoFlags>(cpu, 0x0000);                                    // $80:AC8F  LDY #$0000
    kit_tyx16<kNoFlags>(cpu);                                            // $80:AC92  TYX

block_AC93:
    KIT_BLOCK(0x80AC93, kit_cycles(kW16, kW16, {0xB9, 0x29, 0xEB, 0x9F, 0x4A, 0x85, 0x4A, 0x4A, 0x18, 0x65, 0x9F, 0xB9, 0x29, 0x9F, 0x4A, 0x85, 0x4A, 0x4A, 0x18, 0x65, 0x29, 0x9F, 0x0A, 0x0A, 0x0A, 0x0A, 0x0A, 0x9F, 0xB9, 0x29, 0x9F, 0xC8, 0xC8, 0x8A, 0x18, 0x69, 0xAA, 0xE0, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x80AC93, 0xA1FC))); // $80:AC93  LDA $A1FC,Y
    kit_and16<kNoFlags>(cpu, 0x001F);                                    // $80:AC96  AND #$001F
    kit_xba<kNoFlags>(cpu);                                              // $80:AC99  XBA
    kit_wr16(cpu, kit_long_x(cpu, 0x7F0200), cpu->a);                    // $80:AC9A  STA $7F:0200,X
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:AC9E  LSR A
    kit_wr16(cpu, kit_dp_c(cpu, 0x80AC93, 0x4C), cpu->a);                // $80:AC9F  STA $4C
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:ACA1  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:ACA2  LSR A
    kit_clc(cpu);                                                        // $80:ACA3  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80AC93, 0x4C))); // $80:ACA4  ADC $4C
    kit_wr16(cpu, kit_long_x(cpu, 0x7F1370), cpu->a);                    // $80:ACA6  STA $7F:1370,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x80AC93, 0xA1FC))); // $80:ACAA  LDA $A1FC,Y
    kit_and16<kNoFlags>(cpu, 0x03E0);                                    // $80:ACAD  AND #$03E0
    kit_wr16(cpu, kit_long_x(cpu, 0x7F0202), cpu->a);                    // $80:ACB0  STA $7F:0202,X
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:ACB4  LSR A
    kit_wr16(cpu, kit_dp_c(cpu, 0x80AC93, 0x4C), cpu->a);                // $80:ACB5  STA $4C
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:ACB7  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:ACB8  LSR A
    kit_clc(cpu);                                                        // $80:ACB9  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80AC93, 0x4C))); // $80:ACBA  ADC $4C
    kit_and16<kNoFlags>(cpu, 0x03E0);                                    // $80:ACBC  AND #$03E0
    kit_wr16(cpu, kit_long_x(cpu, 0x7F1372), cpu->a);                    // $80:ACBF  STA $7F:1372,X
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:ACC3  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:ACC4  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:ACC5  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:ACC6  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:ACC7  ASL A
    kit_wr16(cpu, kit_long_x(cpu, 0x7F1374), cpu->a);                    // $80:ACC8  STA $7F:1374,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x80AC93, 0xA1FC))); // $80:ACCC  LDA $A1FC,Y
    kit_and16<kNoFlags>(cpu, 0x7C00);                                    // $80:ACCF  AND #$7C00
    kit_wr16(cpu, kit_long_x(cpu, 0x7F0204), cpu->a);                    // $80:ACD2  STA $7F:0204,X
    kit_iny16<kNoFlags>(cpu);                                            // $80:ACD6  INY
    kit_iny16<kNoFlags>(cpu);                                            // $80:ACD7  INY
    kit_txa16<kNoFlags>(cpu);                                            // $80:ACD8  TXA
    kit_clc(cpu);                                                        // $80:ACD9  CLC
    kit_adc16<kNoFlags>(cpu, 0x0006);                                    // $80:ACDA  ADC #$0006
    kit_tax16<kNoFlags>(cpu);                                            // $80:ACDD  TAX
    kit_cpx16<kFlagZ>(cpu, 0x02A0);                                      // $80:ACDE  CPX #$02A0
    if (kit_branch(cpu, 0x80AC93, !cpu->flag_z)) goto block_AC93;        // $80:ACE1  BNE $AC93

    KIT_BLOCK(0x80ACE3, kit_cycles(kW16, kW16, {0xA2, 0x86, 0xA0}));
    kit_ldx16<kNoFlags>(cpu, 0x05A0);                                    // $80:ACE3  LDX #$05A0
    kit_wr16(cpu, kit_dp_c(cpu, 0x80ACE3, 0x4C), cpu->x);                // $80:ACE6  STX $4C
    kit_ldy16<kNoFlags>(cpu, 0x96E9);                                    // $80:ACE8  LDY #$96E9

block_ACEB:
    KIT_BLOCK(0x80ACEB, kit_cycles(kW16, kW16, {0xB9, 0x29, 0xEB, 0x9F, 0xB9, 0x29, 0x9F, 0xB9, 0x29, 0x9F, 0xA9, 0x9F, 0x9F, 0x9F, 0xC8, 0xC8, 0xC8, 0xC8, 0xC8, 0x8A, 0x18, 0x69, 0xAA, 0xC0, 0x90}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x80ACEB, 0x0000))); // $80:ACEB  LDA $0000,Y
    kit_and16<kNoFlags>(cpu, 0x001F);                                    // $80:ACEE  AND #$001F
    kit_xba<kNoFlags>(cpu);                                              // $80:ACF1  XBA
    kit_wr16(cpu, kit_long_x(cpu, 0x7F0200), cpu->a);                    // $80:ACF2  STA $7F:0200,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x80ACEB, 0x0000))); // $80:ACF6  LDA $0000,Y
    kit_and16<kNoFlags>(cpu, 0x03E0);                                    // $80:ACF9  AND #$03E0
    kit_wr16(cpu, kit_long_x(cpu, 0x7F0202), cpu->a);                    // $80:ACFC  STA $7F:0202,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x80ACEB, 0x0000))); // $80:AD00  LDA $0000,Y
    kit_and16<kNoFlags>(cpu, 0x7C00);                                    // $80:AD03  AND #$7C00
    kit_wr16(cpu, kit_long_x(cpu, 0x7F0204), cpu->a);                    // $80:AD06  STA $7F:0204,X
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $80:AD0A  LDA #$0000
    kit_wr16(cpu, kit_long_x(cpu, 0x7F1370), cpu->a);                    // $80:AD0D  STA $7F:1370,X
    kit_wr16(cpu, kit_long_x(cpu, 0x7F1372), cpu->a);                    // $80:AD11  STA $7F:1372,X
    kit_wr16(cpu, kit_long_x(cpu, 0x7F1374), cpu->a);                    // $80:AD15  STA $7F:1374,X
    kit_iny16<kNoFlags>(cpu);                                            // $80:AD19  INY
    kit_iny16<kNoFlags>(cpu);                                            // $80:AD1A  INY
    kit_iny16<kNoFlags>(cpu);                                            // $80:AD1B  INY
    kit_iny16<kNoFlags>(cpu);                                            // $80:AD1C  INY
    kit_iny16<kNoFlags>(cpu);                                            // $80:AD1D  INY
    kit_txa16<kNoFlags>(cpu);                                            // $80:AD1E  TXA
    kit_clc(cpu);                                                        // $80:AD1F  CLC
    kit_adc16<kNoFlags>(cpu, 0x0006);                                    // $80:AD20  ADC #$0006
    kit_tax16<kNoFlags>(cpu);                                            // $80:AD23  TAX
    kit_cpy16<kFlagC>(cpu, 0x98E7);                                      // $80:AD24  CPY #$98E7
    if (kit_branch(cpu, 0x80ACEB, !cpu->flag_c)) goto block_ACEB;        // $80:AD27  BCC $ACEB

    KIT_BLOCK(0x80AD29, kit_cycles(kW16, kW16, {0xA0}));
    kit_ldy16<kNoFlags>(cpu, 0x98ED);                                    // $80:AD29  LDY #$98ED

block_AD2C:
    KIT_BLOCK(0x80AD2C, kit_cycles(kW16, kW16, {0xB9, 0x29, 0xEB, 0x9F, 0xB9, 0x29, 0x9F, 0xB9, 0x29, 0x9F, 0xA9, 0x9F, 0x9F, 0x9F, 0xC8, 0xC8, 0xC8, 0xC8, 0xC8, 0x8A, 0x18, 0x69, 0xAA, 0xC0, 0x90}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x80AD2C, 0x0000))); // $80:AD2C  LDA $0000,Y
    kit_and16<kNoFlags>(cpu, 0x001F);                                    // $80:AD2F  AND #$001F
    kit_xba<kNoFlags>(cpu);                                              // $80:AD32  XBA
    kit_wr16(cpu, kit_long_x(cpu, 0x7F0200), cpu->a);                    // $80:AD33  STA $7F:0200,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x80AD2C, 0x0000))); // $80:AD37  LDA $0000,Y
    kit_and16<kNoFlags>(cpu, 0x03E0);                                    // $80:AD3A  AND #$03E0
    kit_wr16(cpu, kit_long_x(cpu, 0x7F0202), cpu->a);                    // $80:AD3D  STA $7F:0202,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x80AD2C, 0x0000))); // $80:AD41  LDA $0000,Y
    kit_and16<kNoFlags>(cpu, 0x7C00);                                    // $80:AD44  AND #$7C00
    kit_wr16(cpu, kit_long_x(cpu, 0x7F0204), cpu->a);                    // $80:AD47  STA $7F:0204,X
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $80:AD4B  LDA #$0000
    kit_wr16(cpu, kit_long_x(cpu, 0x7F1370), cpu->a);                    // $80:AD4E  STA $7F:1370,X
    kit_wr16(cpu, kit_long_x(cpu, 0x7F1372), cpu->a);                    // $80:AD52  STA $7F:1372,X
    kit_wr16(cpu, kit_long_x(cpu, 0x7F1374), cpu->a);                    // $80:AD56  STA $7F:1374,X
    kit_iny16<kNoFlags>(cpu);                                            // $80:AD5A  INY
    kit_iny16<kNoFlags>(cpu);                                            // $80:AD5B  INY
    kit_iny16<kNoFlags>(cpu);                                            // $80:AD5C  INY
    kit_iny16<kNoFlags>(cpu);                                            // $80:AD5D  INY
    kit_iny16<kNoFlags>(cpu);                                            // $80:AD5E  INY
    kit_txa16<kNoFlags>(cpu);                                            // $80:AD5F  TXA
    kit_clc(cpu);                                                        // $80:AD60  CLC
    kit_adc16<kNoFlags>(cpu, 0x0006);                                    // $80:AD61  ADC #$0006
    kit_tax16<kNoFlags>(cpu);                                            // $80:AD64  TAX
    kit_cpy16<kFlagC>(cpu, 0x9983);                                      // $80:AD65  CPY #$9983
    if (kit_branch(cpu, 0x80AD2C, !cpu->flag_c)) goto block_AD2C;        // $80:AD68  BCC $AD2C

    KIT_BLOCK(0x80AD6A, kit_cycles(kW16, kW16, {0xA6, 0xA0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80AD6A, 0x4C))); // $80:AD6A  LDX $4C
    kit_ldy16<kNoFlags>(cpu, 0x9658);                                    // $80:AD6C  LDY #$9658

block_AD6F:
    KIT_BLOCK(0x80AD6F, kit_cycles(kW16, kW16, {0xB9, 0x29, 0xEB, 0x9F, 0xB9, 0x29, 0x9F, 0xB9, 0x29, 0x9F, 0xC8, 0xC8, 0x8A, 0x18, 0x69, 0xAA, 0xC0, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x80AD6F, 0x0000))); // $80:AD6F  LDA $0000,Y
    kit_and16<kNoFlags>(cpu, 0x001F);                                    // $80:AD72  AND #$001F
    kit_xba<kNoFlags>(cpu);                                              // $80:AD75  XBA
    kit_wr16(cpu, kit_long_x(cpu, 0x7F1370), cpu->a);                    // $80:AD76  STA $7F:1370,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x80AD6F, 0x0000))); // $80:AD7A  LDA $0000,Y
    kit_and16<kNoFlags>(cpu, 0x03E0);                                    // $80:AD7D  AND #$03E0
    kit_wr16(cpu, kit_long_x(cpu, 0x7F1372), cpu->a);                    // $80:AD80  STA $7F:1372,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x80AD6F, 0x0000))); // $80:AD84  LDA $0000,Y
    kit_and16<kNoFlags>(cpu, 0x7C00);                                    // $80:AD87  AND #$7C00
    kit_wr16(cpu, kit_long_x(cpu, 0x7F1374), cpu->a);                    // $80:AD8A  STA $7F:1374,X
    kit_iny16<kNoFlags>(cpu);                                            // $80:AD8E  INY
    kit_iny16<kNoFlags>(cpu);                                            // $80:AD8F  INY
    kit_txa16<kNoFlags>(cpu);                                            // $80:AD90  TXA
    kit_clc(cpu);                                                        // $80:AD91  CLC
    kit_adc16<kFlagV>(cpu, 0x0006);                                      // $80:AD92  ADC #$0006
    kit_tax16<kNoFlags>(cpu);                                            // $80:AD95  TAX
    kit_cpy16<kFlagZ | kFlagC>(cpu, 0x96E6);                             // $80:AD96  CPY #$96E6
    if (kit_branch(cpu, 0x80AD6F, !cpu->flag_z)) goto block_AD6F;        // $80:AD99  BNE $AD6F

    KIT_BLOCK(0x80AD9B, kit_cycles(kW16, kW16, {0xAB, 0x4C}));
    kit_plb(cpu);                                                        // $80:AD9B  PLB
    KIT_JMP(lbl::CODE_80AEF8, 0x80AD9C);                                 // $80:AD9C  JMP $AEF8
}
