// Moves the sprite in CurrentSpriteSlot on the vertical axis by its speed and
// keeps the pixel word from before the move in PreMovePosition (DP $2C), so
// that a terrain test can take the move back. The speed is sign-extended in
// the accumulator (bytes swapped, high byte set or cleared) and left in Y
// with its bytes swapped; DP $6C keeps the whole part.
//
// Bytes reconstructed from the routine's steps; the block addresses fix the
// instructions.
//
// free bytes: $BF:AFC9 $82 direct page, not absolute $0082 (shortest)
// free bytes: $BF:AFCE $2C direct page, not absolute $002C (shortest)
// free bytes: $BF:AFE1 $BF:AFEE $6C direct page, not absolute $006C (shortest)
// free bytes: $BF:AFDA BRA, not JMP (shortest)
// stated at: $BF:AFC9 block
// stated at: $BF:AFD5 block
// stated at: $BF:AFDC block
// stated at: $BF:AFE1 block
// stated at: $BF:AFF6 RTS
//
// precision: reconstructed
//
//   $BF:AFC9  A6 82        LDX $82
//   $BF:AFCB  BD C1 0B     LDA $0BC1,X
//   $BF:AFCE  85 2C        STA $2C
//   $BF:AFD0  BD F1 0E     LDA $0EF1,X
//   $BF:AFD3  10 07        BPL $AFDC
//   $BF:AFD5  EB           XBA
//   $BF:AFD6  A8           TAY
//   $BF:AFD7  09 00 FF     ORA #$FF00
//   $BF:AFDA  80 05        BRA $AFE1
//   $BF:AFDC  EB           XBA
//   $BF:AFDD  A8           TAY
//   $BF:AFDE  29 FF 00     AND #$00FF
//   $BF:AFE1  85 6C        STA $6C
//   $BF:AFE3  98           TYA
//   $BF:AFE4  29 00 FF     AND #$FF00
//   $BF:AFE7  18           CLC
//   $BF:AFE8  7D 21 0E     ADC $0E21,X
//   $BF:AFEB  9D 21 0E     STA $0E21,X
//   $BF:AFEE  A5 6C        LDA $6C
//   $BF:AFF0  7D C1 0B     ADC $0BC1,X
//   $BF:AFF3  9D C1 0B     STA $0BC1,X
//   $BF:AFF6  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFAFC9_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFAFC9_M0X0", 0xBFAFC9);

    KIT_BLOCK(0xBFAFC9, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x85, 0xBD, 0x10}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFAFC9, 0x82))); // $BF:AFC9  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFAFC9, 0x0BC1))); // $BF:AFCB  LDA $0BC1,X
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFAFC9, 0x2C), cpu->a);                // $BF:AFCE  STA $2C
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFAFC9, 0x0EF1))); // $BF:AFD0  LDA $0EF1,X
    if (kit_branch(cpu, 0xBFAFC9, !cpu->flag_n)) goto block_AFDC;        // $BF:AFD3  BPL $AFDC

    KIT_BLOCK(0xBFAFD5, kit_cycles(kW16, kW16, {0xEB, 0xA8, 0x09, 0x80}));
    kit_xba<kNoFlags>(cpu);                                              // $BF:AFD5  XBA
    kit_tay16<kNoFlags>(cpu);                                            // $BF:AFD6  TAY
    kit_ora16(cpu, 0xFF00);                                              // $BF:AFD7  ORA #$FF00
    goto block_AFE1;                                                     // $BF:AFDA  BRA $AFE1

block_AFDC:
    KIT_BLOCK(0xBFAFDC, kit_cycles(kW16, kW16, {0xEB, 0xA8, 0x29}));
    kit_xba<kNoFlags>(cpu);                                              // $BF:AFDC  XBA
    kit_tay16<kNoFlags>(cpu);                                            // $BF:AFDD  TAY
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $BF:AFDE  AND #$00FF

block_AFE1:
    KIT_BLOCK(0xBFAFE1, kit_cycles(kW16, kW16, {0x85, 0x98, 0x29, 0x18, 0x7D, 0x9D, 0xA5, 0x7D, 0x9D, 0x60}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFAFE1, 0x6C), cpu->a);                // $BF:AFE1  STA $6C
    kit_tya16<kNoFlags>(cpu);                                            // $BF:AFE3  TYA
    kit_and16<kNoFlags>(cpu, 0xFF00);                                    // $BF:AFE4  AND #$FF00
    kit_clc(cpu);                                                        // $BF:AFE7  CLC
    kit_adc16<kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFAFE1, 0x0E21))); // $BF:AFE8  ADC $0E21,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E21), cpu->a);                       // $BF:AFEB  STA $0E21,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFAFE1, 0x6C))); // $BF:AFEE  LDA $6C
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFAFE1, 0x0BC1)));  // $BF:AFF0  ADC $0BC1,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $BF:AFF3  STA $0BC1,X
    KIT_RTS(0xBFAFF6);                                                   // $BF:AFF6  RTS
}
