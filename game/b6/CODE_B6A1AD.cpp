// Minecart: contact test with the active hero, answered in the carry. The
// hero-state guard CODE_B6A6D3 first (carry clear: no test); a hero whose
// vertical speed is 0 or more gives carry clear without a box; otherwise the
// cart's box (Sprite_ComputeHitbox) against the active hero with the class
// mask $0041 (CODE_BBA574), whose carry and OtherSpriteSlot are the result.
//
// Bytes reconstructed from the routine's steps; its block addresses and call
// sites fix the instruction lengths.
//
// free bytes: none
// stated at: $B6:A1AD block
// stated at: $B6:A1AD JSR CODE_B6A6D3
// stated at: $B6:A1B0 block
// stated at: $B6:A1B2 block
// stated at: $B6:A1B2 JSL Player_GetIndexOffset_Far
// stated at: $B6:A1B6 block
// stated at: $B6:A1BB block
// stated at: $B6:A1BB JSL Sprite_ComputeHitbox
// stated at: $B6:A1BF block
// stated at: $B6:A1C2 JSL CODE_BBA574
// stated at: $B6:A1C6 block
// stated at: $B6:A1C6 RTS
// stated at: $B6:A1C7 block
// stated at: $B6:A1C8 block
// stated at: $B6:A1C8 RTS
//
// precision: reconstructed
//
//   $B6:A1AD  20 D3 A6     JSR $A6D3
//   $B6:A1B0  90 16        BCC $A1C8
//   $B6:A1B2  22 9C 9B 80  JSL $80:9B9C
//   $B6:A1B6  B9 F1 0E     LDA $0EF1,Y
//   $B6:A1B9  10 0C        BPL $A1C7
//   $B6:A1BB  22 D5 A4 BB  JSL $BB:A4D5
//   $B6:A1BF  A9 41 00     LDA #$0041
//   $B6:A1C2  22 74 A5 BB  JSL $BB:A574
//   $B6:A1C6  60           RTS
//   $B6:A1C7  18           CLC
//   $B6:A1C8  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6A1AD_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6A1AD_M0X0", 0xB6A1AD);

    KIT_BLOCK(0xB6A1AD, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6A6D3, 0xB6A1AD);                                // $B6:A1AD  JSR $A6D3

    KIT_BLOCK(0xB6A1B0, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xB6A1B0, !cpu->flag_c)) goto block_A1C8;       // $B6:A1B0  BCC $A1C8

    KIT_BLOCK(0xB6A1B2, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Player_GetIndexOffset_Far, 0xB6A1B2);                  // $B6:A1B2  JSL $80:9B9C

    KIT_BLOCK(0xB6A1B6, kit_cycles(kW16, kW16, {0xB9, 0x10}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6A1B6, 0x0EF1))); // $B6:A1B6  LDA $0EF1,Y
    if (kit_branch(cpu, 0xB6A1B6, !cpu->flag_n)) goto block_A1C7;       // $B6:A1B9  BPL $A1C7

    KIT_BLOCK(0xB6A1BB, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Sprite_ComputeHitbox, 0xB6A1BB);                       // $B6:A1BB  JSL $BB:A4D5

    KIT_BLOCK(0xB6A1BF, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0041);                                             // $B6:A1BF  LDA #$0041
    KIT_JSL(lbl::CODE_BBA574, 0xB6A1C2);                                // $B6:A1C2  JSL $BB:A574

    KIT_BLOCK(0xB6A1C6, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB6A1C6);                                                  // $B6:A1C6  RTS

block_A1C7:
    KIT_BLOCK(0xB6A1C7, kit_cycles(kW16, kW16, {0x18}));
    kit_clc(cpu);                                                       // $B6:A1C7  CLC

block_A1C8:
    KIT_BLOCK(0xB6A1C8, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB6A1C8);                                                  // $B6:A1C8  RTS
}
