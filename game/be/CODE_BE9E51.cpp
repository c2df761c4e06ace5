// Partner hero's slow-movement choice (reached by the branch of
// bank_BE_9E6B, whose frame it takes over): animation 3 when the trail
// point the partner took last carries animation 3 (the whole word $1921),
// else nothing.
//
// Bytes reconstructed from the routine's steps; its blocks and returns
// (RTL at $BE:9E59, JSL at $BE:9E5A, RTL at $BE:9E5E) fix the instruction
// lengths.
//
// free bytes: none
// stated at: $BE:9E59 RTL
// stated at: $BE:9E5E RTL
//
// precision: reconstructed
//
//   $BE:9E51  A9 03 00     LDA #$0003
//   $BE:9E54  CD 21 19     CMP $1921
//   $BE:9E57  F0 01        BEQ $9E5A
//   $BE:9E59  6B           RTL
//   $BE:9E5A  22 A4 80 BE  JSL $BE:80A4
//   $BE:9E5E  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BE9E51_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BE9E51_M0X0", 0xBE9E51);

    KIT_BLOCK(0xBE9E51, kit_cycles(kW16, kW16, {0xA9, 0xCD, 0xF0}));
    kit_lda16<kNoFlags>(cpu, 0x0003);                            // $BE:9E51  LDA #$0003
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1921)));         // $BE:9E54  CMP $1921
    if (kit_branch(cpu, 0xBE9E51, cpu->flag_z)) goto block_9E5A; // $BE:9E57  BEQ $9E5A

    KIT_BLOCK(0xBE9E59, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBE9E59);                                           // $BE:9E59  RTL

block_9E5A:
    KIT_BLOCK(0xBE9E5A, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Player_SetAnimation, 0xBE9E5A);                 // $BE:9E5A  JSL $BE:80A4

    KIT_BLOCK(0xBE9E5E, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBE9E5E);                                           // $BE:9E5E  RTL
}
