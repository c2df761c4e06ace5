// Look-ahead camera, horizontal target: pixel word $1A5E = the hero's x
// ($0B19,X with X = DP $82) - 88, or - 168 while the hero's horizontal flip
// (bit 14 of $0C69,X) is set; top byte $1A60 its sign extension, the fraction
// byte $1A5D not written. Returns with X = DP $82.
//
// Bytes reconstructed from the routine's steps (the test of bit 14 that also
// sets N is BIT, as stated); they fill the space up to CODE_80C4CA exactly.
// free bytes: $80:C4A9-$C4B2 BVS to the flipped offset, BRA over it (shortest)
// free bytes: $80:C4BA-$C4C8 the sign extension XBA, AND #$00FF or XBA, ORA #$FF00 into one store (shortest)
//
// precision: reconstructed
//
//   $80:C4A4  A6 82        LDX $82
//   $80:C4A6  3C 69 0C     BIT $0C69,X
//   $80:C4A9  70 05        BVS $C4B0
//   $80:C4AB  A9 A8 FF     LDA #$FFA8
//   $80:C4AE  80 03        BRA $C4B3
//   $80:C4B0  A9 58 FF     LDA #$FF58
//   $80:C4B3  18           CLC
//   $80:C4B4  7D 19 0B     ADC $0B19,X
//   $80:C4B7  8D 5E 1A     STA $1A5E
//   $80:C4BA  30 06        BMI $C4C2
//   $80:C4BC  EB           XBA
//   $80:C4BD  29 FF 00     AND #$00FF
//   $80:C4C0  80 04        BRA $C4C6
//   $80:C4C2  EB           XBA
//   $80:C4C3  09 00 FF     ORA #$FF00
//   $80:C4C6  8D 5F 1A     STA $1A5F
//   $80:C4C9  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80C4A4_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80C4A4_M0X0", 0x80C4A4);

    KIT_BLOCK(0x80C4A4, kit_cycles(kW16, kW16, {0xA6, 0x3C, 0x70}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80C4A4, 0x82))); // $80:C4A4  LDX $82
    kit_bit16<kFlagV>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x80C4A4, 0x0C69))); // $80:C4A6  BIT $0C69,X
    if (kit_branch(cpu, 0x80C4A4, cpu->flag_v)) goto block_C4B0;         // $80:C4A9  BVS $C4B0

    KIT_BLOCK(0x80C4AB, kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_lda16(cpu, 0xFFA8);                                              // $80:C4AB  LDA #$FFA8
    goto block_C4B3;                                                     // $80:C4AE  BRA $C4B3

block_C4B0:
    KIT_BLOCK(0x80C4B0, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16<kNoFlags>(cpu, 0xFF58);                                    // $80:C4B0  LDA #$FF58

block_C4B3:
    KIT_BLOCK(0x80C4B3, kit_cycles(kW16, kW16, {0x18, 0x7D, 0x8D, 0x30}));
    kit_clc(cpu);                                                        // $80:C4B3  CLC
    kit_adc16<kFlagN | kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x80C4B3, 0x0B19))); // $80:C4B4  ADC $0B19,X
    kit_wr16(cpu, kit_abs(cpu, 0x1A5E), cpu->a);                         // $80:C4B7  STA $1A5E
    if (kit_branch(cpu, 0x80C4B3, cpu->flag_n)) goto block_C4C2;         // $80:C4BA  BMI $C4C2

    KIT_BLOCK(0x80C4BC, kit_cycles(kW16, kW16, {0xEB, 0x29, 0x80}));
    kit_xba<kNoFlags>(cpu);                                              // $80:C4BC  XBA
    kit_and16(cpu, 0x00FF);                                              // $80:C4BD  AND #$00FF
    goto block_C4C6;                                                     // $80:C4C0  BRA $C4C6

block_C4C2:
    KIT_BLOCK(0x80C4C2, kit_cycles(kW16, kW16, {0xEB, 0x09}));
    kit_xba<kNoFlags>(cpu);                                              // $80:C4C2  XBA
    kit_ora16(cpu, 0xFF00);                                              // $80:C4C3  ORA #$FF00

block_C4C6:
    KIT_BLOCK(0x80C4C6, kit_cycles(kW16, kW16, {0x8D, 0x60}));
    kit_wr16(cpu, kit_abs(cpu, 0x1A5F), cpu->a);                         // $80:C4C6  STA $1A5F
    KIT_RTS(0x80C4C9);                                                   // $80:C4C9  RTS
}
