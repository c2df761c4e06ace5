// The breakable wall idle: RTL at once; nothing is read or written.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:C522) fixes their length.
// free bytes: none
//
// precision: reconstructed
//
//   $B6:C521  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6C521_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6C521_M0X0", 0xB6C521);

    KIT_BLOCK(0xB6C521, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6C521); // $B6:C521  RTL
}
