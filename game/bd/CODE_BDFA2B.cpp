// Continuation of the window commands' failed horizontal tests (commands 4
// and 6): on to the carry-clear exit, which ends the walk. The bytes are
// reconstructed from the routine's step (a single 3-byte JMP).
//
// free bytes: none
//
// precision: reconstructed
//
//   $BD:FA2B  4C D9 FA     JMP $FAD9
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BDFA2B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BDFA2B_M0X0", 0xBDFA2B);

    KIT_BLOCK(0xBDFA2B, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_BDFAD9, 0xBDFA2B); // $BD:FA2B  JMP $FAD9
}
