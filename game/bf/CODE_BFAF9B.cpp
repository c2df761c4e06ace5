// Moves the sprite in CurrentSpriteSlot on the horizontal axis by its speed and
// keeps the pixel word from before the move in PreMovePosition (DP $2C), so
// that a terrain test can take the move back. The speed is sign-extended in
// the accumulator (bytes swapped, high byte set or cleared) and left in Y
// with its bytes swapped; DP $6C keeps the whole part.
//
// Bytes reconstructed from the routine's steps; the block addresses fix the
// instructions.
//
// free bytes: $BF:AF9B $82 direct page, not absolute $0082 (shortest)
// free bytes: $BF:AFA0 $2C direct page, not absolute $002C (shortest)
// free bytes: $BF:AFB3 $BF:AFC0 $6C direct page, not absolute $006C (shortest)
// free bytes: $BF:AFAC BRA, not JMP (shortest)
// stated at: $BF:AF9B block
// stated at: $BF:AFA7 block
// stated at: $BF:AFAE block
// stated at: $BF:AFB3 block
// stated at: $BF:AFC8 RTS
//
// precision: reconstructed
//
//   $BF:AF9B  A6 82        LDX $82  // cycles 20
//   $BF:AF9D  BD 19 0B     LDA $0B19,X
//   $BF:AFA0  85 2C        STA $2C
//   $BF:AFA2  BD 89 0E     LDA $0E89,X
//   $BF:AFA5  10 07        BPL $AFAE
//   $BF:AFA7  EB           XBA  // cycles 11
//   $BF:AFA8  A8           TAY
//   $BF:AFA9  09 00 FF     ORA #$FF00
//   $BF:AFAC  80 05        BRA $AFB3
//   $BF:AFAE  EB           XBA
//   $BF:AFAF  A8           TAY
//   $BF:AFB0  29 FF 00     AND #$00FF
//   $BF:AFB3  85 6C        STA $6C  // cycles 43
//   $BF:AFB5  98           TYA
//   $BF:AFB6  29 00 FF     AND #$FF00
//   $BF:AFB9  18           CLC
//   $BF:AFBA  7D B9 0D     ADC $0DB9,X
//   $BF:AFBD  9D B9 0D     STA $0DB9,X
//   $BF:AFC0  A5 6C        LDA $6C
//   $BF:AFC2  7D 19 0B     ADC $0B19,X
//   $BF:AFC5  9D 19 0B     STA $0B19,X
//   $BF:AFC8  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFAF9B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFAF9B_M0X0", 0xBFAF9B);

    KIT_BLOCK(0xBFAF9B, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x85, 0xBD, 0x10}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFAF9B, 0x82))); // $BF:AF9B  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFAF9B, 0x0B19))); // $BF:AF9D  LDA $0B19,X
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFAF9B, 0x2C), cpu->a);                // $BF:AFA0  STA $2C
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFAF9B, 0x0E89))); // $BF:AFA2  LDA $0E89,X
    if (kit_branch(cpu, 0xBFAF9B, !cpu->flag_n)) goto block_AFAE;        // $BF:AFA5  BPL $AFAE

    KIT_BLOCK(0xBFAFA7, kit_cycles(kW16, kW16, {0xEB, 0xA8, 0x09, 0x80}));
    kit_xba<kNoFlags>(cpu);                                              // $BF:AFA7  XBA
    kit_tay16<kNoFlags>(cpu);                                            // $BF:AFA8  TAY
    kit_ora16(cpu, 0xFF00);                                              // $BF:AFA9  ORA #$FF00
    goto block_AFB3;                                                     // $BF:AFAC  BRA $AFB3

block_AFAE:
    KIT_BLOCK(0xBFAFAE, kit_cycles(kW16, kW16, {0xEB, 0xA8, 0x29}));
    kit_xba<kNoFlags>(cpu);                                              // $BF:AFAE  XBA
    kit_tay16<kNoFlags>(cpu);                                            // $BF:AFAF  TAY
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $BF:AFB0  AND #$00FF

block_AFB3:
    KIT_BLOCK(0xBFAFB3, kit_cycles(kW16, kW16, {0x85, 0x98, 0x29, 0x18, 0x7D, 0x9D, 0xA5, 0x7D, 0x9D, 0x60}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFAFB3, 0x6C), cpu->a);                // $BF:AFB3  STA $6C
    kit_tya16<kNoFlags>(cpu);                                            // $BF:AFB5  TYA
    kit_and16<kNoFlags>(cpu, 0xFF00);                                    // $BF:AFB6  AND #$FF00
    kit_clc(cpu);                                                        // $BF:AFB9  CLC
    kit_adc16<kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFAFB3, 0x0DB9))); // $BF:AFBA  ADC $0DB9,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0DB9), cpu->a);                       // $BF:AFBD  STA $0DB9,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFAFB3, 0x6C))); // $BF:AFC0  LDA $6C
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFAFB3, 0x0B19)));  // $BF:AFC2  ADC $0B19,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B19), cpu->a);                       // $BF:AFC5  STA $0B19,X
    KIT_RTS(0xBFAFC8);                                                   // $BF:AFC8  RTS
}
