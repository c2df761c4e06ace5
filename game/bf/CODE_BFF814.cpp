// The leg mover's y-offset walker: sets the data bank to $BF (PHK, PLB; not
// restored, the early return included). While the y speed is not negative
// it reads the word at $BF:F7F2 + the table position $145D: the marker
// $8000 adds nothing and, when $1271 AND $6000 = $4000, clears the position
// so that the table repeats (else the position stays on the marker); any
// other word is added to the y position and the position moves on by 2.
// The walk has no bound of its own: it relies on the marker, and without
// one it reads on, a word per frame, through the bus.
//
// Bytes reconstructed from the routine's steps; its calls, its table jump,
// its extent up to the next label and its stated addresses fix the lengths.
// extent: $BF:F814-$F845, up to the next label CODE_BFF846
// free bytes: none
//
// precision: reconstructed
//
//   $BF:F814  4B           PHK
//   $BF:F815  AB           PLB
//   $BF:F816  A6 82        LDX $82
//   $BF:F818  BD F1 0E     LDA $0EF1,X
//   $BF:F81B  30 19        BMI $F836
//   $BF:F81D  BD 5D 14     LDA $145D,X
//   $BF:F820  A8           TAY
//   $BF:F821  B9 F2 F7     LDA $F7F2,Y
//   $BF:F824  C9 00 80     CMP #$8000
//   $BF:F827  F0 0E        BEQ $F837
//   $BF:F829  18           CLC
//   $BF:F82A  7D C1 0B     ADC $0BC1,X
//   $BF:F82D  9D C1 0B     STA $0BC1,X
//   $BF:F830  C8           INY
//   $BF:F831  C8           INY
//   $BF:F832  98           TYA
//   $BF:F833  9D 5D 14     STA $145D,X
//   $BF:F836  60           RTS
//   $BF:F837  BD 71 12     LDA $1271,X
//   $BF:F83A  29 00 60     AND #$6000
//   $BF:F83D  C9 00 40     CMP #$4000
//   $BF:F840  D0 03        BNE $F845
//   $BF:F842  9E 5D 14     STZ $145D,X
//   $BF:F845  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFF814_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFF814_M0X0", 0xBFF814);

    KIT_BLOCK(0xBFF814, kit_cycles(kW16, kW16, {0x4B, 0xAB, 0xA6, 0xBD, 0x30}));
    kit_phk(cpu);                                                        // $BF:F814  PHK
    kit_plb<kNoFlags>(cpu);                                              // $BF:F815  PLB
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFF814, 0x82))); // $BF:F816  LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFF814, 0x0EF1)));  // $BF:F818  LDA $0EF1,X
    if (kit_branch(cpu, 0xBFF814, cpu->flag_n)) goto block_F836;         // $BF:F81B  BMI $F836

    KIT_BLOCK(0xBFF81D, kit_cycles(kW16, kW16, {0xBD, 0xA8, 0xB9, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFF81D, 0x145D))); // $BF:F81D  LDA $145D,X
    kit_tay16<kNoFlags>(cpu);                                            // $BF:F820  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFF81D, 0xF7F2))); // $BF:F821  LDA $F7F2,Y
    kit_cmp16<kFlagZ>(cpu, 0x8000);                                      // $BF:F824  CMP #$8000
    if (kit_branch(cpu, 0xBFF81D, cpu->flag_z)) goto block_F837;         // $BF:F827  BEQ $F837

    KIT_BLOCK(0xBFF829, kit_cycles(kW16, kW16, {0x18, 0x7D, 0x9D, 0xC8, 0xC8, 0x98, 0x9D}));
    kit_clc(cpu);                                                        // $BF:F829  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFF829, 0x0BC1))); // $BF:F82A  ADC $0BC1,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $BF:F82D  STA $0BC1,X
    kit_iny16<kNoFlags>(cpu);                                            // $BF:F830  INY
    kit_iny16<kNoFlags>(cpu);                                            // $BF:F831  INY
    kit_tya16(cpu);                                                      // $BF:F832  TYA
    kit_wr16(cpu, kit_abs_x(cpu, 0x145D), cpu->a);                       // $BF:F833  STA $145D,X

block_F836:
    KIT_BLOCK(0xBFF836, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFF836);                                                   // $BF:F836  RTS

block_F837:
    KIT_BLOCK(0xBFF837, kit_cycles(kW16, kW16, {0xBD, 0x29, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFF837, 0x1271))); // $BF:F837  LDA $1271,X
    kit_and16<kNoFlags>(cpu, 0x6000);                                    // $BF:F83A  AND #$6000
    kit_cmp16(cpu, 0x4000);                                              // $BF:F83D  CMP #$4000
    if (kit_branch(cpu, 0xBFF837, !cpu->flag_z)) goto block_F845;        // $BF:F840  BNE $F845

    KIT_BLOCK(0xBFF842, kit_cycles(kW16, kW16, {0x9E}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x145D), 0);                            // $BF:F842  STZ $145D,X

block_F845:
    KIT_BLOCK(0xBFF845, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFF845);                                                   // $BF:F845  RTS
}
