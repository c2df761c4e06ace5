// Timed frame command with the mount's words (8 bytes: the command byte,
// duration byte, frame word, mount word for $13E9, mount word for $145D):
// duration x 256 added to the timer $1105,X; a negative sum skips the
// command (Y = the command's address + 8, stepping goes on at CODE_BE80F6);
// otherwise $0D11,X = the frame word, the sprite the current hero rides gets
// $13E9 and $145D (its frame and rate untouched), $116D,X = the command's
// address + 8 and the step ends at CODE_BE812E.
//
// Bytes reconstructed from the routine's steps.
//
// gap: $BE:82A9-$82AA before the next label CODE_BE82AB: two bytes inside the routine's extent that the steps' forms leave over; the description gives none of them, not known
// free bytes: $BE:826A-$826B LDX $82 direct page (shortest)
// free bytes: $BE:8287-$8292 the form of CODE_BE81E2 with the two word copies in place of the mount's frame (stated)
// free bytes: $BE:8281-$8282 LDX $84 direct page (shortest)
// free bytes: $BE:8293-$8294 LDX $82 direct page (shortest)
//
// precision: reconstructed
//
//   $BE:826A  A6 82        LDX $82
//   $BE:826C  B9 00 00     LDA $0000,Y
//   $BE:826F  29 00 FF     AND #$FF00
//   $BE:8272  18           CLC
//   $BE:8273  7D 05 11     ADC $1105,X
//   $BE:8276  9D 05 11     STA $1105,X
//   $BE:8279  30 25        BMI $82A0
//   $BE:827B  B9 02 00     LDA $0002,Y
//   $BE:827E  9D 11 0D     STA $0D11,X
//   $BE:8281  A6 84        LDX $84
//   $BE:8283  BD 12 05     LDA $0512,X
//   $BE:8286  AA           TAX
//   $BE:8287  B9 04 00     LDA $0004,Y
//   $BE:828A  9D E9 13     STA $13E9,X
//   $BE:828D  B9 06 00     LDA $0006,Y
//   $BE:8290  9D 5D 14     STA $145D,X
//   $BE:8293  A6 82        LDX $82
//   $BE:8295  98           TYA
//   $BE:8296  18           CLC
//   $BE:8297  69 08 00     ADC #$0008
//   $BE:829A  9D 6D 11     STA $116D,X
//   $BE:829D  4C 2E 81     JMP $812E
//   $BE:82A0  98           TYA
//   $BE:82A1  18           CLC
//   $BE:82A2  69 08 00     ADC #$0008
//   $BE:82A5  A8           TAY
//   $BE:82A6  4C F6 80     JMP $80F6
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BE826A_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BE826A_M0X0", 0xBE826A);

    KIT_BLOCK(0xBE826A, kit_cycles(kW16, kW16, {0xA6, 0xB9, 0x29, 0x18, 0x7D, 0x9D, 0x30}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBE826A, 0x82))); // $BE:826A  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBE826A, 0x0000))); // $BE:826C  LDA $0000,Y
    kit_and16<kNoFlags>(cpu, 0xFF00);                                    // $BE:826F  AND #$FF00
    kit_clc(cpu);                                                        // $BE:8272  CLC
    kit_adc16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBE826A, 0x1105))); // $BE:8273  ADC $1105,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1105), cpu->a);                       // $BE:8276  STA $1105,X
    if (kit_branch(cpu, 0xBE826A, cpu->flag_n)) goto block_82A0;         // $BE:8279  BMI $82A0

    KIT_BLOCK(0xBE827B, kit_cycles(kW16, kW16, {0xB9, 0x9D, 0xA6, 0xBD, 0xAA, 0xB9, 0x9D, 0xB9, 0x9D, 0xA6, 0x98, 0x18, 0x69, 0x9D, 0x4C}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBE827B, 0x0002))); // $BE:827B  LDA $0002,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0D11), cpu->a);                       // $BE:827E  STA $0D11,X
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBE827B, 0x84))); // $BE:8281  LDX $84
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBE827B, 0x0512))); // $BE:8283  LDA $0512,X
    kit_tax16<kNoFlags>(cpu);                                            // $BE:8286  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBE827B, 0x0004))); // $BE:8287  LDA $0004,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x13E9), cpu->a);                       // $BE:828A  STA $13E9,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBE827B, 0x0006))); // $BE:828D  LDA $0006,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x145D), cpu->a);                       // $BE:8290  STA $145D,X
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBE827B, 0x82))); // $BE:8293  LDX $82
    kit_tya16<kNoFlags>(cpu);                                            // $BE:8295  TYA
    kit_clc(cpu);                                                        // $BE:8296  CLC
    kit_adc16(cpu, 0x0008);                                              // $BE:8297  ADC #$0008
    kit_wr16(cpu, kit_abs_x(cpu, 0x116D), cpu->a);                       // $BE:829A  STA $116D,X
    KIT_JMP(lbl::CODE_BE812E, 0xBE829D);                                 // $BE:829D  JMP $812E

block_82A0:
    KIT_BLOCK(0xBE82A0, kit_cycles(kW16, kW16, {0x98, 0x18, 0x69, 0xA8, 0x4C}));
    kit_tya16<kNoFlags>(cpu);                                            // $BE:82A0  TYA
    kit_clc(cpu);                                                        // $BE:82A1  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, 0x0008);                             // $BE:82A2  ADC #$0008
    kit_tay16(cpu);                                                      // $BE:82A5  TAY
    KIT_JMP(lbl::CODE_BE80F6, 0xBE82A6);                                 // $BE:82A6  JMP $80F6
}
