// Line-guided platform without fuel: the animation ticks (Anim_Advance, JSL from $B6:AF94) only
// while the platform has a speed ($0E89,X OR $0EF1,X not 0); A := 1 (the gauge is never empty).
// Reached by the gauge step's branch, it returns to that step's caller.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:AF9C) fixes their length.
// free bytes: none
// extent: $B6:AF8C-$AF9B, the routine's stated addresses, up to the next label CODE_B6AF9C
// stated at: $B6:AF94 JSL Anim_Advance
// stated at: $B6:AF9B RTS
//
// precision: reconstructed
//
//   $B6:AF8C  BD 89 0E     LDA $0E89,X
//   $B6:AF8F  1D F1 0E     ORA $0EF1,X
//   $B6:AF92  F0 04        BEQ $AF98
//   $B6:AF94  22 E1 80 BE  JSL $BE:80E1
//   $B6:AF98  A9 01 00     LDA #$0001
//   $B6:AF9B  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6AF8C_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6AF8C_M0X0", 0xB6AF8C);

    KIT_BLOCK(0xB6AF8C, kit_cycles(kW16, kW16, {0xBD, 0x1D, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6AF8C, 0x0E89))); // $B6:AF8C  LDA $0E89,X
    kit_ora16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6AF8C, 0x0EF1)));  // $B6:AF8F  ORA $0EF1,X
    if (kit_branch(cpu, 0xB6AF8C, cpu->flag_z)) goto block_AF98;         // $B6:AF92  BEQ $AF98

    KIT_BLOCK(0xB6AF94, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xB6AF94);                                // $B6:AF94  JSL $BE:80E1

block_AF98:
    KIT_BLOCK(0xB6AF98, kit_cycles(kW16, kW16, {0xA9, 0x60}));
    kit_lda16(cpu, 0x0001);                                              // $B6:AF98  LDA #$0001
    KIT_RTS(0xB6AF9B);                                                   // $B6:AF9B  RTS
}
