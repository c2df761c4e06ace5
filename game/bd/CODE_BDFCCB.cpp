// Common return of the group member spawn (CODE_BDFC59 and its fixed-type
// branch CODE_BDFC1A). The byte is reconstructed from the routine's steps.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BD:FCCB  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BDFCCB_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BDFCCB_M0X0", 0xBDFCCB);

    KIT_BLOCK(0xBDFCCB, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBDFCCB); // $BD:FCCB  RTS
}
