// Vertical camera move: W (DP $76/$78) gains the one-shot offset $1AF5 (sign-
// extended; X = $0000 or $FFFF), which is then cleared; the low word of W
// alone is limited to $F800..$0800 (signed); the position P ($1A4B/$1A4D)
// gains W, the camera y $0895 becomes its pixel word and the direction word
// $1A5B the move in whole pixels (DP $77), also left in A.
//
// Bytes reconstructed from the routine's steps; they fill the space up to
// CODE_80A0F3 exactly, which takes the limit with the positive case second
// and one store for both limits.
// free bytes: $80:A0BE-$A0D5 BPL to the upper limit, BRA into the one store of the limit (shortest)
//
// precision: reconstructed
//
//   $80:A0A6  A2 00 00     LDX #$0000
//   $80:A0A9  AD F5 1A     LDA $1AF5
//   $80:A0AC  10 03        BPL $A0B1
//   $80:A0AE  A2 FF FF     LDX #$FFFF
//   $80:A0B1  18           CLC
//   $80:A0B2  65 76        ADC $76
//   $80:A0B4  85 76        STA $76
//   $80:A0B6  8A           TXA
//   $80:A0B7  65 78        ADC $78
//   $80:A0B9  85 78        STA $78
//   $80:A0BB  9C F5 1A     STZ $1AF5
//   $80:A0BE  A5 76        LDA $76
//   $80:A0C0  10 0A        BPL $A0CC
//   $80:A0C2  C9 00 F8     CMP #$F800
//   $80:A0C5  B0 0F        BCS $A0D6
//   $80:A0C7  A9 00 F8     LDA #$F800
//   $80:A0CA  80 08        BRA $A0D4
//   $80:A0CC  C9 01 08     CMP #$0801
//   $80:A0CF  90 05        BCC $A0D6
//   $80:A0D1  A9 00 08     LDA #$0800
//   $80:A0D4  85 76        STA $76
//   $80:A0D6  AD 4B 1A     LDA $1A4B
//   $80:A0D9  18           CLC
//   $80:A0DA  65 76        ADC $76
//   $80:A0DC  8D 4B 1A     STA $1A4B
//   $80:A0DF  AD 4D 1A     LDA $1A4D
//   $80:A0E2  65 78        ADC $78
//   $80:A0E4  8D 4D 1A     STA $1A4D
//   $80:A0E7  AD 4C 1A     LDA $1A4C
//   $80:A0EA  8D 95 08     STA $0895
//   $80:A0ED  A5 77        LDA $77
//   $80:A0EF  8D 5B 1A     STA $1A5B
//   $80:A0F2  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80A0A6_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80A0A6_M0X0", 0x80A0A6);

    KIT_BLOCK(0x80A0A6, kit_cycles(kW16, kW16, {0xA2, 0xAD, 0x10}));
    kit_ldx16<kNoFlags>(cpu, 0x0000);                                    // $80:A0A6  LDX #$0000
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1AF5)));         // $80:A0A9  LDA $1AF5
    if (kit_branch(cpu, 0x80A0A6, !cpu->flag_n)) goto block_A0B1;        // $80:A0AC  BPL $A0B1

    KIT_BLOCK(0x80A0AE, kit_cycles(kW16, kW16, {0xA2}));
    kit_ldx16<kNoFlags>(cpu, 0xFFFF);                                    // $80:A0AE  LDX #$FFFF

block_A0B1:
    KIT_BLOCK(0x80A0B1, kit_cycles(kW16, kW16, {0x18, 0x65, 0x85, 0x8A, 0x65, 0x85, 0x9C, 0xA5, 0x10}));
    kit_clc(cpu);                                                        // $80:A0B1  CLC
    kit_adc16<kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80A0B1, 0x76))); // $80:A0B2  ADC $76
    kit_wr16(cpu, kit_dp_c(cpu, 0x80A0B1, 0x76), cpu->a);                // $80:A0B4  STA $76
    kit_txa16<kNoFlags>(cpu);                                            // $80:A0B6  TXA
    kit_adc16<kFlagV>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80A0B1, 0x78))); // $80:A0B7  ADC $78
    kit_wr16(cpu, kit_dp_c(cpu, 0x80A0B1, 0x78), cpu->a);                // $80:A0B9  STA $78
    kit_wr16(cpu, kit_abs(cpu, 0x1AF5), 0);                              // $80:A0BB  STZ $1AF5
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80A0B1, 0x76))); // $80:A0BE  LDA $76
    if (kit_branch(cpu, 0x80A0B1, !cpu->flag_n)) goto block_A0CC;        // $80:A0C0  BPL $A0CC

    KIT_BLOCK(0x80A0C2, kit_cycles(kW16, kW16, {0xC9, 0xB0}));
    kit_cmp16<kFlagC>(cpu, 0xF800);                                      // $80:A0C2  CMP #$F800
    if (kit_branch(cpu, 0x80A0C2, cpu->flag_c)) goto block_A0D6;         // $80:A0C5  BCS $A0D6

    KIT_BLOCK(0x80A0C7, kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_lda16(cpu, 0xF800);                                              // $80:A0C7  LDA #$F800
    goto block_A0D4;                                                     // $80:A0CA  BRA $A0D4

block_A0CC:
    KIT_BLOCK(0x80A0CC, kit_cycles(kW16, kW16, {0xC9, 0x90}));
    kit_cmp16<kFlagC>(cpu, 0x0801);                                      // $80:A0CC  CMP #$0801
    if (kit_branch(cpu, 0x80A0CC, !cpu->flag_c)) goto block_A0D6;        // $80:A0CF  BCC $A0D6

    KIT_BLOCK(0x80A0D1, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16<kNoFlags>(cpu, 0x0800);                                    // $80:A0D1  LDA #$0800

block_A0D4:
    KIT_BLOCK(0x80A0D4, kit_cycles(kW16, kW16, {0x85}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x80A0D4, 0x76), cpu->a);                // $80:A0D4  STA $76

block_A0D6:
    KIT_BLOCK(0x80A0D6, kit_cycles(kW16, kW16, {0xAD, 0x18, 0x65, 0x8D, 0xAD, 0x65, 0x8D, 0xAD, 0x8D, 0xA5, 0x8D, 0x60}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1A4B)));       // $80:A0D6  LDA $1A4B
    kit_clc(cpu);                                                        // $80:A0D9  CLC
    kit_adc16<kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80A0D6, 0x76))); // $80:A0DA  ADC $76
    kit_wr16(cpu, kit_abs(cpu, 0x1A4B), cpu->a);                         // $80:A0DC  STA $1A4B
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1A4D)));       // $80:A0DF  LDA $1A4D
    kit_adc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80A0D6, 0x78))); // $80:A0E2  ADC $78
    kit_wr16(cpu, kit_abs(cpu, 0x1A4D), cpu->a);                         // $80:A0E4  STA $1A4D
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1A4C)));       // $80:A0E7  LDA $1A4C
    kit_wr16(cpu, kit_abs(cpu, 0x0895), cpu->a);                         // $80:A0EA  STA $0895
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80A0D6, 0x77)));        // $80:A0ED  LDA $77
    kit_wr16(cpu, kit_abs(cpu, 0x1A5B), cpu->a);                         // $80:A0EF  STA $1A5B
    KIT_RTS(0x80A0F2);                                                   // $80:A0F2  RTS
}
