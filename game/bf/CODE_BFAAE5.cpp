// Continues in CODE_BFAB49, the rate routine of the first hero's animation
// $49 outside scene modes 4 and 9.
//
// Bytes reconstructed from the routine's one step.
//
// free bytes: none
// stated at: $BF:AAE5 block
// stated at: $BF:AAE5 JMP
//
// precision: reconstructed
//
//   $BF:AAE5  4C 49 AB     JMP $AB49  // cycles 3
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFAAE5_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFAAE5_M0X0", 0xBFAAE5);

    KIT_BLOCK(0xBFAAE5, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_BFAB49, 0xBFAAE5); // $BF:AAE5  JMP $AB49
}
