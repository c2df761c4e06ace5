// Camera-zone link entry point of kind 10 (a neighbour down (toward larger y)), reached
// through the link jump table from the JSR ($A8A8 pushes $A8AA) of
// CODE_B8A853: the header step CODE_B8A964, then the mask gate CODE_B8A98B; only when it passes
// (carry set) the edge step CODE_B8AA29, whose carry it returns (set:
// applied, the walk ends).
// extent: $B8:A94C-$A957, the routine's stated addresses, up to the next label CODE_B8A958
// stated at: $B8:A957 RTS
//
// precision: instruction
//
//   $B8:A94C  20 64 A9     JSR $A964
//   $B8:A94F  20 8B A9     JSR $A98B
//   $B8:A952  90 03        BCC $A957
//   $B8:A954  20 29 AA     JSR $AA29
//   $B8:A957  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B8A94C_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B8A94C_M0X0", 0xB8A94C);

    KIT_BLOCK(0xB8A94C, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B8A964, 0xB8A94C);                          // $B8:A94C  JSR $A964

    KIT_BLOCK(0xB8A94F, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B8A98B, 0xB8A94F);                          // $B8:A94F  JSR $A98B

    KIT_BLOCK(0xB8A952, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xB8A952, !cpu->flag_c)) goto block_A957; // $B8:A952  BCC $A957

    KIT_BLOCK(0xB8A954, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B8AA29, 0xB8A954);                          // $B8:A954  JSR $AA29

block_A957:
    KIT_BLOCK(0xB8A957, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB8A957);                                            // $B8:A957  RTS
}
