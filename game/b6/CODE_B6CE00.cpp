// The lone RTL that ends both phases of the clearing-and-release sub-controller (its phase
// routines are reached by jumps under the sprite pass's long call).
//
// Bytes reconstructed from the routine's steps; the next label ($B6:CE01) fixes their length.
// free bytes: none
//
// precision: reconstructed
//
//   $B6:CE00  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6CE00_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6CE00_M0X0", 0xB6CE00);

    KIT_BLOCK(0xB6CE00, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6CE00); // $B6:CE00  RTL
}
