// Level-entry fade set-up from the ROM palette (the last act of the HDMA
// set-up CODE_B98AF4). With the data bank at $B9 (PEA $80B9, PLB) it copies
// the 128 colours at $B9:9B1C as plain channel words into both
// FadeChannelValues and FadeChannelTargets of entries 0-127 (red = (c AND
// $001F) with its bytes exchanged, green = c AND $03E0, blue = c AND
// $7C00, each store pair value then target, red, green, blue; the colour
// is read again for each channel). Then the targets of entries 0-31 become
// (value >> 1) AND the channel's mask ($1F00, $03E0, $7C00), half of each
// intensity rounded down, and those of entries 32-127 ((value >> 1) +
// $0500 / $00A0 / $1400) AND the mask, half plus 5. It pulls the data bank
// back to $80 and jumps to the fade core CODE_80AC54, whose RTL returns to
// the caller.
//
// Bytes reconstructed from the routine's steps, the table stores with the
// long indexed form and the X steps of its sibling CODE_80A992; they end with
// the jump, three bytes before CODE_80AAF9.
// free bytes: $80:AA46-$AA49 LDY #$0000, TYX for "Y = 0, X = Y" (shortest)
// free bytes: $80:AA4A-$AA81 the value and target stores as STA $7F:xxxx,X, X stepped by TXA, CLC, ADC #$0006, TAX (shortest)
// gap: $80:AAF6-$AAF8 after the JMP $AC54 at $80:AAF3, before the next label: bytes the
//      steps' forms leave over, not known
//
// precision: reconstructed
//
//   $80:AA42  F4 B9 80     PEA $80B9
//   $80:AA45  AB           PLB
//   $80:AA46  A0 00 00     LDY #$0000
//   $80:AA49  BB           TYX
//   $80:AA4A  B9 1C 9B     LDA $9B1C,Y
//   $80:AA4D  29 1F 00     AND #$001F
//   $80:AA50  EB           XBA
//   $80:AA51  9F 00 02 7F  STA $7F:0200,X
//   $80:AA55  9F 70 13 7F  STA $7F:1370,X
//   $80:AA59  B9 1C 9B     LDA $9B1C,Y
//   $80:AA5C  29 E0 03     AND #$03E0
//   $80:AA5F  9F 02 02 7F  STA $7F:0202,X
//   $80:AA63  9F 72 13 7F  STA $7F:1372,X
//   $80:AA67  B9 1C 9B     LDA $9B1C,Y
//   $80:AA6A  29 00 7C     AND #$7C00
//   $80:AA6D  9F 04 02 7F  STA $7F:0204,X
//   $80:AA71  9F 74 13 7F  STA $7F:1374,X
//   $80:AA75  C8           INY
//   $80:AA76  C8           INY
//   $80:AA77  8A           TXA
//   $80:AA78  18           CLC
//   $80:AA79  69 06 00     ADC #$0006
//   $80:AA7C  AA           TAX
//   $80:AA7D  C0 00 01     CPY #$0100
//   $80:AA80  D0 C8        BNE $AA4A
//   $80:AA82  A2 00 00     LDX #$0000
//   $80:AA85  BF 00 02 7F  LDA $7F:0200,X
//   $80:AA89  4A           LSR A
//   $80:AA8A  29 00 1F     AND #$1F00
//   $80:AA8D  9F 70 13 7F  STA $7F:1370,X
//   $80:AA91  BF 02 02 7F  LDA $7F:0202,X
//   $80:AA95  4A           LSR A
//   $80:AA96  29 E0 03     AND #$03E0
//   $80:AA99  9F 72 13 7F  STA $7F:1372,X
//   $80:AA9D  BF 04 02 7F  LDA $7F:0204,X
//   $80:AAA1  4A           LSR A
//   $80:AAA2  29 00 7C     AND #$7C00
//   $80:AAA5  9F 74 13 7F  STA $7F:1374,X
//   $80:AAA9  8A           TXA
//   $80:AAAA  18           CLC
//   $80:AAAB  69 06 00     ADC #$0006
//   $80:AAAE  AA           TAX
//   $80:AAAF  E0 C0 00     CPX #$00C0
//   $80:AAB2  D0 D1        BNE $AA85
//   $80:AAB4  A2 C0 00     LDX #$00C0
//   $80:AAB7  BF 00 02 7F  LDA $7F:0200,X
//   $80:AABB  4A           LSR A
//   $80:AABC  18           CLC
//   $80:AABD  69 00 05     ADC #$0500
//   $80:AAC0  29 00 1F     AND #$1F00
//   $80:AAC3  9F 70 13 7F  STA $7F:1370,X
//   $80:AAC7  BF 02 02 7F  LDA $7F:0202,X
//   $80:AACB  4A           LSR A
//   $80:AACC  18           CLC
//   $80:AACD  69 A0 00     ADC #$00A0
//   $80:AAD0  29 E0 03     AND #$03E0
//   $80:AAD3  9F 72 13 7F  STA $7F:1372,X
//   $80:AAD7  BF 04 02 7F  LDA $7F:0204,X
//   $80:AADB  4A           LSR A
//   $80:AADC  18           CLC
//   $80:AADD  69 00 14     ADC #$1400
//   $80:AAE0  29 00 7C     AND #$7C00
//   $80:AAE3  9F 74 13 7F  STA $7F:1374,X
//   $80:AAE7  8A           TXA
//   $80:AAE8  18           CLC
//   $80:AAE9  69 06 00     ADC #$0006
//   $80:AAEC  AA           TAX
//   $80:AAED  E0 00 03     CPX #$0300
//   $80:AAF0  D0 C5        BNE $AAB7
//   $80:AAF2  AB           PLB
//   $80:AAF3  4C 54 AC     JMP $AC54
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80AA42_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80AA42_M0X0", 0x80AA42);

    KIT_BLOCK(0x80AA42, kit_cycles(kW16, kW16, {0xF4, 0xAB, 0xA0, 0xBB}));
    kit_pea(cpu, 0x80B9);                                                // $80:AA42  PEA $80B9
    kit_plb<kNoFlags>(cpu);                                              // $80:AA45  PLB
    kit_ldy16<kNoFlags>(cpu, 0x0000);                                    // $80:AA46  LDY #$0000
    kit_tyx16<kNoFlags>(cpu);                                            // $80:AA49  TYX

block_AA4A:
    KIT_BLOCK(0x80AA4A, kit_cycles(kW16, kW16, {0xB9, 0x29, 0xEB, 0x9F, 0x9F, 0xB9, 0x29, 0x9F, 0x9F, 0xB9, 0x29, 0x9F, 0x9F, 0xC8, 0xC8, 0x8A, 0x18, 0x69, 0xAA, 0xC0, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x80AA4A, 0x9B1C))); // $80:AA4A  LDA $9B1C,Y
    kit_and16<kNoFlags>(cpu, 0x001F);                                    // $80:AA4D  AND #$001F
    kit_xba<kNoFlags>(cpu);                                              // $80:AA50  XBA
    kit_wr16(cpu, kit_long_x(cpu, 0x7F0200), cpu->a);                    // $80:AA51  STA $7F:0200,X
    kit_wr16(cpu, kit_long_x(cpu, 0x7F1370), cpu->a);                    // $80:AA55  STA $7F:1370,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x80AA4A, 0x9B1C))); // $80:AA59  LDA $9B1C,Y
    kit_and16<kNoFlags>(cpu, 0x03E0);                                    // $80:AA5C  AND #$03E0
    kit_wr16(cpu, kit_long_x(cpu, 0x7F0202), cpu->a);                    // $80:AA5F  STA $7F:0202,X
    kit_wr16(cpu, kit_long_x(cpu, 0x7F1372), cpu->a);                    // $80:AA63  STA $7F:1372,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x80AA4A, 0x9B1C))); // $80:AA67  LDA $9B1C,Y
    kit_and16<kNoFlags>(cpu, 0x7C00);                                    // $80:AA6A  AND #$7C00
    kit_wr16(cpu, kit_long_x(cpu, 0x7F0204), cpu->a);                    // $80:AA6D  STA $7F:0204,X
    kit_wr16(cpu, kit_long_x(cpu, 0x7F1374), cpu->a);                    // $80:AA71  STA $7F:1374,X
    kit_iny16<kNoFlags>(cpu);                                            // $80:AA75  INY
    kit_iny16<kNoFlags>(cpu);                                            // $80:AA76  INY
    kit_txa16<kNoFlags>(cpu);                                            // $80:AA77  TXA
    kit_clc(cpu);                                                        // $80:AA78  CLC
    kit_adc16<kNoFlags>(cpu, 0x0006);                                    // $80:AA79  ADC #$0006
    kit_tax16<kNoFlags>(cpu);                                            // $80:AA7C  TAX
    kit_cpy16<kFlagZ>(cpu, 0x0100);                                      // $80:AA7D  CPY #$0100
    if (kit_branch(cpu, 0x80AA4A, !cpu->flag_z)) goto block_AA4A;        // $80:AA80  BNE $AA4A

    KIT_BLOCK(0x80AA82, kit_cycles(kW16, kW16, {0xA2}));
    kit_ldx16<kNoFlags>(cpu, 0x0000);                                    // $80:AA82  LDX #$0000

block_AA85:
    KIT_BLOCK(0x80AA85, kit_cycles(kW16, kW16, {0xBF, 0x4A, 0x29, 0x9F, 0xBF, 0x4A, 0x29, 0x9F, 0xBF, 0x4A, 0x29, 0x9F, 0x8A, 0x18, 0x69, 0xAA, 0xE0, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F0200)));  // $80:AA85  LDA $7F:0200,X
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:AA89  LSR A
    kit_and16<kNoFlags>(cpu, 0x1F00);                                    // $80:AA8A  AND #$1F00
    kit_wr16(cpu, kit_long_x(cpu, 0x7F1370), cpu->a);                    // $80:AA8D  STA $7F:1370,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F0202)));  // $80:AA91  LDA $7F:0202,X
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:AA95  LSR A
    kit_and16<kNoFlags>(cpu, 0x03E0);                                    // $80:AA96  AND #$03E0
    kit_wr16(cpu, kit_long_x(cpu, 0x7F1372), cpu->a);                    // $80:AA99  STA $7F:1372,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F0204)));  // $80:AA9D  LDA $7F:0204,X
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:AAA1  LSR A
    kit_and16<kNoFlags>(cpu, 0x7C00);                                    // $80:AAA2  AND #$7C00
    kit_wr16(cpu, kit_long_x(cpu, 0x7F1374), cpu->a);                    // $80:AAA5  STA $7F:1374,X
    kit_txa16<kNoFlags>(cpu);                                            // $80:AAA9  TXA
    kit_clc(cpu);                                                        // $80:AAAA  CLC
    kit_adc16<kNoFlags>(cpu, 0x0006);                                    // $80:AAAB  ADC #$0006
    kit_tax16<kNoFlags>(cpu);                                            // $80:AAAE  TAX
    kit_cpx16<kFlagZ>(cpu, 0x00C0);                                      // $80:AAAF  CPX #$00C0
    if (kit_branch(cpu, 0x80AA85, !cpu->flag_z)) goto block_AA85;        // $80:AAB2  BNE $AA85

    KIT_BLOCK(0x80AAB4, kit_cycles(kW16, kW16, {0xA2}));
    kit_ldx16<kNoFlags>(cpu, 0x00C0);                                    // $80:AAB4  LDX #$00C0

block_AAB7:
    KIT_BLOCK(0x80AAB7, kit_cycles(kW16, kW16, {0xBF, 0x4A, 0x18, 0x69, 0x29, 0x9F, 0xBF, 0x4A, 0x18, 0x69, 0x29, 0x9F, 0xBF, 0x4A, 0x18, 0x69, 0x29, 0x9F, 0x8A, 0x18, 0x69, 0xAA, 0xE0, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F0200)));  // $80:AAB7  LDA $7F:0200,X
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:AABB  LSR A
    kit_clc(cpu);                                                        // $80:AABC  CLC
    kit_adc16<kNoFlags>(cpu, 0x0500);                                    // $80:AABD  ADC #$0500
    kit_and16<kNoFlags>(cpu, 0x1F00);                                    // $80:AAC0  AND #$1F00
    kit_wr16(cpu, kit_long_x(cpu, 0x7F1370), cpu->a);                    // $80:AAC3  STA $7F:1370,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F0202)));  // $80:AAC7  LDA $7F:0202,X
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:AACB  LSR A
    kit_clc(cpu);                                                        // $80:AACC  CLC
    kit_adc16<kNoFlags>(cpu, 0x00A0);                                    // $80:AACD  ADC #$00A0
    kit_and16<kNoFlags>(cpu, 0x03E0);                                    // $80:AAD0  AND #$03E0
    kit_wr16(cpu, kit_long_x(cpu, 0x7F1372), cpu->a);                    // $80:AAD3  STA $7F:1372,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F0204)));  // $80:AAD7  LDA $7F:0204,X
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:AADB  LSR A
    kit_clc(cpu);                                                        // $80:AADC  CLC
    kit_adc16<kNoFlags>(cpu, 0x1400);                                    // $80:AADD  ADC #$1400
    kit_and16<kNoFlags>(cpu, 0x7C00);                                    // $80:AAE0  AND #$7C00
    kit_wr16(cpu, kit_long_x(cpu, 0x7F1374), cpu->a);                    // $80:AAE3  STA $7F:1374,X
    kit_txa16<kNoFlags>(cpu);                                            // $80:AAE7  TXA
    kit_clc(cpu);                                                        // $80:AAE8  CLC
    kit_adc16<kFlagV>(cpu, 0x0006);                                      // $80:AAE9  ADC #$0006
    kit_tax16<kNoFlags>(cpu);                                            // $80:AAEC  TAX
    kit_cpx16<kFlagZ | kFlagC>(cpu, 0x0300);                             // $80:AAED  CPX #$0300
    if (kit_branch(cpu, 0x80AAB7, !cpu->flag_z)) goto block_AAB7;        // $80:AAF0  BNE $AAB7

    KIT_BLOCK(0x80AAF2, kit_cycles(kW16, kW16, {0xAB, 0x4C}));
    kit_plb(cpu);                                                        // $80:AAF2  PLB
    KIT_JMP(lbl::CODE_80AC54, 0x80AAF3);                                 // $80:AAF3  JMP $AC54
}
