// Giant banana gravity: the y velocity $0EF1 lowered by $00A0, a negative
// result below $F800 (unsigned) clamped to $F800.
//
// Bytes reconstructed from the routine's steps; its block addresses, call
// sites and returns fix the instruction lengths.
//
// free bytes: $B6:FBF3 $82 direct page, not absolute $0082 (shortest)
// stated at: $B6:FBFE block
// stated at: $B6:FC03 block
// stated at: $B6:FC06 block
//
// precision: reconstructed
//
//   $B6:FBF3  A6 82        LDX $82
//   $B6:FBF5  18           CLC
//   $B6:FBF6  A9 60 FF     LDA #$FF60
//   $B6:FBF9  7D F1 0E     ADC $0EF1,X
//   $B6:FBFC  10 08        BPL $FC06
//   $B6:FBFE  C9 00 F8     CMP #$F800
//   $B6:FC01  B0 03        BCS $FC06
//   $B6:FC03  A9 00 F8     LDA #$F800
//   $B6:FC06  9D F1 0E     STA $0EF1,X
//   $B6:FC09  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6FBF3_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6FBF3_M0X0", 0xB6FBF3);

    KIT_BLOCK(0xB6FBF3, kit_cycles(kW16, kW16, {0xA6, 0x18, 0xA9, 0x7D, 0x10}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6FBF3, 0x82))); // $B6:FBF3  LDX $82
    kit_clc(cpu);                                                        // $B6:FBF5  CLC
    kit_lda16<kNoFlags>(cpu, 0xFF60);                                    // $B6:FBF6  LDA #$FF60
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6FBF3, 0x0EF1)));  // $B6:FBF9  ADC $0EF1,X
    if (kit_branch(cpu, 0xB6FBF3, !cpu->flag_n)) goto block_FC06;        // $B6:FBFC  BPL $FC06

    KIT_BLOCK(0xB6FBFE, kit_cycles(kW16, kW16, {0xC9, 0xB0}));
    kit_cmp16(cpu, 0xF800);                                              // $B6:FBFE  CMP #$F800
    if (kit_branch(cpu, 0xB6FBFE, cpu->flag_c)) goto block_FC06;         // $B6:FC01  BCS $FC06

    KIT_BLOCK(0xB6FC03, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0xF800);                                              // $B6:FC03  LDA #$F800

block_FC06:
    KIT_BLOCK(0xB6FC06, kit_cycles(kW16, kW16, {0x9D, 0x60}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $B6:FC06  STA $0EF1,X
    KIT_RTS(0xB6FC09);                                                   // $B6:FC09  RTS
}
