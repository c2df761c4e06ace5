// Empty routine: a lone RTS, called first by CODE_BCAD53.
//
// The bytes are reconstructed from the routine's steps; they end 20 bytes
// before the next label ($BC:AD53), which stay unlisted.
// free bytes: $BC:AD3E the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $BC:AD3E  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCAD3E_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCAD3E_M0X0", 0xBCAD3E);

    KIT_BLOCK(0xBCAD3E, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBCAD3E); // $BC:AD3E  RTS
}
