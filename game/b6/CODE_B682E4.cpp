// Scaling by 2/16: A = v/8.
//
// precision: instruction
//
//   $B6:82E4  4A           LSR A
//   $B6:82E5  4A           LSR A
//   $B6:82E6  4A           LSR A
//   $B6:82E7  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B682E4_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B682E4_M0X0", 0xB682E4);

    KIT_BLOCK(0xB682E4, kit_cycles(kW16, kW16, {0x4A, 0x4A, 0x4A, 0x60}));
    kit_lsr_a16<kNoFlags>(cpu); // $B6:82E4  LSR A
    kit_lsr_a16<kNoFlags>(cpu); // $B6:82E5  LSR A
    kit_lsr_a16(cpu);           // $B6:82E6  LSR A
    KIT_RTS(0xB682E7);          // $B6:82E7  RTS
}
