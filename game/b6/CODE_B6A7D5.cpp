// Life balloon, start routine: A = 2 (two lives), then a branch into CODE_B6A7DD (a floating
// balloon at rest).
//
// Bytes reconstructed from the routine's steps; the next label ($B6:A7DA) fixes their length.
// free bytes: none
//
// precision: reconstructed
//
//   $B6:A7D5  A9 02 00     LDA #$0002
//   $B6:A7D8  80 03        BRA $A7DD
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6A7D5_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6A7D5_M0X0", 0xB6A7D5);

    KIT_BLOCK(0xB6A7D5, kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_lda16(cpu, 0x0002);              // $B6:A7D5  LDA #$0002
    KIT_JMP(lbl::CODE_B6A7DD, 0xB6A7D8); // $B6:A7D8  BRA $A7DD
}
