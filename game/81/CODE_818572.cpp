// Tile-shape height routine. Slope 4: height = offset x 4. A is the probe's
// offset in its 16-pixel column (0-15); the height comes back in A.
//
// stated at: $81:8574 RTS
//
// precision: instruction
//
//   $81:8572  0A           ASL A
//   $81:8573  0A           ASL A
//   $81:8574  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_818572_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_818572_M0X0", 0x818572);

    KIT_BLOCK(0x818572, kit_cycles(kW16, kW16, {0x0A, 0x0A, 0x60}));
    kit_asl_a16<kNoFlags>(cpu); // $81:8572  ASL A
    kit_asl_a16(cpu);           // $81:8573  ASL A
    KIT_RTS(0x818574);          // $81:8574  RTS
}
