// Shared return of the banana bunch's release: RTL.
//
// free bytes: none
// stated at: $BF:D7C8 block
// stated at: $BF:D7C8 RTL
//
// precision: reconstructed
//
// Bytes reconstructed from the routine's one step.
//
//   $BF:D7C8  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFD7C8_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFD7C8_M0X0", 0xBFD7C8);

    KIT_BLOCK(0xBFD7C8, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFD7C8); // $BF:D7C8  RTL
}
