// Free fall without terrain: the y speed gains $FFB0 (a 16-bit sum; a sum
// with bit 15 set below $F800, compared unsigned, becomes $F800), the x
// speed approaches its target (CODE_BFB18C) and the sprite moves by its
// speeds (Sprite_ApplyVelocity).
//
// Bytes reconstructed from the routine's steps; its calls, its table jump,
// its extent up to the next label and its stated addresses fix the lengths.
// extent: $BF:F919-$F936, up to the next label CODE_BFF937
// free bytes: none
// stated at: $BF:F936 RTS
//
// precision: reconstructed
//
//   $BF:F919  A6 82        LDX $82
//   $BF:F91B  A9 B0 FF     LDA #$FFB0
//   $BF:F91E  18           CLC
//   $BF:F91F  7D F1 0E     ADC $0EF1,X
//   $BF:F922  10 08        BPL $F92C
//   $BF:F924  C9 00 F8     CMP #$F800
//   $BF:F927  B0 03        BCS $F92C
//   $BF:F929  A9 00 F8     LDA #$F800
//   $BF:F92C  9D F1 0E     STA $0EF1,X
//   $BF:F92F  22 8C B1 BF  JSL $BF:B18C
//   $BF:F933  20 75 B0     JSR $B075
//   $BF:F936  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFF919_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFF919_M0X0", 0xBFF919);

    KIT_BLOCK(0xBFF919, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x18, 0x7D, 0x10}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFF919, 0x82))); // $BF:F919  LDX $82
    kit_lda16<kNoFlags>(cpu, 0xFFB0);                                    // $BF:F91B  LDA #$FFB0
    kit_clc(cpu);                                                        // $BF:F91E  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFF919, 0x0EF1)));  // $BF:F91F  ADC $0EF1,X
    if (kit_branch(cpu, 0xBFF919, !cpu->flag_n)) goto block_F92C;        // $BF:F922  BPL $F92C

    KIT_BLOCK(0xBFF924, kit_cycles(kW16, kW16, {0xC9, 0xB0}));
    kit_cmp16(cpu, 0xF800);                                              // $BF:F924  CMP #$F800
    if (kit_branch(cpu, 0xBFF924, cpu->flag_c)) goto block_F92C;         // $BF:F927  BCS $F92C

    KIT_BLOCK(0xBFF929, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0xF800);                                              // $BF:F929  LDA #$F800

block_F92C:
    KIT_BLOCK(0xBFF92C, kit_cycles(kW16, kW16, {0x9D, 0x22}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $BF:F92C  STA $0EF1,X
    KIT_JSL(lbl::CODE_BFB18C, 0xBFF92F);                                 // $BF:F92F  JSL $BF:B18C

    KIT_BLOCK(0xBFF933, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Sprite_ApplyVelocity, 0xBFF933);                        // $BF:F933  JSR $B075

    KIT_BLOCK(0xBFF936, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFF936);                                                   // $BF:F936  RTS
}
