// Requests sound effect $3E (the hero swap's sound) through CODE_BFFB2B.
//
// Bytes reconstructed from the routine's steps; the call's continuation
// address ($BF:C101) fixes their length.
//
// extent: $BF:C0FB-$C101, the routine's stated addresses
// free bytes: none
//
// stated at: $BF:C101 block
//
// precision: reconstructed
//
//   $BF:C0FB  A9 3E 00     LDA #$003E
//   $BF:C0FE  20 2B FB     JSR $FB2B
//   $BF:C101  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFC0FB_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFC0FB_M0X0", 0xBFC0FB);

    KIT_BLOCK(0xBFC0FB, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x003E);              // $BF:C0FB  LDA #$003E
    KIT_JSR(lbl::CODE_BFFB2B, 0xBFC0FE); // $BF:C0FE  JSR $FB2B

    KIT_BLOCK(0xBFC101, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFC101);                   // $BF:C101  RTS
}
