// Failure delay of sub-controller A: MinigameTimer -= 1; once it turns negative the failure
// outcome CODE_B6CD85 runs (X = the controller). RTL.
//
// Bytes reconstructed from the routine's steps; they fill the space up to the next label
// ($B6:CB77) exactly, which fixes their length but not the choice of instructions.
// free bytes: none
//
// precision: reconstructed
//
//   $B6:CB6D  BB           TYX
//   $B6:CB6E  DE 05 11     DEC $1105,X
//   $B6:CB71  10 03        BPL $CB76
//   $B6:CB73  20 85 CD     JSR $CD85
//   $B6:CB76  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6CB6D_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6CB6D_M0X0", 0xB6CB6D);

    KIT_BLOCK(0xB6CB6D, kit_cycles(kW16, kW16, {0xBB, 0xDE, 0x10}));
    kit_tyx16<kNoFlags>(cpu);                                     // $B6:CB6D  TYX
    kit_dec16(cpu, kit_abs_x(cpu, 0x1105));                       // $B6:CB6E  DEC $1105,X
    if (kit_branch(cpu, 0xB6CB6D, !cpu->flag_n)) goto block_CB76; // $B6:CB71  BPL $CB76

    KIT_BLOCK(0xB6CB73, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6CD85, 0xB6CB73);                          // $B6:CB73  JSR $CD85

block_CB76:
    KIT_BLOCK(0xB6CB76, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6CB76);                                            // $B6:CB76  RTL
}
