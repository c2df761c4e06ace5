// Empty routine that both walk steps call after the rise probe has found a
// rise ahead: a return and nothing else.
//
// Byte reconstructed from the routine's one step.
//
// free bytes: none
// stated at: $BF:B7D0 block
//
// precision: reconstructed
//
//   $BF:B7D0  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFB7D0_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFB7D0_M0X0", 0xBFB7D0);

    KIT_BLOCK(0xBFB7D0, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFB7D0); // $BF:B7D0  RTS
}
