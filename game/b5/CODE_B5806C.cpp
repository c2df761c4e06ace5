// Init-script step over a command word (Y += 2); runs on into the loop head.
//
// Bytes assembled from the routine's steps.
//
// free bytes: none
//
// precision: reconstructed
//
//   $B5:806C  C8           INY
//   $B5:806D  C8           INY
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B5806C_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B5806C_M0X0", 0xB5806C);

    KIT_BLOCK(0xB5806C, kit_cycles(kW16, kW16, {0xC8, 0xC8}));
    kit_iny16<kNoFlags>(cpu);            // $B5:806C  INY
    kit_iny16(cpu);                      // $B5:806D  INY
    KIT_JMP(lbl::CODE_B5806E, 0xB5806D); // falls into $B5:806E
}
