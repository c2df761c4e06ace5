// Timed frame command with the mount's frame and words (10 bytes: the
// command byte, duration byte, frame word, mount frame word, mount word for
// $13E9, mount word for $145D): duration x 256 added to the timer $1105,X; a
// negative sum skips the command (Y = the command's address + 10, stepping
// goes on at CODE_BE80F6); otherwise $0D11,X = the frame word, the sprite
// the current hero rides ($0512 + HeroIndex, not tested) gets its frame,
// $13E9, $145D and rate 0, $116D,X = the command's address + 10 and the step
// ends at CODE_BE812E.
//
// Bytes reconstructed from the routine's steps.
//
// free bytes: $BE:821E-$821F LDX $82 direct page (shortest)
// Not listed: $BE:8266-$8269 four bytes before CODE_BE826A that the steps do not reach, left out of the listing.
// free bytes: $BE:8241-$824C the form of CODE_BE81E2 with the two word copies after the mount's frame (stated)
// free bytes: $BE:8235-$8236 LDX $84 direct page (shortest)
// free bytes: $BE:8250-$8251 LDX $82 direct page (shortest)
//
// precision: reconstructed
//
//   $BE:821E  A6 82        LDX $82
//   $BE:8220  B9 00 00     LDA $0000,Y
//   $BE:8223  29 00 FF     AND #$FF00
//   $BE:8226  18           CLC
//   $BE:8227  7D 05 11     ADC $1105,X
//   $BE:822A  9D 05 11     STA $1105,X
//   $BE:822D  30 2E        BMI $825D
//   $BE:822F  B9 02 00     LDA $0002,Y
//   $BE:8232  9D 11 0D     STA $0D11,X
//   $BE:8235  A6 84        LDX $84
//   $BE:8237  BD 12 05     LDA $0512,X
//   $BE:823A  AA           TAX
//   $BE:823B  B9 04 00     LDA $0004,Y
//   $BE:823E  9D 11 0D     STA $0D11,X
//   $BE:8241  B9 06 00     LDA $0006,Y
//   $BE:8244  9D E9 13     STA $13E9,X
//   $BE:8247  B9 08 00     LDA $0008,Y
//   $BE:824A  9D 5D 14     STA $145D,X
//   $BE:824D  9E 39 11     STZ $1139,X
//   $BE:8250  A6 82        LDX $82
//   $BE:8252  98           TYA
//   $BE:8253  18           CLC
//   $BE:8254  69 0A 00     ADC #$000A
//   $BE:8257  9D 6D 11     STA $116D,X
//   $BE:825A  4C 2E 81     JMP $812E
//   $BE:825D  98           TYA
//   $BE:825E  18           CLC
//   $BE:825F  69 0A 00     ADC #$000A
//   $BE:8262  A8           TAY
//   $BE:8263  4C F6 80     JMP $80F6
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BE821E_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BE821E_M0X0", 0xBE821E);

    KIT_BLOCK(0xBE821E, kit_cycles(kW16, kW16, {0xA6, 0xB9, 0x29, 0x18, 0x7D, 0x9D, 0x30}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBE821E, 0x82))); // $BE:821E  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBE821E, 0x0000))); // $BE:8220  LDA $0000,Y
    kit_and16<kNoFlags>(cpu, 0xFF00);                                    // $BE:8223  AND #$FF00
    kit_clc(cpu);                                                        // $BE:8226  CLC
    kit_adc16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBE821E, 0x1105))); // $BE:8227  ADC $1105,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1105), cpu->a);                       // $BE:822A  STA $1105,X
    if (kit_branch(cpu, 0xBE821E, cpu->flag_n)) goto block_825D;         // $BE:822D  BMI $825D

    KIT_BLOCK(0xBE822F, kit_cycles(kW16, kW16, {0xB9, 0x9D, 0xA6, 0xBD, 0xAA, 0xB9, 0x9D, 0xB9, 0x9D, 0xB9, 0x9D, 0x9E, 0xA6, 0x98, 0x18, 0x69, 0x9D, 0x4C}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBE822F, 0x0002))); // $BE:822F  LDA $0002,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0D11), cpu->a);                       // $BE:8232  STA $0D11,X
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBE822F, 0x84))); // $BE:8235  LDX $84
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBE822F, 0x0512))); // $BE:8237  LDA $0512,X
    kit_tax16<kNoFlags>(cpu);                                            // $BE:823A  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBE822F, 0x0004))); // $BE:823B  LDA $0004,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0D11), cpu->a);                       // $BE:823E  STA $0D11,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBE822F, 0x0006))); // $BE:8241  LDA $0006,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x13E9), cpu->a);                       // $BE:8244  STA $13E9,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBE822F, 0x0008))); // $BE:8247  LDA $0008,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x145D), cpu->a);                       // $BE:824A  STA $145D,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1139), 0);                            // $BE:824D  STZ $1139,X
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBE822F, 0x82))); // $BE:8250  LDX $82
    kit_tya16<kNoFlags>(cpu);                                            // $BE:8252  TYA
    kit_clc(cpu);                                                        // $BE:8253  CLC
    kit_adc16(cpu, 0x000A);                                              // $BE:8254  ADC #$000A
    kit_wr16(cpu, kit_abs_x(cpu, 0x116D), cpu->a);                       // $BE:8257  STA $116D,X
    KIT_JMP(lbl::CODE_BE812E, 0xBE825A);                                 // $BE:825A  JMP $812E

block_825D:
    KIT_BLOCK(0xBE825D, kit_cycles(kW16, kW16, {0x98, 0x18, 0x69, 0xA8, 0x4C}));
    kit_tya16<kNoFlags>(cpu);                                            // $BE:825D  TYA
    kit_clc(cpu);                                                        // $BE:825E  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, 0x000A);                             // $BE:825F  ADC #$000A
    kit_tay16(cpu);                                                      // $BE:8262  TAY
    KIT_JMP(lbl::CODE_BE80F6, 0xBE8263);                                 // $BE:8263  JMP $80F6
}
