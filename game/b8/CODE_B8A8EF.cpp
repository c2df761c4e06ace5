// Camera-zone link entry point of kind 1 (a neighbour left (toward smaller x)), reached
// through the link jump table from the JSR ($A8A8 pushes $A8AA) of
// CODE_B8A853: the header step CODE_B8A964, then the mask gate CODE_B8A98B; only when it passes
// (carry set) the edge step CODE_B8A9AA, whose carry it returns (set:
// applied, the walk ends).
// extent: $B8:A8EF-$A8FA, the routine's stated addresses, up to the next label CODE_B8A8FB
// stated at: $B8:A8EF JSR $A964
// stated at: $B8:A8F2 JSR $A98B
// stated at: $B8:A8F5 BCC
// stated at: $B8:A8F7 JSR $A9AA
// stated at: $B8:A8FA RTS
//
// precision: instruction
//
//   $B8:A8EF  20 64 A9     JSR $A964
//   $B8:A8F2  20 8B A9     JSR $A98B
//   $B8:A8F5  90 03        BCC $A8FA
//   $B8:A8F7  20 AA A9     JSR $A9AA
//   $B8:A8FA  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B8A8EF_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B8A8EF_M0X0", 0xB8A8EF);

    KIT_BLOCK(0xB8A8EF, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B8A964, 0xB8A8EF);                          // $B8:A8EF  JSR $A964

    KIT_BLOCK(0xB8A8F2, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B8A98B, 0xB8A8F2);                          // $B8:A8F2  JSR $A98B

    KIT_BLOCK(0xB8A8F5, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xB8A8F5, !cpu->flag_c)) goto block_A8FA; // $B8:A8F5  BCC $A8FA

    KIT_BLOCK(0xB8A8F7, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B8A9AA, 0xB8A8F7);                          // $B8:A8F7  JSR $A9AA

block_A8FA:
    KIT_BLOCK(0xB8A8FA, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB8A8FA);                                            // $B8:A8FA  RTS
}
