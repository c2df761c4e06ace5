// The lone RTL that ends the colour-ramp dispatch while it is idle and its finishing state.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:D119) fixes their length.
// free bytes: none
//
// precision: reconstructed
//
//   $B6:D118  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6D118_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6D118_M0X0", 0xB6D118);

    KIT_BLOCK(0xB6D118, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6D118); // $B6:D118  RTL
}
