// Empty state of the buddy: RTL, changing nothing.
//
// stated at: $BF:CB9A RTL
//
// precision: instruction
//
//   $BF:CB9A  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFCB9A_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFCB9A_M0X0", 0xBFCB9A);

    KIT_BLOCK(0xBFCB9A, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFCB9A); // $BF:CB9A  RTL
}
