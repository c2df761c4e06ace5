// State 8 of the minigame barrel: ItemDisplayLink = 0, state + 1. RTL.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:D43F) fixes their length.
// free bytes: none
//
// precision: reconstructed
//
//   $B6:D437  BB           TYX
//   $B6:D438  9E E9 13     STZ $13E9,X
//   $B6:D43B  FE 29 10     INC $1029,X
//   $B6:D43E  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6D437_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6D437_M0X0", 0xB6D437);

    KIT_BLOCK(0xB6D437, kit_cycles(kW16, kW16, {0xBB, 0x9E, 0xFE, 0x6B}));
    kit_tyx16<kNoFlags>(cpu);                 // $B6:D437  TYX
    kit_wr16(cpu, kit_abs_x(cpu, 0x13E9), 0); // $B6:D438  STZ $13E9,X
    kit_inc16(cpu, kit_abs_x(cpu, 0x1029));   // $B6:D43B  INC $1029,X
    KIT_RTL(0xB6D43E);                        // $B6:D43E  RTL
}
