// Tile count of the first hero's current frame definition: the long pointer
// from the frame-definition table ($BB:CC9C) goes to $7A-$7D; A = byte 5 when
// byte 6 is 0, otherwise byte 6 + byte 7 (modulo 256).
//
// The bytes are reconstructed from the routine's steps.
// free bytes: $BB:A71D-$A74C the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $BB:A71D  A2 02 00     LDX #$0002
//   $BB:A720  BD 11 0D     LDA $0D11,X
//   $BB:A723  AA           TAX
//   $BB:A724  BF 9C CC BB  LDA $BB:CC9C,X
//   $BB:A728  85 7A        STA $7A
//   $BB:A72A  BF 9E CC BB  LDA $BB:CC9E,X
//   $BB:A72E  85 7C        STA $7C
//   $BB:A730  A0 06 00     LDY #$0006
//   $BB:A733  B7 7A        LDA [$7A],Y
//   $BB:A735  29 FF 00     AND #$00FF
//   $BB:A738  D0 09        BNE $A743
//   $BB:A73A  A0 05 00     LDY #$0005
//   $BB:A73D  B7 7A        LDA [$7A],Y
//   $BB:A73F  29 FF 00     AND #$00FF
//   $BB:A742  6B           RTL
//   $BB:A743  A0 07 00     LDY #$0007
//   $BB:A746  18           CLC
//   $BB:A747  77 7A        ADC [$7A],Y
//   $BB:A749  29 FF 00     AND #$00FF
//   $BB:A74C  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BBA71D_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BBA71D_M0X0", 0xBBA71D);

    KIT_BLOCK(0xBBA71D, kit_cycles(kW16, kW16, {0xA2, 0xBD, 0xAA, 0xBF, 0x85, 0xBF, 0x85, 0xA0, 0xB7, 0x29, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, 0x0002);                                    // $BB:A71D  LDX #$0002
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBBA71D, 0x0D11))); // $BB:A720  LDA $0D11,X
    kit_tax16<kNoFlags>(cpu);                                            // $BB:A723  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBBCC9C)));  // $BB:A724  LDA $BB:CC9C,X
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBA71D, 0x7A), cpu->a);                // $BB:A728  STA $7A
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBBCC9E)));  // $BB:A72A  LDA $BB:CC9E,X
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBA71D, 0x7C), cpu->a);                // $BB:A72E  STA $7C
    kit_ldy16<kNoFlags>(cpu, 0x0006);                                    // $BB:A730  LDY #$0006
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_long_y_c(cpu, 0xBBA71D, 0x7A))); // $BB:A733  LDA [$7A],Y
    kit_and16<kFlagZ>(cpu, 0x00FF);                                      // $BB:A735  AND #$00FF
    if (kit_branch(cpu, 0xBBA71D, !cpu->flag_z)) goto block_A743;        // $BB:A738  BNE $A743

    KIT_BLOCK(0xBBA73A, kit_cycles(kW16, kW16, {0xA0, 0xB7, 0x29, 0x6B}));
    kit_ldy16<kNoFlags>(cpu, 0x0005);                                    // $BB:A73A  LDY #$0005
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_long_y_c(cpu, 0xBBA73A, 0x7A))); // $BB:A73D  LDA [$7A],Y
    kit_and16(cpu, 0x00FF);                                              // $BB:A73F  AND #$00FF
    KIT_RTL(0xBBA742);                                                   // $BB:A742  RTL

block_A743:
    KIT_BLOCK(0xBBA743, kit_cycles(kW16, kW16, {0xA0, 0x18, 0x77, 0x29, 0x6B}));
    kit_ldy16<kNoFlags>(cpu, 0x0007);                                    // $BB:A743  LDY #$0007
    kit_clc(cpu);                                                        // $BB:A746  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_dp_ind_long_y_c(cpu, 0xBBA743, 0x7A))); // $BB:A747  ADC [$7A],Y
    kit_and16(cpu, 0x00FF);                                              // $BB:A749  AND #$00FF
    KIT_RTL(0xBBA74C);                                                   // $BB:A74C  RTL
}
