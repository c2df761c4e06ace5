// Script callback (also called by JSL from CODE_BE962C): starts the
// current hero's animation 1 through Player_SetAnimation, then returns.
//
// Bytes reconstructed from the routine's steps; the return address
// ($BE:A8CD pushed) and the RTL at $BE:A8CE fix the instruction lengths.
//
// free bytes: none
// stated at: $BE:A8CA JSL Player_SetAnimation
// stated at: $BE:A8CE block
//
// precision: reconstructed
//
//   $BE:A8C7  A9 01 00     LDA #$0001
//   $BE:A8CA  22 A4 80 BE  JSL $BE:80A4
//   $BE:A8CE  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BEA8C7_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BEA8C7_M0X0", 0xBEA8C7);

    KIT_BLOCK(0xBEA8C7, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0001);                      // $BE:A8C7  LDA #$0001
    KIT_JSL(lbl::Player_SetAnimation, 0xBEA8CA); // $BE:A8CA  JSL $BE:80A4

    KIT_BLOCK(0xBEA8CE, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBEA8CE);                           // $BE:A8CE  RTL
}
