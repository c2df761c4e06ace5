// A lone RTL, between the item y-offset tables and the element list builder's
// data; entered only through its dispatch-table row.
//
// Bytes reconstructed from the routine's steps: the routine is its one
// instruction.
// free bytes: none
//
// precision: reconstructed
//
//   $B8:C0DE  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B8C0DE_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B8C0DE_M0X0", 0xB8C0DE);

    KIT_BLOCK(0xB8C0DE, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB8C0DE); // $B8:C0DE  RTL
}
