// Camera-zone link entry point of kind 6 (a neighbour up (toward smaller y)), reached
// through the link jump table from the JSR ($A8A8 pushes $A8AA) of
// CODE_B8A853: the header step CODE_B8A964, then the edge step CODE_B8A9FD,
// whose carry it returns (set: applied, the walk ends).
// extent: $B8:A926-$A92C, the routine's stated addresses, up to the next label CODE_B8A92D
// stated at: $B8:A92C RTS
//
// precision: instruction
//
//   $B8:A926  20 64 A9     JSR $A964
//   $B8:A929  20 FD A9     JSR $A9FD
//   $B8:A92C  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B8A926_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B8A926_M0X0", 0xB8A926);

    KIT_BLOCK(0xB8A926, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B8A964, 0xB8A926); // $B8:A926  JSR $A964

    KIT_BLOCK(0xB8A929, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B8A9FD, 0xB8A929); // $B8:A929  JSR $A9FD

    KIT_BLOCK(0xB8A92C, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB8A92C);                   // $B8:A92C  RTS
}
