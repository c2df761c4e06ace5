// Giant banana state 3, resting: a lone RTL.
//
// precision: instruction
//
//   $B6:FBF2  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6FBF2_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6FBF2_M0X0", 0xB6FBF2);

    KIT_BLOCK(0xB6FBF2, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6FBF2); // $B6:FBF2  RTL
}
