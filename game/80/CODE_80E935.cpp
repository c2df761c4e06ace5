// Centred text lines: draws a text of bank $FC (CentredTextLines: runs of
// characters, each ended by a byte with bit 7 set, $00 after the last line)
// into a 32-column tilemap from the row at VRAM word A, each line centred by
// its start column and, for an odd length, by a half-tile offset ($FFFC) in
// its line slot of channel 1's HDMA table at $0687 + 6 + 10n. A one-line text
// goes one row lower into slot 1. Kept as the game does: the $00 test is the
// only end test, so after the last line one more line is measured from the
// bytes behind the text, setting VMADD and writing the next slot once more;
// line lengths are not checked.
//
// Bytes reconstructed from the routine's steps (the one-line test reads the
// word at the line's last byte and tests its high byte; the $00 and bit-7
// tests of the drawing loop are AND #$00FF and CMP #$0080); only the entry
// address is fixed by the description.
//
// free bytes: $80:E935 $4C direct page, not absolute $004C (shortest)
// free bytes: $80:E93A $4E direct page, not absolute $004E (shortest)
// free bytes: $80:E942 $80:E960 $80:E966 $80:E972 $80:E99E $50 direct page, not absolute $0050 (shortest)
// free bytes: $80:E944 $80:E96A $80:E96C $52 direct page, not absolute $0052 (shortest)
// free bytes: $80:E94D $80:E9A4 BRA, not JMP (shortest)
//
// precision: reconstructed
//
//   $80:E935  86 4C        STX $4C
//   $80:E937  A2 FC 00     LDX #$00FC
//   $80:E93A  86 4E        STX $4E
//   $80:E93C  A2 06 00     LDX #$0006
//   $80:E93F  A0 00 00     LDY #$0000
//   $80:E942  85 50        STA $50
//   $80:E944  84 52        STY $52
//   $80:E946  E2 20        SEP #$20
//   $80:E948  B7 4C        LDA [$4C],Y
//   $80:E94A  30 03        BMI $E94F
//   $80:E94C  C8           INY
//   $80:E94D  80 F9        BRA $E948
//   $80:E94F  C2 20        REP #$20
//   $80:E951  E0 06 00     CPX #$0006
//   $80:E954  D0 12        BNE $E968
//   $80:E956  B7 4C        LDA [$4C],Y
//   $80:E958  29 00 FF     AND #$FF00
//   $80:E95B  D0 0B        BNE $E968
//   $80:E95D  A2 10 00     LDX #$0010
//   $80:E960  A5 50        LDA $50
//   $80:E962  18           CLC
//   $80:E963  69 20 00     ADC #$0020
//   $80:E966  85 50        STA $50
//   $80:E968  98           TYA
//   $80:E969  38           SEC
//   $80:E96A  E5 52        SBC $52
//   $80:E96C  A4 52        LDY $52
//   $80:E96E  4A           LSR A
//   $80:E96F  49 0F 00     EOR #$000F
//   $80:E972  05 50        ORA $50
//   $80:E974  8D 16 21     STA $2116
//   $80:E977  A9 FC FF     LDA #$FFFC
//   $80:E97A  90 03        BCC $E97F
//   $80:E97C  A9 00 00     LDA #$0000
//   $80:E97F  9D 87 06     STA $0687,X
//   $80:E982  B7 4C        LDA [$4C],Y
//   $80:E984  29 FF 00     AND #$00FF
//   $80:E987  F0 1D        BEQ $E9A6
//   $80:E989  C9 80 00     CMP #$0080
//   $80:E98C  29 7F 00     AND #$007F
//   $80:E98F  09 00 20     ORA #$2000
//   $80:E992  8D 18 21     STA $2118
//   $80:E995  C8           INY
//   $80:E996  90 EA        BCC $E982
//   $80:E998  8A           TXA
//   $80:E999  18           CLC
//   $80:E99A  69 0A 00     ADC #$000A
//   $80:E99D  AA           TAX
//   $80:E99E  A5 50        LDA $50
//   $80:E9A0  18           CLC
//   $80:E9A1  69 20 00     ADC #$0020
//   $80:E9A4  80 9C        BRA $E942
//   $80:E9A6  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80E935_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80E935_M0X0", 0x80E935);

    KIT_BLOCK(0x80E935, kit_cycles(kW16, kW16, {0x86, 0xA2, 0x86, 0xA2, 0xA0}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x80E935, 0x4C), cpu->x);                // $80:E935  STX $4C
    kit_ldx16<kNoFlags>(cpu, 0x00FC);                                    // $80:E937  LDX #$00FC
    kit_wr16(cpu, kit_dp_c(cpu, 0x80E935, 0x4E), cpu->x);                // $80:E93A  STX $4E
    kit_ldx16<kNoFlags>(cpu, 0x0006);                                    // $80:E93C  LDX #$0006
    kit_ldy16(cpu, 0x0000);                                              // $80:E93F  LDY #$0000

block_E942:
    KIT_BLOCK(0x80E942, kit_cycles(kW16, kW16, {0x85, 0x84, 0xE2}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x80E942, 0x50), cpu->a);                // $80:E942  STA $50
    kit_wr16(cpu, kit_dp_c(cpu, 0x80E942, 0x52), cpu->y);                // $80:E944  STY $52
    kit_sep(cpu, 0x20);                                                  // $80:E946  SEP #$20

block_E948:
    KIT_BLOCK(0x80E948, kit_cycles(kW8, kW16, {0xB7, 0x30}));
    kit_lda8(cpu, kit_rd8(cpu, kit_dp_ind_long_y_c(cpu, 0x80E948, 0x4C))); // $80:E948  LDA [$4C],Y
    if (kit_branch(cpu, 0x80E948, cpu->flag_n)) goto block_E94F;         // $80:E94A  BMI $E94F

    KIT_BLOCK(0x80E94C, kit_cycles(kW8, kW16, {0xC8, 0x80}));
    kit_iny16(cpu);                                                      // $80:E94C  INY
    goto block_E948;                                                     // $80:E94D  BRA $E948

block_E94F:
    KIT_BLOCK(0x80E94F, kit_cycles(kW8, kW16, {0xC2}) + kit_cycles(kW16, kW16, {0xE0, 0xD0}));
    kit_rep(cpu, 0x20);                                                  // $80:E94F  REP #$20
    kit_cpx16<kFlagZ>(cpu, 0x0006);                                      // $80:E951  CPX #$0006
    if (kit_branch(cpu, 0x80E94F, !cpu->flag_z)) goto block_E968;        // $80:E954  BNE $E968

    KIT_BLOCK(0x80E956, kit_cycles(kW16, kW16, {0xB7, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_long_y_c(cpu, 0x80E956, 0x4C))); // $80:E956  LDA [$4C],Y
    kit_and16<kFlagZ>(cpu, 0xFF00);                                      // $80:E958  AND #$FF00
    if (kit_branch(cpu, 0x80E956, !cpu->flag_z)) goto block_E968;        // $80:E95B  BNE $E968

    KIT_BLOCK(0x80E95D, kit_cycles(kW16, kW16, {0xA2, 0xA5, 0x18, 0x69, 0x85}));
    kit_ldx16<kNoFlags>(cpu, 0x0010);                                    // $80:E95D  LDX #$0010
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80E95D, 0x50))); // $80:E960  LDA $50
    kit_clc(cpu);                                                        // $80:E962  CLC
    kit_adc16<kNoFlags>(cpu, 0x0020);                                    // $80:E963  ADC #$0020
    kit_wr16(cpu, kit_dp_c(cpu, 0x80E95D, 0x50), cpu->a);                // $80:E966  STA $50

block_E968:
    KIT_BLOCK(0x80E968, kit_cycles(kW16, kW16, {0x98, 0x38, 0xE5, 0xA4, 0x4A, 0x49, 0x05, 0x8D, 0xA9, 0x90}));
    kit_tya16<kNoFlags>(cpu);                                            // $80:E968  TYA
    kit_sec(cpu);                                                        // $80:E969  SEC
    kit_sbc16<kFlagV>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80E968, 0x52))); // $80:E96A  SBC $52
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80E968, 0x52))); // $80:E96C  LDY $52
    kit_lsr_a16<kFlagC>(cpu);                                            // $80:E96E  LSR A
    kit_eor16<kNoFlags>(cpu, 0x000F);                                    // $80:E96F  EOR #$000F
    kit_ora16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80E968, 0x50))); // $80:E972  ORA $50
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);                         // $80:E974  STA $2116
    kit_lda16<kNoFlags>(cpu, 0xFFFC);                                    // $80:E977  LDA #$FFFC
    if (kit_branch(cpu, 0x80E968, !cpu->flag_c)) goto block_E97F;        // $80:E97A  BCC $E97F

    KIT_BLOCK(0x80E97C, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $80:E97C  LDA #$0000

block_E97F:
    KIT_BLOCK(0x80E97F, kit_cycles(kW16, kW16, {0x9D}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0687), cpu->a);                       // $80:E97F  STA $0687,X

block_E982:
    KIT_BLOCK(0x80E982, kit_cycles(kW16, kW16, {0xB7, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_long_y_c(cpu, 0x80E982, 0x4C))); // $80:E982  LDA [$4C],Y
    kit_and16(cpu, 0x00FF);                                              // $80:E984  AND #$00FF
    if (kit_branch(cpu, 0x80E982, cpu->flag_z)) goto block_E9A6;         // $80:E987  BEQ $E9A6

    KIT_BLOCK(0x80E989, kit_cycles(kW16, kW16, {0xC9, 0x29, 0x09, 0x8D, 0xC8, 0x90}));
    kit_cmp16<kFlagC>(cpu, 0x0080);                                      // $80:E989  CMP #$0080
    kit_and16<kNoFlags>(cpu, 0x007F);                                    // $80:E98C  AND #$007F
    kit_ora16<kNoFlags>(cpu, 0x2000);                                    // $80:E98F  ORA #$2000
    kit_wr16(cpu, kit_abs(cpu, 0x2118), cpu->a);                         // $80:E992  STA $2118
    kit_iny16<kNoFlags>(cpu);                                            // $80:E995  INY
    if (kit_branch(cpu, 0x80E989, !cpu->flag_c)) goto block_E982;        // $80:E996  BCC $E982

    KIT_BLOCK(0x80E998, kit_cycles(kW16, kW16, {0x8A, 0x18, 0x69, 0xAA, 0xA5, 0x18, 0x69, 0x80}));
    kit_txa16<kNoFlags>(cpu);                                            // $80:E998  TXA
    kit_clc(cpu);                                                        // $80:E999  CLC
    kit_adc16<kNoFlags>(cpu, 0x000A);                                    // $80:E99A  ADC #$000A
    kit_tax16<kNoFlags>(cpu);                                            // $80:E99D  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80E998, 0x50))); // $80:E99E  LDA $50
    kit_clc(cpu);                                                        // $80:E9A0  CLC
    kit_adc16(cpu, 0x0020);                                              // $80:E9A1  ADC #$0020
    goto block_E942;                                                     // $80:E9A4  BRA $E942

block_E9A6:
    KIT_BLOCK(0x80E9A6, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x80E9A6);                                                   // $80:E9A6  RTS
}
