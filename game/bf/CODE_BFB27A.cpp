// Rate-table divisor entry, the last of the right-shift chain: shifts A
// (16-bit, unsigned) right by one bit (divided by 2) and returns. Every
// entry of the chain ends here, so this RTS returns to the caller of
// whichever entry was called; C is the last bit shifted out.
//
// stated at: $BF:B27B RTS
//
// precision: instruction
//
//   $BF:B27A  4A           LSR A  // cycles 8
//   $BF:B27B  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFB27A_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFB27A_M0X0", 0xBFB27A);

    KIT_BLOCK(0xBFB27A, kit_cycles(kW16, kW16, {0x4A, 0x60}));
    kit_lsr_a16(cpu);  // $BF:B27A  LSR A
    KIT_RTS(0xBFB27B); // $BF:B27B  RTS
}
