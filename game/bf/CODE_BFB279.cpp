// Rate-table divisor entry: shifts A (16-bit, unsigned) right by one bit
// and runs on into CODE_BFB27A, so that entered here A ends shifted right by
// 2 bits (divided by 4). The single RTS at $BF:B27B returns to whoever
// called this entry; Z tells the speed-approach callers the quotient is 0.
//
// precision: instruction
//
//   $BF:B279  4A           LSR A  // cycles 2
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFB279_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFB279_M0X0", 0xBFB279);

    KIT_BLOCK(0xBFB279, kit_cycles(kW16, kW16, {0x4A}));
    kit_lsr_a16(cpu);                    // $BF:B279  LSR A
    KIT_JMP(lbl::CODE_BFB27A, 0xBFB279); // falls into $BF:B27A
}
