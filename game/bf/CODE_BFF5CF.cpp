// Horizontal bounded patrol step of the sprite in CurrentSpriteSlot: the
// turn test on x between the turning points about the x home $1375 with the
// packed extents $13E9, then the x speed eased
// first, by 1/32 toward the target x speed plus the offset $123D
// (CODE_BFB191, rate index 2, Y reloaded from CurrentSpriteSlot), and the
// move by the eased speed after (CODE_BFAF9B). Leaves X = the slot,
// Y = the x speed with its bytes exchanged, A = the new x position.
//
// Bytes reconstructed from the routine's steps; its calls, its extent up to
// the next label and its stated addresses fix the lengths.
// extent: $BF:F5CF-$F629, up to the next label CODE_BFF62A
// free bytes: $BF:F5EA CMP $76 for "the 16-bit difference $0B19,Y - L" and CMP $0B19,Y for "R - $0B19,Y", bit 15 tested by BPL (mnemonic)
//
// precision: reconstructed
//
//   $BF:F5CF  A4 82        LDY $82
//   $BF:F5D1  B9 25 0F     LDA $0F25,Y
//   $BF:F5D4  10 25        BPL $F5FB
//   $BF:F5D6  B9 E9 13     LDA $13E9,Y
//   $BF:F5D9  EB           XBA
//   $BF:F5DA  29 FF 00     AND #$00FF
//   $BF:F5DD  85 76        STA $76
//   $BF:F5DF  B9 75 13     LDA $1375,Y
//   $BF:F5E2  38           SEC
//   $BF:F5E3  E5 76        SBC $76
//   $BF:F5E5  85 76        STA $76
//   $BF:F5E7  B9 19 0B     LDA $0B19,Y
//   $BF:F5EA  C5 76        CMP $76
//   $BF:F5EC  10 2F        BPL $F61D
//   $BF:F5EE  A5 76        LDA $76
//   $BF:F5F0  99 19 0B     STA $0B19,Y
//   $BF:F5F3  A9 00 80     LDA #$8000
//   $BF:F5F6  99 B9 0D     STA $0DB9,Y
//   $BF:F5F9  80 18        BRA $F613
//   $BF:F5FB  B9 E9 13     LDA $13E9,Y
//   $BF:F5FE  29 FF 00     AND #$00FF
//   $BF:F601  18           CLC
//   $BF:F602  79 75 13     ADC $1375,Y
//   $BF:F605  D9 19 0B     CMP $0B19,Y
//   $BF:F608  10 13        BPL $F61D
//   $BF:F60A  99 19 0B     STA $0B19,Y
//   $BF:F60D  A9 00 80     LDA #$8000
//   $BF:F610  99 B9 0D     STA $0DB9,Y
//   $BF:F613  B9 25 0F     LDA $0F25,Y
//   $BF:F616  49 FF FF     EOR #$FFFF
//   $BF:F619  1A           INC A
//   $BF:F61A  99 25 0F     STA $0F25,Y
//   $BF:F61D  A4 82        LDY $82
//   $BF:F61F  A9 02 00     LDA #$0002
//   $BF:F622  22 91 B1 BF  JSL $BF:B191
//   $BF:F626  20 9B AF     JSR $AF9B
//   $BF:F629  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFF5CF_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFF5CF_M0X0", 0xBFF5CF);

    KIT_BLOCK(0xBFF5CF, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0x10}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFF5CF, 0x82))); // $BF:F5CF  LDY $82
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFF5CF, 0x0F25))); // $BF:F5D1  LDA $0F25,Y
    if (kit_branch(cpu, 0xBFF5CF, !cpu->flag_n)) goto block_F5FB;        // $BF:F5D4  BPL $F5FB

    KIT_BLOCK(0xBFF5D6, kit_cycles(kW16, kW16, {0xB9, 0xEB, 0x29, 0x85, 0xB9, 0x38, 0xE5, 0x85, 0xB9, 0xC5, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFF5D6, 0x13E9))); // $BF:F5D6  LDA $13E9,Y
    kit_xba<kNoFlags>(cpu);                                              // $BF:F5D9  XBA
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $BF:F5DA  AND #$00FF
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFF5D6, 0x76), cpu->a);                // $BF:F5DD  STA $76
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFF5D6, 0x1375))); // $BF:F5DF  LDA $1375,Y
    kit_sec(cpu);                                                        // $BF:F5E2  SEC
    kit_sbc16<kFlagV>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFF5D6, 0x76))); // $BF:F5E3  SBC $76
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFF5D6, 0x76), cpu->a);                // $BF:F5E5  STA $76
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFF5D6, 0x0B19))); // $BF:F5E7  LDA $0B19,Y
    kit_cmp16<kFlagN | kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFF5D6, 0x76))); // $BF:F5EA  CMP $76
    if (kit_branch(cpu, 0xBFF5D6, !cpu->flag_n)) goto block_F61D;        // $BF:F5EC  BPL $F61D

    KIT_BLOCK(0xBFF5EE, kit_cycles(kW16, kW16, {0xA5, 0x99, 0xA9, 0x99, 0x80}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFF5EE, 0x76))); // $BF:F5EE  LDA $76
    kit_wr16(cpu, kit_abs_y(cpu, 0x0B19), cpu->a);                       // $BF:F5F0  STA $0B19,Y
    kit_lda16(cpu, 0x8000);                                              // $BF:F5F3  LDA #$8000
    kit_wr16(cpu, kit_abs_y(cpu, 0x0DB9), cpu->a);                       // $BF:F5F6  STA $0DB9,Y
    goto block_F613;                                                     // $BF:F5F9  BRA $F613

block_F5FB:
    KIT_BLOCK(0xBFF5FB, kit_cycles(kW16, kW16, {0xB9, 0x29, 0x18, 0x79, 0xD9, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFF5FB, 0x13E9))); // $BF:F5FB  LDA $13E9,Y
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $BF:F5FE  AND #$00FF
    kit_clc(cpu);                                                        // $BF:F601  CLC
    kit_adc16<kFlagV>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFF5FB, 0x1375))); // $BF:F602  ADC $1375,Y
    kit_cmp16<kFlagN | kFlagC>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFF5FB, 0x0B19))); // $BF:F605  CMP $0B19,Y
    if (kit_branch(cpu, 0xBFF5FB, !cpu->flag_n)) goto block_F61D;        // $BF:F608  BPL $F61D

    KIT_BLOCK(0xBFF60A, kit_cycles(kW16, kW16, {0x99, 0xA9, 0x99}));
    kit_wr16(cpu, kit_abs_y(cpu, 0x0B19), cpu->a);                       // $BF:F60A  STA $0B19,Y
    kit_lda16<kNoFlags>(cpu, 0x8000);                                    // $BF:F60D  LDA #$8000
    kit_wr16(cpu, kit_abs_y(cpu, 0x0DB9), cpu->a);                       // $BF:F610  STA $0DB9,Y

block_F613:
    KIT_BLOCK(0xBFF613, kit_cycles(kW16, kW16, {0xB9, 0x49, 0x1A, 0x99}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFF613, 0x0F25))); // $BF:F613  LDA $0F25,Y
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:F616  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $BF:F619  INC A
    kit_wr16(cpu, kit_abs_y(cpu, 0x0F25), cpu->a);                       // $BF:F61A  STA $0F25,Y

block_F61D:
    KIT_BLOCK(0xBFF61D, kit_cycles(kW16, kW16, {0xA4, 0xA9, 0x22}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFF61D, 0x82))); // $BF:F61D  LDY $82
    kit_lda16(cpu, 0x0002);                                              // $BF:F61F  LDA #$0002
    KIT_JSL(lbl::CODE_BFB191, 0xBFF622);                                 // $BF:F622  JSL $BF:B191

    KIT_BLOCK(0xBFF626, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFAF9B, 0xBFF626);                                 // $BF:F626  JSR $AF9B

    KIT_BLOCK(0xBFF629, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFF629);                                                   // $BF:F629  RTS
}
