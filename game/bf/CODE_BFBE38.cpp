// The Y action of a hero that already holds a sprite: returns at once.
//
// free bytes: none
// stated at: $BF:BE38 RTS
//
// precision: reconstructed
//
//   $BF:BE38  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFBE38_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFBE38_M0X0", 0xBFBE38);

    KIT_BLOCK(0xBFBE38, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFBE38); // $BF:BE38  RTS
}
