// Shark and piranha enemies, death animation by type: A = $0171 for type
// $55, $016C for type $53 and $0174 for any other (type $54), with N and Z
// set from it. X = the slot offset.
//
// Bytes assembled from the routine's instructions.
//
// stated at: $B6:A995 CMP
// stated at: $B6:A9A2 RTS
//
// precision: instruction
//
//   $B6:A992  BD 45 0D     LDA $0D45,X
//   $B6:A995  C9 55 00     CMP #$0055
//   $B6:A998  F0 0D        BEQ $A9A7
//   $B6:A99A  C9 53 00     CMP #$0053
//   $B6:A99D  F0 04        BEQ $A9A3
//   $B6:A99F  A9 74 01     LDA #$0174
//   $B6:A9A2  60           RTS
//   $B6:A9A3  A9 6C 01     LDA #$016C
//   $B6:A9A6  60           RTS
//   $B6:A9A7  A9 71 01     LDA #$0171
//   $B6:A9AA  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6A992_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6A992_M0X0", 0xB6A992);

    KIT_BLOCK(0xB6A992, kit_cycles(kW16, kW16, {0xBD, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A992, 0x0D45))); // $B6:A992  LDA $0D45,X
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0055);                             // $B6:A995  CMP #$0055
    if (kit_branch(cpu, 0xB6A992, cpu->flag_z)) goto block_A9A7;         // $B6:A998  BEQ $A9A7

    KIT_BLOCK(0xB6A99A, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0053);                             // $B6:A99A  CMP #$0053
    if (kit_branch(cpu, 0xB6A99A, cpu->flag_z)) goto block_A9A3;         // $B6:A99D  BEQ $A9A3

    KIT_BLOCK(0xB6A99F, kit_cycles(kW16, kW16, {0xA9, 0x60}));
    kit_lda16(cpu, 0x0174);                                              // $B6:A99F  LDA #$0174
    KIT_RTS(0xB6A9A2);                                                   // $B6:A9A2  RTS

block_A9A3:
    KIT_BLOCK(0xB6A9A3, kit_cycles(kW16, kW16, {0xA9, 0x60}));
    kit_lda16(cpu, 0x016C);                                              // $B6:A9A3  LDA #$016C
    KIT_RTS(0xB6A9A6);                                                   // $B6:A9A6  RTS

block_A9A7:
    KIT_BLOCK(0xB6A9A7, kit_cycles(kW16, kW16, {0xA9, 0x60}));
    kit_lda16(cpu, 0x0171);                                              // $B6:A9A7  LDA #$0171
    KIT_RTS(0xB6A9AA);                                                   // $B6:A9AA  RTS
}
