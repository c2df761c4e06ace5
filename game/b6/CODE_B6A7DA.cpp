// Life balloon, start routine: A = 3 (three lives), then it runs on into CODE_B6A7DD (a floating
// balloon at rest).
//
// Bytes reconstructed from the routine's steps; the next label ($B6:A7DD) fixes their length.
// free bytes: none
//
// precision: reconstructed
//
//   $B6:A7DA  A9 03 00     LDA #$0003
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6A7DA_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6A7DA_M0X0", 0xB6A7DA);

    KIT_BLOCK(0xB6A7DA, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0x0003);              // $B6:A7DA  LDA #$0003
    KIT_JMP(lbl::CODE_B6A7DD, 0xB6A7DA); // falls into $B6:A7DD
}
