// Item display command 0, no operation: RTS.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:D7B7) fixes their length.
// free bytes: none
//
// precision: reconstructed
//
//   $B6:D7B6  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6D7B6_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6D7B6_M0X0", 0xB6D7B6);

    KIT_BLOCK(0xB6D7B6, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB6D7B6); // $B6:D7B6  RTS
}
