// Timed frame command with the mount's frame (6 bytes: the command byte,
// duration byte, frame word, mount frame word): a shown frame also sets the
// mount's display frame and its animation rate to 0. The body is
// timed_frame::timed_frame (n = 6).
//
// Bytes reconstructed from the routine's steps.
//
// free bytes: $BE:81E2-$81E3 LDX $82 direct page (shortest)
// free bytes: $BE:81F9-$81FA LDX $84 direct page (shortest)
// free bytes: $BE:8208-$8209 LDX $82 direct page (shortest)
// free bytes: $BE:8215-$821D the skip path placed last, which with the shown path fills the space up to CODE_BE821E (stated)
//
// precision: reconstructed
//
//   $BE:81E2  A6 82        LDX $82
//   $BE:81E4  B9 00 00     LDA $0000,Y
//   $BE:81E7  29 00 FF     AND #$FF00
//   $BE:81EA  18           CLC
//   $BE:81EB  7D 05 11     ADC $1105,X
//   $BE:81EE  9D 05 11     STA $1105,X
//   $BE:81F1  30 22        BMI $8215
//   $BE:81F3  B9 02 00     LDA $0002,Y
//   $BE:81F6  9D 11 0D     STA $0D11,X
//   $BE:81F9  A6 84        LDX $84
//   $BE:81FB  BD 12 05     LDA $0512,X
//   $BE:81FE  AA           TAX
//   $BE:81FF  B9 04 00     LDA $0004,Y
//   $BE:8202  9D 11 0D     STA $0D11,X
//   $BE:8205  9E 39 11     STZ $1139,X
//   $BE:8208  A6 82        LDX $82
//   $BE:820A  98           TYA
//   $BE:820B  18           CLC
//   $BE:820C  69 06 00     ADC #$0006
//   $BE:820F  9D 6D 11     STA $116D,X
//   $BE:8212  4C 2E 81     JMP $812E
//   $BE:8215  98           TYA
//   $BE:8216  18           CLC
//   $BE:8217  69 06 00     ADC #$0006
//   $BE:821A  A8           TAY
//   $BE:821B  4C F6 80     JMP $80F6
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BE81E2_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BE81E2_M0X0", 0xBE81E2);

    KIT_BLOCK(0xBE81E2, kit_cycles(kW16, kW16, {0xA6, 0xB9, 0x29, 0x18, 0x7D, 0x9D, 0x30}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBE81E2, 0x82))); // $BE:81E2  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBE81E2, 0x0000))); // $BE:81E4  LDA $0000,Y
    kit_and16<kNoFlags>(cpu, 0xFF00);                                    // $BE:81E7  AND #$FF00
    kit_clc(cpu);                                                        // $BE:81EA  CLC
    kit_adc16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBE81E2, 0x1105))); // $BE:81EB  ADC $1105,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1105), cpu->a);                       // $BE:81EE  STA $1105,X
    if (kit_branch(cpu, 0xBE81E2, cpu->flag_n)) goto block_8215;         // $BE:81F1  BMI $8215

    KIT_BLOCK(0xBE81F3, kit_cycles(kW16, kW16, {0xB9, 0x9D, 0xA6, 0xBD, 0xAA, 0xB9, 0x9D, 0x9E, 0xA6, 0x98, 0x18, 0x69, 0x9D, 0x4C}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBE81F3, 0x0002))); // $BE:81F3  LDA $0002,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0D11), cpu->a);                       // $BE:81F6  STA $0D11,X
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBE81F3, 0x84))); // $BE:81F9  LDX $84
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBE81F3, 0x0512))); // $BE:81FB  LDA $0512,X
    kit_tax16<kNoFlags>(cpu);                                            // $BE:81FE  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBE81F3, 0x0004))); // $BE:81FF  LDA $0004,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0D11), cpu->a);                       // $BE:8202  STA $0D11,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1139), 0);                            // $BE:8205  STZ $1139,X
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBE81F3, 0x82))); // $BE:8208  LDX $82
    kit_tya16<kNoFlags>(cpu);                                            // $BE:820A  TYA
    kit_clc(cpu);                                                        // $BE:820B  CLC
    kit_adc16(cpu, 0x0006);                                              // $BE:820C  ADC #$0006
    kit_wr16(cpu, kit_abs_x(cpu, 0x116D), cpu->a);                       // $BE:820F  STA $116D,X
    KIT_JMP(lbl::CODE_BE812E, 0xBE8212);                                 // $BE:8212  JMP $812E

block_8215:
    KIT_BLOCK(0xBE8215, kit_cycles(kW16, kW16, {0x98, 0x18, 0x69, 0xA8, 0x4C}));
    kit_tya16<kNoFlags>(cpu);                                            // $BE:8215  TYA
    kit_clc(cpu);                                                        // $BE:8216  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, 0x0006);                             // $BE:8217  ADC #$0006
    kit_tay16(cpu);                                                      // $BE:821A  TAY
    KIT_JMP(lbl::CODE_BE80F6, 0xBE821B);                                 // $BE:821B  JMP $80F6
}
