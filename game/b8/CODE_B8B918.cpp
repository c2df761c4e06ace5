// Visible-element walk of the element pass: from ElementCursor (dp $C2),
// with the right edge R = dp $BE + ws_x_to_wide($0100) (dp $5E), the bottom
// B = dp $C0 + $E0 (dp $60) and the top limit T = B - $0167, 0 when negative
// (dp $62), it walks the records ($7E:C000 + X) until one starts at or right
// of R. A record wholly left of the view (x - R + width + ws_x_right_edge
// ($010F) with the carry of the width's addition, bit 15 set) goes on down
// its column while the next record is below it and above B, else to its
// right link; one starting at or below B goes to its right link; one above
// T steps down its column (at the column's end to the last record's right
// link). A visible record (y from T to below B) whose group bits (+8) meet
// ElementGroupMask (the word at dp $C4) is drawn by CODE_B8B9B5 and
// collected by CODE_B8BB2E, X saved on the stack around both; then the walk
// goes on with the next record of the column or the right link. RTS.
//
// Bytes reconstructed from the routine's steps. The two widened-view hooks
// replace the immediate operands of their additions, so they also act where
// the interpreter runs the routine.
//
// free bytes: $B8:B91A $B8:B922 $B8:B957 $B8:B982 $B8:B9A2 CLC, ADC #imm for the described additions (shortest)
// free bytes: $B8:B92C BPL over the zero load for "0 when negative" (shortest)
// free bytes: $B8:B935 $B8:B941 $B8:B94A $B8:B95C $B8:B960 $B8:B96C $B8:B973 $B8:B977 record
// fields read long indexed, the data bank being $B8 (shortest)
// free bytes: $B8:B989 $B8:B991 $B8:B9A7 $B8:B9AB record fields read long indexed (shortest)
// free bytes: $B8:B956 $B8:B981 $B8:B9A1 X + 16 through A (TXA or PLA, CLC, ADC #$0010, TAX) (shortest)
// free bytes: $B8:B96A $B8:B971 $B8:B987 $B8:B98E $B8:B9B1 BRA back to the record test (shortest)
// gap: $B8:B9B3-$B9B4 after the BRA $B935 at $B8:B9B1, before the next label: bytes the
//      steps' forms leave over, not known
//
// precision: reconstructed
//
//   $B8:B918  A5 BE        LDA $BE
//   $B8:B91A  18           CLC
//   $B8:B91B  69 00 01     ADC #$0100  // host_value x_to_wide
//   $B8:B91E  85 5E        STA $5E
//   $B8:B920  A5 C0        LDA $C0
//   $B8:B922  18           CLC
//   $B8:B923  69 E0 00     ADC #$00E0
//   $B8:B926  85 60        STA $60
//   $B8:B928  38           SEC
//   $B8:B929  E9 67 01     SBC #$0167
//   $B8:B92C  10 03        BPL $B931
//   $B8:B92E  A9 00 00     LDA #$0000
//   $B8:B931  85 62        STA $62
//   $B8:B933  A6 C2        LDX $C2
//   $B8:B935  BF 00 C0 7E  LDA $7E:C000,X
//   $B8:B939  C5 5E        CMP $5E
//   $B8:B93B  90 01        BCC $B93E
//   $B8:B93D  60           RTS
//   $B8:B93E  38           SEC
//   $B8:B93F  E5 5E        SBC $5E
//   $B8:B941  7F 06 C0 7E  ADC $7E:C006,X
//   $B8:B945  69 0F 01     ADC #$010F  // host_value x_right_edge
//   $B8:B948  30 29        BMI $B973
//   $B8:B94A  BF 02 C0 7E  LDA $7E:C002,X
//   $B8:B94E  C5 60        CMP $60
//   $B8:B950  B0 37        BCS $B989
//   $B8:B952  C5 62        CMP $62
//   $B8:B954  B0 3A        BCS $B990
//   $B8:B956  8A           TXA
//   $B8:B957  18           CLC
//   $B8:B958  69 10 00     ADC #$0010
//   $B8:B95B  AA           TAX
//   $B8:B95C  BF 02 C0 7E  LDA $7E:C002,X
//   $B8:B960  DF F2 BF 7E  CMP $7E:BFF2,X
//   $B8:B964  90 06        BCC $B96C
//   $B8:B966  C5 62        CMP $62
//   $B8:B968  90 EC        BCC $B956
//   $B8:B96A  80 C9        BRA $B935
//   $B8:B96C  BF FE BF 7E  LDA $7E:BFFE,X
//   $B8:B970  AA           TAX
//   $B8:B971  80 C2        BRA $B935
//   $B8:B973  BF 02 C0 7E  LDA $7E:C002,X
//   $B8:B977  DF 12 C0 7E  CMP $7E:C012,X
//   $B8:B97B  B0 0C        BCS $B989
//   $B8:B97D  C5 60        CMP $60
//   $B8:B97F  B0 08        BCS $B989
//   $B8:B981  8A           TXA
//   $B8:B982  18           CLC
//   $B8:B983  69 10 00     ADC #$0010
//   $B8:B986  AA           TAX
//   $B8:B987  80 AC        BRA $B935
//   $B8:B989  BF 0E C0 7E  LDA $7E:C00E,X
//   $B8:B98D  AA           TAX
//   $B8:B98E  80 A5        BRA $B935
//   $B8:B990  DA           PHX
//   $B8:B991  BF 08 C0 7E  LDA $7E:C008,X
//   $B8:B995  25 C4        AND $C4
//   $B8:B997  F0 08        BEQ $B9A1
//   $B8:B999  20 B5 B9     JSR $B9B5
//   $B8:B99C  FA           PLX
//   $B8:B99D  DA           PHX
//   $B8:B99E  20 2E BB     JSR $BB2E
//   $B8:B9A1  68           PLA
//   $B8:B9A2  18           CLC
//   $B8:B9A3  69 10 00     ADC #$0010
//   $B8:B9A6  AA           TAX
//   $B8:B9A7  BF 02 C0 7E  LDA $7E:C002,X
//   $B8:B9AB  DF F2 BF 7E  CMP $7E:BFF2,X
//   $B8:B9AF  90 BB        BCC $B96C
//   $B8:B9B1  80 82        BRA $B935
#include "recomp_labels.h"
#include "host_calls.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B8B918_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B8B918_M0X0", 0xB8B918);

    KIT_BLOCK(0xB8B918, kit_cycles(kW16, kW16, {0xA5, 0x18, 0x69, 0x85, 0xA5, 0x18, 0x69, 0x85, 0x38, 0xE9, 0x10}));
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8B918, 0xBE)));        // $B8:B918  LDA $BE
    kit_clc(cpu);                                                        // $B8:B91A  CLC
    kit_adc16<kNoFlags>(cpu, kit_host_value(cpu, host_call::x_to_wide, 0x0100)); // $B8:B91B  ADC #$0100
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8B918, 0x5E), cpu->a);                // $B8:B91E  STA $5E
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8B918, 0xC0))); // $B8:B920  LDA $C0
    kit_clc(cpu);                                                        // $B8:B922  CLC
    kit_adc16<kNoFlags>(cpu, 0x00E0);                                    // $B8:B923  ADC #$00E0
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8B918, 0x60), cpu->a);                // $B8:B926  STA $60
    kit_sec(cpu);                                                        // $B8:B928  SEC
    kit_sbc16<kFlagN | kFlagV>(cpu, 0x0167);                             // $B8:B929  SBC #$0167
    if (kit_branch(cpu, 0xB8B918, !cpu->flag_n)) goto block_B931;        // $B8:B92C  BPL $B931

    KIT_BLOCK(0xB8B92E, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $B8:B92E  LDA #$0000

block_B931:
    KIT_BLOCK(0xB8B931, kit_cycles(kW16, kW16, {0x85, 0xA6}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8B931, 0x62), cpu->a);                // $B8:B931  STA $62
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8B931, 0xC2))); // $B8:B933  LDX $C2

block_B935:
    KIT_BLOCK(0xB8B935, kit_cycles(kW16, kW16, {0xBF, 0xC5, 0x90}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7EC000)));  // $B8:B935  LDA $7E:C000,X
    kit_cmp16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8B935, 0x5E)));        // $B8:B939  CMP $5E
    if (kit_branch(cpu, 0xB8B935, !cpu->flag_c)) goto block_B93E;        // $B8:B93B  BCC $B93E

    KIT_BLOCK(0xB8B93D, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB8B93D);                                                   // $B8:B93D  RTS

block_B93E:
    KIT_BLOCK(0xB8B93E, kit_cycles(kW16, kW16, {0x38, 0xE5, 0x7F, 0x69, 0x30}));
    kit_sec(cpu);                                                        // $B8:B93E  SEC
    kit_sbc16<kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8B93E, 0x5E))); // $B8:B93F  SBC $5E
    kit_adc16(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7EC006)));            // $B8:B941  ADC $7E:C006,X
    kit_adc16<kFlagN | kFlagV>(cpu, kit_host_value(cpu, host_call::x_right_edge, 0x010F)); // $B8:B945  ADC #$010F
    if (kit_branch(cpu, 0xB8B93E, cpu->flag_n)) goto block_B973;         // $B8:B948  BMI $B973

    KIT_BLOCK(0xB8B94A, kit_cycles(kW16, kW16, {0xBF, 0xC5, 0xB0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7EC002)));  // $B8:B94A  LDA $7E:C002,X
    kit_cmp16<kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8B94A, 0x60))); // $B8:B94E  CMP $60
    if (kit_branch(cpu, 0xB8B94A, cpu->flag_c)) goto block_B989;         // $B8:B950  BCS $B989

    KIT_BLOCK(0xB8B952, kit_cycles(kW16, kW16, {0xC5, 0xB0}));
    kit_cmp16<kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8B952, 0x62))); // $B8:B952  CMP $62
    if (kit_branch(cpu, 0xB8B952, cpu->flag_c)) goto block_B990;         // $B8:B954  BCS $B990

block_B956:
    KIT_BLOCK(0xB8B956, kit_cycles(kW16, kW16, {0x8A, 0x18, 0x69, 0xAA, 0xBF, 0xDF, 0x90}));
    kit_txa16<kNoFlags>(cpu);                                            // $B8:B956  TXA
    kit_clc(cpu);                                                        // $B8:B957  CLC
    kit_adc16<kFlagV>(cpu, 0x0010);                                      // $B8:B958  ADC #$0010
    kit_tax16<kNoFlags>(cpu);                                            // $B8:B95B  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7EC002)));  // $B8:B95C  LDA $7E:C002,X
    kit_cmp16<kFlagC>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7EBFF2)));    // $B8:B960  CMP $7E:BFF2,X
    if (kit_branch(cpu, 0xB8B956, !cpu->flag_c)) goto block_B96C;        // $B8:B964  BCC $B96C

    KIT_BLOCK(0xB8B966, kit_cycles(kW16, kW16, {0xC5, 0x90}));
    kit_cmp16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8B966, 0x62)));        // $B8:B966  CMP $62
    if (kit_branch(cpu, 0xB8B966, !cpu->flag_c)) goto block_B956;        // $B8:B968  BCC $B956

    KIT_BLOCK(0xB8B96A, kit_cycles(kW16, kW16, {0x80}));
    goto block_B935;                                                     // $B8:B96A  BRA $B935

block_B96C:
    KIT_BLOCK(0xB8B96C, kit_cycles(kW16, kW16, {0xBF, 0xAA, 0x80}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7EBFFE)));  // $B8:B96C  LDA $7E:BFFE,X
    kit_tax16(cpu);                                                      // $B8:B970  TAX
    goto block_B935;                                                     // $B8:B971  BRA $B935

block_B973:
    KIT_BLOCK(0xB8B973, kit_cycles(kW16, kW16, {0xBF, 0xDF, 0xB0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7EC002)));  // $B8:B973  LDA $7E:C002,X
    kit_cmp16<kFlagC>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7EC012)));    // $B8:B977  CMP $7E:C012,X
    if (kit_branch(cpu, 0xB8B973, cpu->flag_c)) goto block_B989;         // $B8:B97B  BCS $B989

    KIT_BLOCK(0xB8B97D, kit_cycles(kW16, kW16, {0xC5, 0xB0}));
    kit_cmp16<kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8B97D, 0x60))); // $B8:B97D  CMP $60
    if (kit_branch(cpu, 0xB8B97D, cpu->flag_c)) goto block_B989;         // $B8:B97F  BCS $B989

    KIT_BLOCK(0xB8B981, kit_cycles(kW16, kW16, {0x8A, 0x18, 0x69, 0xAA, 0x80}));
    kit_txa16<kNoFlags>(cpu);                                            // $B8:B981  TXA
    kit_clc(cpu);                                                        // $B8:B982  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, 0x0010);                             // $B8:B983  ADC #$0010
    kit_tax16(cpu);                                                      // $B8:B986  TAX
    goto block_B935;                                                     // $B8:B987  BRA $B935

block_B989:
    KIT_BLOCK(0xB8B989, kit_cycles(kW16, kW16, {0xBF, 0xAA, 0x80}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7EC00E)));  // $B8:B989  LDA $7E:C00E,X
    kit_tax16(cpu);                                                      // $B8:B98D  TAX
    goto block_B935;                                                     // $B8:B98E  BRA $B935

block_B990:
    KIT_BLOCK(0xB8B990, kit_cycles(kW16, kW16, {0xDA, 0xBF, 0x25, 0xF0}));
    kit_phx16(cpu);                                                      // $B8:B990  PHX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7EC008)));  // $B8:B991  LDA $7E:C008,X
    kit_and16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8B990, 0xC4)));        // $B8:B995  AND $C4
    if (kit_branch(cpu, 0xB8B990, cpu->flag_z)) goto block_B9A1;         // $B8:B997  BEQ $B9A1

    KIT_BLOCK(0xB8B999, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B8B9B5, 0xB8B999);                                 // $B8:B999  JSR $B9B5

    KIT_BLOCK(0xB8B99C, kit_cycles(kW16, kW16, {0xFA, 0xDA, 0x20}));
    kit_plx16(cpu);                                                      // $B8:B99C  PLX
    kit_phx16(cpu);                                                      // $B8:B99D  PHX
    KIT_JSR(lbl::CODE_B8BB2E, 0xB8B99E);                                 // $B8:B99E  JSR $BB2E

block_B9A1:
    KIT_BLOCK(0xB8B9A1, kit_cycles(kW16, kW16, {0x68, 0x18, 0x69, 0xAA, 0xBF, 0xDF, 0x90}));
    kit_pla16<kNoFlags>(cpu);                                            // $B8:B9A1  PLA
    kit_clc(cpu);                                                        // $B8:B9A2  CLC
    kit_adc16<kFlagV>(cpu, 0x0010);                                      // $B8:B9A3  ADC #$0010
    kit_tax16<kNoFlags>(cpu);                                            // $B8:B9A6  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7EC002)));  // $B8:B9A7  LDA $7E:C002,X
    kit_cmp16(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7EBFF2)));            // $B8:B9AB  CMP $7E:BFF2,X
    if (kit_branch(cpu, 0xB8B9A1, !cpu->flag_c)) goto block_B96C;        // $B8:B9AF  BCC $B96C

    KIT_BLOCK(0xB8B9B1, kit_cycles(kW16, kW16, {0x80}));
    goto block_B935;                                                     // $B8:B9B1  BRA $B935
}
