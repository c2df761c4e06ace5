// Hero motion tail with the weak gravity: CODE_BFAF69, then falls into the
// speed approach with index 2 (CODE_BF865B).
//
// Bytes reconstructed from the routine's steps; the next label fixes the
// length.
//
// free bytes: none
// stated at: $BF:8658 JSR CODE_BFAF69
//
// precision: reconstructed
//
//   $BF:8658  20 69 AF     JSR $AF69
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF8658_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF8658_M0X0", 0xBF8658);

    KIT_BLOCK(0xBF8658, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFAF69, 0xBF8658); // $BF:8658  JSR $AF69
    KIT_JMP(lbl::CODE_BF865B, 0xBF8658); // falls into $BF:865B
}
