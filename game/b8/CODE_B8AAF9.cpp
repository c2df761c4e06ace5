// Zone box blend of the y limits, called by the horizontal edge steps with
// Y = R, A = dp $4E = the overlap D (Z set when D = 0) and dp $4C = the
// progress p. Z set on entry, or D < p: switch, dp $54/$56 = the neighbour's
// y min and y max and CameraZoneOffset = dp $5E. Otherwise each limit L
// (dp $54, then dp $56) moves toward the neighbour's value N by
// floor(|N - L| x p / D) on the low bytes (CODE_B8AB72, quotient at $4214);
// a difference with bit 15 set counts as negative.
//
// Bytes reconstructed from the routine's steps; its block addresses, call
// sites and return instructions fix the instruction lengths. The quotient is read with a long address ($00:4214):
// that length fits the block addresses of both paths.
//
// free bytes: $B8:AAFB $4C direct page, not absolute $004C (shortest)
// free bytes: $B8:AB04 $B8:AB0F $B8:AB1F $B8:AB2A $B8:AB31 $B8:AB39 $54 direct page, not absolute $0054 (shortest)
// free bytes: $B8:AB3F $54 direct page, not absolute $0054 (shortest)
// free bytes: $B8:AB11 $B8:AB4F $B8:AB5A $B8:AB61 $B8:AB69 $B8:AB6F $56 direct page, not absolute $0056 (shortest)
// free bytes: $B8:AB13 $5E direct page, not absolute $005E (shortest)
// free bytes: $B8:AB33 $B8:AB63 BRA, not JMP (shortest)
// extent: $B8:AAF9-$AB71, the routine's stated addresses, up to the next label CODE_B8AB72
// stated at: $B8:AAF9 block
// stated at: $B8:AAFB block
// stated at: $B8:AAFF block
// stated at: $B8:AB18 RTS
// stated at: $B8:AB19 block
// stated at: $B8:AB23 block
// stated at: $B8:AB27 JSR CODE_B8AB72
// stated at: $B8:AB2A block
// stated at: $B8:AB35 block
// stated at: $B8:AB38 block
// stated at: $B8:AB41 block
// stated at: $B8:AB53 block
// stated at: $B8:AB57 JSR CODE_B8AB72
// stated at: $B8:AB5A block
// stated at: $B8:AB65 block
// stated at: $B8:AB68 block
// stated at: $B8:AB71 block
//
// precision: reconstructed
//
//   $B8:AAF9  F0 04        BEQ $AAFF
//   $B8:AAFB  C5 4C        CMP $4C
//   $B8:AAFD  B0 1A        BCS $AB19
//   $B8:AAFF  C8           INY
//   $B8:AB00  C8           INY
//   $B8:AB01  C8           INY
//   $B8:AB02  B1 58        LDA ($58),Y
//   $B8:AB04  85 54        STA $54
//   $B8:AB06  C8           INY
//   $B8:AB07  C8           INY
//   $B8:AB08  B1 58        LDA ($58),Y
//   $B8:AB0A  29 FF 00     AND #$00FF
//   $B8:AB0D  0A           ASL A
//   $B8:AB0E  0A           ASL A
//   $B8:AB0F  65 54        ADC $54
//   $B8:AB11  85 56        STA $56
//   $B8:AB13  A5 5E        LDA $5E
//   $B8:AB15  8D 0F 1E     STA $1E0F
//   $B8:AB18  60           RTS
//   $B8:AB19  C8           INY
//   $B8:AB1A  C8           INY
//   $B8:AB1B  C8           INY
//   $B8:AB1C  B1 58        LDA ($58),Y
//   $B8:AB1E  38           SEC
//   $B8:AB1F  E5 54        SBC $54
//   $B8:AB21  10 12        BPL $AB35
//   $B8:AB23  49 FF FF     EOR #$FFFF
//   $B8:AB26  1A           INC A
//   $B8:AB27  20 72 AB     JSR $AB72
//   $B8:AB2A  A5 54        LDA $54
//   $B8:AB2C  38           SEC
//   $B8:AB2D  EF 14 42 00  SBC $00:4214
//   $B8:AB31  85 54        STA $54
//   $B8:AB33  80 0C        BRA $AB41
//   $B8:AB35  20 72 AB     JSR $AB72
//   $B8:AB38  18           CLC
//   $B8:AB39  A5 54        LDA $54
//   $B8:AB3B  6F 14 42 00  ADC $00:4214
//   $B8:AB3F  85 54        STA $54
//   $B8:AB41  C8           INY
//   $B8:AB42  C8           INY
//   $B8:AB43  B1 58        LDA ($58),Y
//   $B8:AB45  29 FF 00     AND #$00FF
//   $B8:AB48  0A           ASL A
//   $B8:AB49  0A           ASL A
//   $B8:AB4A  88           DEY
//   $B8:AB4B  88           DEY
//   $B8:AB4C  71 58        ADC ($58),Y
//   $B8:AB4E  38           SEC
//   $B8:AB4F  E5 56        SBC $56
//   $B8:AB51  10 12        BPL $AB65
//   $B8:AB53  49 FF FF     EOR #$FFFF
//   $B8:AB56  1A           INC A
//   $B8:AB57  20 72 AB     JSR $AB72
//   $B8:AB5A  A5 56        LDA $56
//   $B8:AB5C  38           SEC
//   $B8:AB5D  EF 14 42 00  SBC $00:4214
//   $B8:AB61  85 56        STA $56
//   $B8:AB63  80 0C        BRA $AB71
//   $B8:AB65  20 72 AB     JSR $AB72
//   $B8:AB68  18           CLC
//   $B8:AB69  A5 56        LDA $56
//   $B8:AB6B  6F 14 42 00  ADC $00:4214
//   $B8:AB6F  85 56        STA $56
//   $B8:AB71  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B8AAF9_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B8AAF9_M0X0", 0xB8AAF9);

    KIT_BLOCK(0xB8AAF9, kit_cycles(kW16, kW16, {0xF0}));
    if (kit_branch(cpu, 0xB8AAF9, cpu->flag_z)) goto block_AAFF;         // $B8:AAF9  BEQ $AAFF

    KIT_BLOCK(0xB8AAFB, kit_cycles(kW16, kW16, {0xC5, 0xB0}));
    kit_cmp16<kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8AAFB, 0x4C))); // $B8:AAFB  CMP $4C
    if (kit_branch(cpu, 0xB8AAFB, cpu->flag_c)) goto block_AB19;         // $B8:AAFD  BCS $AB19

block_AAFF:
    KIT_BLOCK(0xB8AAFF, kit_cycles(kW16, kW16, {0xC8, 0xC8, 0xC8, 0xB1, 0x85, 0xC8, 0xC8, 0xB1, 0x29, 0x0A, 0x0A, 0x65, 0x85, 0xA5, 0x8D, 0x60}));
    kit_iny16<kNoFlags>(cpu);                                            // $B8:AAFF  INY
    kit_iny16<kNoFlags>(cpu);                                            // $B8:AB00  INY
    kit_iny16<kNoFlags>(cpu);                                            // $B8:AB01  INY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_y_rd(cpu, 0xB8AAFF, 0x58))); // $B8:AB02  LDA ($58),Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8AAFF, 0x54), cpu->a);                // $B8:AB04  STA $54
    kit_iny16<kNoFlags>(cpu);                                            // $B8:AB06  INY
    kit_iny16<kNoFlags>(cpu);                                            // $B8:AB07  INY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_y_rd(cpu, 0xB8AAFF, 0x58))); // $B8:AB08  LDA ($58),Y
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $B8:AB0A  AND #$00FF
    kit_asl_a16<kNoFlags>(cpu);                                          // $B8:AB0D  ASL A
    kit_asl_a16<kFlagC>(cpu);                                            // $B8:AB0E  ASL A
    kit_adc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8AAFF, 0x54))); // $B8:AB0F  ADC $54
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8AAFF, 0x56), cpu->a);                // $B8:AB11  STA $56
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8AAFF, 0x5E)));        // $B8:AB13  LDA $5E
    kit_wr16(cpu, kit_abs(cpu, 0x1E0F), cpu->a);                         // $B8:AB15  STA $1E0F
    KIT_RTS(0xB8AB18);                                                   // $B8:AB18  RTS

block_AB19:
    KIT_BLOCK(0xB8AB19, kit_cycles(kW16, kW16, {0xC8, 0xC8, 0xC8, 0xB1, 0x38, 0xE5, 0x10}));
    kit_iny16<kNoFlags>(cpu);                                            // $B8:AB19  INY
    kit_iny16<kNoFlags>(cpu);                                            // $B8:AB1A  INY
    kit_iny16<kNoFlags>(cpu);                                            // $B8:AB1B  INY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_y_rd(cpu, 0xB8AB19, 0x58))); // $B8:AB1C  LDA ($58),Y
    kit_sec(cpu);                                                        // $B8:AB1E  SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8AB19, 0x54)));        // $B8:AB1F  SBC $54
    if (kit_branch(cpu, 0xB8AB19, !cpu->flag_n)) goto block_AB35;        // $B8:AB21  BPL $AB35

    KIT_BLOCK(0xB8AB23, kit_cycles(kW16, kW16, {0x49, 0x1A, 0x20}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B8:AB23  EOR #$FFFF
    kit_inc_a16(cpu);                                                    // $B8:AB26  INC A
    KIT_JSR(lbl::CODE_B8AB72, 0xB8AB27);                                 // $B8:AB27  JSR $AB72

    KIT_BLOCK(0xB8AB2A, kit_cycles(kW16, kW16, {0xA5, 0x38, 0xEF, 0x85, 0x80}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8AB2A, 0x54))); // $B8:AB2A  LDA $54
    kit_sec(cpu);                                                        // $B8:AB2C  SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_long(cpu, 0x004214)));              // $B8:AB2D  SBC $00:4214
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8AB2A, 0x54), cpu->a);                // $B8:AB31  STA $54
    goto block_AB41;                                                     // $B8:AB33  BRA $AB41

block_AB35:
    KIT_BLOCK(0xB8AB35, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B8AB72, 0xB8AB35);                                 // $B8:AB35  JSR $AB72

    KIT_BLOCK(0xB8AB38, kit_cycles(kW16, kW16, {0x18, 0xA5, 0x6F, 0x85}));
    kit_clc(cpu);                                                        // $B8:AB38  CLC
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8AB38, 0x54))); // $B8:AB39  LDA $54
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_long(cpu, 0x004214)));    // $B8:AB3B  ADC $00:4214
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8AB38, 0x54), cpu->a);                // $B8:AB3F  STA $54

block_AB41:
    KIT_BLOCK(0xB8AB41, kit_cycles(kW16, kW16, {0xC8, 0xC8, 0xB1, 0x29, 0x0A, 0x0A, 0x88, 0x88, 0x71, 0x38, 0xE5, 0x10}));
    kit_iny16<kNoFlags>(cpu);                                            // $B8:AB41  INY
    kit_iny16<kNoFlags>(cpu);                                            // $B8:AB42  INY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_y_rd(cpu, 0xB8AB41, 0x58))); // $B8:AB43  LDA ($58),Y
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $B8:AB45  AND #$00FF
    kit_asl_a16<kNoFlags>(cpu);                                          // $B8:AB48  ASL A
    kit_asl_a16<kFlagC>(cpu);                                            // $B8:AB49  ASL A
    kit_dey16<kNoFlags>(cpu);                                            // $B8:AB4A  DEY
    kit_dey16<kNoFlags>(cpu);                                            // $B8:AB4B  DEY
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_y_rd(cpu, 0xB8AB41, 0x58))); // $B8:AB4C  ADC ($58),Y
    kit_sec(cpu);                                                        // $B8:AB4E  SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8AB41, 0x56)));        // $B8:AB4F  SBC $56
    if (kit_branch(cpu, 0xB8AB41, !cpu->flag_n)) goto block_AB65;        // $B8:AB51  BPL $AB65

    KIT_BLOCK(0xB8AB53, kit_cycles(kW16, kW16, {0x49, 0x1A, 0x20}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B8:AB53  EOR #$FFFF
    kit_inc_a16(cpu);                                                    // $B8:AB56  INC A
    KIT_JSR(lbl::CODE_B8AB72, 0xB8AB57);                                 // $B8:AB57  JSR $AB72

    KIT_BLOCK(0xB8AB5A, kit_cycles(kW16, kW16, {0xA5, 0x38, 0xEF, 0x85, 0x80}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8AB5A, 0x56))); // $B8:AB5A  LDA $56
    kit_sec(cpu);                                                        // $B8:AB5C  SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_long(cpu, 0x004214)));              // $B8:AB5D  SBC $00:4214
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8AB5A, 0x56), cpu->a);                // $B8:AB61  STA $56
    goto block_AB71;                                                     // $B8:AB63  BRA $AB71

block_AB65:
    KIT_BLOCK(0xB8AB65, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B8AB72, 0xB8AB65);                                 // $B8:AB65  JSR $AB72

    KIT_BLOCK(0xB8AB68, kit_cycles(kW16, kW16, {0x18, 0xA5, 0x6F, 0x85}));
    kit_clc(cpu);                                                        // $B8:AB68  CLC
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8AB68, 0x56))); // $B8:AB69  LDA $56
    kit_adc16(cpu, kit_rd16(cpu, kit_long(cpu, 0x004214)));              // $B8:AB6B  ADC $00:4214
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8AB68, 0x56), cpu->a);                // $B8:AB6F  STA $56

block_AB71:
    KIT_BLOCK(0xB8AB71, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB8AB71);                                                   // $B8:AB71  RTS
}
