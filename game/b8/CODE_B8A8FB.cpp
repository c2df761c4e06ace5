// Camera-zone link entry point of kind 2 (a neighbour left (toward smaller x)), reached
// through the link jump table from the JSR ($A8A8 pushes $A8AA) of
// CODE_B8A853: the header step CODE_B8A964, then the overlap gate CODE_B8AA69 (camera y in the neighbour's y range); only when it passes
// (carry set) the edge step CODE_B8A9AA, whose carry it returns (set:
// applied, the walk ends).
// extent: $B8:A8FB-$A906, the routine's stated addresses, up to the next label CODE_B8A907
// stated at: $B8:A906 RTS
//
// precision: instruction
//
//   $B8:A8FB  20 64 A9     JSR $A964
//   $B8:A8FE  20 69 AA     JSR $AA69
//   $B8:A901  90 03        BCC $A906
//   $B8:A903  20 AA A9     JSR $A9AA
//   $B8:A906  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B8A8FB_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B8A8FB_M0X0", 0xB8A8FB);

    KIT_BLOCK(0xB8A8FB, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B8A964, 0xB8A8FB);                          // $B8:A8FB  JSR $A964

    KIT_BLOCK(0xB8A8FE, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B8AA69, 0xB8A8FE);                          // $B8:A8FE  JSR $AA69

    KIT_BLOCK(0xB8A901, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xB8A901, !cpu->flag_c)) goto block_A906; // $B8:A901  BCC $A906

    KIT_BLOCK(0xB8A903, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B8A9AA, 0xB8A903);                          // $B8:A903  JSR $A9AA

block_A906:
    KIT_BLOCK(0xB8A906, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB8A906);                                            // $B8:A906  RTS
}
