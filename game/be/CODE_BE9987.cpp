// Script callback: starts hero animation 11 by a call of
// Player_SetAnimation, then returns.
//
// Bytes reconstructed from the routine's steps; the return address
// ($BE:998D pushed) and the RTL at $BE:998E fix the instruction lengths.
//
// free bytes: none
// stated at: $BE:998A JSL Player_SetAnimation
// stated at: $BE:998E block
//
// precision: reconstructed
//
//   $BE:9987  A9 0B 00     LDA #$000B
//   $BE:998A  22 A4 80 BE  JSL $BE:80A4
//   $BE:998E  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BE9987_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BE9987_M0X0", 0xBE9987);

    KIT_BLOCK(0xBE9987, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x000B);                      // $BE:9987  LDA #$000B
    KIT_JSL(lbl::Player_SetAnimation, 0xBE998A); // $BE:998A  JSL $BE:80A4

    KIT_BLOCK(0xBE998E, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBE998E);                           // $BE:998E  RTL
}
