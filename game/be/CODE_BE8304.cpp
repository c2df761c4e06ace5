// Timed frame command with the linked sprite's frame and words (10 bytes),
// the counterpart of CODE_BE821E with the linked slot taken from the hero's
// $16F5 + HeroIndex (not tested): a negative timer sum skips the command (Y
// + 10); otherwise $0D11,X = the frame word, the linked sprite gets its
// frame, $13E9, $145D and rate 0, $116D,X = the command's address + 10, and
// the step ends at CODE_BE812E.
//
// Bytes reconstructed from the routine's steps.
//
// free bytes: $BE:8304-$8305 LDX $82 direct page (shortest)
// Not listed: $BE:834C-$834F four bytes before CODE_BE8350 that the steps do not reach, left out of the listing.
// free bytes: $BE:8304-$834B the form of CODE_BE821E with $16F5 in place of $0512 as CODE_BE81E2 does (stated)
// free bytes: $BE:831B-$831C LDX $84 direct page (shortest)
// free bytes: $BE:8336-$8337 LDX $82 direct page (shortest)
//
// precision: reconstructed
//
//   $BE:8304  A6 82        LDX $82
//   $BE:8306  B9 00 00     LDA $0000,Y
//   $BE:8309  29 00 FF     AND #$FF00
//   $BE:830C  18           CLC
//   $BE:830D  7D 05 11     ADC $1105,X
//   $BE:8310  9D 05 11     STA $1105,X
//   $BE:8313  30 2E        BMI $8343
//   $BE:8315  B9 02 00     LDA $0002,Y
//   $BE:8318  9D 11 0D     STA $0D11,X
//   $BE:831B  A6 84        LDX $84
//   $BE:831D  BD F5 16     LDA $16F5,X
//   $BE:8320  AA           TAX
//   $BE:8321  B9 04 00     LDA $0004,Y
//   $BE:8324  9D 11 0D     STA $0D11,X
//   $BE:8327  B9 06 00     LDA $0006,Y
//   $BE:832A  9D E9 13     STA $13E9,X
//   $BE:832D  B9 08 00     LDA $0008,Y
//   $BE:8330  9D 5D 14     STA $145D,X
//   $BE:8333  9E 39 11     STZ $1139,X
//   $BE:8336  A6 82        LDX $82
//   $BE:8338  98           TYA
//   $BE:8339  18           CLC
//   $BE:833A  69 0A 00     ADC #$000A
//   $BE:833D  9D 6D 11     STA $116D,X
//   $BE:8340  4C 2E 81     JMP $812E
//   $BE:8343  98           TYA
//   $BE:8344  18           CLC
//   $BE:8345  69 0A 00     ADC #$000A
//   $BE:8348  A8           TAY
//   $BE:8349  4C F6 80     JMP $80F6
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BE8304_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BE8304_M0X0", 0xBE8304);

    KIT_BLOCK(0xBE8304, kit_cycles(kW16, kW16, {0xA6, 0xB9, 0x29, 0x18, 0x7D, 0x9D, 0x30}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBE8304, 0x82))); // $BE:8304  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBE8304, 0x0000))); // $BE:8306  LDA $0000,Y
    kit_and16<kNoFlags>(cpu, 0xFF00);                                    // $BE:8309  AND #$FF00
    kit_clc(cpu);                                                        // $BE:830C  CLC
    kit_adc16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBE8304, 0x1105))); // $BE:830D  ADC $1105,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1105), cpu->a);                       // $BE:8310  STA $1105,X
    if (kit_branch(cpu, 0xBE8304, cpu->flag_n)) goto block_8343;         // $BE:8313  BMI $8343

    KIT_BLOCK(0xBE8315, kit_cycles(kW16, kW16, {0xB9, 0x9D, 0xA6, 0xBD, 0xAA, 0xB9, 0x9D, 0xB9, 0x9D, 0xB9, 0x9D, 0x9E, 0xA6, 0x98, 0x18, 0x69, 0x9D, 0x4C}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBE8315, 0x0002))); // $BE:8315  LDA $0002,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0D11), cpu->a);                       // $BE:8318  STA $0D11,X
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBE8315, 0x84))); // $BE:831B  LDX $84
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBE8315, 0x16F5))); // $BE:831D  LDA $16F5,X
    kit_tax16<kNoFlags>(cpu);                                            // $BE:8320  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBE8315, 0x0004))); // $BE:8321  LDA $0004,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0D11), cpu->a);                       // $BE:8324  STA $0D11,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBE8315, 0x0006))); // $BE:8327  LDA $0006,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x13E9), cpu->a);                       // $BE:832A  STA $13E9,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBE8315, 0x0008))); // $BE:832D  LDA $0008,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x145D), cpu->a);                       // $BE:8330  STA $145D,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1139), 0);                            // $BE:8333  STZ $1139,X
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBE8315, 0x82))); // $BE:8336  LDX $82
    kit_tya16<kNoFlags>(cpu);                                            // $BE:8338  TYA
    kit_clc(cpu);                                                        // $BE:8339  CLC
    kit_adc16(cpu, 0x000A);                                              // $BE:833A  ADC #$000A
    kit_wr16(cpu, kit_abs_x(cpu, 0x116D), cpu->a);                       // $BE:833D  STA $116D,X
    KIT_JMP(lbl::CODE_BE812E, 0xBE8340);                                 // $BE:8340  JMP $812E

block_8343:
    KIT_BLOCK(0xBE8343, kit_cycles(kW16, kW16, {0x98, 0x18, 0x69, 0xA8, 0x4C}));
    kit_tya16<kNoFlags>(cpu);                                            // $BE:8343  TYA
    kit_clc(cpu);                                                        // $BE:8344  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, 0x000A);                             // $BE:8345  ADC #$000A
    kit_tay16(cpu);                                                      // $BE:8348  TAY
    KIT_JMP(lbl::CODE_BE80F6, 0xBE8349);                                 // $BE:8349  JMP $80F6
}
