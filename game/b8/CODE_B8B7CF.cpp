// Element window test, once per gameplay frame (RTL): moves ElementCursor (dp
// $C2) by at most one column and one row toward the top-left corner of the
// window around the view. Window: left = dp $BE - $0107 and top = dp $C0 -
// $008F, each 0 when negative (kept in dp $5E and $60). A cursor record left
// of the window moves to its right link while that lies left of it too;
// otherwise it stays in its column and steps one record toward the top edge
// (down while its y is above the top and the next record of its column is too;
// up while the previous record of its column is at or below the top). A record
// at or right of the left edge that is not the end record ($FFFF) moves to its
// left link (bit 15 clear) and stops there when that lies at or right of the
// left edge; otherwise the row step follows from the left neighbour, in the
// direction the starting record's y chose. Records are read long indexed in
// bank $7E ($7E:C000 + offset; the previous record's y as $7E:BFF2 + offset).
// All comparisons are unsigned.
//
// Bytes reconstructed from the routine's steps; their length is not fixed by
// the description: they end 59 bytes before the next label ($B8:B89F), which
// stay unlisted. The comparison with the left edge is kept on the stack
// (PHP/PLP) across the left step.
// free bytes: $B8:B7D5-$B7D9 BPL over LDA #$0000 for the clamp at 0 (shortest)
// free bytes: $B8:B840-$B863 the branch layout of the left step and the row step that follows from it (shortest)
//
// precision: reconstructed
//
//   $B8:B7CF  A5 BE        LDA $BE
//   $B8:B7D1  38           SEC
//   $B8:B7D2  E9 07 01     SBC #$0107
//   $B8:B7D5  10 03        BPL $B7DA
//   $B8:B7D7  A9 00 00     LDA #$0000
//   $B8:B7DA  85 5E        STA $5E
//   $B8:B7DC  A5 C0        LDA $C0
//   $B8:B7DE  38           SEC
//   $B8:B7DF  E9 8F 00     SBC #$008F
//   $B8:B7E2  10 03        BPL $B7E7
//   $B8:B7E4  A9 00 00     LDA #$0000
//   $B8:B7E7  85 60        STA $60
//   $B8:B7E9  A6 C2        LDX $C2
//   $B8:B7EB  BF 00 C0 7E  LDA $7E:C000,X
//   $B8:B7EF  C5 5E        CMP $5E
//   $B8:B7F1  B0 4D        BCS $B840
//   $B8:B7F3  BF 0E C0 7E  LDA $7E:C00E,X
//   $B8:B7F7  AA           TAX
//   $B8:B7F8  BF 00 C0 7E  LDA $7E:C000,X
//   $B8:B7FC  C5 5E        CMP $5E
//   $B8:B7FE  B0 03        BCS $B803
//   $B8:B800  86 C2        STX $C2
//   $B8:B802  6B           RTL
//   $B8:B803  A6 C2        LDX $C2
//   $B8:B805  BF 02 C0 7E  LDA $7E:C002,X
//   $B8:B809  C5 60        CMP $60
//   $B8:B80B  B0 16        BCS $B823
//   $B8:B80D  BF 12 C0 7E  LDA $7E:C012,X
//   $B8:B811  DF 02 C0 7E  CMP $7E:C002,X
//   $B8:B815  90 0B        BCC $B822
//   $B8:B817  C5 60        CMP $60
//   $B8:B819  B0 07        BCS $B822
//   $B8:B81B  8A           TXA
//   $B8:B81C  18           CLC
//   $B8:B81D  69 10 00     ADC #$0010
//   $B8:B820  85 C2        STA $C2
//   $B8:B822  6B           RTL
//   $B8:B823  8A           TXA
//   $B8:B824  38           SEC
//   $B8:B825  E9 10 00     SBC #$0010
//   $B8:B828  30 F8        BMI $B822
//   $B8:B82A  BF F2 BF 7E  LDA $7E:BFF2,X
//   $B8:B82E  DF 02 C0 7E  CMP $7E:C002,X
//   $B8:B832  B0 EE        BCS $B822
//   $B8:B834  C5 60        CMP $60
//   $B8:B836  90 EA        BCC $B822
//   $B8:B838  8A           TXA
//   $B8:B839  38           SEC
//   $B8:B83A  E9 10 00     SBC #$0010
//   $B8:B83D  85 C2        STA $C2
//   $B8:B83F  6B           RTL
//   $B8:B840  C9 FF FF     CMP #$FFFF
//   $B8:B843  F0 DD        BEQ $B822
//   $B8:B845  BF 02 C0 7E  LDA $7E:C002,X
//   $B8:B849  C5 60        CMP $60
//   $B8:B84B  08           PHP
//   $B8:B84C  BF 0C C0 7E  LDA $7E:C00C,X
//   $B8:B850  30 0D        BMI $B85F
//   $B8:B852  AA           TAX
//   $B8:B853  86 C2        STX $C2
//   $B8:B855  BF 00 C0 7E  LDA $7E:C000,X
//   $B8:B859  C5 5E        CMP $5E
//   $B8:B85B  90 02        BCC $B85F
//   $B8:B85D  28           PLP
//   $B8:B85E  6B           RTL
//   $B8:B85F  28           PLP
//   $B8:B860  B0 C1        BCS $B823
//   $B8:B862  80 A9        BRA $B80D
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B8B7CF_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B8B7CF_M0X0", 0xB8B7CF);

    KIT_BLOCK(0xB8B7CF, kit_cycles(kW16, kW16, {0xA5, 0x38, 0xE9, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8B7CF, 0xBE))); // $B8:B7CF  LDA $BE
    kit_sec(cpu);                                                        // $B8:B7D1  SEC
    kit_sbc16<kFlagN>(cpu, 0x0107);                                      // $B8:B7D2  SBC #$0107
    if (kit_branch(cpu, 0xB8B7CF, !cpu->flag_n)) goto block_B7DA;        // $B8:B7D5  BPL $B7DA

    KIT_BLOCK(0xB8B7D7, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $B8:B7D7  LDA #$0000

block_B7DA:
    KIT_BLOCK(0xB8B7DA, kit_cycles(kW16, kW16, {0x85, 0xA5, 0x38, 0xE9, 0x10}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8B7DA, 0x5E), cpu->a);                // $B8:B7DA  STA $5E
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8B7DA, 0xC0))); // $B8:B7DC  LDA $C0
    kit_sec(cpu);                                                        // $B8:B7DE  SEC
    kit_sbc16<kFlagN | kFlagV>(cpu, 0x008F);                             // $B8:B7DF  SBC #$008F
    if (kit_branch(cpu, 0xB8B7DA, !cpu->flag_n)) goto block_B7E7;        // $B8:B7E2  BPL $B7E7

    KIT_BLOCK(0xB8B7E4, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $B8:B7E4  LDA #$0000

block_B7E7:
    KIT_BLOCK(0xB8B7E7, kit_cycles(kW16, kW16, {0x85, 0xA6, 0xBF, 0xC5, 0xB0}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8B7E7, 0x60), cpu->a);                // $B8:B7E7  STA $60
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8B7E7, 0xC2))); // $B8:B7E9  LDX $C2
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7EC000)));  // $B8:B7EB  LDA $7E:C000,X
    kit_cmp16<kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8B7E7, 0x5E))); // $B8:B7EF  CMP $5E
    if (kit_branch(cpu, 0xB8B7E7, cpu->flag_c)) goto block_B840;         // $B8:B7F1  BCS $B840

    KIT_BLOCK(0xB8B7F3, kit_cycles(kW16, kW16, {0xBF, 0xAA, 0xBF, 0xC5, 0xB0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7EC00E)));  // $B8:B7F3  LDA $7E:C00E,X
    kit_tax16<kNoFlags>(cpu);                                            // $B8:B7F7  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7EC000)));  // $B8:B7F8  LDA $7E:C000,X
    kit_cmp16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8B7F3, 0x5E)));        // $B8:B7FC  CMP $5E
    if (kit_branch(cpu, 0xB8B7F3, cpu->flag_c)) goto block_B803;         // $B8:B7FE  BCS $B803

    KIT_BLOCK(0xB8B800, kit_cycles(kW16, kW16, {0x86, 0x6B}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8B800, 0xC2), cpu->x);                // $B8:B800  STX $C2
    KIT_RTL(0xB8B802);                                                   // $B8:B802  RTL

block_B803:
    KIT_BLOCK(0xB8B803, kit_cycles(kW16, kW16, {0xA6, 0xBF, 0xC5, 0xB0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8B803, 0xC2))); // $B8:B803  LDX $C2
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7EC002)));  // $B8:B805  LDA $7E:C002,X
    kit_cmp16<kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8B803, 0x60))); // $B8:B809  CMP $60
    if (kit_branch(cpu, 0xB8B803, cpu->flag_c)) goto block_B823;         // $B8:B80B  BCS $B823

block_B80D:
    KIT_BLOCK(0xB8B80D, kit_cycles(kW16, kW16, {0xBF, 0xDF, 0x90}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7EC012)));  // $B8:B80D  LDA $7E:C012,X
    kit_cmp16(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7EC002)));            // $B8:B811  CMP $7E:C002,X
    if (kit_branch(cpu, 0xB8B80D, !cpu->flag_c)) goto block_B822;        // $B8:B815  BCC $B822

    KIT_BLOCK(0xB8B817, kit_cycles(kW16, kW16, {0xC5, 0xB0}));
    kit_cmp16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8B817, 0x60)));        // $B8:B817  CMP $60
    if (kit_branch(cpu, 0xB8B817, cpu->flag_c)) goto block_B822;         // $B8:B819  BCS $B822

    KIT_BLOCK(0xB8B81B, kit_cycles(kW16, kW16, {0x8A, 0x18, 0x69, 0x85}));
    kit_txa16<kNoFlags>(cpu);                                            // $B8:B81B  TXA
    kit_clc(cpu);                                                        // $B8:B81C  CLC
    kit_adc16(cpu, 0x0010);                                              // $B8:B81D  ADC #$0010
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8B81B, 0xC2), cpu->a);                // $B8:B820  STA $C2

block_B822:
    KIT_BLOCK(0xB8B822, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB8B822);                                                   // $B8:B822  RTL

block_B823:
    KIT_BLOCK(0xB8B823, kit_cycles(kW16, kW16, {0x8A, 0x38, 0xE9, 0x30}));
    kit_txa16<kNoFlags>(cpu);                                            // $B8:B823  TXA
    kit_sec(cpu);                                                        // $B8:B824  SEC
    kit_sbc16(cpu, 0x0010);                                              // $B8:B825  SBC #$0010
    if (kit_branch(cpu, 0xB8B823, cpu->flag_n)) goto block_B822;         // $B8:B828  BMI $B822

    KIT_BLOCK(0xB8B82A, kit_cycles(kW16, kW16, {0xBF, 0xDF, 0xB0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7EBFF2)));  // $B8:B82A  LDA $7E:BFF2,X
    kit_cmp16(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7EC002)));            // $B8:B82E  CMP $7E:C002,X
    if (kit_branch(cpu, 0xB8B82A, cpu->flag_c)) goto block_B822;         // $B8:B832  BCS $B822

    KIT_BLOCK(0xB8B834, kit_cycles(kW16, kW16, {0xC5, 0x90}));
    kit_cmp16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8B834, 0x60)));        // $B8:B834  CMP $60
    if (kit_branch(cpu, 0xB8B834, !cpu->flag_c)) goto block_B822;        // $B8:B836  BCC $B822

    KIT_BLOCK(0xB8B838, kit_cycles(kW16, kW16, {0x8A, 0x38, 0xE9, 0x85, 0x6B}));
    kit_txa16<kNoFlags>(cpu);                                            // $B8:B838  TXA
    kit_sec(cpu);                                                        // $B8:B839  SEC
    kit_sbc16(cpu, 0x0010);                                              // $B8:B83A  SBC #$0010
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8B838, 0xC2), cpu->a);                // $B8:B83D  STA $C2
    KIT_RTL(0xB8B83F);                                                   // $B8:B83F  RTL

block_B840:
    KIT_BLOCK(0xB8B840, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16(cpu, 0xFFFF);                                              // $B8:B840  CMP #$FFFF
    if (kit_branch(cpu, 0xB8B840, cpu->flag_z)) goto block_B822;         // $B8:B843  BEQ $B822

    KIT_BLOCK(0xB8B845, kit_cycles(kW16, kW16, {0xBF, 0xC5, 0x08, 0xBF, 0x30}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7EC002)));  // $B8:B845  LDA $7E:C002,X
    kit_cmp16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8B845, 0x60)));        // $B8:B849  CMP $60
    kit_php(cpu);                                                        // $B8:B84B  PHP
    kit_lda16(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7EC00C)));            // $B8:B84C  LDA $7E:C00C,X
    if (kit_branch(cpu, 0xB8B845, cpu->flag_n)) goto block_B85F;         // $B8:B850  BMI $B85F

    KIT_BLOCK(0xB8B852, kit_cycles(kW16, kW16, {0xAA, 0x86, 0xBF, 0xC5, 0x90}));
    kit_tax16<kNoFlags>(cpu);                                            // $B8:B852  TAX
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8B852, 0xC2), cpu->x);                // $B8:B853  STX $C2
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7EC000)));  // $B8:B855  LDA $7E:C000,X
    kit_cmp16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8B852, 0x5E)));        // $B8:B859  CMP $5E
    if (kit_branch(cpu, 0xB8B852, !cpu->flag_c)) goto block_B85F;        // $B8:B85B  BCC $B85F

    KIT_BLOCK(0xB8B85D, kit_cycles(kW16, kW16, {0x28, 0x6B}));
    kit_plp(cpu);                                                        // $B8:B85D  PLP
    KIT_RTL(0xB8B85E);                                                   // $B8:B85E  RTL

block_B85F:
    KIT_BLOCK(0xB8B85F, kit_cycles(kW16, kW16, {0x28, 0xB0}));
    kit_plp(cpu);                                                        // $B8:B85F  PLP
    if (kit_branch(cpu, 0xB8B85F, cpu->flag_c)) goto block_B823;         // $B8:B860  BCS $B823

    KIT_BLOCK(0xB8B862, kit_cycles(kW16, kW16, {0x80}));
    goto block_B80D;                                                     // $B8:B862  BRA $B80D
}
