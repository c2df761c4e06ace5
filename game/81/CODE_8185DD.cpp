// Tile-shape height routine. Slope 1: height = offset; a lone RTS (A and the
// flags stay as on entry). A is the probe's offset in its 16-pixel column
// (0-15); the height comes back in A.
//
// stated at: $81:85DD RTS
//
// precision: instruction
//
//   $81:85DD  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_8185DD_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_8185DD_M0X0", 0x8185DD);

    KIT_BLOCK(0x8185DD, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x8185DD); // $81:85DD  RTS
}
