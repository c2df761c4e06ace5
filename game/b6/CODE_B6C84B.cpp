// Child set-up of the row set-up (X = the controller, Y = the new child): the child's $152D =
// MinigameKind, $14C5 = the controller's $0E21, x = the controller's x + DP $50, $13E9 = the
// controller's $0DB9, $0F25, $0E89 and $145D = DP $52, and for a speed that is not negative the
// horizontal flip (bit 14 of $0C69) cleared. Then DP $50 += DP $4E; when the sum is not negative
// and reaches the bound b (low byte of $0DB9,X) it folds back to (2b - DP $50) AND $FF and the
// step and the speed change sign. DP $4C -= 1; RTS with the zero flag set when it has reached 0;
// X and Y unchanged.
//
// Entered with the carry of the spawn that made the child: when it is set (the spawn failed)
// the child's fields are left out (mend spawn_failed at $B6:C84B, on to the LDA $50 of the
// spacing step), so nothing is written in the name of a slot without a child, while the count
// and the spacing go on, so that the later children keep their places and the row stays bounded
// at four. The console's bytes write the child's fields whatever the carry says (a deliberate
// departure of the translation).
//
// Bytes reconstructed from the routine's steps; they fill the space up to the next label
// ($B6:C8AC) exactly, which fixes their length but not the choice of instructions.
// free bytes: $B6:C885-$C88A LDA $0DB9,X, AND #$00FF for the bound's low byte (shortest)
// free bytes: $B6:C88B-$C893 CLC, SBC $50, BCS $C8A9, SEC, ADC $0DB9,X: the compare leaves b - DP $50 - 1, the fold adds b + 1 (shortest)
// free bytes: $B6:C89B-$C89E EOR #$FFFF, INC A for the step's two's complement (shortest)
// free bytes: $B6:C8A3-$C8A6 EOR #$FFFF, INC A for the speed's two's complement (shortest)
// free bytes: $B6:C8A9-$C8AA DEC $4C in memory, direct page (shortest)
//
// precision: reconstructed
//
//   $B6:C84B  BD 2D 15     LDA $152D,X  // mend spawn_failed $C87C
//   $B6:C84E  99 2D 15     STA $152D,Y
//   $B6:C851  BD 21 0E     LDA $0E21,X
//   $B6:C854  99 C5 14     STA $14C5,Y
//   $B6:C857  BD 19 0B     LDA $0B19,X
//   $B6:C85A  18           CLC
//   $B6:C85B  65 50        ADC $50
//   $B6:C85D  99 19 0B     STA $0B19,Y
//   $B6:C860  BD B9 0D     LDA $0DB9,X
//   $B6:C863  99 E9 13     STA $13E9,Y
//   $B6:C866  A5 52        LDA $52
//   $B6:C868  99 25 0F     STA $0F25,Y
//   $B6:C86B  99 89 0E     STA $0E89,Y
//   $B6:C86E  99 5D 14     STA $145D,Y
//   $B6:C871  30 09        BMI $C87C
//   $B6:C873  B9 69 0C     LDA $0C69,Y
//   $B6:C876  29 FF BF     AND #$BFFF
//   $B6:C879  99 69 0C     STA $0C69,Y
//   $B6:C87C  A5 50        LDA $50
//   $B6:C87E  18           CLC
//   $B6:C87F  65 4E        ADC $4E
//   $B6:C881  85 50        STA $50
//   $B6:C883  30 24        BMI $C8A9
//   $B6:C885  BD B9 0D     LDA $0DB9,X
//   $B6:C888  29 FF 00     AND #$00FF
//   $B6:C88B  18           CLC
//   $B6:C88C  E5 50        SBC $50
//   $B6:C88E  B0 19        BCS $C8A9
//   $B6:C890  38           SEC
//   $B6:C891  7D B9 0D     ADC $0DB9,X
//   $B6:C894  29 FF 00     AND #$00FF
//   $B6:C897  85 50        STA $50
//   $B6:C899  A5 4E        LDA $4E
//   $B6:C89B  49 FF FF     EOR #$FFFF
//   $B6:C89E  1A           INC A
//   $B6:C89F  85 4E        STA $4E
//   $B6:C8A1  A5 52        LDA $52
//   $B6:C8A3  49 FF FF     EOR #$FFFF
//   $B6:C8A6  1A           INC A
//   $B6:C8A7  85 52        STA $52
//   $B6:C8A9  C6 4C        DEC $4C
//   $B6:C8AB  60           RTS
#include "recomp_labels.h"
#include "mends.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6C84B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6C84B_M0X0", 0xB6C84B);

    if (mend::spawn_failed(cpu)) goto block_C87C;                        // mend spawn_failed
    KIT_BLOCK(0xB6C84B, kit_cycles(kW16, kW16, {0xBD, 0x99, 0xBD, 0x99, 0xBD, 0x18, 0x65, 0x99, 0xBD, 0x99, 0xA5, 0x99, 0x99, 0x99, 0x30}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6C84B, 0x152D))); // $B6:C84B  LDA $152D,X
    kit_wr16(cpu, kit_abs_y(cpu, 0x152D), cpu->a);                       // $B6:C84E  STA $152D,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6C84B, 0x0E21))); // $B6:C851  LDA $0E21,X
    kit_wr16(cpu, kit_abs_y(cpu, 0x14C5), cpu->a);                       // $B6:C854  STA $14C5,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6C84B, 0x0B19))); // $B6:C857  LDA $0B19,X
    kit_clc(cpu);                                                        // $B6:C85A  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6C84B, 0x50))); // $B6:C85B  ADC $50
    kit_wr16(cpu, kit_abs_y(cpu, 0x0B19), cpu->a);                       // $B6:C85D  STA $0B19,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6C84B, 0x0DB9))); // $B6:C860  LDA $0DB9,X
    kit_wr16(cpu, kit_abs_y(cpu, 0x13E9), cpu->a);                       // $B6:C863  STA $13E9,Y
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6C84B, 0x52))); // $B6:C866  LDA $52
    kit_wr16(cpu, kit_abs_y(cpu, 0x0F25), cpu->a);                       // $B6:C868  STA $0F25,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x0E89), cpu->a);                       // $B6:C86B  STA $0E89,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x145D), cpu->a);                       // $B6:C86E  STA $145D,Y
    if (kit_branch(cpu, 0xB6C84B, cpu->flag_n)) goto block_C87C;         // $B6:C871  BMI $C87C

    KIT_BLOCK(0xB6C873, kit_cycles(kW16, kW16, {0xB9, 0x29, 0x99}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6C873, 0x0C69))); // $B6:C873  LDA $0C69,Y
    kit_and16<kNoFlags>(cpu, 0xBFFF);                                    // $B6:C876  AND #$BFFF
    kit_wr16(cpu, kit_abs_y(cpu, 0x0C69), cpu->a);                       // $B6:C879  STA $0C69,Y

block_C87C:
    KIT_BLOCK(0xB6C87C, kit_cycles(kW16, kW16, {0xA5, 0x18, 0x65, 0x85, 0x30}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6C87C, 0x50))); // $B6:C87C  LDA $50
    kit_clc(cpu);                                                        // $B6:C87E  CLC
    kit_adc16<kFlagN | kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6C87C, 0x4E))); // $B6:C87F  ADC $4E
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6C87C, 0x50), cpu->a);                // $B6:C881  STA $50
    if (kit_branch(cpu, 0xB6C87C, cpu->flag_n)) goto block_C8A9;         // $B6:C883  BMI $C8A9

    KIT_BLOCK(0xB6C885, kit_cycles(kW16, kW16, {0xBD, 0x29, 0x18, 0xE5, 0xB0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6C885, 0x0DB9))); // $B6:C885  LDA $0DB9,X
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $B6:C888  AND #$00FF
    kit_clc(cpu);                                                        // $B6:C88B  CLC
    kit_sbc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6C885, 0x50))); // $B6:C88C  SBC $50
    if (kit_branch(cpu, 0xB6C885, cpu->flag_c)) goto block_C8A9;         // $B6:C88E  BCS $C8A9

    KIT_BLOCK(0xB6C890, kit_cycles(kW16, kW16, {0x38, 0x7D, 0x29, 0x85, 0xA5, 0x49, 0x1A, 0x85, 0xA5, 0x49, 0x1A, 0x85}));
    kit_sec(cpu);                                                        // $B6:C890  SEC
    kit_adc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6C890, 0x0DB9))); // $B6:C891  ADC $0DB9,X
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $B6:C894  AND #$00FF
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6C890, 0x50), cpu->a);                // $B6:C897  STA $50
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6C890, 0x4E))); // $B6:C899  LDA $4E
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:C89B  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $B6:C89E  INC A
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6C890, 0x4E), cpu->a);                // $B6:C89F  STA $4E
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6C890, 0x52))); // $B6:C8A1  LDA $52
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:C8A3  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $B6:C8A6  INC A
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6C890, 0x52), cpu->a);                // $B6:C8A7  STA $52

block_C8A9:
    KIT_BLOCK(0xB6C8A9, kit_cycles(kW16, kW16, {0xC6, 0x60}));
    kit_dec16(cpu, kit_dp_c(cpu, 0xB6C8A9, 0x4C));                       // $B6:C8A9  DEC $4C
    KIT_RTS(0xB6C8AB);                                                   // $B6:C8AB  RTS
}
