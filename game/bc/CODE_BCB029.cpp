// Empty routine: a lone RTS, the end of CODE_BCB019.
//
// The bytes are reconstructed from the routine's steps; they fill its range
// up to the next label.
// free bytes: $BC:B029 the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $BC:B029  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCB029_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCB029_M0X0", 0xBCB029);

    KIT_BLOCK(0xBCB029, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBCB029); // $BC:B029  RTS
}
