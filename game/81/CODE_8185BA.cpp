// Tile-shape height routine. Slope 2: height = offset x 2. A is the probe's
// offset in its 16-pixel column (0-15); the height comes back in A.
//
// stated at: $81:85BB RTS
//
// precision: instruction
//
//   $81:85BA  0A           ASL A
//   $81:85BB  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_8185BA_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_8185BA_M0X0", 0x8185BA);

    KIT_BLOCK(0x8185BA, kit_cycles(kW16, kW16, {0x0A, 0x60}));
    kit_asl_a16(cpu);  // $81:85BA  ASL A
    KIT_RTS(0x8185BB); // $81:85BB  RTS
}
