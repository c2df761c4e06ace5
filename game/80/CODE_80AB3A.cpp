// Fade set-up of fade level 3 from above: dark greys from the ROM palette.
// After CODE_80ABDA each target of entries 0-31 is replaced by the grey v =
// ((r/2 + g/2 + b/2) >> 2) + 6 AND $1F of its own intensities (6 to 17):
// half red from the high byte of the red word, half green from the green
// word shifted right six times, half blue from the high byte of the blue
// word shifted right three times (a word load: the next entry's red target
// low byte, 0 for the plain words every set-up writes, would reach bit 3 of
// v), partial sums in dp $4C and $4E. v is
// stored red (v * 256), blue (v * 1024), green (v * 32) from one register
// (XBA, two ASL, XBA, three ASL). Then data bank $80 and the fade core.
//
// Bytes assembled from the routine's steps; its extent ($80:AB3A-$80:AB91)
// fixes the forms left open (one CLC before the two additions of the sum).
//
// free bytes: $80:AB4D $80:AB63 $4C direct page, not absolute $004C (shortest)
// free bytes: $80:AB59 $80:AB65 $4E direct page, not absolute $004E (shortest)
// extent: $80:AB3A-$AB91, the routine's stated addresses, up to the next label CODE_80AB92
//
// precision: reconstructed
//
//   $80:AB3A  F4 B9 80     PEA $80B9
//   $80:AB3D  AB           PLB
//   $80:AB3E  20 DA AB     JSR $ABDA
//   $80:AB41  A9 00 00     LDA #$0000
//   $80:AB44  AA           TAX
//   $80:AB45  BF 71 13 7F  LDA $7F:1371,X
//   $80:AB49  4A           LSR A
//   $80:AB4A  29 1F 00     AND #$001F
//   $80:AB4D  85 4C        STA $4C
//   $80:AB4F  BF 72 13 7F  LDA $7F:1372,X
//   $80:AB53  4A           LSR A
//   $80:AB54  4A           LSR A
//   $80:AB55  4A           LSR A
//   $80:AB56  4A           LSR A
//   $80:AB57  4A           LSR A
//   $80:AB58  4A           LSR A
//   $80:AB59  85 4E        STA $4E
//   $80:AB5B  BF 75 13 7F  LDA $7F:1375,X
//   $80:AB5F  4A           LSR A
//   $80:AB60  4A           LSR A
//   $80:AB61  4A           LSR A
//   $80:AB62  18           CLC
//   $80:AB63  65 4C        ADC $4C
//   $80:AB65  65 4E        ADC $4E
//   $80:AB67  4A           LSR A
//   $80:AB68  4A           LSR A
//   $80:AB69  18           CLC
//   $80:AB6A  69 06 00     ADC #$0006
//   $80:AB6D  29 1F 00     AND #$001F
//   $80:AB70  EB           XBA
//   $80:AB71  9F 70 13 7F  STA $7F:1370,X
//   $80:AB75  0A           ASL A
//   $80:AB76  0A           ASL A
//   $80:AB77  9F 74 13 7F  STA $7F:1374,X
//   $80:AB7B  EB           XBA
//   $80:AB7C  0A           ASL A
//   $80:AB7D  0A           ASL A
//   $80:AB7E  0A           ASL A
//   $80:AB7F  9F 72 13 7F  STA $7F:1372,X
//   $80:AB83  8A           TXA
//   $80:AB84  18           CLC
//   $80:AB85  69 06 00     ADC #$0006
//   $80:AB88  AA           TAX
//   $80:AB89  E0 C0 00     CPX #$00C0
//   $80:AB8C  D0 B7        BNE $AB45
//   $80:AB8E  AB           PLB
//   $80:AB8F  4C 54 AC     JMP $AC54
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80AB3A_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80AB3A_M0X0", 0x80AB3A);

    KIT_BLOCK(0x80AB3A, kit_cycles(kW16, kW16, {0xF4, 0xAB, 0x20}));
    kit_pea(cpu, 0x80B9);                                                // $80:AB3A  PEA $80B9
    kit_plb(cpu);                                                        // $80:AB3D  PLB
    KIT_JSR(lbl::CODE_80ABDA, 0x80AB3E);                                 // $80:AB3E  JSR $ABDA

    KIT_BLOCK(0x80AB41, kit_cycles(kW16, kW16, {0xA9, 0xAA}));
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $80:AB41  LDA #$0000
    kit_tax16<kNoFlags>(cpu);                                            // $80:AB44  TAX

block_AB45:
    KIT_BLOCK(0x80AB45, kit_cycles(kW16, kW16, {0xBF, 0x4A, 0x29, 0x85, 0xBF, 0x4A, 0x4A, 0x4A, 0x4A, 0x4A, 0x4A, 0x85, 0xBF, 0x4A, 0x4A, 0x4A, 0x18, 0x65, 0x65, 0x4A, 0x4A, 0x18, 0x69, 0x29, 0xEB, 0x9F, 0x0A, 0x0A, 0x9F, 0xEB, 0x0A, 0x0A, 0x0A, 0x9F, 0x8A, 0x18, 0x69, 0xAA, 0xE0, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F1371)));  // $80:AB45  LDA $7F:1371,X
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:AB49  LSR A
    kit_and16<kNoFlags>(cpu, 0x001F);                                    // $80:AB4A  AND #$001F
    kit_wr16(cpu, kit_dp_c(cpu, 0x80AB45, 0x4C), cpu->a);                // $80:AB4D  STA $4C
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F1372)));  // $80:AB4F  LDA $7F:1372,X
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:AB53  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:AB54  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:AB55  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:AB56  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:AB57  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:AB58  LSR A
    kit_wr16(cpu, kit_dp_c(cpu, 0x80AB45, 0x4E), cpu->a);                // $80:AB59  STA $4E
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F1375)));  // $80:AB5B  LDA $7F:1375,X
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:AB5F  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:AB60  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:AB61  LSR A
    kit_clc(cpu);                                                        // $80:AB62  CLC
    kit_adc16<kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80AB45, 0x4C))); // $80:AB63  ADC $4C
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80AB45, 0x4E))); // $80:AB65  ADC $4E
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:AB67  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:AB68  LSR A
    kit_clc(cpu);                                                        // $80:AB69  CLC
    kit_adc16<kNoFlags>(cpu, 0x0006);                                    // $80:AB6A  ADC #$0006
    kit_and16<kNoFlags>(cpu, 0x001F);                                    // $80:AB6D  AND #$001F
    kit_xba<kNoFlags>(cpu);                                              // $80:AB70  XBA
    kit_wr16(cpu, kit_long_x(cpu, 0x7F1370), cpu->a);                    // $80:AB71  STA $7F:1370,X
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:AB75  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:AB76  ASL A
    kit_wr16(cpu, kit_long_x(cpu, 0x7F1374), cpu->a);                    // $80:AB77  STA $7F:1374,X
    kit_xba<kNoFlags>(cpu);                                              // $80:AB7B  XBA
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:AB7C  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:AB7D  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:AB7E  ASL A
    kit_wr16(cpu, kit_long_x(cpu, 0x7F1372), cpu->a);                    // $80:AB7F  STA $7F:1372,X
    kit_txa16<kNoFlags>(cpu);                                            // $80:AB83  TXA
    kit_clc(cpu);                                                        // $80:AB84  CLC
    kit_adc16<kFlagV>(cpu, 0x0006);                                      // $80:AB85  ADC #$0006
    kit_tax16<kNoFlags>(cpu);                                            // $80:AB88  TAX
    kit_cpx16<kFlagZ | kFlagC>(cpu, 0x00C0);                             // $80:AB89  CPX #$00C0
    if (kit_branch(cpu, 0x80AB45, !cpu->flag_z)) goto block_AB45;        // $80:AB8C  BNE $AB45

    KIT_BLOCK(0x80AB8E, kit_cycles(kW16, kW16, {0xAB, 0x4C}));
    kit_plb(cpu);                                                        // $80:AB8E  PLB
    KIT_JMP(lbl::CODE_80AC54, 0x80AB8F);                                 // $80:AB8F  JMP $AC54
}
