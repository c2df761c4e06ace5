// The leg mover's empty sub-state routine: returns at once, every register
// as the sub-dispatch left it (A = X = 2 x sub-state, Y = slot offset).
//
// Bytes reconstructed from the routine's steps; its calls, its table jump,
// its extent up to the next label and its stated addresses fix the lengths.
// extent: $BF:F846-$F846, up to the next label CODE_BFF847
// free bytes: none
//
// precision: reconstructed
//
//   $BF:F846  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFF846_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFF846_M0X0", 0xBFF846);

    KIT_BLOCK(0xBFF846, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFF846); // $BF:F846  RTS
}
