// Boss dash, sub-state 3 (rest): a lone RTL; nothing moves, animates or is tested.
//
// Its one byte is reconstructed from the routine's steps.
// free bytes: none
//
// precision: reconstructed
//
//   $B6:EFEB  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6EFEB_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6EFEB_M0X0", 0xB6EFEB);

    KIT_BLOCK(0xB6EFEB, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6EFEB); // $B6:EFEB  RTL
}
