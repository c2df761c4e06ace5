// Moves the sprite in CurrentSpriteSlot by both its speeds, horizontal axis
// first: each speed is stored into SignExtendPads by its sign and the aligned
// pad words are added to the fraction and pixel words (sprite_velocity.h).
//
// Bytes reconstructed from the routine's steps; the block addresses fix the
// instructions.
//
// free bytes: $BF:B075 $82 direct page, not absolute $0082 (shortest)
// free bytes: $BF:B07C $BF:B0A9 $21 direct page, not absolute $0021 (shortest)
// free bytes: $BF:B082 $BF:B0AF $20 direct page, not absolute $0020 (shortest)
// free bytes: $BF:B08A $BF:B0B7 $22 direct page, not absolute $0022 (shortest)
// free bytes: $BF:B091 $BF:B0BD $25 direct page, not absolute $0025 (shortest)
// free bytes: $BF:B097 $BF:B0C3 $24 direct page, not absolute $0024 (shortest)
// free bytes: $BF:B09F $BF:B0CB $26 direct page, not absolute $0026 (shortest)
// free bytes: $BF:B08F BRA, not JMP (shortest)
// stated at: $BF:B075 block
// stated at: $BF:B07C block
// stated at: $BF:B091 block
// stated at: $BF:B0A4 block
// stated at: $BF:B0A9 block
// stated at: $BF:B0BC RTS
// stated at: $BF:B0BD block
// stated at: $BF:B0D0 RTS
//
// precision: reconstructed
//
//   $BF:B075  A6 82        LDX $82
//   $BF:B077  BD 89 0E     LDA $0E89,X
//   $BF:B07A  10 15        BPL $B091
//   $BF:B07C  85 21        STA $21
//   $BF:B07E  BD B9 0D     LDA $0DB9,X
//   $BF:B081  18           CLC
//   $BF:B082  65 20        ADC $20
//   $BF:B084  9D B9 0D     STA $0DB9,X
//   $BF:B087  BD 19 0B     LDA $0B19,X
//   $BF:B08A  65 22        ADC $22
//   $BF:B08C  9D 19 0B     STA $0B19,X
//   $BF:B08F  80 13        BRA $B0A4
//   $BF:B091  85 25        STA $25
//   $BF:B093  BD B9 0D     LDA $0DB9,X
//   $BF:B096  18           CLC
//   $BF:B097  65 24        ADC $24
//   $BF:B099  9D B9 0D     STA $0DB9,X
//   $BF:B09C  BD 19 0B     LDA $0B19,X
//   $BF:B09F  65 26        ADC $26
//   $BF:B0A1  9D 19 0B     STA $0B19,X
//   $BF:B0A4  BD F1 0E     LDA $0EF1,X
//   $BF:B0A7  10 14        BPL $B0BD
//   $BF:B0A9  85 21        STA $21
//   $BF:B0AB  BD 21 0E     LDA $0E21,X
//   $BF:B0AE  18           CLC
//   $BF:B0AF  65 20        ADC $20
//   $BF:B0B1  9D 21 0E     STA $0E21,X
//   $BF:B0B4  BD C1 0B     LDA $0BC1,X
//   $BF:B0B7  65 22        ADC $22
//   $BF:B0B9  9D C1 0B     STA $0BC1,X
//   $BF:B0BC  60           RTS
//   $BF:B0BD  85 25        STA $25
//   $BF:B0BF  BD 21 0E     LDA $0E21,X
//   $BF:B0C2  18           CLC
//   $BF:B0C3  65 24        ADC $24
//   $BF:B0C5  9D 21 0E     STA $0E21,X
//   $BF:B0C8  BD C1 0B     LDA $0BC1,X
//   $BF:B0CB  65 26        ADC $26
//   $BF:B0CD  9D C1 0B     STA $0BC1,X
//   $BF:B0D0  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int Sprite_ApplyVelocity_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("Sprite_ApplyVelocity_M0X0", 0xBFB075);

    KIT_BLOCK(0xBFB075, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x10}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB075, 0x82))); // $BF:B075  LDX $82
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFB075, 0x0E89))); // $BF:B077  LDA $0E89,X
    if (kit_branch(cpu, 0xBFB075, !cpu->flag_n)) goto block_B091;        // $BF:B07A  BPL $B091

    KIT_BLOCK(0xBFB07C, kit_cycles(kW16, kW16, {0x85, 0xBD, 0x18, 0x65, 0x9D, 0xBD, 0x65, 0x9D, 0x80}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFB07C, 0x21), cpu->a);                // $BF:B07C  STA $21
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFB07C, 0x0DB9))); // $BF:B07E  LDA $0DB9,X
    kit_clc(cpu);                                                        // $BF:B081  CLC
    kit_adc16<kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB07C, 0x20))); // $BF:B082  ADC $20
    kit_wr16(cpu, kit_abs_x(cpu, 0x0DB9), cpu->a);                       // $BF:B084  STA $0DB9,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFB07C, 0x0B19))); // $BF:B087  LDA $0B19,X
    kit_adc16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB07C, 0x22)));        // $BF:B08A  ADC $22
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B19), cpu->a);                       // $BF:B08C  STA $0B19,X
    goto block_B0A4;                                                     // $BF:B08F  BRA $B0A4

block_B091:
    KIT_BLOCK(0xBFB091, kit_cycles(kW16, kW16, {0x85, 0xBD, 0x18, 0x65, 0x9D, 0xBD, 0x65, 0x9D}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFB091, 0x25), cpu->a);                // $BF:B091  STA $25
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFB091, 0x0DB9))); // $BF:B093  LDA $0DB9,X
    kit_clc(cpu);                                                        // $BF:B096  CLC
    kit_adc16<kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB091, 0x24))); // $BF:B097  ADC $24
    kit_wr16(cpu, kit_abs_x(cpu, 0x0DB9), cpu->a);                       // $BF:B099  STA $0DB9,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFB091, 0x0B19))); // $BF:B09C  LDA $0B19,X
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB091, 0x26))); // $BF:B09F  ADC $26
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B19), cpu->a);                       // $BF:B0A1  STA $0B19,X

block_B0A4:
    KIT_BLOCK(0xBFB0A4, kit_cycles(kW16, kW16, {0xBD, 0x10}));
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFB0A4, 0x0EF1))); // $BF:B0A4  LDA $0EF1,X
    if (kit_branch(cpu, 0xBFB0A4, !cpu->flag_n)) goto block_B0BD;        // $BF:B0A7  BPL $B0BD

    KIT_BLOCK(0xBFB0A9, kit_cycles(kW16, kW16, {0x85, 0xBD, 0x18, 0x65, 0x9D, 0xBD, 0x65, 0x9D, 0x60}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFB0A9, 0x21), cpu->a);                // $BF:B0A9  STA $21
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFB0A9, 0x0E21))); // $BF:B0AB  LDA $0E21,X
    kit_clc(cpu);                                                        // $BF:B0AE  CLC
    kit_adc16<kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB0A9, 0x20))); // $BF:B0AF  ADC $20
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E21), cpu->a);                       // $BF:B0B1  STA $0E21,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFB0A9, 0x0BC1))); // $BF:B0B4  LDA $0BC1,X
    kit_adc16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB0A9, 0x22)));        // $BF:B0B7  ADC $22
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $BF:B0B9  STA $0BC1,X
    KIT_RTS(0xBFB0BC);                                                   // $BF:B0BC  RTS

block_B0BD:
    KIT_BLOCK(0xBFB0BD, kit_cycles(kW16, kW16, {0x85, 0xBD, 0x18, 0x65, 0x9D, 0xBD, 0x65, 0x9D, 0x60}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFB0BD, 0x25), cpu->a);                // $BF:B0BD  STA $25
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFB0BD, 0x0E21))); // $BF:B0BF  LDA $0E21,X
    kit_clc(cpu);                                                        // $BF:B0C2  CLC
    kit_adc16<kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB0BD, 0x24))); // $BF:B0C3  ADC $24
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E21), cpu->a);                       // $BF:B0C5  STA $0E21,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFB0BD, 0x0BC1))); // $BF:B0C8  LDA $0BC1,X
    kit_adc16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB0BD, 0x26)));        // $BF:B0CB  ADC $26
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $BF:B0CD  STA $0BC1,X
    KIT_RTS(0xBFB0D0);                                                   // $BF:B0D0  RTS
}
