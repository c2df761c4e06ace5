// Camera-zone link entry point of kind 9 (a neighbour down (toward larger y)), reached
// through the link jump table from the JSR ($A8A8 pushes $A8AA) of
// CODE_B8A853: the header step CODE_B8A964, then the edge step CODE_B8AA29,
// whose carry it returns (set: applied, the walk ends).
// extent: $B8:A945-$A94B, the routine's stated addresses, up to the next label CODE_B8A94C
// stated at: $B8:A94B RTS
//
// precision: instruction
//
//   $B8:A945  20 64 A9     JSR $A964
//   $B8:A948  20 29 AA     JSR $AA29
//   $B8:A94B  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B8A945_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B8A945_M0X0", 0xB8A945);

    KIT_BLOCK(0xB8A945, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B8A964, 0xB8A945); // $B8:A945  JSR $A964

    KIT_BLOCK(0xB8A948, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B8AA29, 0xB8A948); // $B8:A948  JSR $AA29

    KIT_BLOCK(0xB8A94B, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB8A94B);                   // $B8:A94B  RTS
}
