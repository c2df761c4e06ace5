// Item reaction that does nothing: a lone RTL.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:CF3A) fixes their length.
// free bytes: none
//
// precision: reconstructed
//
//   $B6:CF39  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6CF39_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6CF39_M0X0", 0xB6CF39);

    KIT_BLOCK(0xB6CF39, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6CF39); // $B6:CF39  RTL
}
