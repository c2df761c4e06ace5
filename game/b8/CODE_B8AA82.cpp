// Zone box blend of the x limits, called by the vertical edge steps with
// Y = R + 3, A = dp $4E = the overlap D and dp $4C = the progress p. D < p:
// switch, dp $50/$52 = the neighbour's x min and x max and CameraZoneOffset =
// dp $5E. Otherwise each limit L (dp $50, then dp $52) moves toward the
// neighbour's value N by floor(|N - L| x p / D) on the low bytes
// (CODE_B8AB72, quotient at $4214); a difference with bit 15 set counts as
// negative. D = p = 0 blends with a zero divisor (quotient $FFFF).
//
// Bytes reconstructed from the routine's steps; its block addresses, call
// sites and return instructions fix the instruction lengths. The quotient is read with a long address ($00:4214):
// that length fits the block addresses of both paths.
//
// free bytes: $B8:AA82 $4C direct page, not absolute $004C (shortest)
// free bytes: $B8:AA8B $B8:AA96 $B8:AAA6 $B8:AAB1 $B8:AAB8 $B8:AAC0 $50 direct page, not absolute $0050 (shortest)
// free bytes: $B8:AAC6 $50 direct page, not absolute $0050 (shortest)
// free bytes: $B8:AA98 $B8:AAD6 $B8:AAE1 $B8:AAE8 $B8:AAF0 $B8:AAF6 $52 direct page, not absolute $0052 (shortest)
// free bytes: $B8:AA9A $5E direct page, not absolute $005E (shortest)
// free bytes: $B8:AABA $B8:AAEA BRA, not JMP (shortest)
// extent: $B8:AA82-$AAF8, the routine's stated addresses, up to the next label CODE_B8AAF9
// stated at: $B8:AA82 block
// stated at: $B8:AA86 block
// stated at: $B8:AA9F RTS
// stated at: $B8:AAA0 block
// stated at: $B8:AAAA block
// stated at: $B8:AAAE JSR CODE_B8AB72
// stated at: $B8:AAB1 block
// stated at: $B8:AABC block
// stated at: $B8:AABF block
// stated at: $B8:AAC8 block
// stated at: $B8:AADA block
// stated at: $B8:AADE JSR CODE_B8AB72
// stated at: $B8:AAE1 block
// stated at: $B8:AAEC block
// stated at: $B8:AAEF block
// stated at: $B8:AAF8 block
//
// precision: reconstructed
//
//   $B8:AA82  C5 4C        CMP $4C
//   $B8:AA84  B0 1A        BCS $AAA0
//   $B8:AA86  88           DEY
//   $B8:AA87  88           DEY
//   $B8:AA88  88           DEY
//   $B8:AA89  B1 58        LDA ($58),Y
//   $B8:AA8B  85 50        STA $50
//   $B8:AA8D  C8           INY
//   $B8:AA8E  C8           INY
//   $B8:AA8F  B1 58        LDA ($58),Y
//   $B8:AA91  29 FF 00     AND #$00FF
//   $B8:AA94  0A           ASL A
//   $B8:AA95  0A           ASL A
//   $B8:AA96  65 50        ADC $50
//   $B8:AA98  85 52        STA $52
//   $B8:AA9A  A5 5E        LDA $5E
//   $B8:AA9C  8D 0F 1E     STA $1E0F
//   $B8:AA9F  60           RTS
//   $B8:AAA0  88           DEY
//   $B8:AAA1  88           DEY
//   $B8:AAA2  88           DEY
//   $B8:AAA3  B1 58        LDA ($58),Y
//   $B8:AAA5  38           SEC
//   $B8:AAA6  E5 50        SBC $50
//   $B8:AAA8  10 12        BPL $AABC
//   $B8:AAAA  49 FF FF     EOR #$FFFF
//   $B8:AAAD  1A           INC A
//   $B8:AAAE  20 72 AB     JSR $AB72
//   $B8:AAB1  A5 50        LDA $50
//   $B8:AAB3  38           SEC
//   $B8:AAB4  EF 14 42 00  SBC $00:4214
//   $B8:AAB8  85 50        STA $50
//   $B8:AABA  80 0C        BRA $AAC8
//   $B8:AABC  20 72 AB     JSR $AB72
//   $B8:AABF  18           CLC
//   $B8:AAC0  A5 50        LDA $50
//   $B8:AAC2  6F 14 42 00  ADC $00:4214
//   $B8:AAC6  85 50        STA $50
//   $B8:AAC8  C8           INY
//   $B8:AAC9  C8           INY
//   $B8:AACA  B1 58        LDA ($58),Y
//   $B8:AACC  29 FF 00     AND #$00FF
//   $B8:AACF  0A           ASL A
//   $B8:AAD0  0A           ASL A
//   $B8:AAD1  88           DEY
//   $B8:AAD2  88           DEY
//   $B8:AAD3  71 58        ADC ($58),Y
//   $B8:AAD5  38           SEC
//   $B8:AAD6  E5 52        SBC $52
//   $B8:AAD8  10 12        BPL $AAEC
//   $B8:AADA  49 FF FF     EOR #$FFFF
//   $B8:AADD  1A           INC A
//   $B8:AADE  20 72 AB     JSR $AB72
//   $B8:AAE1  A5 52        LDA $52
//   $B8:AAE3  38           SEC
//   $B8:AAE4  EF 14 42 00  SBC $00:4214
//   $B8:AAE8  85 52        STA $52
//   $B8:AAEA  80 0C        BRA $AAF8
//   $B8:AAEC  20 72 AB     JSR $AB72
//   $B8:AAEF  18           CLC
//   $B8:AAF0  A5 52        LDA $52
//   $B8:AAF2  6F 14 42 00  ADC $00:4214
//   $B8:AAF6  85 52        STA $52
//   $B8:AAF8  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B8AA82_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B8AA82_M0X0", 0xB8AA82);

    KIT_BLOCK(0xB8AA82, kit_cycles(kW16, kW16, {0xC5, 0xB0}));
    kit_cmp16<kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8AA82, 0x4C))); // $B8:AA82  CMP $4C
    if (kit_branch(cpu, 0xB8AA82, cpu->flag_c)) goto block_AAA0;         // $B8:AA84  BCS $AAA0

    KIT_BLOCK(0xB8AA86, kit_cycles(kW16, kW16, {0x88, 0x88, 0x88, 0xB1, 0x85, 0xC8, 0xC8, 0xB1, 0x29, 0x0A, 0x0A, 0x65, 0x85, 0xA5, 0x8D, 0x60}));
    kit_dey16<kNoFlags>(cpu);                                            // $B8:AA86  DEY
    kit_dey16<kNoFlags>(cpu);                                            // $B8:AA87  DEY
    kit_dey16<kNoFlags>(cpu);                                            // $B8:AA88  DEY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_y_rd(cpu, 0xB8AA86, 0x58))); // $B8:AA89  LDA ($58),Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8AA86, 0x50), cpu->a);                // $B8:AA8B  STA $50
    kit_iny16<kNoFlags>(cpu);                                            // $B8:AA8D  INY
    kit_iny16<kNoFlags>(cpu);                                            // $B8:AA8E  INY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_y_rd(cpu, 0xB8AA86, 0x58))); // $B8:AA8F  LDA ($58),Y
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $B8:AA91  AND #$00FF
    kit_asl_a16<kNoFlags>(cpu);                                          // $B8:AA94  ASL A
    kit_asl_a16<kFlagC>(cpu);                                            // $B8:AA95  ASL A
    kit_adc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8AA86, 0x50))); // $B8:AA96  ADC $50
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8AA86, 0x52), cpu->a);                // $B8:AA98  STA $52
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8AA86, 0x5E)));        // $B8:AA9A  LDA $5E
    kit_wr16(cpu, kit_abs(cpu, 0x1E0F), cpu->a);                         // $B8:AA9C  STA $1E0F
    KIT_RTS(0xB8AA9F);                                                   // $B8:AA9F  RTS

block_AAA0:
    KIT_BLOCK(0xB8AAA0, kit_cycles(kW16, kW16, {0x88, 0x88, 0x88, 0xB1, 0x38, 0xE5, 0x10}));
    kit_dey16<kNoFlags>(cpu);                                            // $B8:AAA0  DEY
    kit_dey16<kNoFlags>(cpu);                                            // $B8:AAA1  DEY
    kit_dey16<kNoFlags>(cpu);                                            // $B8:AAA2  DEY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_y_rd(cpu, 0xB8AAA0, 0x58))); // $B8:AAA3  LDA ($58),Y
    kit_sec(cpu);                                                        // $B8:AAA5  SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8AAA0, 0x50)));        // $B8:AAA6  SBC $50
    if (kit_branch(cpu, 0xB8AAA0, !cpu->flag_n)) goto block_AABC;        // $B8:AAA8  BPL $AABC

    KIT_BLOCK(0xB8AAAA, kit_cycles(kW16, kW16, {0x49, 0x1A, 0x20}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B8:AAAA  EOR #$FFFF
    kit_inc_a16(cpu);                                                    // $B8:AAAD  INC A
    KIT_JSR(lbl::CODE_B8AB72, 0xB8AAAE);                                 // $B8:AAAE  JSR $AB72

    KIT_BLOCK(0xB8AAB1, kit_cycles(kW16, kW16, {0xA5, 0x38, 0xEF, 0x85, 0x80}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8AAB1, 0x50))); // $B8:AAB1  LDA $50
    kit_sec(cpu);                                                        // $B8:AAB3  SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_long(cpu, 0x004214)));              // $B8:AAB4  SBC $00:4214
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8AAB1, 0x50), cpu->a);                // $B8:AAB8  STA $50
    goto block_AAC8;                                                     // $B8:AABA  BRA $AAC8

block_AABC:
    KIT_BLOCK(0xB8AABC, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B8AB72, 0xB8AABC);                                 // $B8:AABC  JSR $AB72

    KIT_BLOCK(0xB8AABF, kit_cycles(kW16, kW16, {0x18, 0xA5, 0x6F, 0x85}));
    kit_clc(cpu);                                                        // $B8:AABF  CLC
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8AABF, 0x50))); // $B8:AAC0  LDA $50
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_long(cpu, 0x004214)));    // $B8:AAC2  ADC $00:4214
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8AABF, 0x50), cpu->a);                // $B8:AAC6  STA $50

block_AAC8:
    KIT_BLOCK(0xB8AAC8, kit_cycles(kW16, kW16, {0xC8, 0xC8, 0xB1, 0x29, 0x0A, 0x0A, 0x88, 0x88, 0x71, 0x38, 0xE5, 0x10}));
    kit_iny16<kNoFlags>(cpu);                                            // $B8:AAC8  INY
    kit_iny16<kNoFlags>(cpu);                                            // $B8:AAC9  INY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_y_rd(cpu, 0xB8AAC8, 0x58))); // $B8:AACA  LDA ($58),Y
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $B8:AACC  AND #$00FF
    kit_asl_a16<kNoFlags>(cpu);                                          // $B8:AACF  ASL A
    kit_asl_a16<kFlagC>(cpu);                                            // $B8:AAD0  ASL A
    kit_dey16<kNoFlags>(cpu);                                            // $B8:AAD1  DEY
    kit_dey16<kNoFlags>(cpu);                                            // $B8:AAD2  DEY
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_y_rd(cpu, 0xB8AAC8, 0x58))); // $B8:AAD3  ADC ($58),Y
    kit_sec(cpu);                                                        // $B8:AAD5  SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8AAC8, 0x52)));        // $B8:AAD6  SBC $52
    if (kit_branch(cpu, 0xB8AAC8, !cpu->flag_n)) goto block_AAEC;        // $B8:AAD8  BPL $AAEC

    KIT_BLOCK(0xB8AADA, kit_cycles(kW16, kW16, {0x49, 0x1A, 0x20}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B8:AADA  EOR #$FFFF
    kit_inc_a16(cpu);                                                    // $B8:AADD  INC A
    KIT_JSR(lbl::CODE_B8AB72, 0xB8AADE);                                 // $B8:AADE  JSR $AB72

    KIT_BLOCK(0xB8AAE1, kit_cycles(kW16, kW16, {0xA5, 0x38, 0xEF, 0x85, 0x80}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8AAE1, 0x52))); // $B8:AAE1  LDA $52
    kit_sec(cpu);                                                        // $B8:AAE3  SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_long(cpu, 0x004214)));              // $B8:AAE4  SBC $00:4214
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8AAE1, 0x52), cpu->a);                // $B8:AAE8  STA $52
    goto block_AAF8;                                                     // $B8:AAEA  BRA $AAF8

block_AAEC:
    KIT_BLOCK(0xB8AAEC, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B8AB72, 0xB8AAEC);                                 // $B8:AAEC  JSR $AB72

    KIT_BLOCK(0xB8AAEF, kit_cycles(kW16, kW16, {0x18, 0xA5, 0x6F, 0x85}));
    kit_clc(cpu);                                                        // $B8:AAEF  CLC
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8AAEF, 0x52))); // $B8:AAF0  LDA $52
    kit_adc16(cpu, kit_rd16(cpu, kit_long(cpu, 0x004214)));              // $B8:AAF2  ADC $00:4214
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8AAEF, 0x52), cpu->a);                // $B8:AAF6  STA $52

block_AAF8:
    KIT_BLOCK(0xB8AAF8, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB8AAF8);                                                   // $B8:AAF8  RTS
}
