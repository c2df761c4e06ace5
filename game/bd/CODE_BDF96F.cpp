// Continuation of command 13's failed spawn: on to the carry-set exit, the
// next entry. The bytes are reconstructed from the routine's step.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BD:F96F  4C D7 FA     JMP $FAD7
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BDF96F_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BDF96F_M0X0", 0xBDF96F);

    KIT_BLOCK(0xBDF96F, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_BDFAD7, 0xBDF96F); // $BD:F96F  JMP $FAD7
}
