// Continuation of the window commands' failed horizontal tests (commands 3
// and 15): on to the carry-clear exit, which ends the walk. The bytes are
// reconstructed from the routine's step (a single 3-byte JMP).
//
// free bytes: none
//
// precision: reconstructed
//
//   $BD:F9E5  4C D9 FA     JMP $FAD9
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BDF9E5_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BDF9E5_M0X0", 0xBDF9E5);

    KIT_BLOCK(0xBDF9E5, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_BDFAD9, 0xBDF9E5); // $BD:F9E5  JMP $FAD9
}
