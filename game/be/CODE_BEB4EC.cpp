// Hero animation callback: the hero plays $0B (the second hero $73): A =
// $0B, a long call of Player_SetAnimation, then the routine's own long
// return.
//
// Bytes reconstructed from the routine's steps.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BE:B4EC  A9 0B 00     LDA #$000B
//   $BE:B4EF  22 A4 80 BE  JSL $BE:80A4
//   $BE:B4F3  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BEB4EC_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BEB4EC_M0X0", 0xBEB4EC);

    KIT_BLOCK(0xBEB4EC, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x000B);                      // $BE:B4EC  LDA #$000B
    KIT_JSL(lbl::Player_SetAnimation, 0xBEB4EF); // $BE:B4EF  JSL $BE:80A4

    KIT_BLOCK(0xBEB4F3, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBEB4F3);                           // $BE:B4F3  RTL
}
