// Vertical bounded patrol step of the sprite in CurrentSpriteSlot: the turn
// test on y between the turning points about the y home $14F9 with the
// packed extents $14C5, then the move by the y
// speed of the previous frame (CODE_BFAFC9), then the y speed eased toward
// the target y speed by 1/32 (CODE_BFB1E5, rate index 2). Leaves Y = the
// slot, X = 4, A = the new y speed.
//
// Bytes reconstructed from the routine's steps; its calls, its extent up to
// the next label and its stated addresses fix the lengths.
// extent: $BF:F577-$F5CE, up to the next label CODE_BFF5CF
// free bytes: $BF:F592 CMP $76 for "the 16-bit difference $0BC1,Y - L" and CMP $0BC1,Y for "U - $0BC1,Y", bit 15 tested by BPL (mnemonic)
//
// precision: reconstructed
//
//   $BF:F577  A4 82        LDY $82
//   $BF:F579  B9 8D 0F     LDA $0F8D,Y
//   $BF:F57C  10 25        BPL $F5A3
//   $BF:F57E  B9 C5 14     LDA $14C5,Y
//   $BF:F581  EB           XBA
//   $BF:F582  29 FF 00     AND #$00FF
//   $BF:F585  85 76        STA $76
//   $BF:F587  B9 F9 14     LDA $14F9,Y
//   $BF:F58A  38           SEC
//   $BF:F58B  E5 76        SBC $76
//   $BF:F58D  85 76        STA $76
//   $BF:F58F  B9 C1 0B     LDA $0BC1,Y
//   $BF:F592  C5 76        CMP $76
//   $BF:F594  10 2F        BPL $F5C5
//   $BF:F596  A5 76        LDA $76
//   $BF:F598  99 C1 0B     STA $0BC1,Y
//   $BF:F59B  A9 00 80     LDA #$8000
//   $BF:F59E  99 21 0E     STA $0E21,Y
//   $BF:F5A1  80 18        BRA $F5BB
//   $BF:F5A3  B9 C5 14     LDA $14C5,Y
//   $BF:F5A6  29 FF 00     AND #$00FF
//   $BF:F5A9  18           CLC
//   $BF:F5AA  79 F9 14     ADC $14F9,Y
//   $BF:F5AD  D9 C1 0B     CMP $0BC1,Y
//   $BF:F5B0  10 13        BPL $F5C5
//   $BF:F5B2  99 C1 0B     STA $0BC1,Y
//   $BF:F5B5  A9 00 80     LDA #$8000
//   $BF:F5B8  99 21 0E     STA $0E21,Y
//   $BF:F5BB  B9 8D 0F     LDA $0F8D,Y
//   $BF:F5BE  49 FF FF     EOR #$FFFF
//   $BF:F5C1  1A           INC A
//   $BF:F5C2  99 8D 0F     STA $0F8D,Y
//   $BF:F5C5  20 C9 AF     JSR $AFC9
//   $BF:F5C8  A9 02 00     LDA #$0002
//   $BF:F5CB  20 E5 B1     JSR $B1E5
//   $BF:F5CE  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFF577_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFF577_M0X0", 0xBFF577);

    KIT_BLOCK(0xBFF577, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0x10}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFF577, 0x82))); // $BF:F577  LDY $82
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFF577, 0x0F8D))); // $BF:F579  LDA $0F8D,Y
    if (kit_branch(cpu, 0xBFF577, !cpu->flag_n)) goto block_F5A3;        // $BF:F57C  BPL $F5A3

    KIT_BLOCK(0xBFF57E, kit_cycles(kW16, kW16, {0xB9, 0xEB, 0x29, 0x85, 0xB9, 0x38, 0xE5, 0x85, 0xB9, 0xC5, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFF57E, 0x14C5))); // $BF:F57E  LDA $14C5,Y
    kit_xba<kNoFlags>(cpu);                                              // $BF:F581  XBA
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $BF:F582  AND #$00FF
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFF57E, 0x76), cpu->a);                // $BF:F585  STA $76
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFF57E, 0x14F9))); // $BF:F587  LDA $14F9,Y
    kit_sec(cpu);                                                        // $BF:F58A  SEC
    kit_sbc16<kFlagV>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFF57E, 0x76))); // $BF:F58B  SBC $76
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFF57E, 0x76), cpu->a);                // $BF:F58D  STA $76
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFF57E, 0x0BC1))); // $BF:F58F  LDA $0BC1,Y
    kit_cmp16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFF57E, 0x76)));        // $BF:F592  CMP $76
    if (kit_branch(cpu, 0xBFF57E, !cpu->flag_n)) goto block_F5C5;        // $BF:F594  BPL $F5C5

    KIT_BLOCK(0xBFF596, kit_cycles(kW16, kW16, {0xA5, 0x99, 0xA9, 0x99, 0x80}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFF596, 0x76))); // $BF:F596  LDA $76
    kit_wr16(cpu, kit_abs_y(cpu, 0x0BC1), cpu->a);                       // $BF:F598  STA $0BC1,Y
    kit_lda16(cpu, 0x8000);                                              // $BF:F59B  LDA #$8000
    kit_wr16(cpu, kit_abs_y(cpu, 0x0E21), cpu->a);                       // $BF:F59E  STA $0E21,Y
    goto block_F5BB;                                                     // $BF:F5A1  BRA $F5BB

block_F5A3:
    KIT_BLOCK(0xBFF5A3, kit_cycles(kW16, kW16, {0xB9, 0x29, 0x18, 0x79, 0xD9, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFF5A3, 0x14C5))); // $BF:F5A3  LDA $14C5,Y
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $BF:F5A6  AND #$00FF
    kit_clc(cpu);                                                        // $BF:F5A9  CLC
    kit_adc16<kFlagV>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFF5A3, 0x14F9))); // $BF:F5AA  ADC $14F9,Y
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFF5A3, 0x0BC1)));  // $BF:F5AD  CMP $0BC1,Y
    if (kit_branch(cpu, 0xBFF5A3, !cpu->flag_n)) goto block_F5C5;        // $BF:F5B0  BPL $F5C5

    KIT_BLOCK(0xBFF5B2, kit_cycles(kW16, kW16, {0x99, 0xA9, 0x99}));
    kit_wr16(cpu, kit_abs_y(cpu, 0x0BC1), cpu->a);                       // $BF:F5B2  STA $0BC1,Y
    kit_lda16<kNoFlags>(cpu, 0x8000);                                    // $BF:F5B5  LDA #$8000
    kit_wr16(cpu, kit_abs_y(cpu, 0x0E21), cpu->a);                       // $BF:F5B8  STA $0E21,Y

block_F5BB:
    KIT_BLOCK(0xBFF5BB, kit_cycles(kW16, kW16, {0xB9, 0x49, 0x1A, 0x99}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFF5BB, 0x0F8D))); // $BF:F5BB  LDA $0F8D,Y
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:F5BE  EOR #$FFFF
    kit_inc_a16(cpu);                                                    // $BF:F5C1  INC A
    kit_wr16(cpu, kit_abs_y(cpu, 0x0F8D), cpu->a);                       // $BF:F5C2  STA $0F8D,Y

block_F5C5:
    KIT_BLOCK(0xBFF5C5, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFAFC9, 0xBFF5C5);                                 // $BF:F5C5  JSR $AFC9

    KIT_BLOCK(0xBFF5C8, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x0002);                                              // $BF:F5C8  LDA #$0002
    KIT_JSR(lbl::CODE_BFB1E5, 0xBFF5CB);                                 // $BF:F5CB  JSR $B1E5

    KIT_BLOCK(0xBFF5CE, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFF5CE);                                                   // $BF:F5CE  RTS
}
