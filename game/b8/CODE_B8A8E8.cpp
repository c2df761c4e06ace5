// Camera-zone link entry point of kind 0 (a neighbour left (toward smaller x)), reached
// through the link jump table from the JSR ($A8A8 pushes $A8AA) of
// CODE_B8A853: the header step CODE_B8A964, then the edge step CODE_B8A9AA,
// whose carry it returns (set: applied, the walk ends).
// extent: $B8:A8E8-$A8EE, the routine's stated addresses, up to the next label CODE_B8A8EF
// stated at: $B8:A8EE RTS
//
// precision: instruction
//
//   $B8:A8E8  20 64 A9     JSR $A964
//   $B8:A8EB  20 AA A9     JSR $A9AA
//   $B8:A8EE  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B8A8E8_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B8A8E8_M0X0", 0xB8A8E8);

    KIT_BLOCK(0xB8A8E8, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B8A964, 0xB8A8E8); // $B8:A8E8  JSR $A964

    KIT_BLOCK(0xB8A8EB, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B8A9AA, 0xB8A8EB); // $B8:A8EB  JSR $A9AA

    KIT_BLOCK(0xB8A8EE, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB8A8EE);                   // $B8:A8EE  RTS
}
