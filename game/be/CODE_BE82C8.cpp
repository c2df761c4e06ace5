// Timed frame command with the linked sprite's frame (6 bytes: the command
// byte, duration byte, frame word, linked frame word), the counterpart of
// CODE_BE81E2 with the linked slot taken from the hero's $16F5 + HeroIndex
// (not tested): a negative timer sum skips the command (Y + 6, on to
// CODE_BE80F6); otherwise $0D11,X = the frame word, the linked sprite gets
// its frame and rate 0, $116D,X = the command's address + 6, and the step
// ends at CODE_BE812E.
//
// Bytes reconstructed from the routine's steps.
//
// free bytes: $BE:82C8-$82C9 LDX $82 direct page (shortest)
// free bytes: $BE:82C8-$8303 the bytes of CODE_BE81E2 with $16F5 in place of $0512, filling the space up to CODE_BE8304 (stated)
// free bytes: $BE:82DF-$82E0 LDX $84 direct page (shortest)
// free bytes: $BE:82EE-$82EF LDX $82 direct page (shortest)
//
// precision: reconstructed
//
//   $BE:82C8  A6 82        LDX $82
//   $BE:82CA  B9 00 00     LDA $0000,Y
//   $BE:82CD  29 00 FF     AND #$FF00
//   $BE:82D0  18           CLC
//   $BE:82D1  7D 05 11     ADC $1105,X
//   $BE:82D4  9D 05 11     STA $1105,X
//   $BE:82D7  30 22        BMI $82FB
//   $BE:82D9  B9 02 00     LDA $0002,Y
//   $BE:82DC  9D 11 0D     STA $0D11,X
//   $BE:82DF  A6 84        LDX $84
//   $BE:82E1  BD F5 16     LDA $16F5,X
//   $BE:82E4  AA           TAX
//   $BE:82E5  B9 04 00     LDA $0004,Y
//   $BE:82E8  9D 11 0D     STA $0D11,X
//   $BE:82EB  9E 39 11     STZ $1139,X
//   $BE:82EE  A6 82        LDX $82
//   $BE:82F0  98           TYA
//   $BE:82F1  18           CLC
//   $BE:82F2  69 06 00     ADC #$0006
//   $BE:82F5  9D 6D 11     STA $116D,X
//   $BE:82F8  4C 2E 81     JMP $812E
//   $BE:82FB  98           TYA
//   $BE:82FC  18           CLC
//   $BE:82FD  69 06 00     ADC #$0006
//   $BE:8300  A8           TAY
//   $BE:8301  4C F6 80     JMP $80F6
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BE82C8_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BE82C8_M0X0", 0xBE82C8);

    KIT_BLOCK(0xBE82C8, kit_cycles(kW16, kW16, {0xA6, 0xB9, 0x29, 0x18, 0x7D, 0x9D, 0x30}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBE82C8, 0x82))); // $BE:82C8  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBE82C8, 0x0000))); // $BE:82CA  LDA $0000,Y
    kit_and16<kNoFlags>(cpu, 0xFF00);                                    // $BE:82CD  AND #$FF00
    kit_clc(cpu);                                                        // $BE:82D0  CLC
    kit_adc16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBE82C8, 0x1105))); // $BE:82D1  ADC $1105,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1105), cpu->a);                       // $BE:82D4  STA $1105,X
    if (kit_branch(cpu, 0xBE82C8, cpu->flag_n)) goto block_82FB;         // $BE:82D7  BMI $82FB

    KIT_BLOCK(0xBE82D9, kit_cycles(kW16, kW16, {0xB9, 0x9D, 0xA6, 0xBD, 0xAA, 0xB9, 0x9D, 0x9E, 0xA6, 0x98, 0x18, 0x69, 0x9D, 0x4C}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBE82D9, 0x0002))); // $BE:82D9  LDA $0002,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0D11), cpu->a);                       // $BE:82DC  STA $0D11,X
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBE82D9, 0x84))); // $BE:82DF  LDX $84
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBE82D9, 0x16F5))); // $BE:82E1  LDA $16F5,X
    kit_tax16<kNoFlags>(cpu);                                            // $BE:82E4  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBE82D9, 0x0004))); // $BE:82E5  LDA $0004,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0D11), cpu->a);                       // $BE:82E8  STA $0D11,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1139), 0);                            // $BE:82EB  STZ $1139,X
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBE82D9, 0x82))); // $BE:82EE  LDX $82
    kit_tya16<kNoFlags>(cpu);                                            // $BE:82F0  TYA
    kit_clc(cpu);                                                        // $BE:82F1  CLC
    kit_adc16(cpu, 0x0006);                                              // $BE:82F2  ADC #$0006
    kit_wr16(cpu, kit_abs_x(cpu, 0x116D), cpu->a);                       // $BE:82F5  STA $116D,X
    KIT_JMP(lbl::CODE_BE812E, 0xBE82F8);                                 // $BE:82F8  JMP $812E

block_82FB:
    KIT_BLOCK(0xBE82FB, kit_cycles(kW16, kW16, {0x98, 0x18, 0x69, 0xA8, 0x4C}));
    kit_tya16<kNoFlags>(cpu);                                            // $BE:82FB  TYA
    kit_clc(cpu);                                                        // $BE:82FC  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, 0x0006);                             // $BE:82FD  ADC #$0006
    kit_tay16(cpu);                                                      // $BE:8300  TAY
    KIT_JMP(lbl::CODE_BE80F6, 0xBE8301);                                 // $BE:8301  JMP $80F6
}
