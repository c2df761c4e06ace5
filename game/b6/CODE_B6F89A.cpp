// Timer state 3: a lone RTL; nothing changes.
//
// precision: instruction
//
//   $B6:F89A  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6F89A_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6F89A_M0X0", 0xB6F89A);

    KIT_BLOCK(0xB6F89A, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6F89A); // $B6:F89A  RTL
}
