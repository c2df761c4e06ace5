// Hero animation callback: the hero plays $57 (the second hero $BF): A =
// $57, a long call of Player_SetAnimation, then the routine's own long
// return.
//
// Bytes reconstructed from the routine's steps.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BE:ACE5  A9 57 00     LDA #$0057
//   $BE:ACE8  22 A4 80 BE  JSL $BE:80A4
//   $BE:ACEC  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int bank_BE_ACE5_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("bank_BE_ACE5_M0X0", 0xBEACE5);

    KIT_BLOCK(0xBEACE5, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0057);                      // $BE:ACE5  LDA #$0057
    KIT_JSL(lbl::Player_SetAnimation, 0xBEACE8); // $BE:ACE8  JSL $BE:80A4

    KIT_BLOCK(0xBEACEC, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBEACEC);                           // $BE:ACEC  RTL
}
