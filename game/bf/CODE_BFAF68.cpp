// A lone return: the early exit of CODE_BFAF69, reached by its branch; the RTS
// ends the call that entered CODE_BFAF69.
//
// Bytes reconstructed from the routine's steps; its calls, its extent up to
// the next label and its stated addresses fix the lengths.
// extent: $BF:AF68-$AF68, up to the next label CODE_BFAF69
// free bytes: none
//
// precision: reconstructed
//
//   $BF:AF68  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFAF68_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFAF68_M0X0", 0xBFAF68);

    KIT_BLOCK(0xBFAF68, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFAF68); // $BF:AF68  RTS
}
