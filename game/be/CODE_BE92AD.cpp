// Animation-script routine: the sprite's state word becomes $0013.
//
// Bytes reconstructed from the routine's steps; the block's length and
// cycle count fix the instructions.
//
// extent: $BE:92AD-$92B3, the routine's stated addresses
// free bytes: none
// stated at: $BE:92B3 RTL
//
// precision: reconstructed
//
//   $BE:92AD  A9 13 00     LDA #$0013  // cycles 15
//   $BE:92B0  9D 29 10     STA $1029,X
//   $BE:92B3  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BE92AD_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BE92AD_M0X0", 0xBE92AD);

    KIT_BLOCK(0xBE92AD, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0x6B}));
    kit_lda16(cpu, 0x0013);                        // $BE:92AD  LDA #$0013
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a); // $BE:92B0  STA $1029,X
    KIT_RTL(0xBE92B3);                             // $BE:92B3  RTL
}
