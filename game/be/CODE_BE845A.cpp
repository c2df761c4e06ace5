// The far engine's plain long return: the end of a far tick that steps
// nothing, and of the far forward step.
//
// Its one byte is the long return its steps name.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BE:845A  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BE845A_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BE845A_M0X0", 0xBE845A);

    KIT_BLOCK(0xBE845A, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBE845A); // $BE:845A  RTL
}
