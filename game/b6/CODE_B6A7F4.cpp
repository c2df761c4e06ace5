// Life balloon, start routine: A = 2 (two lives), then a branch into CODE_B6A7FC (collected at
// once).
//
// Bytes reconstructed from the routine's steps; the next label ($B6:A7F9) fixes their length.
// free bytes: none
//
// precision: reconstructed
//
//   $B6:A7F4  A9 02 00     LDA #$0002
//   $B6:A7F7  80 03        BRA $A7FC
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6A7F4_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6A7F4_M0X0", 0xB6A7F4);

    KIT_BLOCK(0xB6A7F4, kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_lda16(cpu, 0x0002);              // $B6:A7F4  LDA #$0002
    KIT_JMP(lbl::CODE_B6A7FC, 0xB6A7F7); // $B6:A7F7  BRA $A7FC
}
