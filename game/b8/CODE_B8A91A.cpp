// Camera-zone link entry point of kind 5 (a neighbour right (toward larger x)), reached
// through the link jump table from the JSR ($A8A8 pushes $A8AA) of
// CODE_B8A853: the header step CODE_B8A964, then the overlap gate CODE_B8AA69 (camera y in the neighbour's y range); only when it passes
// (carry set) the edge step CODE_B8A9D2, whose carry it returns (set:
// applied, the walk ends).
// extent: $B8:A91A-$A925, the routine's stated addresses, up to the next label CODE_B8A926
// stated at: $B8:A925 RTS
//
// precision: instruction
//
//   $B8:A91A  20 64 A9     JSR $A964
//   $B8:A91D  20 69 AA     JSR $AA69
//   $B8:A920  90 03        BCC $A925
//   $B8:A922  20 D2 A9     JSR $A9D2
//   $B8:A925  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B8A91A_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B8A91A_M0X0", 0xB8A91A);

    KIT_BLOCK(0xB8A91A, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B8A964, 0xB8A91A);                          // $B8:A91A  JSR $A964

    KIT_BLOCK(0xB8A91D, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B8AA69, 0xB8A91D);                          // $B8:A91D  JSR $AA69

    KIT_BLOCK(0xB8A920, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xB8A920, !cpu->flag_c)) goto block_A925; // $B8:A920  BCC $A925

    KIT_BLOCK(0xB8A922, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B8A9D2, 0xB8A922);                          // $B8:A922  JSR $A9D2

block_A925:
    KIT_BLOCK(0xB8A925, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB8A925);                                            // $B8:A925  RTS
}
