// Life balloon, start routine: A = 1 (one life), then a branch into CODE_B6A7DD (a floating
// balloon at rest).
//
// Bytes reconstructed from the routine's steps; the next label ($B6:A7D5) fixes their length.
// free bytes: none
//
// precision: reconstructed
//
//   $B6:A7D0  A9 01 00     LDA #$0001
//   $B6:A7D3  80 08        BRA $A7DD
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6A7D0_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6A7D0_M0X0", 0xB6A7D0);

    KIT_BLOCK(0xB6A7D0, kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_lda16(cpu, 0x0001);              // $B6:A7D0  LDA #$0001
    KIT_JMP(lbl::CODE_B6A7DD, 0xB6A7D3); // $B6:A7D3  BRA $A7DD
}
