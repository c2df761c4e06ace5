// Rising BG1 band effect of the raster-effect screen, driven by the
// countdown DP $76 (the caller loads $0180): while it is not zero each call
// decrements it (n = the new value), moves channel 3's table start A1T3 to
// $D8BF - 2n, and rewrites ScrollLineTable from line n - $A0 down: a band
// of up to 128 lines whose rows come from the row table $BC:F0AC (index $7F
// down, ((b >> 1) + n + $B0) mod $DF), offset 0 below the band, lines above
// the screen skipped; then the end mark at $0927.
//
// A countdown above $0180 would start the loop beyond the table, so that it
// stores through bank $BC into the I/O registers. The translation counts a
// countdown above $0180 as $0180 (mend countdown_bound_80DC94 at $80:DC98,
// before the decrement): it writes $0180 over the larger value and goes on
// as listed, so the stored countdown, X and everything after follow from it,
// translated or interpreted, and the loop stays within the table. The
// screen's set-up clears the word and its caller only loads $0180, so play
// is unchanged.
//
// stated at: $80:DC94 block
// stated at: $80:DC98 block
// stated at: $80:DCBE block
// stated at: $80:DCC5 block
// stated at: $80:DCCA block
// stated at: $80:DCCF LDA
// stated at: $80:DCDD block
// stated at: $80:DCE2 block
// stated at: $80:DCE7 block
// stated at: $80:DCEA block
// stated at: $80:DCEF block
// stated at: $80:DCF2 block
// stated at: $80:DCFF block
// stated at: $80:DD03 block
// stated at: $80:DD03 RTS
//
// precision: instruction
//
//   $80:DC94  A5 76        LDA $76  // cycles 6
//   $80:DC96  F0 6B        BEQ $DD03
//   $80:DC98  C6 76        DEC $76  // cycles 67  // mend countdown_bound_80DC94 $DD03
//   $80:DC9A  A9 7F 01     LDA #$017F
//   $80:DC9D  38           SEC
//   $80:DC9E  E5 76        SBC $76
//   $80:DCA0  0A           ASL A
//   $80:DCA1  18           CLC
//   $80:DCA2  69 C1 D5     ADC #$D5C1
//   $80:DCA5  8D 32 43     STA $4332
//   $80:DCA8  A5 76        LDA $76
//   $80:DCAA  38           SEC
//   $80:DCAB  E9 A0 00     SBC #$00A0
//   $80:DCAE  85 4E        STA $4E
//   $80:DCB0  0A           ASL A
//   $80:DCB1  18           CLC
//   $80:DCB2  65 4E        ADC $4E
//   $80:DCB4  AA           TAX
//   $80:DCB5  F4 BC 80     PEA $80BC
//   $80:DCB8  AB           PLB
//   $80:DCB9  64 4C        STZ $4C
//   $80:DCBB  A0 FF FF     LDY #$FFFF
//   $80:DCBE  A5 4C        LDA $4C  // cycles 9
//   $80:DCC0  C9 80 00     CMP #$0080
//   $80:DCC3  90 05        BCC $DCCA
//   $80:DCC5  A9 00 00     LDA #$0000  // cycles 6
//   $80:DCC8  80 20        BRA $DCEA
//   $80:DCCA  98           TYA  // cycles 28
//   $80:DCCB  29 7F 00     AND #$007F
//   $80:DCCE  A8           TAY
//   $80:DCCF  B9 AC F0     LDA $F0AC,Y
//   $80:DCD2  29 FF 00     AND #$00FF
//   $80:DCD5  4A           LSR A
//   $80:DCD6  18           CLC
//   $80:DCD7  65 76        ADC $76
//   $80:DCD9  18           CLC
//   $80:DCDA  69 B0 00     ADC #$00B0
//   $80:DCDD  C9 DF 00     CMP #$00DF  // cycles 5
//   $80:DCE0  90 05        BCC $DCE7
//   $80:DCE2  E9 DF 00     SBC #$00DF  // cycles 6
//   $80:DCE5  80 F6        BRA $DCDD
//   $80:DCE7  38           SEC  // cycles 6
//   $80:DCE8  E5 4E        SBC $4E
//   $80:DCEA  E0 00 00     CPX #$0000  // cycles 5
//   $80:DCED  30 03        BMI $DCF2
//   $80:DCEF  9D 88 06     STA $0688,X  // cycles 6
//   $80:DCF2  E6 4C        INC $4C  // cycles 27
//   $80:DCF4  E6 4E        INC $4E
//   $80:DCF6  88           DEY
//   $80:DCF7  E8           INX
//   $80:DCF8  E8           INX
//   $80:DCF9  E8           INX
//   $80:DCFA  E0 A0 02     CPX #$02A0
//   $80:DCFD  D0 BF        BNE $DCBE
//   $80:DCFF  AB           PLB  // cycles 10
//   $80:DD00  9E 87 06     STZ $0687,X
//   $80:DD03  60           RTS  // cycles 6
#include "recomp_labels.h"
#include "mends.h"

// A countdown above $0180 counts as $0180: the bound is written in its
// place and the flow goes on as listed (the mend never holds; $DD03 is
// never taken).
GAME_MEND(countdown_bound_80DC94) {
    const int32_t off = kit_wram_word(kit_dp(cpu, 0x76));
    if (off >= 0 && mend_ram16(cpu, static_cast<uint32_t>(off)) > 0x0180)
        mend_ram_wr16(cpu, static_cast<uint32_t>(off), 0x0180);
    return false;
}

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80DC94_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80DC94_M0X0", 0x80DC94);

    KIT_BLOCK(0x80DC94, kit_cycles(kW16, kW16, {0xA5, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80DC94, 0x76)));        // $80:DC94  LDA $76
    if (kit_branch(cpu, 0x80DC94, cpu->flag_z)) goto block_DD03;         // $80:DC96  BEQ $DD03

    if (mend::countdown_bound_80DC94(cpu)) goto block_DD03;              // mend countdown_bound_80DC94
    KIT_BLOCK(0x80DC98, kit_cycles(kW16, kW16, {0xC6, 0xA9, 0x38, 0xE5, 0x0A, 0x18, 0x69, 0x8D, 0xA5, 0x38, 0xE9, 0x85, 0x0A, 0x18, 0x65, 0xAA, 0xF4, 0xAB, 0x64, 0xA0}));
    kit_dec16<kNoFlags>(cpu, kit_dp_c(cpu, 0x80DC98, 0x76));             // $80:DC98  DEC $76
    kit_lda16<kNoFlags>(cpu, 0x017F);                                    // $80:DC9A  LDA #$017F
    kit_sec(cpu);                                                        // $80:DC9D  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80DC98, 0x76))); // $80:DC9E  SBC $76
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:DCA0  ASL A
    kit_clc(cpu);                                                        // $80:DCA1  CLC
    kit_adc16<kNoFlags>(cpu, 0xD5C1);                                    // $80:DCA2  ADC #$D5C1
    kit_wr16(cpu, kit_abs(cpu, 0x4332), cpu->a);                         // $80:DCA5  STA $4332
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80DC98, 0x76))); // $80:DCA8  LDA $76
    kit_sec(cpu);                                                        // $80:DCAA  SEC
    kit_sbc16<kNoFlags>(cpu, 0x00A0);                                    // $80:DCAB  SBC #$00A0
    kit_wr16(cpu, kit_dp_c(cpu, 0x80DC98, 0x4E), cpu->a);                // $80:DCAE  STA $4E
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:DCB0  ASL A
    kit_clc(cpu);                                                        // $80:DCB1  CLC
    kit_adc16<kFlagV>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80DC98, 0x4E))); // $80:DCB2  ADC $4E
    kit_tax16<kNoFlags>(cpu);                                            // $80:DCB4  TAX
    kit_pea(cpu, 0x80BC);                                                // $80:DCB5  PEA $80BC
    kit_plb<kNoFlags>(cpu);                                              // $80:DCB8  PLB
    kit_wr16(cpu, kit_dp_c(cpu, 0x80DC98, 0x4C), 0);                     // $80:DCB9  STZ $4C
    kit_ldy16<kNoFlags>(cpu, 0xFFFF);                                    // $80:DCBB  LDY #$FFFF

block_DCBE:
    KIT_BLOCK(0x80DCBE, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0x90}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80DCBE, 0x4C))); // $80:DCBE  LDA $4C
    kit_cmp16<kFlagC>(cpu, 0x0080);                                      // $80:DCC0  CMP #$0080
    if (kit_branch(cpu, 0x80DCBE, !cpu->flag_c)) goto block_DCCA;        // $80:DCC3  BCC $DCCA

    KIT_BLOCK(0x80DCC5, kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_lda16(cpu, 0x0000);                                              // $80:DCC5  LDA #$0000
    goto block_DCEA;                                                     // $80:DCC8  BRA $DCEA

block_DCCA:
    KIT_BLOCK(0x80DCCA, kit_cycles(kW16, kW16, {0x98, 0x29, 0xA8, 0xB9, 0x29, 0x4A, 0x18, 0x65, 0x18, 0x69}));
    kit_tya16<kNoFlags>(cpu);                                            // $80:DCCA  TYA
    kit_and16<kNoFlags>(cpu, 0x007F);                                    // $80:DCCB  AND #$007F
    kit_tay16<kNoFlags>(cpu);                                            // $80:DCCE  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x80DCCA, 0xF0AC))); // $80:DCCF  LDA $F0AC,Y
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $80:DCD2  AND #$00FF
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:DCD5  LSR A
    kit_clc(cpu);                                                        // $80:DCD6  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80DCCA, 0x76))); // $80:DCD7  ADC $76
    kit_clc(cpu);                                                        // $80:DCD9  CLC
    kit_adc16<kNoFlags>(cpu, 0x00B0);                                    // $80:DCDA  ADC #$00B0

block_DCDD:
    KIT_BLOCK(0x80DCDD, kit_cycles(kW16, kW16, {0xC9, 0x90}));
    kit_cmp16<kFlagC>(cpu, 0x00DF);                                      // $80:DCDD  CMP #$00DF
    if (kit_branch(cpu, 0x80DCDD, !cpu->flag_c)) goto block_DCE7;        // $80:DCE0  BCC $DCE7

    KIT_BLOCK(0x80DCE2, kit_cycles(kW16, kW16, {0xE9, 0x80}));
    kit_sbc16(cpu, 0x00DF);                                              // $80:DCE2  SBC #$00DF
    goto block_DCDD;                                                     // $80:DCE5  BRA $DCDD

block_DCE7:
    KIT_BLOCK(0x80DCE7, kit_cycles(kW16, kW16, {0x38, 0xE5}));
    kit_sec(cpu);                                                        // $80:DCE7  SEC
    kit_sbc16<kFlagV>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80DCE7, 0x4E))); // $80:DCE8  SBC $4E

block_DCEA:
    KIT_BLOCK(0x80DCEA, kit_cycles(kW16, kW16, {0xE0, 0x30}));
    kit_cpx16<kFlagN>(cpu, 0x0000);                                      // $80:DCEA  CPX #$0000
    if (kit_branch(cpu, 0x80DCEA, cpu->flag_n)) goto block_DCF2;         // $80:DCED  BMI $DCF2

    KIT_BLOCK(0x80DCEF, kit_cycles(kW16, kW16, {0x9D}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0688), cpu->a);                       // $80:DCEF  STA $0688,X

block_DCF2:
    KIT_BLOCK(0x80DCF2, kit_cycles(kW16, kW16, {0xE6, 0xE6, 0x88, 0xE8, 0xE8, 0xE8, 0xE0, 0xD0}));
    kit_inc16<kNoFlags>(cpu, kit_dp_c(cpu, 0x80DCF2, 0x4C));             // $80:DCF2  INC $4C
    kit_inc16<kNoFlags>(cpu, kit_dp_c(cpu, 0x80DCF2, 0x4E));             // $80:DCF4  INC $4E
    kit_dey16<kNoFlags>(cpu);                                            // $80:DCF6  DEY
    kit_inx16<kNoFlags>(cpu);                                            // $80:DCF7  INX
    kit_inx16<kNoFlags>(cpu);                                            // $80:DCF8  INX
    kit_inx16<kNoFlags>(cpu);                                            // $80:DCF9  INX
    kit_cpx16<kFlagZ | kFlagC>(cpu, 0x02A0);                             // $80:DCFA  CPX #$02A0
    if (kit_branch(cpu, 0x80DCF2, !cpu->flag_z)) goto block_DCBE;        // $80:DCFD  BNE $DCBE

    KIT_BLOCK(0x80DCFF, kit_cycles(kW16, kW16, {0xAB, 0x9E}));
    kit_plb(cpu);                                                        // $80:DCFF  PLB
    kit_wr16(cpu, kit_abs_x(cpu, 0x0687), 0);                            // $80:DD00  STZ $0687,X

block_DD03:
    KIT_BLOCK(0x80DD03, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x80DD03);                                                   // $80:DD03  RTS
}
