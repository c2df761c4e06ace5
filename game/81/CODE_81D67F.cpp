// The common RTL of states 8 and 9 of the credits objects, a label of its
// own: their branches and the end of state 8 reach it.
//
// The byte follows from the instruction.
//
// stated at: $81:D67F block
// stated at: $81:D67F RTL
//
// precision: instruction
//
//   $81:D67F  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_81D67F_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_81D67F_M0X0", 0x81D67F);

    KIT_BLOCK(0x81D67F, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0x81D67F); // $81:D67F  RTL
}
