// State 6 of the minigame barrel, the roll call: the controller's MinigameParam + 1. RTL.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:D428) fixes their length.
// free bytes: none
//
// precision: reconstructed
//
//   $B6:D421  BE 75 13     LDX $1375,Y
//   $B6:D424  FE F9 14     INC $14F9,X
//   $B6:D427  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6D421_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6D421_M0X0", 0xB6D421);

    KIT_BLOCK(0xB6D421, kit_cycles(kW16, kW16, {0xBE, 0xFE, 0x6B}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6D421, 0x1375))); // $B6:D421  LDX $1375,Y
    kit_inc16(cpu, kit_abs_x(cpu, 0x14F9));                              // $B6:D424  INC $14F9,X
    KIT_RTL(0xB6D427);                                                   // $B6:D427  RTL
}
