// An empty routine: the exit walk calls it at the moment it starts the fade.
// Returns at once with every register and flag unchanged.
//
// free bytes: none
// stated at: $BF:9276 RTS
//
// precision: reconstructed
//
// Its one byte is the RTS the routine's description gives.
//
//   $BF:9276  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF9276_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF9276_M0X0", 0xBF9276);

    KIT_BLOCK(0xBF9276, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBF9276); // $BF:9276  RTS
}
