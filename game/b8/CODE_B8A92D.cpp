// Camera-zone link entry point of kind 7 (a neighbour up (toward smaller y)), reached
// through the link jump table from the JSR ($A8A8 pushes $A8AA) of
// CODE_B8A853: the header step CODE_B8A964, then the mask gate CODE_B8A98B; only when it passes
// (carry set) the edge step CODE_B8A9FD, whose carry it returns (set:
// applied, the walk ends).
// extent: $B8:A92D-$A938, the routine's stated addresses, up to the next label CODE_B8A939
// stated at: $B8:A938 RTS
//
// precision: instruction
//
//   $B8:A92D  20 64 A9     JSR $A964
//   $B8:A930  20 8B A9     JSR $A98B
//   $B8:A933  90 03        BCC $A938
//   $B8:A935  20 FD A9     JSR $A9FD
//   $B8:A938  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B8A92D_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B8A92D_M0X0", 0xB8A92D);

    KIT_BLOCK(0xB8A92D, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B8A964, 0xB8A92D);                          // $B8:A92D  JSR $A964

    KIT_BLOCK(0xB8A930, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B8A98B, 0xB8A930);                          // $B8:A930  JSR $A98B

    KIT_BLOCK(0xB8A933, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xB8A933, !cpu->flag_c)) goto block_A938; // $B8:A933  BCC $A938

    KIT_BLOCK(0xB8A935, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B8A9FD, 0xB8A935);                          // $B8:A935  JSR $A9FD

block_A938:
    KIT_BLOCK(0xB8A938, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB8A938);                                            // $B8:A938  RTS
}
