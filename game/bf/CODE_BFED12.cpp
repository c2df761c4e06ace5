// A lone return: the end of the rope's hand-over test and the early exit
// of the rider placement.
//
// stated at: $BF:ED12 block
//
// precision: instruction
//
//   $BF:ED12  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFED12_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFED12_M0X0", 0xBFED12);

    KIT_BLOCK(0xBFED12, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFED12); // $BF:ED12  RTS
}
