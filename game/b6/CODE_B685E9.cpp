// Bruiser: the lone return that the normal and recoil states end in.
//
// Bytes reconstructed from the routine's steps; the block addresses fix
// the instruction lengths.
//
// free bytes: none
// stated at: $B6:85E9 RTL
//
// precision: reconstructed
//
//   $B6:85E9  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B685E9_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B685E9_M0X0", 0xB685E9);

    KIT_BLOCK(0xB685E9, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB685E9); // $B6:85E9  RTL
}
