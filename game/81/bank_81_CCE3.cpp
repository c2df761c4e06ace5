// The byte $40 at $81:CCE3, the operand of CODE_81CCDF's ADC and of
// CODE_81CCE2's CMP in the 8-bit reading, executed as RTI: reached only by
// the 16-bit-accumulator reading of CODE_81CCDF, which adds $C940 and runs on
// here. It pulls P (and the address, which is not compared) and returns 0 to
// its translated caller.
//
// Bytes reconstructed from the routine's steps; its block addresses and counts
// fix every instruction length and cycle.
//
// free bytes: none
// stated at: $81:CCE3 block
//
// precision: reconstructed
//
//   $81:CCE3  40           RTI                     // cycles 7
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int bank_81_CCE3_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("bank_81_CCE3_M0X0", 0x81CCE3);

    KIT_BLOCK(0x81CCE3, kit_cycles(kW16, kW16, {0x40}));
    KIT_RTI(); // $81:CCE3  RTI
}
