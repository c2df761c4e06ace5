// Continuation of command 11's unpassed threshold and command 6's vertical
// tests: on to the carry-set exit, the next entry. The bytes are
// reconstructed from the routine's step (a single 3-byte JMP).
//
// free bytes: none
//
// precision: reconstructed
//
//   $BD:FA2E  4C D7 FA     JMP $FAD7
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BDFA2E_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BDFA2E_M0X0", 0xBDFA2E);

    KIT_BLOCK(0xBDFA2E, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_BDFAD7, 0xBDFA2E); // $BD:FA2E  JMP $FAD7
}
