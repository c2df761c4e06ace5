// Tile-shape height routine. Slope 1/2: height = offset / 2. A is the probe's
// offset in its 16-pixel column (0-15); the height comes back in A.
//
// stated at: $81:86BA RTS
//
// precision: instruction
//
//   $81:86B9  4A           LSR A
//   $81:86BA  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_8186B9_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_8186B9_M0X0", 0x8186B9);

    KIT_BLOCK(0x8186B9, kit_cycles(kW16, kW16, {0x4A, 0x60}));
    kit_lsr_a16(cpu);  // $81:86B9  LSR A
    KIT_RTS(0x8186BA); // $81:86BA  RTS
}
