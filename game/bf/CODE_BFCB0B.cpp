// The buddy states' shared end: RTL to the slot walk.
//
// stated at: $BF:CB0B RTL
//
// precision: instruction
//
//   $BF:CB0B  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFCB0B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFCB0B_M0X0", 0xBFCB0B);

    KIT_BLOCK(0xBFCB0B, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFCB0B); // $BF:CB0B  RTL
}
