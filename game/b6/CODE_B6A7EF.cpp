// Life balloon, start routine: A = 1 (one life), then a branch into CODE_B6A7FC (collected at
// once).
//
// Bytes reconstructed from the routine's steps; the next label ($B6:A7F4) fixes their length.
// free bytes: none
//
// precision: reconstructed
//
//   $B6:A7EF  A9 01 00     LDA #$0001
//   $B6:A7F2  80 08        BRA $A7FC
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6A7EF_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6A7EF_M0X0", 0xB6A7EF);

    KIT_BLOCK(0xB6A7EF, kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_lda16(cpu, 0x0001);              // $B6:A7EF  LDA #$0001
    KIT_JMP(lbl::CODE_B6A7FC, 0xB6A7F2); // $B6:A7F2  BRA $A7FC
}
