// Camera-zone link entry point of kind 3 (a neighbour right (toward larger x)), reached
// through the link jump table from the JSR ($A8A8 pushes $A8AA) of
// CODE_B8A853: the header step CODE_B8A964, then the edge step CODE_B8A9D2,
// whose carry it returns (set: applied, the walk ends).
// extent: $B8:A907-$A90D, the routine's stated addresses, up to the next label CODE_B8A90E
// stated at: $B8:A90D RTS
//
// precision: instruction
//
//   $B8:A907  20 64 A9     JSR $A964
//   $B8:A90A  20 D2 A9     JSR $A9D2
//   $B8:A90D  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B8A907_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B8A907_M0X0", 0xB8A907);

    KIT_BLOCK(0xB8A907, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B8A964, 0xB8A907); // $B8:A907  JSR $A964

    KIT_BLOCK(0xB8A90A, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B8A9D2, 0xB8A90A); // $B8:A90A  JSR $A9D2

    KIT_BLOCK(0xB8A90D, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB8A90D);                   // $B8:A90D  RTS
}
