// Lightning bolt: takes the palette flash's strike request (bit 9 of $1DF3,
// cleared by the first bolt in slot order). A strike puts the bolt at a
// random place in the view (y: YReference - camera y - 19 + 0..15; x: camera
// x + the band word $13E9, whose bit 7 toggles at every strike, + 0..127),
// takes the facing from bit 7 of the second random word, counts the strike
// in $1029 and restarts animation $015F. Without a request a shown bolt
// ($1029 not 0) only animates; a waiting one parks at y $0240, or frees its
// slot once neither $1DF1 nor $1DF3 has bit 2 set.
//
// Bytes assembled from the routine's instructions.
//
// stated at: $B6:9914 JML
// stated at: $B6:9931 RTL
// stated at: $B6:993C JSL CODE_BFFA4D
// stated at: $B6:9940 AND
// stated at: $B6:9951 JSL CODE_BFFA4D
//
// precision: instruction
//
//   $B6:9905  A6 82        LDX $82
//   $B6:9907  BD 29 10     LDA $1029,X
//   $B6:990A  F0 0C        BEQ $9918
//   $B6:990C  AD F3 1D     LDA $1DF3
//   $B6:990F  29 00 02     AND #$0200
//   $B6:9912  D0 22        BNE $9936
//   $B6:9914  5C E1 80 BE  JML $BE:80E1
//   $B6:9918  AD F3 1D     LDA $1DF3
//   $B6:991B  0D F1 1D     ORA $1DF1
//   $B6:991E  29 04 00     AND #$0004
//   $B6:9921  F0 0F        BEQ $9932
//   $B6:9923  AD F3 1D     LDA $1DF3
//   $B6:9926  29 00 02     AND #$0200
//   $B6:9929  D0 0B        BNE $9936
//   $B6:992B  A9 40 02     LDA #$0240
//   $B6:992E  9D C1 0B     STA $0BC1,X
//   $B6:9931  6B           RTL
//   $B6:9932  5C 76 F4 BD  JML $BD:F476
//   $B6:9936  4D F3 1D     EOR $1DF3
//   $B6:9939  8D F3 1D     STA $1DF3
//   $B6:993C  22 4D FA BF  JSL $BF:FA4D
//   $B6:9940  29 0F 00     AND #$000F
//   $B6:9943  18           CLC
//   $B6:9944  65 4A        ADC $4A
//   $B6:9946  38           SEC
//   $B6:9947  ED 95 08     SBC $0895
//   $B6:994A  18           CLC
//   $B6:994B  E9 12 00     SBC #$0012
//   $B6:994E  9D C1 0B     STA $0BC1,X
//   $B6:9951  22 4D FA BF  JSL $BF:FA4D
//   $B6:9955  85 4C        STA $4C
//   $B6:9957  BD E9 13     LDA $13E9,X
//   $B6:995A  49 80 00     EOR #$0080
//   $B6:995D  9D E9 13     STA $13E9,X
//   $B6:9960  A5 4C        LDA $4C
//   $B6:9962  29 7F 00     AND #$007F
//   $B6:9965  18           CLC
//   $B6:9966  7D E9 13     ADC $13E9,X
//   $B6:9969  18           CLC
//   $B6:996A  6D 8B 08     ADC $088B
//   $B6:996D  9D 19 0B     STA $0B19,X
//   $B6:9970  A5 4C        LDA $4C
//   $B6:9972  EB           XBA
//   $B6:9973  4A           LSR A
//   $B6:9974  5D 69 0C     EOR $0C69,X
//   $B6:9977  29 00 40     AND #$4000
//   $B6:997A  5D 69 0C     EOR $0C69,X
//   $B6:997D  9D 69 0C     STA $0C69,X
//   $B6:9980  FE 29 10     INC $1029,X
//   $B6:9983  A9 5F 01     LDA #$015F
//   $B6:9986  5C AF 80 BE  JML $BE:80AF
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B69905_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B69905_M0X0", 0xB69905);

    KIT_BLOCK(0xB69905, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB69905, 0x82))); // $B6:9905  LDX $82
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB69905, 0x1029))); // $B6:9907  LDA $1029,X
    if (kit_branch(cpu, 0xB69905, cpu->flag_z)) goto block_9918;         // $B6:990A  BEQ $9918

    KIT_BLOCK(0xB6990C, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1DF3)));       // $B6:990C  LDA $1DF3
    kit_and16(cpu, 0x0200);                                              // $B6:990F  AND #$0200
    if (kit_branch(cpu, 0xB6990C, !cpu->flag_z)) goto block_9936;        // $B6:9912  BNE $9936

    KIT_BLOCK(0xB69914, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::Anim_Advance, 0xB69914);                                // $B6:9914  JML $BE:80E1

block_9918:
    KIT_BLOCK(0xB69918, kit_cycles(kW16, kW16, {0xAD, 0x0D, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1DF3)));       // $B6:9918  LDA $1DF3
    kit_ora16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1DF1)));       // $B6:991B  ORA $1DF1
    kit_and16(cpu, 0x0004);                                              // $B6:991E  AND #$0004
    if (kit_branch(cpu, 0xB69918, cpu->flag_z)) goto block_9932;         // $B6:9921  BEQ $9932

    KIT_BLOCK(0xB69923, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1DF3)));       // $B6:9923  LDA $1DF3
    kit_and16<kFlagZ>(cpu, 0x0200);                                      // $B6:9926  AND #$0200
    if (kit_branch(cpu, 0xB69923, !cpu->flag_z)) goto block_9936;        // $B6:9929  BNE $9936

    KIT_BLOCK(0xB6992B, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0x6B}));
    kit_lda16(cpu, 0x0240);                                              // $B6:992B  LDA #$0240
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $B6:992E  STA $0BC1,X
    KIT_RTL(0xB69931);                                                   // $B6:9931  RTL

block_9932:
    KIT_BLOCK(0xB69932, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::Sprite_Despawn, 0xB69932);                              // $B6:9932  JML $BD:F476

block_9936:
    KIT_BLOCK(0xB69936, kit_cycles(kW16, kW16, {0x4D, 0x8D, 0x22}));
    kit_eor16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1DF3)));                 // $B6:9936  EOR $1DF3
    kit_wr16(cpu, kit_abs(cpu, 0x1DF3), cpu->a);                         // $B6:9939  STA $1DF3
    KIT_JSL(lbl::CODE_BFFA4D, 0xB6993C);                                 // $B6:993C  JSL $BF:FA4D

    KIT_BLOCK(0xB69940, kit_cycles(kW16, kW16, {0x29, 0x18, 0x65, 0x38, 0xED, 0x18, 0xE9, 0x9D, 0x22}));
    kit_and16<kNoFlags>(cpu, 0x000F);                                    // $B6:9940  AND #$000F
    kit_clc(cpu);                                                        // $B6:9943  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB69940, 0x4A))); // $B6:9944  ADC $4A
    kit_sec(cpu);                                                        // $B6:9946  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0895)));       // $B6:9947  SBC $0895
    kit_clc(cpu);                                                        // $B6:994A  CLC
    kit_sbc16(cpu, 0x0012);                                              // $B6:994B  SBC #$0012
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $B6:994E  STA $0BC1,X
    KIT_JSL(lbl::CODE_BFFA4D, 0xB69951);                                 // $B6:9951  JSL $BF:FA4D

    KIT_BLOCK(0xB69955, kit_cycles(kW16, kW16, {0x85, 0xBD, 0x49, 0x9D, 0xA5, 0x29, 0x18, 0x7D, 0x18, 0x6D, 0x9D, 0xA5, 0xEB, 0x4A, 0x5D, 0x29, 0x5D, 0x9D, 0xFE, 0xA9, 0x5C}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xB69955, 0x4C), cpu->a);                // $B6:9955  STA $4C
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB69955, 0x13E9))); // $B6:9957  LDA $13E9,X
    kit_eor16<kNoFlags>(cpu, 0x0080);                                    // $B6:995A  EOR #$0080
    kit_wr16(cpu, kit_abs_x(cpu, 0x13E9), cpu->a);                       // $B6:995D  STA $13E9,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB69955, 0x4C))); // $B6:9960  LDA $4C
    kit_and16<kNoFlags>(cpu, 0x007F);                                    // $B6:9962  AND #$007F
    kit_clc(cpu);                                                        // $B6:9965  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB69955, 0x13E9))); // $B6:9966  ADC $13E9,X
    kit_clc(cpu);                                                        // $B6:9969  CLC
    kit_adc16<kFlagV>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));         // $B6:996A  ADC $088B
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B19), cpu->a);                       // $B6:996D  STA $0B19,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB69955, 0x4C))); // $B6:9970  LDA $4C
    kit_xba<kNoFlags>(cpu);                                              // $B6:9972  XBA
    kit_lsr_a16<kFlagC>(cpu);                                            // $B6:9973  LSR A
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB69955, 0x0C69))); // $B6:9974  EOR $0C69,X
    kit_and16<kNoFlags>(cpu, 0x4000);                                    // $B6:9977  AND #$4000
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB69955, 0x0C69))); // $B6:997A  EOR $0C69,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C69), cpu->a);                       // $B6:997D  STA $0C69,X
    kit_inc16<kNoFlags>(cpu, kit_abs_x(cpu, 0x1029));                    // $B6:9980  INC $1029,X
    kit_lda16(cpu, 0x015F);                                              // $B6:9983  LDA #$015F
    KIT_JML(lbl::Anim_Start, 0xB69986);                                  // $B6:9986  JML $BE:80AF
}
