// Up handler that does nothing: returns at once.
//
// Bytes reconstructed from the routine's steps: the one RTS. The bytes after
// it, up to the next label, are not part of the routine.
// free bytes: none
//
// precision: reconstructed
//
//   $BF:B3E5  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFB3E5_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFB3E5_M0X0", 0xBFB3E5);

    KIT_BLOCK(0xBFB3E5, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFB3E5); // $BF:B3E5  RTS
}
