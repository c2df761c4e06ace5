// Placement command 12: returns at once, the carry as the dispatcher set it
// (bit 15 of the command word: set goes on, clear ends the walk). The byte
// is reconstructed from the routine's step.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BD:F8D4  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BDF8D4_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BDF8D4_M0X0", 0xBDF8D4);

    KIT_BLOCK(0xBDF8D4, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBDF8D4); // $BD:F8D4  RTS
}
