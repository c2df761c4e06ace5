// Init-script command: a second end-of-script command, a branch to the
// first one.
//
// Bytes assembled from the command's steps and its block cycles.
//
// free bytes: $B5:80CF BRA, not JMP (shortest)
//
// precision: reconstructed
//
//   $B5:80CF  80 E5        BRA $80B6  // cycles 3
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B580CF_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B580CF_M0X0", 0xB580CF);

    KIT_BLOCK(0xB580CF, kit_cycles(kW16, kW16, {0x80}));
    KIT_JMP(lbl::CODE_B580B6, 0xB580CF); // $B5:80CF  BRA $80B6
}
