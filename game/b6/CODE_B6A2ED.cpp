// Minecart: the common exit of the tilt routines, a lone RTS.
//
// free bytes: none
// stated at: $B6:A2ED block
// stated at: $B6:A2ED RTS
//
// precision: reconstructed
//
//   $B6:A2ED  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6A2ED_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6A2ED_M0X0", 0xB6A2ED);

    KIT_BLOCK(0xB6A2ED, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB6A2ED); // $B6:A2ED  RTS
}
