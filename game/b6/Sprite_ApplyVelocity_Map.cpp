// Moves the sprite in CurrentSpriteSlot by both its speeds, horizontal axis
// first: each speed is stored into SignExtendPads by its sign (DP $21 when
// negative, DP $25 otherwise) and the aligned pad words are added to the
// fraction and pixel words. The bank-$B6 copy of the bank-$BF velocity step,
// reached by near calls from bank-$B6 sprite code; it relies on DP $20, $23,
// $24 and $27 holding $00, $FF, $00, $00 as the reset code leaves them.
//
// Bytes reconstructed from the routine's steps; its block addresses ($9397,
// $93AC, $93BF, $93C4, $93D8) fix every instruction length, and the steps are
// those of the bank-$BF routine, instruction for instruction.
//
// free bytes: $B6:9390 $82 direct page, not absolute $0082 (shortest)
// free bytes: $B6:9397 $B6:93C4 $21 direct page, not absolute $0021 (shortest)
// free bytes: $B6:939D $B6:93CA $20 direct page, not absolute $0020 (shortest)
// free bytes: $B6:93A5 $B6:93D2 $22 direct page, not absolute $0022 (shortest)
// free bytes: $B6:93AC $B6:93D8 $25 direct page, not absolute $0025 (shortest)
// free bytes: $B6:93B2 $B6:93DE $24 direct page, not absolute $0024 (shortest)
// free bytes: $B6:93BA $B6:93E6 $26 direct page, not absolute $0026 (shortest)
// free bytes: $B6:93AA BRA, not JMP (shortest)
// stated at: $B6:9390 block
// stated at: $B6:9397 block
// stated at: $B6:93AC block
// stated at: $B6:93BF block
// stated at: $B6:93C4 block
// stated at: $B6:93D8 block
//
// precision: reconstructed
//
//   $B6:9390  A6 82        LDX $82
//   $B6:9392  BD 89 0E     LDA $0E89,X
//   $B6:9395  10 15        BPL $93AC
//   $B6:9397  85 21        STA $21
//   $B6:9399  BD B9 0D     LDA $0DB9,X
//   $B6:939C  18           CLC
//   $B6:939D  65 20        ADC $20
//   $B6:939F  9D B9 0D     STA $0DB9,X
//   $B6:93A2  BD 19 0B     LDA $0B19,X
//   $B6:93A5  65 22        ADC $22
//   $B6:93A7  9D 19 0B     STA $0B19,X
//   $B6:93AA  80 13        BRA $93BF
//   $B6:93AC  85 25        STA $25
//   $B6:93AE  BD B9 0D     LDA $0DB9,X
//   $B6:93B1  18           CLC
//   $B6:93B2  65 24        ADC $24
//   $B6:93B4  9D B9 0D     STA $0DB9,X
//   $B6:93B7  BD 19 0B     LDA $0B19,X
//   $B6:93BA  65 26        ADC $26
//   $B6:93BC  9D 19 0B     STA $0B19,X
//   $B6:93BF  BD F1 0E     LDA $0EF1,X
//   $B6:93C2  10 14        BPL $93D8
//   $B6:93C4  85 21        STA $21
//   $B6:93C6  BD 21 0E     LDA $0E21,X
//   $B6:93C9  18           CLC
//   $B6:93CA  65 20        ADC $20
//   $B6:93CC  9D 21 0E     STA $0E21,X
//   $B6:93CF  BD C1 0B     LDA $0BC1,X
//   $B6:93D2  65 22        ADC $22
//   $B6:93D4  9D C1 0B     STA $0BC1,X
//   $B6:93D7  60           RTS
//   $B6:93D8  85 25        STA $25
//   $B6:93DA  BD 21 0E     LDA $0E21,X
//   $B6:93DD  18           CLC
//   $B6:93DE  65 24        ADC $24
//   $B6:93E0  9D 21 0E     STA $0E21,X
//   $B6:93E3  BD C1 0B     LDA $0BC1,X
//   $B6:93E6  65 26        ADC $26
//   $B6:93E8  9D C1 0B     STA $0BC1,X
//   $B6:93EB  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int Sprite_ApplyVelocity_Map_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("Sprite_ApplyVelocity_Map_M0X0", 0xB69390);

    KIT_BLOCK(0xB69390, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x10}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB69390, 0x82))); // $B6:9390  LDX $82
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB69390, 0x0E89))); // $B6:9392  LDA $0E89,X
    if (kit_branch(cpu, 0xB69390, !cpu->flag_n)) goto block_93AC;        // $B6:9395  BPL $93AC

    KIT_BLOCK(0xB69397, kit_cycles(kW16, kW16, {0x85, 0xBD, 0x18, 0x65, 0x9D, 0xBD, 0x65, 0x9D, 0x80}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xB69397, 0x21), cpu->a);                // $B6:9397  STA $21
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB69397, 0x0DB9))); // $B6:9399  LDA $0DB9,X
    kit_clc(cpu);                                                        // $B6:939C  CLC
    kit_adc16<kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB69397, 0x20))); // $B6:939D  ADC $20
    kit_wr16(cpu, kit_abs_x(cpu, 0x0DB9), cpu->a);                       // $B6:939F  STA $0DB9,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB69397, 0x0B19))); // $B6:93A2  LDA $0B19,X
    kit_adc16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB69397, 0x22)));        // $B6:93A5  ADC $22
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B19), cpu->a);                       // $B6:93A7  STA $0B19,X
    goto block_93BF;                                                     // $B6:93AA  BRA $93BF

block_93AC:
    KIT_BLOCK(0xB693AC, kit_cycles(kW16, kW16, {0x85, 0xBD, 0x18, 0x65, 0x9D, 0xBD, 0x65, 0x9D}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xB693AC, 0x25), cpu->a);                // $B6:93AC  STA $25
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB693AC, 0x0DB9))); // $B6:93AE  LDA $0DB9,X
    kit_clc(cpu);                                                        // $B6:93B1  CLC
    kit_adc16<kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB693AC, 0x24))); // $B6:93B2  ADC $24
    kit_wr16(cpu, kit_abs_x(cpu, 0x0DB9), cpu->a);                       // $B6:93B4  STA $0DB9,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB693AC, 0x0B19))); // $B6:93B7  LDA $0B19,X
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB693AC, 0x26))); // $B6:93BA  ADC $26
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B19), cpu->a);                       // $B6:93BC  STA $0B19,X

block_93BF:
    KIT_BLOCK(0xB693BF, kit_cycles(kW16, kW16, {0xBD, 0x10}));
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB693BF, 0x0EF1))); // $B6:93BF  LDA $0EF1,X
    if (kit_branch(cpu, 0xB693BF, !cpu->flag_n)) goto block_93D8;        // $B6:93C2  BPL $93D8

    KIT_BLOCK(0xB693C4, kit_cycles(kW16, kW16, {0x85, 0xBD, 0x18, 0x65, 0x9D, 0xBD, 0x65, 0x9D, 0x60}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xB693C4, 0x21), cpu->a);                // $B6:93C4  STA $21
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB693C4, 0x0E21))); // $B6:93C6  LDA $0E21,X
    kit_clc(cpu);                                                        // $B6:93C9  CLC
    kit_adc16<kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB693C4, 0x20))); // $B6:93CA  ADC $20
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E21), cpu->a);                       // $B6:93CC  STA $0E21,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB693C4, 0x0BC1))); // $B6:93CF  LDA $0BC1,X
    kit_adc16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB693C4, 0x22)));        // $B6:93D2  ADC $22
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $B6:93D4  STA $0BC1,X
    KIT_RTS(0xB693D7);                                                   // $B6:93D7  RTS

block_93D8:
    KIT_BLOCK(0xB693D8, kit_cycles(kW16, kW16, {0x85, 0xBD, 0x18, 0x65, 0x9D, 0xBD, 0x65, 0x9D, 0x60}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xB693D8, 0x25), cpu->a);                // $B6:93D8  STA $25
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB693D8, 0x0E21))); // $B6:93DA  LDA $0E21,X
    kit_clc(cpu);                                                        // $B6:93DD  CLC
    kit_adc16<kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB693D8, 0x24))); // $B6:93DE  ADC $24
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E21), cpu->a);                       // $B6:93E0  STA $0E21,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB693D8, 0x0BC1))); // $B6:93E3  LDA $0BC1,X
    kit_adc16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB693D8, 0x26)));        // $B6:93E6  ADC $26
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $B6:93E8  STA $0BC1,X
    KIT_RTS(0xB693EB);                                                   // $B6:93EB  RTS
}
