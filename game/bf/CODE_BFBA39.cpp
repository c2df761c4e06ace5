// The empty action: the entry of every button table for the action indexes in
// which that button does nothing. A return and nothing else.
//
// stated at: $BF:BA39 block
//
// precision: instruction
//
//   $BF:BA39  60           RTS  // cycles 6
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFBA39_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFBA39_M0X0", 0xBFBA39);

    KIT_BLOCK(0xBFBA39, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFBA39); // $BF:BA39  RTS
}
