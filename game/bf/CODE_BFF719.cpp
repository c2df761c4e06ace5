// Circular positioning: places the sprite in X (the slot offset, as in
// CurrentSpriteSlot) on a circle around its centre ($1375 x, $14F9 y). The
// angle step is the high byte of the angle word $13E9, the radius the high
// byte of $1491 (kept as radius x 256 in dp $76); the horizontal offset is
// radius x sine[angle] / 256 and the vertical one radius x sine[angle + $40]
// / 256, both from the sine table at $BC:BCF0 (CODE_BCBCD0, CODE_BCBCD4)
// scaled by the hardware multiplier in CODE_BFF762, truncated toward zero.
// Bit 15 of $1271 subtracts the vertical offset instead of adding it. The
// data bank is set to $BF (PHK, PLB) and left so; dp $76 and $78 keep the
// radius word and the angle step.
//
// Bytes reconstructed from the routine's steps; its calls, its table jump,
// its extent up to the next label and its stated addresses fix the lengths.
// extent: $BF:F719-$F761, up to the next label CODE_BFF762
// free bytes: none
// stated at: $BF:F736 JSL CODE_BCBCD0
// stated at: $BF:F73A JSR CODE_BFF762
// stated at: $BF:F748 JSL CODE_BCBCD4
// stated at: $BF:F74C JSR CODE_BFF762
// stated at: $BF:F761 RTS
//
// precision: reconstructed
//
//   $BF:F719  4B           PHK
//   $BF:F71A  AB           PLB
//   $BF:F71B  BD 91 14     LDA $1491,X
//   $BF:F71E  29 00 FF     AND #$FF00
//   $BF:F721  85 76        STA $76
//   $BF:F723  BD E9 13     LDA $13E9,X
//   $BF:F726  30 05        BMI $F72D
//   $BF:F728  29 00 FF     AND #$FF00
//   $BF:F72B  80 03        BRA $F730
//   $BF:F72D  09 FF 00     ORA #$00FF
//   $BF:F730  EB           XBA
//   $BF:F731  29 FF 00     AND #$00FF
//   $BF:F734  85 78        STA $78
//   $BF:F736  22 D0 BC BC  JSL $BC:BCD0
//   $BF:F73A  20 62 F7     JSR $F762
//   $BF:F73D  A6 82        LDX $82
//   $BF:F73F  18           CLC
//   $BF:F740  7D 75 13     ADC $1375,X
//   $BF:F743  9D 19 0B     STA $0B19,X
//   $BF:F746  A5 78        LDA $78
//   $BF:F748  22 D4 BC BC  JSL $BC:BCD4
//   $BF:F74C  20 62 F7     JSR $F762
//   $BF:F74F  A6 82        LDX $82
//   $BF:F751  3C 71 12     BIT $1271,X
//   $BF:F754  10 04        BPL $F75A
//   $BF:F756  49 FF FF     EOR #$FFFF
//   $BF:F759  1A           INC A
//   $BF:F75A  18           CLC
//   $BF:F75B  7D F9 14     ADC $14F9,X
//   $BF:F75E  9D C1 0B     STA $0BC1,X
//   $BF:F761  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFF719_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFF719_M0X0", 0xBFF719);

    KIT_BLOCK(0xBFF719, kit_cycles(kW16, kW16, {0x4B, 0xAB, 0xBD, 0x29, 0x85, 0xBD, 0x30}));
    kit_phk(cpu);                                                        // $BF:F719  PHK
    kit_plb<kNoFlags>(cpu);                                              // $BF:F71A  PLB
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFF719, 0x1491))); // $BF:F71B  LDA $1491,X
    kit_and16<kNoFlags>(cpu, 0xFF00);                                    // $BF:F71E  AND #$FF00
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFF719, 0x76), cpu->a);                // $BF:F721  STA $76
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFF719, 0x13E9))); // $BF:F723  LDA $13E9,X
    if (kit_branch(cpu, 0xBFF719, cpu->flag_n)) goto block_F72D;         // $BF:F726  BMI $F72D

    KIT_BLOCK(0xBFF728, kit_cycles(kW16, kW16, {0x29, 0x80}));
    kit_and16(cpu, 0xFF00);                                              // $BF:F728  AND #$FF00
    goto block_F730;                                                     // $BF:F72B  BRA $F730

block_F72D:
    KIT_BLOCK(0xBFF72D, kit_cycles(kW16, kW16, {0x09}));
    kit_ora16<kNoFlags>(cpu, 0x00FF);                                    // $BF:F72D  ORA #$00FF

block_F730:
    KIT_BLOCK(0xBFF730, kit_cycles(kW16, kW16, {0xEB, 0x29, 0x85, 0x22}));
    kit_xba<kNoFlags>(cpu);                                              // $BF:F730  XBA
    kit_and16(cpu, 0x00FF);                                              // $BF:F731  AND #$00FF
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFF730, 0x78), cpu->a);                // $BF:F734  STA $78
    KIT_JSL(lbl::CODE_BCBCD0, 0xBFF736);                                 // $BF:F736  JSL $BC:BCD0

    KIT_BLOCK(0xBFF73A, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFF762, 0xBFF73A);                                 // $BF:F73A  JSR $F762

    KIT_BLOCK(0xBFF73D, kit_cycles(kW16, kW16, {0xA6, 0x18, 0x7D, 0x9D, 0xA5, 0x22}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFF73D, 0x82))); // $BF:F73D  LDX $82
    kit_clc(cpu);                                                        // $BF:F73F  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFF73D, 0x1375))); // $BF:F740  ADC $1375,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B19), cpu->a);                       // $BF:F743  STA $0B19,X
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFF73D, 0x78)));        // $BF:F746  LDA $78
    KIT_JSL(lbl::CODE_BCBCD4, 0xBFF748);                                 // $BF:F748  JSL $BC:BCD4

    KIT_BLOCK(0xBFF74C, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFF762, 0xBFF74C);                                 // $BF:F74C  JSR $F762

    KIT_BLOCK(0xBFF74F, kit_cycles(kW16, kW16, {0xA6, 0x3C, 0x10}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFF74F, 0x82))); // $BF:F74F  LDX $82
    kit_bit16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFF74F, 0x1271))); // $BF:F751  BIT $1271,X
    if (kit_branch(cpu, 0xBFF74F, !cpu->flag_n)) goto block_F75A;        // $BF:F754  BPL $F75A

    KIT_BLOCK(0xBFF756, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:F756  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $BF:F759  INC A

block_F75A:
    KIT_BLOCK(0xBFF75A, kit_cycles(kW16, kW16, {0x18, 0x7D, 0x9D, 0x60}));
    kit_clc(cpu);                                                        // $BF:F75A  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFF75A, 0x14F9)));  // $BF:F75B  ADC $14F9,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $BF:F75E  STA $0BC1,X
    KIT_RTS(0xBFF761);                                                   // $BF:F761  RTS
}
