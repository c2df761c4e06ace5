// Boss callback, a new series: $145D,X = its magnitude + $0DED,X; the sprite
// turned toward the active hero (bit 14 of $0C69,X = the carry of sprite x
// CMP hero x, through ROR A / LSR A and the bit merge); both X speeds = the
// new attribute word, negated while bit 14 is set; $0EBD,X = 0; $1491,X =
// $0FC1,X and $0FC1,X += $0FF5,X; then A = $0194 and a tail jump to
// Anim_Start.
//
// Bytes reconstructed from the routine's steps. Its steps name the
// instructions but for the forms below.
//
// free bytes: $BE:E804-$E805 BPL over the negation for "negated when bit 15 is set" (shortest)
// free bytes: $BE:E82C-$E82D BVC over the negation for "bit 14 set", the test by BIT as the steps name it (stated)
// free bytes: $BE:E84B-$E84E JML $BE:80AF for the tail jump to Anim_Start, as in CODE_BED1BC, whose extent only the long jump fills (stated)
//
// precision: reconstructed
//
//   $BE:E801  BD 5D 14     LDA $145D,X
//   $BE:E804  10 04        BPL $E80A
//   $BE:E806  49 FF FF     EOR #$FFFF
//   $BE:E809  1A           INC A
//   $BE:E80A  18           CLC
//   $BE:E80B  7D ED 0D     ADC $0DED,X
//   $BE:E80E  9D 5D 14     STA $145D,X
//   $BE:E811  22 9C 9B 80  JSL $80:9B9C
//   $BE:E815  BD 19 0B     LDA $0B19,X
//   $BE:E818  D9 19 0B     CMP $0B19,Y
//   $BE:E81B  6A           ROR A
//   $BE:E81C  4A           LSR A
//   $BE:E81D  5D 69 0C     EOR $0C69,X
//   $BE:E820  29 00 40     AND #$4000
//   $BE:E823  5D 69 0C     EOR $0C69,X
//   $BE:E826  9D 69 0C     STA $0C69,X
//   $BE:E829  3C 69 0C     BIT $0C69,X
//   $BE:E82C  50 04        BVC $E832
//   $BE:E82E  49 FF FF     EOR #$FFFF
//   $BE:E831  1A           INC A
//   $BE:E832  9D 25 0F     STA $0F25,X
//   $BE:E835  9D 89 0E     STA $0E89,X
//   $BE:E838  9E BD 0E     STZ $0EBD,X
//   $BE:E83B  BD C1 0F     LDA $0FC1,X
//   $BE:E83E  9D 91 14     STA $1491,X
//   $BE:E841  18           CLC
//   $BE:E842  7D F5 0F     ADC $0FF5,X
//   $BE:E845  9D C1 0F     STA $0FC1,X
//   $BE:E848  A9 94 01     LDA #$0194
//   $BE:E84B  5C AF 80 BE  JML $BE:80AF
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int bank_BE_E801_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("bank_BE_E801_M0X0", 0xBEE801);

    KIT_BLOCK(0xBEE801, kit_cycles(kW16, kW16, {0xBD, 0x10}));
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEE801, 0x145D))); // $BE:E801  LDA $145D,X
    if (kit_branch(cpu, 0xBEE801, !cpu->flag_n)) goto block_E80A;        // $BE:E804  BPL $E80A

    KIT_BLOCK(0xBEE806, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BE:E806  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $BE:E809  INC A

block_E80A:
    KIT_BLOCK(0xBEE80A, kit_cycles(kW16, kW16, {0x18, 0x7D, 0x9D, 0x22}));
    kit_clc(cpu);                                                        // $BE:E80A  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEE80A, 0x0DED)));  // $BE:E80B  ADC $0DED,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x145D), cpu->a);                       // $BE:E80E  STA $145D,X
    KIT_JSL(lbl::Player_GetIndexOffset_Far, 0xBEE811);                   // $BE:E811  JSL $80:9B9C

    KIT_BLOCK(0xBEE815, kit_cycles(kW16, kW16, {0xBD, 0xD9, 0x6A, 0x4A, 0x5D, 0x29, 0x5D, 0x9D, 0x3C, 0x50}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEE815, 0x0B19))); // $BE:E815  LDA $0B19,X
    kit_cmp16<kFlagC>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBEE815, 0x0B19))); // $BE:E818  CMP $0B19,Y
    kit_ror_a16<kNoFlags>(cpu);                                          // $BE:E81B  ROR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BE:E81C  LSR A
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEE815, 0x0C69))); // $BE:E81D  EOR $0C69,X
    kit_and16<kNoFlags>(cpu, 0x4000);                                    // $BE:E820  AND #$4000
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEE815, 0x0C69))); // $BE:E823  EOR $0C69,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C69), cpu->a);                       // $BE:E826  STA $0C69,X
    kit_bit16<kFlagV>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEE815, 0x0C69))); // $BE:E829  BIT $0C69,X
    if (kit_branch(cpu, 0xBEE815, !cpu->flag_v)) goto block_E832;        // $BE:E82C  BVC $E832

    KIT_BLOCK(0xBEE82E, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BE:E82E  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $BE:E831  INC A

block_E832:
    KIT_BLOCK(0xBEE832, kit_cycles(kW16, kW16, {0x9D, 0x9D, 0x9E, 0xBD, 0x9D, 0x18, 0x7D, 0x9D, 0xA9, 0x5C}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), cpu->a);                       // $BE:E832  STA $0F25,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), cpu->a);                       // $BE:E835  STA $0E89,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EBD), 0);                            // $BE:E838  STZ $0EBD,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEE832, 0x0FC1))); // $BE:E83B  LDA $0FC1,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1491), cpu->a);                       // $BE:E83E  STA $1491,X
    kit_clc(cpu);                                                        // $BE:E841  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEE832, 0x0FF5))); // $BE:E842  ADC $0FF5,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0FC1), cpu->a);                       // $BE:E845  STA $0FC1,X
    kit_lda16(cpu, 0x0194);                                              // $BE:E848  LDA #$0194
    KIT_JML(lbl::Anim_Start, 0xBEE84B);                                  // $BE:E84B  JML $BE:80AF
}
