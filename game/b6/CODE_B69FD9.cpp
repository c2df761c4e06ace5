// Minecart: while the partner is in play (bit 0 of GameStateFlags) and the
// active hero has no collision class bits, the cart's first rider word is
// emptied and the cart reset into state 1 (CODE_B69FA9). X = the cart on
// entry (not reloaded).
//
// Bytes reconstructed from the routine's steps; its block addresses and call
// sites fix the instruction lengths.
//
// free bytes: none
// stated at: $B6:9FD9 block
// stated at: $B6:9FE1 block
// stated at: $B6:9FE1 JSL Player_GetIndexOffset_Far
// stated at: $B6:9FE5 block
// stated at: $B6:9FEA block
// stated at: $B6:9FF0 JSR CODE_B69FA9
// stated at: $B6:9FF3 block
//
// precision: reconstructed
//
//   $B6:9FD9  AD 79 05     LDA $0579
//   $B6:9FDC  29 01 00     AND #$0001
//   $B6:9FDF  F0 12        BEQ $9FF3
//   $B6:9FE1  22 9C 9B 80  JSL $80:9B9C
//   $B6:9FE5  B9 A1 11     LDA $11A1,Y
//   $B6:9FE8  D0 09        BNE $9FF3
//   $B6:9FEA  9E 75 13     STZ $1375,X
//   $B6:9FED  A9 01 00     LDA #$0001
//   $B6:9FF0  20 A9 9F     JSR $9FA9
//   $B6:9FF3  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B69FD9_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B69FD9_M0X0", 0xB69FD9);

    KIT_BLOCK(0xB69FD9, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579)));      // $B6:9FD9  LDA $0579
    kit_and16(cpu, 0x0001);                                             // $B6:9FDC  AND #$0001
    if (kit_branch(cpu, 0xB69FD9, cpu->flag_z)) goto block_9FF3;        // $B6:9FDF  BEQ $9FF3

    KIT_BLOCK(0xB69FE1, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Player_GetIndexOffset_Far, 0xB69FE1);                  // $B6:9FE1  JSL $80:9B9C

    KIT_BLOCK(0xB69FE5, kit_cycles(kW16, kW16, {0xB9, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB69FE5, 0x11A1))); // $B6:9FE5  LDA $11A1,Y
    if (kit_branch(cpu, 0xB69FE5, !cpu->flag_z)) goto block_9FF3;       // $B6:9FE8  BNE $9FF3

    KIT_BLOCK(0xB69FEA, kit_cycles(kW16, kW16, {0x9E, 0xA9, 0x20}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x1375), 0);                           // $B6:9FEA  STZ $1375,X
    kit_lda16(cpu, 0x0001);                                             // $B6:9FED  LDA #$0001
    KIT_JSR(lbl::CODE_B69FA9, 0xB69FF0);                                // $B6:9FF0  JSR $9FA9

block_9FF3:
    KIT_BLOCK(0xB69FF3, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB69FF3);                                                  // $B6:9FF3  RTS
}
