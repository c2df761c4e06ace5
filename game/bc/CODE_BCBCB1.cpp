// Jump entry: the placement handling of a sprite that left the scanner
// window (CODE_BDF502), with X = the slot offset. The bytes are
// reconstructed from the routine's steps.
//
// free bytes: none
// stated at: $BC:BCB1 block
//
// precision: reconstructed
//
//   $BC:BCB1  5C 02 F5 BD  JML $BD:F502
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCBCB1_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCBCB1_M0X0", 0xBCBCB1);

    KIT_BLOCK(0xBCBCB1, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::CODE_BDF502, 0xBCBCB1); // $BC:BCB1  JML $BD:F502
}
