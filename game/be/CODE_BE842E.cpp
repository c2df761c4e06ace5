// Far forward step: X = the slot, Y = the script position P, data bank $BE.
// Each entry's first byte b is read as the high byte of the word at P - 1:
// with bit 7 set it is a jump to the word at P + 1; otherwise the timer
// $1105,X gets b x $100 added and the entry is skipped while the sum is
// negative (P + 3), else shown: $0D11,X = the word at P + 1 and A = Y =
// $116D,X = P + 3, and the routine runs into the long return at CODE_BE845A.
//
// Bytes reconstructed from the routine's steps. The near stepper's steps
// (CODE_BE80F6, CODE_BE8120) with the jump in place of the command dispatch
// fill the space up to CODE_BE845A exactly.
//
// free bytes: $BE:842E-$8459 the instructions of CODE_BE80F6 and CODE_BE8120, the jump path between the skip and the shown frame (stated)
//
// precision: reconstructed
//
//   $BE:842E  88           DEY
//   $BE:842F  B9 00 00     LDA $0000,Y
//   $BE:8432  30 12        BMI $8446
//   $BE:8434  29 00 FF     AND #$FF00
//   $BE:8437  18           CLC
//   $BE:8438  7D 05 11     ADC $1105,X
//   $BE:843B  9D 05 11     STA $1105,X
//   $BE:843E  10 0C        BPL $844C
//   $BE:8440  C8           INY
//   $BE:8441  C8           INY
//   $BE:8442  C8           INY
//   $BE:8443  C8           INY
//   $BE:8444  80 E8        BRA $842E
//   $BE:8446  B9 02 00     LDA $0002,Y
//   $BE:8449  A8           TAY
//   $BE:844A  80 E2        BRA $842E
//   $BE:844C  C8           INY
//   $BE:844D  C8           INY
//   $BE:844E  B9 00 00     LDA $0000,Y
//   $BE:8451  9D 11 0D     STA $0D11,X
//   $BE:8454  C8           INY
//   $BE:8455  C8           INY
//   $BE:8456  98           TYA
//   $BE:8457  9D 6D 11     STA $116D,X
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BE842E_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BE842E_M0X0", 0xBE842E);

block_842E:
    KIT_BLOCK(0xBE842E, kit_cycles(kW16, kW16, {0x88, 0xB9, 0x30}));
    kit_dey16<kNoFlags>(cpu);                                            // $BE:842E  DEY
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBE842E, 0x0000))); // $BE:842F  LDA $0000,Y
    if (kit_branch(cpu, 0xBE842E, cpu->flag_n)) goto block_8446;         // $BE:8432  BMI $8446

    KIT_BLOCK(0xBE8434, kit_cycles(kW16, kW16, {0x29, 0x18, 0x7D, 0x9D, 0x10}));
    kit_and16<kNoFlags>(cpu, 0xFF00);                                    // $BE:8434  AND #$FF00
    kit_clc(cpu);                                                        // $BE:8437  CLC
    kit_adc16<kFlagN | kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBE8434, 0x1105))); // $BE:8438  ADC $1105,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1105), cpu->a);                       // $BE:843B  STA $1105,X
    if (kit_branch(cpu, 0xBE8434, !cpu->flag_n)) goto block_844C;        // $BE:843E  BPL $844C

    KIT_BLOCK(0xBE8440, kit_cycles(kW16, kW16, {0xC8, 0xC8, 0xC8, 0xC8, 0x80}));
    kit_iny16<kNoFlags>(cpu);                                            // $BE:8440  INY
    kit_iny16<kNoFlags>(cpu);                                            // $BE:8441  INY
    kit_iny16<kNoFlags>(cpu);                                            // $BE:8442  INY
    kit_iny16(cpu);                                                      // $BE:8443  INY
    goto block_842E;                                                     // $BE:8444  BRA $842E

block_8446:
    KIT_BLOCK(0xBE8446, kit_cycles(kW16, kW16, {0xB9, 0xA8, 0x80}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBE8446, 0x0002))); // $BE:8446  LDA $0002,Y
    kit_tay16(cpu);                                                      // $BE:8449  TAY
    goto block_842E;                                                     // $BE:844A  BRA $842E

block_844C:
    KIT_BLOCK(0xBE844C, kit_cycles(kW16, kW16, {0xC8, 0xC8, 0xB9, 0x9D, 0xC8, 0xC8, 0x98, 0x9D}));
    kit_iny16<kNoFlags>(cpu);                                            // $BE:844C  INY
    kit_iny16<kNoFlags>(cpu);                                            // $BE:844D  INY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBE844C, 0x0000))); // $BE:844E  LDA $0000,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0D11), cpu->a);                       // $BE:8451  STA $0D11,X
    kit_iny16<kNoFlags>(cpu);                                            // $BE:8454  INY
    kit_iny16<kNoFlags>(cpu);                                            // $BE:8455  INY
    kit_tya16(cpu);                                                      // $BE:8456  TYA
    kit_wr16(cpu, kit_abs_x(cpu, 0x116D), cpu->a);                       // $BE:8457  STA $116D,X
    KIT_JMP(lbl::CODE_BE845A, 0xBE8457);                                 // falls into $BE:845A
}
