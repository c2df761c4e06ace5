// Far backward tick and step: $1105,X = $1105,X + $1139,X (the rate is
// negative); a result above 0 ends with a long return; otherwise the data
// bank becomes $BE and, from P = $116D,X, each entry's first byte b (the
// high byte of the word at P - 1) with bit 7 set jumps to the word at P + 1,
// else the timer gets b x $100 added and the entry is skipped backwards (P -
// 3) while the sum is negative; a shown entry sets $0D11,X = the word at P +
// 1 and $116D,X = P - 3, then the long return.
//
// Bytes reconstructed from the routine's steps.
//
// free bytes: $BE:8465-$8468 BEQ / BPL for "non-zero and not negative: return" as Anim_Advance does (stated)
// free bytes: $BE:846E-$8495 the step of CODE_BE842E with DEY x2 for the backward skip and DEY x4 for P - 3 as CODE_BE80F6 does (stated)
// Not listed: $BE:849B-$84D6 slack before CODE_BE84D7, left out of the listing.
//
// precision: reconstructed
//
//   $BE:845B  BD 05 11     LDA $1105,X
//   $BE:845E  18           CLC
//   $BE:845F  7D 39 11     ADC $1139,X
//   $BE:8462  9D 05 11     STA $1105,X
//   $BE:8465  F0 02        BEQ $8469
//   $BE:8467  10 31        BPL $849A
//   $BE:8469  4B           PHK
//   $BE:846A  AB           PLB
//   $BE:846B  BC 6D 11     LDY $116D,X
//   $BE:846E  88           DEY
//   $BE:846F  B9 00 00     LDA $0000,Y
//   $BE:8472  30 10        BMI $8484
//   $BE:8474  29 00 FF     AND #$FF00
//   $BE:8477  18           CLC
//   $BE:8478  7D 05 11     ADC $1105,X
//   $BE:847B  9D 05 11     STA $1105,X
//   $BE:847E  10 0A        BPL $848A
//   $BE:8480  88           DEY
//   $BE:8481  88           DEY
//   $BE:8482  80 EA        BRA $846E
//   $BE:8484  B9 02 00     LDA $0002,Y
//   $BE:8487  A8           TAY
//   $BE:8488  80 E4        BRA $846E
//   $BE:848A  C8           INY
//   $BE:848B  C8           INY
//   $BE:848C  B9 00 00     LDA $0000,Y
//   $BE:848F  9D 11 0D     STA $0D11,X
//   $BE:8492  88           DEY
//   $BE:8493  88           DEY
//   $BE:8494  88           DEY
//   $BE:8495  88           DEY
//   $BE:8496  98           TYA
//   $BE:8497  9D 6D 11     STA $116D,X
//   $BE:849A  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BE845B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BE845B_M0X0", 0xBE845B);

    KIT_BLOCK(0xBE845B, kit_cycles(kW16, kW16, {0xBD, 0x18, 0x7D, 0x9D, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBE845B, 0x1105))); // $BE:845B  LDA $1105,X
    kit_clc(cpu);                                                        // $BE:845E  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBE845B, 0x1139)));  // $BE:845F  ADC $1139,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1105), cpu->a);                       // $BE:8462  STA $1105,X
    if (kit_branch(cpu, 0xBE845B, cpu->flag_z)) goto block_8469;         // $BE:8465  BEQ $8469

    KIT_BLOCK(0xBE8467, kit_cycles(kW16, kW16, {0x10}));
    if (kit_branch(cpu, 0xBE8467, !cpu->flag_n)) goto block_849A;        // $BE:8467  BPL $849A

block_8469:
    KIT_BLOCK(0xBE8469, kit_cycles(kW16, kW16, {0x4B, 0xAB, 0xBC}));
    kit_phk(cpu);                                                        // $BE:8469  PHK
    kit_plb<kNoFlags>(cpu);                                              // $BE:846A  PLB
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBE8469, 0x116D))); // $BE:846B  LDY $116D,X

block_846E:
    KIT_BLOCK(0xBE846E, kit_cycles(kW16, kW16, {0x88, 0xB9, 0x30}));
    kit_dey16<kNoFlags>(cpu);                                            // $BE:846E  DEY
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBE846E, 0x0000))); // $BE:846F  LDA $0000,Y
    if (kit_branch(cpu, 0xBE846E, cpu->flag_n)) goto block_8484;         // $BE:8472  BMI $8484

    KIT_BLOCK(0xBE8474, kit_cycles(kW16, kW16, {0x29, 0x18, 0x7D, 0x9D, 0x10}));
    kit_and16<kNoFlags>(cpu, 0xFF00);                                    // $BE:8474  AND #$FF00
    kit_clc(cpu);                                                        // $BE:8477  CLC
    kit_adc16<kFlagN | kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBE8474, 0x1105))); // $BE:8478  ADC $1105,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1105), cpu->a);                       // $BE:847B  STA $1105,X
    if (kit_branch(cpu, 0xBE8474, !cpu->flag_n)) goto block_848A;        // $BE:847E  BPL $848A

    KIT_BLOCK(0xBE8480, kit_cycles(kW16, kW16, {0x88, 0x88, 0x80}));
    kit_dey16<kNoFlags>(cpu);                                            // $BE:8480  DEY
    kit_dey16(cpu);                                                      // $BE:8481  DEY
    goto block_846E;                                                     // $BE:8482  BRA $846E

block_8484:
    KIT_BLOCK(0xBE8484, kit_cycles(kW16, kW16, {0xB9, 0xA8, 0x80}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBE8484, 0x0002))); // $BE:8484  LDA $0002,Y
    kit_tay16(cpu);                                                      // $BE:8487  TAY
    goto block_846E;                                                     // $BE:8488  BRA $846E

block_848A:
    KIT_BLOCK(0xBE848A, kit_cycles(kW16, kW16, {0xC8, 0xC8, 0xB9, 0x9D, 0x88, 0x88, 0x88, 0x88, 0x98, 0x9D}));
    kit_iny16<kNoFlags>(cpu);                                            // $BE:848A  INY
    kit_iny16<kNoFlags>(cpu);                                            // $BE:848B  INY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBE848A, 0x0000))); // $BE:848C  LDA $0000,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0D11), cpu->a);                       // $BE:848F  STA $0D11,X
    kit_dey16<kNoFlags>(cpu);                                            // $BE:8492  DEY
    kit_dey16<kNoFlags>(cpu);                                            // $BE:8493  DEY
    kit_dey16<kNoFlags>(cpu);                                            // $BE:8494  DEY
    kit_dey16<kNoFlags>(cpu);                                            // $BE:8495  DEY
    kit_tya16(cpu);                                                      // $BE:8496  TYA
    kit_wr16(cpu, kit_abs_x(cpu, 0x116D), cpu->a);                       // $BE:8497  STA $116D,X

block_849A:
    KIT_BLOCK(0xBE849A, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBE849A);                                                   // $BE:849A  RTL
}
