// Starts the event animation $64 on the running hero and ends in the hold
// flag step CODE_BFFD2B.
//
// precision: instruction
//
//   $BF:FD3E  A9 64 00     LDA #$0064
//   $BF:FD41  22 A4 80 BE  JSL $BE:80A4
//   $BF:FD45  80 E4        BRA $FD2B
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFFD3E_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFFD3E_M0X0", 0xBFFD3E);

    KIT_BLOCK(0xBFFD3E, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0064);                      // $BF:FD3E  LDA #$0064
    KIT_JSL(lbl::Player_SetAnimation, 0xBFFD41); // $BF:FD41  JSL $BE:80A4

    KIT_BLOCK(0xBFFD45, kit_cycles(kW16, kW16, {0x80}));
    KIT_JMP(lbl::CODE_BFFD2B, 0xBFFD45);         // $BF:FD45  BRA $FD2B
}
