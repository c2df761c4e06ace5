// Carry exit of the camera-zone edge steps: the link applied (carry set),
// so the link walk of CODE_B8A853 stops. Reached only by a branch from the
// four edge steps, whose frame it takes over.
// extent: $B8:A9F9-$A9FA, the routine's stated addresses, up to the next label CODE_B8A9FB
// stated at: $B8:A9FA RTS
//
// precision: instruction
//
//   $B8:A9F9  38           SEC
//   $B8:A9FA  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B8A9F9_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B8A9F9_M0X0", 0xB8A9F9);

    KIT_BLOCK(0xB8A9F9, kit_cycles(kW16, kW16, {0x38, 0x60}));
    kit_sec(cpu);      // $B8:A9F9  SEC
    KIT_RTS(0xB8A9FA); // $B8:A9FA  RTS
}
