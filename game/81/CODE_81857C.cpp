// Tile-shape height routine. Slope 4: height = offset x 4 - 32 (negative, no
// surface, below offset 8). A is the probe's offset in its 16-pixel column
// (0-15); the height comes back in A.
//
// stated at: $81:8582 RTS
//
// precision: instruction
//
//   $81:857C  0A           ASL A
//   $81:857D  0A           ASL A
//   $81:857E  38           SEC
//   $81:857F  E9 20 00     SBC #$0020
//   $81:8582  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_81857C_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_81857C_M0X0", 0x81857C);

    KIT_BLOCK(0x81857C, kit_cycles(kW16, kW16, {0x0A, 0x0A, 0x38, 0xE9, 0x60}));
    kit_asl_a16<kNoFlags>(cpu); // $81:857C  ASL A
    kit_asl_a16<kNoFlags>(cpu); // $81:857D  ASL A
    kit_sec(cpu);               // $81:857E  SEC
    kit_sbc16(cpu, 0x0020);     // $81:857F  SBC #$0020
    KIT_RTS(0x818582);          // $81:8582  RTS
}
