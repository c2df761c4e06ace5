// Empty routine: a lone RTS, called by the positioning mode and reached at the
// end of the span editor's step.
//
// The bytes are reconstructed from the routine's steps; they fill its range
// up to the next label.
// free bytes: $BC:B040 the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $BC:B040  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCB040_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCB040_M0X0", 0xBCB040);

    KIT_BLOCK(0xBCB040, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBCB040); // $BC:B040  RTS
}
