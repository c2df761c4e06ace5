// Vertical rope swing limits: a rope heading left (target x speed negative)
// reverses its target once x is left of home - the high byte of $13E9, one
// heading right (or with target 0) once x is right of home + the low byte;
// then the x speed eases toward the target (index 2).
//
// Bytes reconstructed from the routine's steps; its block and call-site
// addresses fix the instruction lengths.
//
// free bytes: $BF:EED9 $BF:EEDF $BF:EEE1 $BF:EEE6 $76 direct page, not absolute $0076 (shortest)
// free bytes: $BF:EF0A BRA, not JMP (shortest)
// stated at: $BF:EECD block
// stated at: $BF:EED2 block
// stated at: $BF:EEEA block
// stated at: $BF:EEF4 block
// stated at: $BF:EEFA block
// stated at: $BF:EEFB block
// stated at: $BF:EF0A block
//
// precision: reconstructed
//
//   $BF:EECD  B9 25 0F     LDA $0F25,Y
//   $BF:EED0  10 29        BPL $EEFB
//   $BF:EED2  B9 E9 13     LDA $13E9,Y
//   $BF:EED5  EB           XBA
//   $BF:EED6  29 FF 00     AND #$00FF
//   $BF:EED9  85 76        STA $76
//   $BF:EEDB  B9 75 13     LDA $1375,Y
//   $BF:EEDE  38           SEC
//   $BF:EEDF  E5 76        SBC $76
//   $BF:EEE1  85 76        STA $76
//   $BF:EEE3  B9 19 0B     LDA $0B19,Y
//   $BF:EEE6  C5 76        CMP $76
//   $BF:EEE8  10 0A        BPL $EEF4
//   $BF:EEEA  B9 25 0F     LDA $0F25,Y
//   $BF:EEED  49 FF FF     EOR #$FFFF
//   $BF:EEF0  1A           INC A
//   $BF:EEF1  99 25 0F     STA $0F25,Y
//   $BF:EEF4  A9 02 00     LDA #$0002
//   $BF:EEF7  20 1F B2     JSR $B21F
//   $BF:EEFA  60           RTS
//   $BF:EEFB  B9 E9 13     LDA $13E9,Y
//   $BF:EEFE  29 FF 00     AND #$00FF
//   $BF:EF01  18           CLC
//   $BF:EF02  79 75 13     ADC $1375,Y
//   $BF:EF05  D9 19 0B     CMP $0B19,Y
//   $BF:EF08  10 EA        BPL $EEF4
//   $BF:EF0A  80 DE        BRA $EEEA
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFEECD_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFEECD_M0X0", 0xBFEECD);

    KIT_BLOCK(0xBFEECD, kit_cycles(kW16, kW16, {0xB9, 0x10}));
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFEECD, 0x0F25))); // $BF:EECD  LDA $0F25,Y
    if (kit_branch(cpu, 0xBFEECD, !cpu->flag_n)) goto block_EEFB;        // $BF:EED0  BPL $EEFB

    KIT_BLOCK(0xBFEED2, kit_cycles(kW16, kW16, {0xB9, 0xEB, 0x29, 0x85, 0xB9, 0x38, 0xE5, 0x85, 0xB9, 0xC5, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFEED2, 0x13E9))); // $BF:EED2  LDA $13E9,Y
    kit_xba<kNoFlags>(cpu);                                              // $BF:EED5  XBA
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $BF:EED6  AND #$00FF
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFEED2, 0x76), cpu->a);                // $BF:EED9  STA $76
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFEED2, 0x1375))); // $BF:EEDB  LDA $1375,Y
    kit_sec(cpu);                                                        // $BF:EEDE  SEC
    kit_sbc16<kFlagV>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFEED2, 0x76))); // $BF:EEDF  SBC $76
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFEED2, 0x76), cpu->a);                // $BF:EEE1  STA $76
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFEED2, 0x0B19))); // $BF:EEE3  LDA $0B19,Y
    kit_cmp16<kFlagN | kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFEED2, 0x76))); // $BF:EEE6  CMP $76
    if (kit_branch(cpu, 0xBFEED2, !cpu->flag_n)) goto block_EEF4;        // $BF:EEE8  BPL $EEF4

block_EEEA:
    KIT_BLOCK(0xBFEEEA, kit_cycles(kW16, kW16, {0xB9, 0x49, 0x1A, 0x99}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFEEEA, 0x0F25))); // $BF:EEEA  LDA $0F25,Y
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:EEED  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $BF:EEF0  INC A
    kit_wr16(cpu, kit_abs_y(cpu, 0x0F25), cpu->a);                       // $BF:EEF1  STA $0F25,Y

block_EEF4:
    KIT_BLOCK(0xBFEEF4, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x0002);                                              // $BF:EEF4  LDA #$0002
    KIT_JSR(lbl::CODE_BFB21F, 0xBFEEF7);                                 // $BF:EEF7  JSR $B21F

    KIT_BLOCK(0xBFEEFA, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFEEFA);                                                   // $BF:EEFA  RTS

block_EEFB:
    KIT_BLOCK(0xBFEEFB, kit_cycles(kW16, kW16, {0xB9, 0x29, 0x18, 0x79, 0xD9, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFEEFB, 0x13E9))); // $BF:EEFB  LDA $13E9,Y
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $BF:EEFE  AND #$00FF
    kit_clc(cpu);                                                        // $BF:EF01  CLC
    kit_adc16<kFlagV>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFEEFB, 0x1375))); // $BF:EF02  ADC $1375,Y
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFEEFB, 0x0B19)));  // $BF:EF05  CMP $0B19,Y
    if (kit_branch(cpu, 0xBFEEFB, !cpu->flag_n)) goto block_EEF4;        // $BF:EF08  BPL $EEF4

    KIT_BLOCK(0xBFEF0A, kit_cycles(kW16, kW16, {0x80}));
    goto block_EEEA;                                                     // $BF:EF0A  BRA $EEEA
}
