// Camera-zone link entry point of kind 8 (a neighbour up (toward smaller y)), reached
// through the link jump table from the JSR ($A8A8 pushes $A8AA) of
// CODE_B8A853: the header step CODE_B8A964, then the overlap gate CODE_B8AA53 (camera x in the neighbour's x range); only when it passes
// (carry set) the edge step CODE_B8A9FD, whose carry it returns (set:
// applied, the walk ends).
// extent: $B8:A939-$A944, the routine's stated addresses, up to the next label CODE_B8A945
// stated at: $B8:A944 RTS
//
// precision: instruction
//
//   $B8:A939  20 64 A9     JSR $A964
//   $B8:A93C  20 53 AA     JSR $AA53
//   $B8:A93F  90 03        BCC $A944
//   $B8:A941  20 FD A9     JSR $A9FD
//   $B8:A944  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B8A939_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B8A939_M0X0", 0xB8A939);

    KIT_BLOCK(0xB8A939, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B8A964, 0xB8A939);                          // $B8:A939  JSR $A964

    KIT_BLOCK(0xB8A93C, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B8AA53, 0xB8A93C);                          // $B8:A93C  JSR $AA53

    KIT_BLOCK(0xB8A93F, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xB8A93F, !cpu->flag_c)) goto block_A944; // $B8:A93F  BCC $A944

    KIT_BLOCK(0xB8A941, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B8A9FD, 0xB8A941);                          // $B8:A941  JSR $A9FD

block_A944:
    KIT_BLOCK(0xB8A944, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB8A944);                                            // $B8:A944  RTS
}
