// Camera-zone link entry point of kind 11 (a neighbour down (toward larger y)), reached
// through the link jump table from the JSR ($A8A8 pushes $A8AA) of
// CODE_B8A853: the header step CODE_B8A964, then the overlap gate CODE_B8AA53 (camera x in the neighbour's x range); only when it passes
// (carry set) the edge step CODE_B8AA29, whose carry it returns (set:
// applied, the walk ends).
// extent: $B8:A958-$A963, the routine's stated addresses, the last of the routines that lie back to back up to that address
// stated at: $B8:A963 RTS
//
// precision: instruction
//
//   $B8:A958  20 64 A9     JSR $A964
//   $B8:A95B  20 53 AA     JSR $AA53
//   $B8:A95E  90 03        BCC $A963
//   $B8:A960  20 29 AA     JSR $AA29
//   $B8:A963  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B8A958_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B8A958_M0X0", 0xB8A958);

    KIT_BLOCK(0xB8A958, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B8A964, 0xB8A958);                          // $B8:A958  JSR $A964

    KIT_BLOCK(0xB8A95B, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B8AA53, 0xB8A95B);                          // $B8:A95B  JSR $AA53

    KIT_BLOCK(0xB8A95E, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xB8A95E, !cpu->flag_c)) goto block_A963; // $B8:A95E  BCC $A963

    KIT_BLOCK(0xB8A960, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B8AA29, 0xB8A960);                          // $B8:A960  JSR $AA29

block_A963:
    KIT_BLOCK(0xB8A963, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB8A963);                                            // $B8:A963  RTS
}
