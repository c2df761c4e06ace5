// State 1 of the parrot buddy, hold: returns to the sprite pass at once;
// nothing moves or animates and DP $DD is not written.
//
// Bytes reconstructed from its step: a single RTL, fixed by the next label
// at $B6:F5B2.
//
// free bytes: none
//
// precision: reconstructed
//
//   $B6:F5B1  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6F5B1_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6F5B1_M0X0", 0xB6F5B1);

    KIT_BLOCK(0xB6F5B1, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6F5B1); // $B6:F5B1  RTL
}
