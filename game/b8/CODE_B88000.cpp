// The first byte of bank $B8: a lone RTL. The contact reaction's no-overlap
// exit branches here and so returns to its long caller.
//
// stated at: $B8:8000 RTL
//
// precision: instruction
//
//   $B8:8000  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B88000_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B88000_M0X0", 0xB88000);

    KIT_BLOCK(0xB88000, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB88000); // $B8:8000  RTL
}
