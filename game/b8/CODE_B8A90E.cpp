// Camera-zone link entry point of kind 4 (a neighbour right (toward larger x)), reached
// through the link jump table from the JSR ($A8A8 pushes $A8AA) of
// CODE_B8A853: the header step CODE_B8A964, then the mask gate CODE_B8A98B; only when it passes
// (carry set) the edge step CODE_B8A9D2, whose carry it returns (set:
// applied, the walk ends).
// extent: $B8:A90E-$A919, the routine's stated addresses, up to the next label CODE_B8A91A
// stated at: $B8:A919 RTS
//
// precision: instruction
//
//   $B8:A90E  20 64 A9     JSR $A964
//   $B8:A911  20 8B A9     JSR $A98B
//   $B8:A914  90 03        BCC $A919
//   $B8:A916  20 D2 A9     JSR $A9D2
//   $B8:A919  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B8A90E_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B8A90E_M0X0", 0xB8A90E);

    KIT_BLOCK(0xB8A90E, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B8A964, 0xB8A90E);                          // $B8:A90E  JSR $A964

    KIT_BLOCK(0xB8A911, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B8A98B, 0xB8A911);                          // $B8:A911  JSR $A98B

    KIT_BLOCK(0xB8A914, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xB8A914, !cpu->flag_c)) goto block_A919; // $B8:A914  BCC $A919

    KIT_BLOCK(0xB8A916, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B8A9D2, 0xB8A916);                          // $B8:A916  JSR $A9D2

block_A919:
    KIT_BLOCK(0xB8A919, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB8A919);                                            // $B8:A919  RTS
}
