// Scaling by 8/16: A = v/2.
//
// precision: instruction
//
//   $B6:8317  4A           LSR A
//   $B6:8318  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B68317_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B68317_M0X0", 0xB68317);

    KIT_BLOCK(0xB68317, kit_cycles(kW16, kW16, {0x4A, 0x60}));
    kit_lsr_a16(cpu);  // $B6:8317  LSR A
    KIT_RTS(0xB68318); // $B6:8318  RTS
}
