// Hero callback: state 0, then hero animation 1 (a long call of
// Player_SetAnimation). Long return.
//
// Bytes reconstructed from the routine's steps.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BE:8FA5  9E 29 10     STZ $1029,X
//   $BE:8FA8  A9 01 00     LDA #$0001
//   $BE:8FAB  22 A4 80 BE  JSL $BE:80A4
//   $BE:8FAF  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BE8FA5_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BE8FA5_M0X0", 0xBE8FA5);

    KIT_BLOCK(0xBE8FA5, kit_cycles(kW16, kW16, {0x9E, 0xA9, 0x22}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), 0);    // $BE:8FA5  STZ $1029,X
    kit_lda16(cpu, 0x0001);                      // $BE:8FA8  LDA #$0001
    KIT_JSL(lbl::Player_SetAnimation, 0xBE8FAB); // $BE:8FAB  JSL $BE:80A4

    KIT_BLOCK(0xBE8FAF, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBE8FAF);                           // $BE:8FAF  RTL
}
