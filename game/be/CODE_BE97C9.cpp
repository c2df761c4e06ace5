// Script callback: starts hero animation $12 by a jump to
// Player_SetAnimation, whose RTL returns to this routine's caller.
//
// Bytes reconstructed from the routine's steps; the jump's form (JMP
// absolute in the bank, rather than a long jump) is not fixed by them.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BE:97C9  A9 12 00     LDA #$0012
//   $BE:97CC  4C A4 80     JMP $80A4
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BE97C9_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BE97C9_M0X0", 0xBE97C9);

    KIT_BLOCK(0xBE97C9, kit_cycles(kW16, kW16, {0xA9, 0x4C}));
    kit_lda16(cpu, 0x0012);                      // $BE:97C9  LDA #$0012
    KIT_JMP(lbl::Player_SetAnimation, 0xBE97CC); // $BE:97CC  JMP $80A4
}
