// Fade set-up of fade level 3 from below: greys from the current colours.
// Each target of entries 0-31 becomes the grey v = ((r + g + b) >> 2) + 6 AND
// $1F of the intensities of the entry's value (6 to 29): r = the word at the
// red word's high byte, g = the green word shifted right five times, b =
// the word at the blue word's high byte shifted right twice; the bits above
// the low byte of r only reach bits the final AND drops. v is stored red,
// blue, green as in CODE_80AB3A. The blue load is a word too: the low two
// bits of the next entry's red fraction reach bits 6-7 of the sum and so
// bit 4 of v; values without fractions (a finished fade) give the greys
// exactly. After the loop and the pull of
// the data bank ($80), entry 16 becomes grey 24 ($1800, $0300, $6000); then
// the fade core CODE_80AC54.
//
// Bytes assembled from the routine's steps; its extent ($80:A9DF-$80:AA41)
// fixes the forms left open (no mask on the two high-byte loads, LDX #$0000,
// one CLC before the two additions of the sum).
//
// free bytes: $80:A9EA $80:A9FE $4C direct page, not absolute $004C (shortest)
// free bytes: $80:A9F5 $80:AA00 $4E direct page, not absolute $004E (shortest)
// extent: $80:A9DF-$AA41, the routine's stated addresses, up to the next label CODE_80AA42
//
// precision: reconstructed
//
//   $80:A9DF  F4 B9 80     PEA $80B9
//   $80:A9E2  AB           PLB
//   $80:A9E3  A2 00 00     LDX #$0000
//   $80:A9E6  BF 01 02 7F  LDA $7F:0201,X
//   $80:A9EA  85 4C        STA $4C
//   $80:A9EC  BF 02 02 7F  LDA $7F:0202,X
//   $80:A9F0  4A           LSR A
//   $80:A9F1  4A           LSR A
//   $80:A9F2  4A           LSR A
//   $80:A9F3  4A           LSR A
//   $80:A9F4  4A           LSR A
//   $80:A9F5  85 4E        STA $4E
//   $80:A9F7  BF 05 02 7F  LDA $7F:0205,X
//   $80:A9FB  4A           LSR A
//   $80:A9FC  4A           LSR A
//   $80:A9FD  18           CLC
//   $80:A9FE  65 4C        ADC $4C
//   $80:AA00  65 4E        ADC $4E
//   $80:AA02  4A           LSR A
//   $80:AA03  4A           LSR A
//   $80:AA04  18           CLC
//   $80:AA05  69 06 00     ADC #$0006
//   $80:AA08  29 1F 00     AND #$001F
//   $80:AA0B  EB           XBA
//   $80:AA0C  9F 70 13 7F  STA $7F:1370,X
//   $80:AA10  0A           ASL A
//   $80:AA11  0A           ASL A
//   $80:AA12  9F 74 13 7F  STA $7F:1374,X
//   $80:AA16  EB           XBA
//   $80:AA17  0A           ASL A
//   $80:AA18  0A           ASL A
//   $80:AA19  0A           ASL A
//   $80:AA1A  9F 72 13 7F  STA $7F:1372,X
//   $80:AA1E  8A           TXA
//   $80:AA1F  18           CLC
//   $80:AA20  69 06 00     ADC #$0006
//   $80:AA23  AA           TAX
//   $80:AA24  E0 C0 00     CPX #$00C0
//   $80:AA27  D0 BD        BNE $A9E6
//   $80:AA29  AB           PLB
//   $80:AA2A  A9 00 18     LDA #$1800
//   $80:AA2D  8F D0 13 7F  STA $7F:13D0
//   $80:AA31  A9 00 03     LDA #$0300
//   $80:AA34  8F D2 13 7F  STA $7F:13D2
//   $80:AA38  A9 00 60     LDA #$6000
//   $80:AA3B  8F D4 13 7F  STA $7F:13D4
//   $80:AA3F  4C 54 AC     JMP $AC54
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80A9DF_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80A9DF_M0X0", 0x80A9DF);

    KIT_BLOCK(0x80A9DF, kit_cycles(kW16, kW16, {0xF4, 0xAB, 0xA2}));
    kit_pea(cpu, 0x80B9);                                                // $80:A9DF  PEA $80B9
    kit_plb<kNoFlags>(cpu);                                              // $80:A9E2  PLB
    kit_ldx16<kNoFlags>(cpu, 0x0000);                                    // $80:A9E3  LDX #$0000

block_A9E6:
    KIT_BLOCK(0x80A9E6, kit_cycles(kW16, kW16, {0xBF, 0x85, 0xBF, 0x4A, 0x4A, 0x4A, 0x4A, 0x4A, 0x85, 0xBF, 0x4A, 0x4A, 0x18, 0x65, 0x65, 0x4A, 0x4A, 0x18, 0x69, 0x29, 0xEB, 0x9F, 0x0A, 0x0A, 0x9F, 0xEB, 0x0A, 0x0A, 0x0A, 0x9F, 0x8A, 0x18, 0x69, 0xAA, 0xE0, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F0201)));  // $80:A9E6  LDA $7F:0201,X
    kit_wr16(cpu, kit_dp_c(cpu, 0x80A9E6, 0x4C), cpu->a);                // $80:A9EA  STA $4C
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F0202)));  // $80:A9EC  LDA $7F:0202,X
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:A9F0  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:A9F1  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:A9F2  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:A9F3  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:A9F4  LSR A
    kit_wr16(cpu, kit_dp_c(cpu, 0x80A9E6, 0x4E), cpu->a);                // $80:A9F5  STA $4E
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F0205)));  // $80:A9F7  LDA $7F:0205,X
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:A9FB  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:A9FC  LSR A
    kit_clc(cpu);                                                        // $80:A9FD  CLC
    kit_adc16<kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80A9E6, 0x4C))); // $80:A9FE  ADC $4C
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80A9E6, 0x4E))); // $80:AA00  ADC $4E
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:AA02  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:AA03  LSR A
    kit_clc(cpu);                                                        // $80:AA04  CLC
    kit_adc16<kNoFlags>(cpu, 0x0006);                                    // $80:AA05  ADC #$0006
    kit_and16<kNoFlags>(cpu, 0x001F);                                    // $80:AA08  AND #$001F
    kit_xba<kNoFlags>(cpu);                                              // $80:AA0B  XBA
    kit_wr16(cpu, kit_long_x(cpu, 0x7F1370), cpu->a);                    // $80:AA0C  STA $7F:1370,X
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:AA10  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:AA11  ASL A
    kit_wr16(cpu, kit_long_x(cpu, 0x7F1374), cpu->a);                    // $80:AA12  STA $7F:1374,X
    kit_xba<kNoFlags>(cpu);                                              // $80:AA16  XBA
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:AA17  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:AA18  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:AA19  ASL A
    kit_wr16(cpu, kit_long_x(cpu, 0x7F1372), cpu->a);                    // $80:AA1A  STA $7F:1372,X
    kit_txa16<kNoFlags>(cpu);                                            // $80:AA1E  TXA
    kit_clc(cpu);                                                        // $80:AA1F  CLC
    kit_adc16<kFlagV>(cpu, 0x0006);                                      // $80:AA20  ADC #$0006
    kit_tax16<kNoFlags>(cpu);                                            // $80:AA23  TAX
    kit_cpx16<kFlagZ | kFlagC>(cpu, 0x00C0);                             // $80:AA24  CPX #$00C0
    if (kit_branch(cpu, 0x80A9E6, !cpu->flag_z)) goto block_A9E6;        // $80:AA27  BNE $A9E6

    KIT_BLOCK(0x80AA29, kit_cycles(kW16, kW16, {0xAB, 0xA9, 0x8F, 0xA9, 0x8F, 0xA9, 0x8F, 0x4C}));
    kit_plb<kNoFlags>(cpu);                                              // $80:AA29  PLB
    kit_lda16<kNoFlags>(cpu, 0x1800);                                    // $80:AA2A  LDA #$1800
    kit_wr16(cpu, kit_long(cpu, 0x7F13D0), cpu->a);                      // $80:AA2D  STA $7F:13D0
    kit_lda16<kNoFlags>(cpu, 0x0300);                                    // $80:AA31  LDA #$0300
    kit_wr16(cpu, kit_long(cpu, 0x7F13D2), cpu->a);                      // $80:AA34  STA $7F:13D2
    kit_lda16(cpu, 0x6000);                                              // $80:AA38  LDA #$6000
    kit_wr16(cpu, kit_long(cpu, 0x7F13D4), cpu->a);                      // $80:AA3B  STA $7F:13D4
    KIT_JMP(lbl::CODE_80AC54, 0x80AA3F);                                 // $80:AA3F  JMP $AC54
}
