// Tile-shape height routine. Slope 4: height = offset x 4 - 16 (negative, no
// surface, below offset 4). A is the probe's offset in its 16-pixel column
// (0-15); the height comes back in A.
//
// stated at: $81:857B RTS
//
// precision: instruction
//
//   $81:8575  0A           ASL A
//   $81:8576  0A           ASL A
//   $81:8577  38           SEC
//   $81:8578  E9 10 00     SBC #$0010
//   $81:857B  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_818575_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_818575_M0X0", 0x818575);

    KIT_BLOCK(0x818575, kit_cycles(kW16, kW16, {0x0A, 0x0A, 0x38, 0xE9, 0x60}));
    kit_asl_a16<kNoFlags>(cpu); // $81:8575  ASL A
    kit_asl_a16<kNoFlags>(cpu); // $81:8576  ASL A
    kit_sec(cpu);               // $81:8577  SEC
    kit_sbc16(cpu, 0x0010);     // $81:8578  SBC #$0010
    KIT_RTS(0x81857B);          // $81:857B  RTS
}
