// Per-frame swing: the target angular speed $0F25 is negated when the angle
// word $13E9 passes the limit of its direction (negative target: lower limit
// x 256, the high byte of $14C5, at or above the angle; target 0 or more:
// upper limit x 256, the low byte of $14C5, below the angle; both unsigned
// compares of the whole word); the angular speed $0E89 eases toward the
// target by the selector in bits 0-3 of $1491 (CODE_BFB21F); the angle
// advances by the angular speed; CODE_BFF719 places the sprite on its
// circle. Leaves Y = $FFFF for a negative angular speed, else 0; X the slot
// offset; the data bank $BF.
//
// Bytes reconstructed from the routine's steps; its calls, its table jump,
// its extent up to the next label and its stated addresses fix the lengths.
// extent: $BF:F6D0-$F718, up to the next label CODE_BFF719
// free bytes: none
// stated at: $BF:F718 RTS
//
// precision: reconstructed
//
//   $BF:F6D0  A6 82        LDX $82
//   $BF:F6D2  BD 25 0F     LDA $0F25,X
//   $BF:F6D5  10 0D        BPL $F6E4
//   $BF:F6D7  BD C5 14     LDA $14C5,X
//   $BF:F6DA  29 00 FF     AND #$FF00
//   $BF:F6DD  DD E9 13     CMP $13E9,X
//   $BF:F6E0  B0 0E        BCS $F6F0
//   $BF:F6E2  80 16        BRA $F6FA
//   $BF:F6E4  BD C5 14     LDA $14C5,X
//   $BF:F6E7  EB           XBA
//   $BF:F6E8  29 00 FF     AND #$FF00
//   $BF:F6EB  DD E9 13     CMP $13E9,X
//   $BF:F6EE  B0 0A        BCS $F6FA
//   $BF:F6F0  BD 25 0F     LDA $0F25,X
//   $BF:F6F3  49 FF FF     EOR #$FFFF
//   $BF:F6F6  1A           INC A
//   $BF:F6F7  9D 25 0F     STA $0F25,X
//   $BF:F6FA  BD 91 14     LDA $1491,X
//   $BF:F6FD  29 0F 00     AND #$000F
//   $BF:F700  20 1F B2     JSR $B21F
//   $BF:F703  A6 82        LDX $82
//   $BF:F705  A0 00 00     LDY #$0000
//   $BF:F708  BD 89 0E     LDA $0E89,X
//   $BF:F70B  10 01        BPL $F70E
//   $BF:F70D  88           DEY
//   $BF:F70E  18           CLC
//   $BF:F70F  7D E9 13     ADC $13E9,X
//   $BF:F712  9D E9 13     STA $13E9,X
//   $BF:F715  20 19 F7     JSR $F719
//   $BF:F718  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFF6D0_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFF6D0_M0X0", 0xBFF6D0);

    KIT_BLOCK(0xBFF6D0, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x10}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFF6D0, 0x82))); // $BF:F6D0  LDX $82
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFF6D0, 0x0F25))); // $BF:F6D2  LDA $0F25,X
    if (kit_branch(cpu, 0xBFF6D0, !cpu->flag_n)) goto block_F6E4;        // $BF:F6D5  BPL $F6E4

    KIT_BLOCK(0xBFF6D7, kit_cycles(kW16, kW16, {0xBD, 0x29, 0xDD, 0xB0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFF6D7, 0x14C5))); // $BF:F6D7  LDA $14C5,X
    kit_and16<kNoFlags>(cpu, 0xFF00);                                    // $BF:F6DA  AND #$FF00
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFF6D7, 0x13E9)));  // $BF:F6DD  CMP $13E9,X
    if (kit_branch(cpu, 0xBFF6D7, cpu->flag_c)) goto block_F6F0;         // $BF:F6E0  BCS $F6F0

    KIT_BLOCK(0xBFF6E2, kit_cycles(kW16, kW16, {0x80}));
    goto block_F6FA;                                                     // $BF:F6E2  BRA $F6FA

block_F6E4:
    KIT_BLOCK(0xBFF6E4, kit_cycles(kW16, kW16, {0xBD, 0xEB, 0x29, 0xDD, 0xB0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFF6E4, 0x14C5))); // $BF:F6E4  LDA $14C5,X
    kit_xba<kNoFlags>(cpu);                                              // $BF:F6E7  XBA
    kit_and16<kNoFlags>(cpu, 0xFF00);                                    // $BF:F6E8  AND #$FF00
    kit_cmp16<kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFF6E4, 0x13E9))); // $BF:F6EB  CMP $13E9,X
    if (kit_branch(cpu, 0xBFF6E4, cpu->flag_c)) goto block_F6FA;         // $BF:F6EE  BCS $F6FA

block_F6F0:
    KIT_BLOCK(0xBFF6F0, kit_cycles(kW16, kW16, {0xBD, 0x49, 0x1A, 0x9D}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFF6F0, 0x0F25))); // $BF:F6F0  LDA $0F25,X
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:F6F3  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $BF:F6F6  INC A
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), cpu->a);                       // $BF:F6F7  STA $0F25,X

block_F6FA:
    KIT_BLOCK(0xBFF6FA, kit_cycles(kW16, kW16, {0xBD, 0x29, 0x20}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFF6FA, 0x1491))); // $BF:F6FA  LDA $1491,X
    kit_and16(cpu, 0x000F);                                              // $BF:F6FD  AND #$000F
    KIT_JSR(lbl::CODE_BFB21F, 0xBFF700);                                 // $BF:F700  JSR $B21F

    KIT_BLOCK(0xBFF703, kit_cycles(kW16, kW16, {0xA6, 0xA0, 0xBD, 0x10}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFF703, 0x82))); // $BF:F703  LDX $82
    kit_ldy16<kNoFlags>(cpu, 0x0000);                                    // $BF:F705  LDY #$0000
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFF703, 0x0E89))); // $BF:F708  LDA $0E89,X
    if (kit_branch(cpu, 0xBFF703, !cpu->flag_n)) goto block_F70E;        // $BF:F70B  BPL $F70E

    KIT_BLOCK(0xBFF70D, kit_cycles(kW16, kW16, {0x88}));
    kit_dey16<kNoFlags>(cpu);                                            // $BF:F70D  DEY

block_F70E:
    KIT_BLOCK(0xBFF70E, kit_cycles(kW16, kW16, {0x18, 0x7D, 0x9D, 0x20}));
    kit_clc(cpu);                                                        // $BF:F70E  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFF70E, 0x13E9)));  // $BF:F70F  ADC $13E9,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x13E9), cpu->a);                       // $BF:F712  STA $13E9,X
    KIT_JSR(lbl::CODE_BFF719, 0xBFF715);                                 // $BF:F715  JSR $F719

    KIT_BLOCK(0xBFF718, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFF718);                                                   // $BF:F718  RTS
}
