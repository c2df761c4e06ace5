// Starts the event animation $63 on the running hero (Player_SetAnimation
// picks the second hero's own version) and continues into the hold flag
// step CODE_BFFD2B.
//
// The next label's address ($BF:FD2B) fixes the length.
//
// precision: instruction
//
//   $BF:FD24  A9 63 00     LDA #$0063
//   $BF:FD27  22 A4 80 BE  JSL $BE:80A4
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFFD24_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFFD24_M0X0", 0xBFFD24);

    KIT_BLOCK(0xBFFD24, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0063);                      // $BF:FD24  LDA #$0063
    KIT_JSL(lbl::Player_SetAnimation, 0xBFFD27); // $BF:FD27  JSL $BE:80A4
    KIT_JMP(lbl::CODE_BFFD2B, 0xBFFD27);         // falls into $BF:FD2B
}
