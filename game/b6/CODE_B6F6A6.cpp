// State 0 of the checkpoint barrel, its first run: a barrel whose entrance
// word $1375 differs from EntranceNumber goes to state 1; at its own entrance
// it goes to state 2 with the countdown $13E9 at 60 and takes the heroes in
// (CODE_B6F7B0). RTL to the sprite pass.
//
// Bytes reconstructed from the routine's steps; its block starts and call sites
// fix every instruction length.
//
// extent: $B6:F6A6-$F6C2, the routine's stated addresses
// free bytes: $B6:F6A6 $82 direct page, not absolute $0082 (shortest)
// free bytes: $B6:F6AB $3E direct page, not absolute $003E (shortest)
// stated at: $B6:F6AF block
// stated at: $B6:F6B3 block
// stated at: $B6:F6BF JSR CODE_B6F7B0
// stated at: $B6:F6C2 block
//
// precision: reconstructed
//
//   $B6:F6A6  A6 82        LDX $82
//   $B6:F6A8  BD 75 13     LDA $1375,X
//   $B6:F6AB  C5 3E        CMP $3E
//   $B6:F6AD  F0 04        BEQ $F6B3
//   $B6:F6AF  FE 29 10     INC $1029,X
//   $B6:F6B2  6B           RTL
//   $B6:F6B3  A9 02 00     LDA #$0002
//   $B6:F6B6  9D 29 10     STA $1029,X
//   $B6:F6B9  A9 3C 00     LDA #$003C
//   $B6:F6BC  9D E9 13     STA $13E9,X
//   $B6:F6BF  20 B0 F7     JSR $F7B0
//   $B6:F6C2  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6F6A6_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6F6A6_M0X0", 0xB6F6A6);

    KIT_BLOCK(0xB6F6A6, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xC5, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6F6A6, 0x82))); // $B6:F6A6  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6F6A6, 0x1375))); // $B6:F6A8  LDA $1375,X
    kit_cmp16<kFlagZ | kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6F6A6, 0x3E))); // $B6:F6AB  CMP $3E
    if (kit_branch(cpu, 0xB6F6A6, cpu->flag_z)) goto block_F6B3;         // $B6:F6AD  BEQ $F6B3

    KIT_BLOCK(0xB6F6AF, kit_cycles(kW16, kW16, {0xFE, 0x6B}));
    kit_inc16(cpu, kit_abs_x(cpu, 0x1029));                              // $B6:F6AF  INC $1029,X
    KIT_RTL(0xB6F6B2);                                                   // $B6:F6B2  RTL

block_F6B3:
    KIT_BLOCK(0xB6F6B3, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xA9, 0x9D, 0x20}));
    kit_lda16<kNoFlags>(cpu, 0x0002);                                    // $B6:F6B3  LDA #$0002
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $B6:F6B6  STA $1029,X
    kit_lda16(cpu, 0x003C);                                              // $B6:F6B9  LDA #$003C
    kit_wr16(cpu, kit_abs_x(cpu, 0x13E9), cpu->a);                       // $B6:F6BC  STA $13E9,X
    KIT_JSR(lbl::CODE_B6F7B0, 0xB6F6BF);                                 // $B6:F6BF  JSR $F7B0

    KIT_BLOCK(0xB6F6C2, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6F6C2);                                                   // $B6:F6C2  RTL
}
