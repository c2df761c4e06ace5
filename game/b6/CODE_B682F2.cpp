// Scaling by 4/16: A = v/4.
//
// precision: instruction
//
//   $B6:82F2  4A           LSR A
//   $B6:82F3  4A           LSR A
//   $B6:82F4  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B682F2_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B682F2_M0X0", 0xB682F2);

    KIT_BLOCK(0xB682F2, kit_cycles(kW16, kW16, {0x4A, 0x4A, 0x60}));
    kit_lsr_a16<kNoFlags>(cpu); // $B6:82F2  LSR A
    kit_lsr_a16(cpu);           // $B6:82F3  LSR A
    KIT_RTS(0xB682F4);          // $B6:82F4  RTS
}
