// Overlap search of the slots $1C down to 2 with the caller's record in Y
// (A = class mask): $B8 = mask, $88 = $1E, then the walk CODE_BBA66A, whose
// return is this routine's.
//
// The bytes are reconstructed from the routine's steps.
// free bytes: $BB:A663-$A669 the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $BB:A663  85 B8        STA $B8
//   $BB:A665  A9 1E 00     LDA #$001E
//   $BB:A668  85 88        STA $88
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BBA663_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BBA663_M0X0", 0xBBA663);

    KIT_BLOCK(0xBBA663, kit_cycles(kW16, kW16, {0x85, 0xA9, 0x85}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBA663, 0xB8), cpu->a); // $BB:A663  STA $B8
    kit_lda16(cpu, 0x001E);                               // $BB:A665  LDA #$001E
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBA663, 0x88), cpu->a); // $BB:A668  STA $88
    KIT_JMP(lbl::CODE_BBA66A, 0xBBA668);                  // falls into $BB:A66A
}
