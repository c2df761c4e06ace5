// Tile-shape height routine. Slope 1/4: height = offset / 4. A is the probe's
// offset in its 16-pixel column (0-15); the height comes back in A.
//
// stated at: $81:86B2 RTS
//
// precision: instruction
//
//   $81:86B0  4A           LSR A
//   $81:86B1  4A           LSR A
//   $81:86B2  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_8186B0_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_8186B0_M0X0", 0x8186B0);

    KIT_BLOCK(0x8186B0, kit_cycles(kW16, kW16, {0x4A, 0x4A, 0x60}));
    kit_lsr_a16<kNoFlags>(cpu); // $81:86B0  LSR A
    kit_lsr_a16(cpu);           // $81:86B1  LSR A
    KIT_RTS(0x8186B2);          // $81:86B2  RTS
}
