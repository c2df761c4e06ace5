// Single-child report wait of sub-controller A: with any non-zero MinigameParam the success
// outcome CODE_B6CCC6 runs. RTL.
//
// Bytes reconstructed from the routine's steps; they fill the space up to the next label
// ($B6:CB9A) exactly, which fixes their length but not the choice of instructions.
// free bytes: none
//
// precision: reconstructed
//
//   $B6:CB90  BB           TYX
//   $B6:CB91  BD F9 14     LDA $14F9,X
//   $B6:CB94  F0 03        BEQ $CB99
//   $B6:CB96  20 C6 CC     JSR $CCC6
//   $B6:CB99  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6CB90_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6CB90_M0X0", 0xB6CB90);

    KIT_BLOCK(0xB6CB90, kit_cycles(kW16, kW16, {0xBB, 0xBD, 0xF0}));
    kit_tyx16<kNoFlags>(cpu);                                           // $B6:CB90  TYX
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6CB90, 0x14F9))); // $B6:CB91  LDA $14F9,X
    if (kit_branch(cpu, 0xB6CB90, cpu->flag_z)) goto block_CB99;        // $B6:CB94  BEQ $CB99

    KIT_BLOCK(0xB6CB96, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6CCC6, 0xB6CB96);                                // $B6:CB96  JSR $CCC6

block_CB99:
    KIT_BLOCK(0xB6CB99, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6CB99);                                                  // $B6:CB99  RTL
}
