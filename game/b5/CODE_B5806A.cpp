// Init-script step over a command word and one operand word (Y += 4), then
// the next command; runs on into the two-byte step.
//
// Bytes assembled from the routine's steps.
//
// free bytes: none
//
// precision: reconstructed
//
//   $B5:806A  C8           INY
//   $B5:806B  C8           INY
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B5806A_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B5806A_M0X0", 0xB5806A);

    KIT_BLOCK(0xB5806A, kit_cycles(kW16, kW16, {0xC8, 0xC8}));
    kit_iny16<kNoFlags>(cpu);            // $B5:806A  INY
    kit_iny16(cpu);                      // $B5:806B  INY
    KIT_JMP(lbl::CODE_B5806C, 0xB5806B); // falls into $B5:806C
}
