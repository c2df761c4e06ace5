// Box body of the hitbox entries (X = slot offset, Y = record address in bank
// $BB): with the data bank $BB, the x edges into $A6/$AA and the y edges into
// $A8/$AC from the slot's position, the record words and the flip bits 14 and
// 15 of the attribute word; the caller's data bank is restored.
//
// The bytes are reconstructed from the routine's steps.
// free bytes: $BB:A4E5-$A533 the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $BB:A4E5  8B           PHB
//   $BB:A4E6  4B           PHK
//   $BB:A4E7  AB           PLB
//   $BB:A4E8  3C 69 0C     BIT $0C69,X
//   $BB:A4EB  70 11        BVS $A4FE
//   $BB:A4ED  BD 19 0B     LDA $0B19,X
//   $BB:A4F0  18           CLC
//   $BB:A4F1  79 00 00     ADC $0000,Y
//   $BB:A4F4  85 A6        STA $A6
//   $BB:A4F6  18           CLC
//   $BB:A4F7  79 04 00     ADC $0004,Y
//   $BB:A4FA  85 AA        STA $AA
//   $BB:A4FC  80 0F        BRA $A50D
//   $BB:A4FE  BD 19 0B     LDA $0B19,X
//   $BB:A501  38           SEC
//   $BB:A502  F9 00 00     SBC $0000,Y
//   $BB:A505  85 AA        STA $AA
//   $BB:A507  38           SEC
//   $BB:A508  F9 04 00     SBC $0004,Y
//   $BB:A50B  85 A6        STA $A6
//   $BB:A50D  3C 69 0C     BIT $0C69,X
//   $BB:A510  30 11        BMI $A523
//   $BB:A512  BD C1 0B     LDA $0BC1,X
//   $BB:A515  38           SEC
//   $BB:A516  F9 02 00     SBC $0002,Y
//   $BB:A519  85 A8        STA $A8
//   $BB:A51B  38           SEC
//   $BB:A51C  F9 06 00     SBC $0006,Y
//   $BB:A51F  85 AC        STA $AC
//   $BB:A521  AB           PLB
//   $BB:A522  6B           RTL
//   $BB:A523  BD C1 0B     LDA $0BC1,X
//   $BB:A526  18           CLC
//   $BB:A527  79 02 00     ADC $0002,Y
//   $BB:A52A  85 AC        STA $AC
//   $BB:A52C  18           CLC
//   $BB:A52D  79 06 00     ADC $0006,Y
//   $BB:A530  85 A8        STA $A8
//   $BB:A532  AB           PLB
//   $BB:A533  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BBA4E5_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BBA4E5_M0X0", 0xBBA4E5);

    KIT_BLOCK(0xBBA4E5, kit_cycles(kW16, kW16, {0x8B, 0x4B, 0xAB, 0x3C, 0x70}));
    kit_phb(cpu);                                                        // $BB:A4E5  PHB
    kit_phk(cpu);                                                        // $BB:A4E6  PHK
    kit_plb<kNoFlags>(cpu);                                              // $BB:A4E7  PLB
    kit_bit16<kFlagV>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBBA4E5, 0x0C69))); // $BB:A4E8  BIT $0C69,X
    if (kit_branch(cpu, 0xBBA4E5, cpu->flag_v)) goto block_A4FE;         // $BB:A4EB  BVS $A4FE

    KIT_BLOCK(0xBBA4ED, kit_cycles(kW16, kW16, {0xBD, 0x18, 0x79, 0x85, 0x18, 0x79, 0x85, 0x80}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBBA4ED, 0x0B19))); // $BB:A4ED  LDA $0B19,X
    kit_clc(cpu);                                                        // $BB:A4F0  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBBA4ED, 0x0000))); // $BB:A4F1  ADC $0000,Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBA4ED, 0xA6), cpu->a);                // $BB:A4F4  STA $A6
    kit_clc(cpu);                                                        // $BB:A4F6  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBBA4ED, 0x0004)));  // $BB:A4F7  ADC $0004,Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBA4ED, 0xAA), cpu->a);                // $BB:A4FA  STA $AA
    goto block_A50D;                                                     // $BB:A4FC  BRA $A50D

block_A4FE:
    KIT_BLOCK(0xBBA4FE, kit_cycles(kW16, kW16, {0xBD, 0x38, 0xF9, 0x85, 0x38, 0xF9, 0x85}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBBA4FE, 0x0B19))); // $BB:A4FE  LDA $0B19,X
    kit_sec(cpu);                                                        // $BB:A501  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBBA4FE, 0x0000))); // $BB:A502  SBC $0000,Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBA4FE, 0xAA), cpu->a);                // $BB:A505  STA $AA
    kit_sec(cpu);                                                        // $BB:A507  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBBA4FE, 0x0004))); // $BB:A508  SBC $0004,Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBA4FE, 0xA6), cpu->a);                // $BB:A50B  STA $A6

block_A50D:
    KIT_BLOCK(0xBBA50D, kit_cycles(kW16, kW16, {0x3C, 0x30}));
    kit_bit16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBBA50D, 0x0C69))); // $BB:A50D  BIT $0C69,X
    if (kit_branch(cpu, 0xBBA50D, cpu->flag_n)) goto block_A523;         // $BB:A510  BMI $A523

    KIT_BLOCK(0xBBA512, kit_cycles(kW16, kW16, {0xBD, 0x38, 0xF9, 0x85, 0x38, 0xF9, 0x85, 0xAB, 0x6B}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBBA512, 0x0BC1))); // $BB:A512  LDA $0BC1,X
    kit_sec(cpu);                                                        // $BB:A515  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBBA512, 0x0002))); // $BB:A516  SBC $0002,Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBA512, 0xA8), cpu->a);                // $BB:A519  STA $A8
    kit_sec(cpu);                                                        // $BB:A51B  SEC
    kit_sbc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBBA512, 0x0006))); // $BB:A51C  SBC $0006,Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBA512, 0xAC), cpu->a);                // $BB:A51F  STA $AC
    kit_plb(cpu);                                                        // $BB:A521  PLB
    KIT_RTL(0xBBA522);                                                   // $BB:A522  RTL

block_A523:
    KIT_BLOCK(0xBBA523, kit_cycles(kW16, kW16, {0xBD, 0x18, 0x79, 0x85, 0x18, 0x79, 0x85, 0xAB, 0x6B}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBBA523, 0x0BC1))); // $BB:A523  LDA $0BC1,X
    kit_clc(cpu);                                                        // $BB:A526  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBBA523, 0x0002))); // $BB:A527  ADC $0002,Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBA523, 0xAC), cpu->a);                // $BB:A52A  STA $AC
    kit_clc(cpu);                                                        // $BB:A52C  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBBA523, 0x0006))); // $BB:A52D  ADC $0006,Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBA523, 0xA8), cpu->a);                // $BB:A530  STA $A8
    kit_plb(cpu);                                                        // $BB:A532  PLB
    KIT_RTL(0xBBA533);                                                   // $BB:A533  RTL
}
