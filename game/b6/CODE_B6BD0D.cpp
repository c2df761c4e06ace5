// Sprite type $60: returns at once.
//
// Bytes reconstructed from the routine's step.
//
// free bytes: none
// stated at: $B6:BD0D block
//
// precision: reconstructed
//
//   $B6:BD0D  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6BD0D_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6BD0D_M0X0", 0xB6BD0D);

    KIT_BLOCK(0xB6BD0D, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6BD0D); // $B6:BD0D  RTL
}
