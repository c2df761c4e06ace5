// Minecart: the hero-state guard of the contact test: with bit 0 of
// GameStateFlags set, carry set (A = 1, Y kept); else carry clear exactly
// when the active hero's state word is 17 or 11 (Y = the hero, A = its
// state). X kept.
//
// Bytes reconstructed from the routine's steps; its block addresses and call
// sites fix the instruction lengths.
//
// free bytes: none
// stated at: $B6:A6D3 block
// stated at: $B6:A6DB block
// stated at: $B6:A6DB JSL Player_GetIndexOffset_Far
// stated at: $B6:A6DF block
// stated at: $B6:A6E7 block
// stated at: $B6:A6EC block
// stated at: $B6:A6ED RTS
// stated at: $B6:A6EE block
// stated at: $B6:A6EF RTS
//
// precision: reconstructed
//
//   $B6:A6D3  AD 79 05     LDA $0579
//   $B6:A6D6  29 01 00     AND #$0001
//   $B6:A6D9  D0 13        BNE $A6EE
//   $B6:A6DB  22 9C 9B 80  JSL $80:9B9C
//   $B6:A6DF  B9 29 10     LDA $1029,Y
//   $B6:A6E2  C9 11 00     CMP #$0011
//   $B6:A6E5  F0 05        BEQ $A6EC
//   $B6:A6E7  C9 0B 00     CMP #$000B
//   $B6:A6EA  D0 02        BNE $A6EE
//   $B6:A6EC  18           CLC
//   $B6:A6ED  60           RTS
//   $B6:A6EE  38           SEC
//   $B6:A6EF  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6A6D3_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6A6D3_M0X0", 0xB6A6D3);

    KIT_BLOCK(0xB6A6D3, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579)));       // $B6:A6D3  LDA $0579
    kit_and16(cpu, 0x0001);                                              // $B6:A6D6  AND #$0001
    if (kit_branch(cpu, 0xB6A6D3, !cpu->flag_z)) goto block_A6EE;        // $B6:A6D9  BNE $A6EE

    KIT_BLOCK(0xB6A6DB, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Player_GetIndexOffset_Far, 0xB6A6DB);                   // $B6:A6DB  JSL $80:9B9C

    KIT_BLOCK(0xB6A6DF, kit_cycles(kW16, kW16, {0xB9, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6A6DF, 0x1029))); // $B6:A6DF  LDA $1029,Y
    kit_cmp16<kFlagN | kFlagZ>(cpu, 0x0011);                             // $B6:A6E2  CMP #$0011
    if (kit_branch(cpu, 0xB6A6DF, cpu->flag_z)) goto block_A6EC;         // $B6:A6E5  BEQ $A6EC

    KIT_BLOCK(0xB6A6E7, kit_cycles(kW16, kW16, {0xC9, 0xD0}));
    kit_cmp16<kFlagN | kFlagZ>(cpu, 0x000B);                             // $B6:A6E7  CMP #$000B
    if (kit_branch(cpu, 0xB6A6E7, !cpu->flag_z)) goto block_A6EE;        // $B6:A6EA  BNE $A6EE

block_A6EC:
    KIT_BLOCK(0xB6A6EC, kit_cycles(kW16, kW16, {0x18, 0x60}));
    kit_clc(cpu);                                                        // $B6:A6EC  CLC
    KIT_RTS(0xB6A6ED);                                                   // $B6:A6ED  RTS

block_A6EE:
    KIT_BLOCK(0xB6A6EE, kit_cycles(kW16, kW16, {0x38, 0x60}));
    kit_sec(cpu);                                                        // $B6:A6EE  SEC
    KIT_RTS(0xB6A6EF);                                                   // $B6:A6EF  RTS
}
