// Carry exit of the camera-zone edge steps: the link does not apply (carry
// clear), so the link walk of CODE_B8A853 goes on. Reached only by a branch
// from the four edge steps, whose frame it takes over.
// extent: $B8:A9FB-$A9FC, the routine's stated addresses, up to the next label CODE_B8A9FD
// stated at: $B8:A9FC RTS
//
// precision: instruction
//
//   $B8:A9FB  18           CLC
//   $B8:A9FC  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B8A9FB_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B8A9FB_M0X0", 0xB8A9FB);

    KIT_BLOCK(0xB8A9FB, kit_cycles(kW16, kW16, {0x18, 0x60}));
    kit_clc(cpu);      // $B8:A9FB  CLC
    KIT_RTS(0xB8A9FC); // $B8:A9FC  RTS
}
