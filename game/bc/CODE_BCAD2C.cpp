// Empty routine: a lone RTS.
//
// The bytes are reconstructed from the routine's steps; they end 17 bytes
// before the next label ($BC:AD3E), which stay unlisted.
// free bytes: $BC:AD2C the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $BC:AD2C  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCAD2C_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCAD2C_M0X0", 0xBCAD2C);

    KIT_BLOCK(0xBCAD2C, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBCAD2C); // $BC:AD2C  RTS
}
