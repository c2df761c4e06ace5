// Minecart: re-arms the tilt step delay $1139,X: 1 while the cart is on the
// track or at most 48 pixels above it ($1631,X = 0 or $FFD0 and above),
// else 8; runs on into CODE_B6A2ED.
//
// Bytes reconstructed from the routine's steps; its block addresses fix the
// instruction lengths.
//
// free bytes: $B6:A2E5 BRA, not JMP (shortest)
// stated at: $B6:A2D8 block
// stated at: $B6:A2DD block
// stated at: $B6:A2E2 block
// stated at: $B6:A2E7 block
// stated at: $B6:A2EA block
//
// precision: reconstructed
//
//   $B6:A2D8  BD 31 16     LDA $1631,X
//   $B6:A2DB  F0 0A        BEQ $A2E7
//   $B6:A2DD  C9 D0 FF     CMP #$FFD0
//   $B6:A2E0  B0 05        BCS $A2E7
//   $B6:A2E2  A9 08 00     LDA #$0008
//   $B6:A2E5  80 03        BRA $A2EA
//   $B6:A2E7  A9 01 00     LDA #$0001
//   $B6:A2EA  9D 39 11     STA $1139,X
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6A2D8_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6A2D8_M0X0", 0xB6A2D8);

    KIT_BLOCK(0xB6A2D8, kit_cycles(kW16, kW16, {0xBD, 0xF0}));
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A2D8, 0x1631))); // $B6:A2D8  LDA $1631,X
    if (kit_branch(cpu, 0xB6A2D8, cpu->flag_z)) goto block_A2E7;         // $B6:A2DB  BEQ $A2E7

    KIT_BLOCK(0xB6A2DD, kit_cycles(kW16, kW16, {0xC9, 0xB0}));
    kit_cmp16<kFlagC>(cpu, 0xFFD0);                                      // $B6:A2DD  CMP #$FFD0
    if (kit_branch(cpu, 0xB6A2DD, cpu->flag_c)) goto block_A2E7;         // $B6:A2E0  BCS $A2E7

    KIT_BLOCK(0xB6A2E2, kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_lda16(cpu, 0x0008);                                              // $B6:A2E2  LDA #$0008
    goto block_A2EA;                                                     // $B6:A2E5  BRA $A2EA

block_A2E7:
    KIT_BLOCK(0xB6A2E7, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0x0001);                                              // $B6:A2E7  LDA #$0001

block_A2EA:
    KIT_BLOCK(0xB6A2EA, kit_cycles(kW16, kW16, {0x9D}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x1139), cpu->a);                       // $B6:A2EA  STA $1139,X
    KIT_JMP(lbl::CODE_B6A2ED, 0xB6A2EA);                                 // falls into $B6:A2ED
}
