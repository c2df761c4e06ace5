// A lone RTS just before CODE_BFA8B5; that routine's guards branch here to
// return.
//
// Bytes reconstructed from the routine's one step.
//
// free bytes: none
// stated at: $BF:A8B4 block
// stated at: $BF:A8B4 RTS
//
// precision: reconstructed
//
//   $BF:A8B4  60           RTS  // cycles 6
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFA8B4_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFA8B4_M0X0", 0xBFA8B4);

    KIT_BLOCK(0xBFA8B4, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFA8B4); // $BF:A8B4  RTS
}
