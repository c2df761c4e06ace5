// Hero physics step, second entry: the horizontal speed approach
// (CODE_BFB159), then falls into the body CODE_BF858B.
//
// Bytes reconstructed from the routine's steps; the next label fixes the
// length.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BF:8587  22 59 B1 BF  JSL $BF:B159
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF8587_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF8587_M0X0", 0xBF8587);

    KIT_BLOCK(0xBF8587, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFB159, 0xBF8587); // $BF:8587  JSL $BF:B159
    KIT_JMP(lbl::CODE_BF858B, 0xBF8587); // falls into $BF:858B
}
