// Init-script command: end of script. Carry clear, A = 0, D = 0, and the
// RTL returns to whoever began the script run (the spawn entry's caller or
// the sub-script command).
//
// Bytes assembled from the command's steps and its block cycles.
//
// free bytes: none
//
// precision: reconstructed
//
//   $B5:80B6  18           CLC  // cycles 13
//   $B5:80B7  A9 00 00     LDA #$0000
//   $B5:80BA  5B           TCD
//   $B5:80BB  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B580B6_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B580B6_M0X0", 0xB580B6);

    KIT_BLOCK(0xB580B6, kit_cycles(kW16, kW16, {0x18, 0xA9, 0x5B, 0x6B}));
    kit_clc(cpu);                     // $B5:80B6  CLC
    kit_lda16<kNoFlags>(cpu, 0x0000); // $B5:80B7  LDA #$0000
    kit_tcd(cpu);                     // $B5:80BA  TCD
    KIT_RTL(0xB580BB);                // $B5:80BB  RTL
}
