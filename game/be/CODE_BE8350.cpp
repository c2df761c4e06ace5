// Timed frame command with the linked sprite's words (8 bytes), the
// counterpart of CODE_BE826A with the linked slot taken from the hero's
// $16F5 + HeroIndex (not tested): a negative timer sum skips the command (Y
// + 8); otherwise $0D11,X = the frame word, the linked sprite gets $13E9 and
// $145D, $116D,X = the command's address + 8, and the step ends at
// CODE_BE812E.
//
// Bytes reconstructed from the routine's steps.
//
// gap: $BE:838F-$8390 before the next label CODE_BE8391: two bytes inside the routine's extent that the steps' forms leave over; the description gives none of them, not known
// free bytes: $BE:8350-$8351 LDX $82 direct page (shortest)
// free bytes: $BE:8350-$838E the form of CODE_BE826A with $16F5 in place of $0512 as CODE_BE81E2 does (stated)
// free bytes: $BE:8367-$8368 LDX $84 direct page (shortest)
// free bytes: $BE:8379-$837A LDX $82 direct page (shortest)
//
// precision: reconstructed
//
//   $BE:8350  A6 82        LDX $82
//   $BE:8352  B9 00 00     LDA $0000,Y
//   $BE:8355  29 00 FF     AND #$FF00
//   $BE:8358  18           CLC
//   $BE:8359  7D 05 11     ADC $1105,X
//   $BE:835C  9D 05 11     STA $1105,X
//   $BE:835F  30 25        BMI $8386
//   $BE:8361  B9 02 00     LDA $0002,Y
//   $BE:8364  9D 11 0D     STA $0D11,X
//   $BE:8367  A6 84        LDX $84
//   $BE:8369  BD F5 16     LDA $16F5,X
//   $BE:836C  AA           TAX
//   $BE:836D  B9 04 00     LDA $0004,Y
//   $BE:8370  9D E9 13     STA $13E9,X
//   $BE:8373  B9 06 00     LDA $0006,Y
//   $BE:8376  9D 5D 14     STA $145D,X
//   $BE:8379  A6 82        LDX $82
//   $BE:837B  98           TYA
//   $BE:837C  18           CLC
//   $BE:837D  69 08 00     ADC #$0008
//   $BE:8380  9D 6D 11     STA $116D,X
//   $BE:8383  4C 2E 81     JMP $812E
//   $BE:8386  98           TYA
//   $BE:8387  18           CLC
//   $BE:8388  69 08 00     ADC #$0008
//   $BE:838B  A8           TAY
//   $BE:838C  4C F6 80     JMP $80F6
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BE8350_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BE8350_M0X0", 0xBE8350);

    KIT_BLOCK(0xBE8350, kit_cycles(kW16, kW16, {0xA6, 0xB9, 0x29, 0x18, 0x7D, 0x9D, 0x30}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBE8350, 0x82))); // $BE:8350  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBE8350, 0x0000))); // $BE:8352  LDA $0000,Y
    kit_and16<kNoFlags>(cpu, 0xFF00);                                    // $BE:8355  AND #$FF00
    kit_clc(cpu);                                                        // $BE:8358  CLC
    kit_adc16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBE8350, 0x1105))); // $BE:8359  ADC $1105,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1105), cpu->a);                       // $BE:835C  STA $1105,X
    if (kit_branch(cpu, 0xBE8350, cpu->flag_n)) goto block_8386;         // $BE:835F  BMI $8386

    KIT_BLOCK(0xBE8361, kit_cycles(kW16, kW16, {0xB9, 0x9D, 0xA6, 0xBD, 0xAA, 0xB9, 0x9D, 0xB9, 0x9D, 0xA6, 0x98, 0x18, 0x69, 0x9D, 0x4C}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBE8361, 0x0002))); // $BE:8361  LDA $0002,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0D11), cpu->a);                       // $BE:8364  STA $0D11,X
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBE8361, 0x84))); // $BE:8367  LDX $84
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBE8361, 0x16F5))); // $BE:8369  LDA $16F5,X
    kit_tax16<kNoFlags>(cpu);                                            // $BE:836C  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBE8361, 0x0004))); // $BE:836D  LDA $0004,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x13E9), cpu->a);                       // $BE:8370  STA $13E9,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBE8361, 0x0006))); // $BE:8373  LDA $0006,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x145D), cpu->a);                       // $BE:8376  STA $145D,X
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBE8361, 0x82))); // $BE:8379  LDX $82
    kit_tya16<kNoFlags>(cpu);                                            // $BE:837B  TYA
    kit_clc(cpu);                                                        // $BE:837C  CLC
    kit_adc16(cpu, 0x0008);                                              // $BE:837D  ADC #$0008
    kit_wr16(cpu, kit_abs_x(cpu, 0x116D), cpu->a);                       // $BE:8380  STA $116D,X
    KIT_JMP(lbl::CODE_BE812E, 0xBE8383);                                 // $BE:8383  JMP $812E

block_8386:
    KIT_BLOCK(0xBE8386, kit_cycles(kW16, kW16, {0x98, 0x18, 0x69, 0xA8, 0x4C}));
    kit_tya16<kNoFlags>(cpu);                                            // $BE:8386  TYA
    kit_clc(cpu);                                                        // $BE:8387  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, 0x0008);                             // $BE:8388  ADC #$0008
    kit_tay16(cpu);                                                      // $BE:838B  TAY
    KIT_JMP(lbl::CODE_BE80F6, 0xBE838C);                                 // $BE:838C  JMP $80F6
}
