// The heroes' sprite palettes: the offset $3C (kept at DP $4C) selects the
// second player's set in the two-player mode with turns; the active hero
// (ActiveHeroSelector 1: the first, else the second) gets its active palette
// in the slot that carries it (CODE_B88128) first, then the other hero its
// inactive palette in its own slot, each through CODE_BDF254.
//
// Bytes reconstructed from the routine's steps; they fill the stated range
// $B8:80D2-$8127 up to CODE_B88128 exactly.
// free bytes: $B8:80D9-$80E3 BNE and BEQ over the offset store (shortest)
// free bytes: $B8:80EA BNE to the second hero's order, each order ending in its own RTS (shortest)
//
// precision: reconstructed
//
//   $B8:80D2  64 4C        STZ $4C
//   $B8:80D4  A5 42        LDA $42
//   $B8:80D6  C9 02 00     CMP #$0002
//   $B8:80D9  D0 09        BNE $80E4
//   $B8:80DB  A5 44        LDA $44
//   $B8:80DD  F0 05        BEQ $80E4
//   $B8:80DF  A9 3C 00     LDA #$003C
//   $B8:80E2  85 4C        STA $4C
//   $B8:80E4  AD 6F 05     LDA $056F
//   $B8:80E7  C9 01 00     CMP #$0001
//   $B8:80EA  D0 1E        BNE $810A
//   $B8:80EC  A2 02 00     LDX #$0002
//   $B8:80EF  20 28 81     JSR $8128
//   $B8:80F2  A9 9A 84     LDA #$849A
//   $B8:80F5  18           CLC
//   $B8:80F6  65 4C        ADC $4C
//   $B8:80F8  22 54 F2 BD  JSL $BD:F254
//   $B8:80FC  A2 04 00     LDX #$0004
//   $B8:80FF  A9 40 84     LDA #$8440
//   $B8:8102  18           CLC
//   $B8:8103  65 4C        ADC $4C
//   $B8:8105  22 54 F2 BD  JSL $BD:F254
//   $B8:8109  60           RTS
//   $B8:810A  A2 04 00     LDX #$0004
//   $B8:810D  20 28 81     JSR $8128
//   $B8:8110  A9 22 84     LDA #$8422
//   $B8:8113  18           CLC
//   $B8:8114  65 4C        ADC $4C
//   $B8:8116  22 54 F2 BD  JSL $BD:F254
//   $B8:811A  A2 02 00     LDX #$0002
//   $B8:811D  A9 B8 84     LDA #$84B8
//   $B8:8120  18           CLC
//   $B8:8121  65 4C        ADC $4C
//   $B8:8123  22 54 F2 BD  JSL $BD:F254
//   $B8:8127  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B880D2_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B880D2_M0X0", 0xB880D2);

    KIT_BLOCK(0xB880D2, kit_cycles(kW16, kW16, {0x64, 0xA5, 0xC9, 0xD0}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xB880D2, 0x4C), 0);                     // $B8:80D2  STZ $4C
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB880D2, 0x42))); // $B8:80D4  LDA $42
    kit_cmp16<kFlagZ>(cpu, 0x0002);                                      // $B8:80D6  CMP #$0002
    if (kit_branch(cpu, 0xB880D2, !cpu->flag_z)) goto block_80E4;        // $B8:80D9  BNE $80E4

    KIT_BLOCK(0xB880DB, kit_cycles(kW16, kW16, {0xA5, 0xF0}));
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB880DB, 0x44))); // $B8:80DB  LDA $44
    if (kit_branch(cpu, 0xB880DB, cpu->flag_z)) goto block_80E4;         // $B8:80DD  BEQ $80E4

    KIT_BLOCK(0xB880DF, kit_cycles(kW16, kW16, {0xA9, 0x85}));
    kit_lda16<kNoFlags>(cpu, 0x003C);                                    // $B8:80DF  LDA #$003C
    kit_wr16(cpu, kit_dp_c(cpu, 0xB880DF, 0x4C), cpu->a);                // $B8:80E2  STA $4C

block_80E4:
    KIT_BLOCK(0xB880E4, kit_cycles(kW16, kW16, {0xAD, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x056F)));       // $B8:80E4  LDA $056F
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0001);                             // $B8:80E7  CMP #$0001
    if (kit_branch(cpu, 0xB880E4, !cpu->flag_z)) goto block_810A;        // $B8:80EA  BNE $810A

    KIT_BLOCK(0xB880EC, kit_cycles(kW16, kW16, {0xA2, 0x20}));
    kit_ldx16(cpu, 0x0002);                                              // $B8:80EC  LDX #$0002
    KIT_JSR(lbl::CODE_B88128, 0xB880EF);                                 // $B8:80EF  JSR $8128

    KIT_BLOCK(0xB880F2, kit_cycles(kW16, kW16, {0xA9, 0x18, 0x65, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x849A);                                    // $B8:80F2  LDA #$849A
    kit_clc(cpu);                                                        // $B8:80F5  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB880F2, 0x4C)));        // $B8:80F6  ADC $4C
    KIT_JSL(lbl::CODE_BDF254, 0xB880F8);                                 // $B8:80F8  JSL $BD:F254

    KIT_BLOCK(0xB880FC, kit_cycles(kW16, kW16, {0xA2, 0xA9, 0x18, 0x65, 0x22}));
    kit_ldx16<kNoFlags>(cpu, 0x0004);                                    // $B8:80FC  LDX #$0004
    kit_lda16<kNoFlags>(cpu, 0x8440);                                    // $B8:80FF  LDA #$8440
    kit_clc(cpu);                                                        // $B8:8102  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB880FC, 0x4C)));        // $B8:8103  ADC $4C
    KIT_JSL(lbl::CODE_BDF254, 0xB88105);                                 // $B8:8105  JSL $BD:F254

    KIT_BLOCK(0xB88109, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB88109);                                                   // $B8:8109  RTS

block_810A:
    KIT_BLOCK(0xB8810A, kit_cycles(kW16, kW16, {0xA2, 0x20}));
    kit_ldx16(cpu, 0x0004);                                              // $B8:810A  LDX #$0004
    KIT_JSR(lbl::CODE_B88128, 0xB8810D);                                 // $B8:810D  JSR $8128

    KIT_BLOCK(0xB88110, kit_cycles(kW16, kW16, {0xA9, 0x18, 0x65, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x8422);                                    // $B8:8110  LDA #$8422
    kit_clc(cpu);                                                        // $B8:8113  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB88110, 0x4C)));        // $B8:8114  ADC $4C
    KIT_JSL(lbl::CODE_BDF254, 0xB88116);                                 // $B8:8116  JSL $BD:F254

    KIT_BLOCK(0xB8811A, kit_cycles(kW16, kW16, {0xA2, 0xA9, 0x18, 0x65, 0x22}));
    kit_ldx16<kNoFlags>(cpu, 0x0002);                                    // $B8:811A  LDX #$0002
    kit_lda16<kNoFlags>(cpu, 0x84B8);                                    // $B8:811D  LDA #$84B8
    kit_clc(cpu);                                                        // $B8:8120  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8811A, 0x4C)));        // $B8:8121  ADC $4C
    KIT_JSL(lbl::CODE_BDF254, 0xB88123);                                 // $B8:8123  JSL $BD:F254

    KIT_BLOCK(0xB88127, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB88127);                                                   // $B8:8127  RTS
}
