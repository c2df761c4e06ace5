// Barrel cannon timed state: on a fire request or a newly pressed fire
// button (CODE_BFE818) it branches into the fire trigger CODE_BFE6B0; else a
// frame timer $14F9 of 0 is left alone, and any other is decremented and
// fires on reaching 0; then the travel step, the display frame and the
// carried hero. RTL.
//
// Bytes reconstructed from the routine's steps; its calls and the next
// label's address fix the lengths.
// free bytes: $BF:E6CA LDA $14F9,X for the zero test of the timer (shortest)
//
// precision: reconstructed
//
//   $BF:E6C5  20 18 E8     JSR $E818
//   $BF:E6C8  D0 E6        BNE $E6B0
//   $BF:E6CA  BD F9 14     LDA $14F9,X
//   $BF:E6CD  F0 05        BEQ $E6D4
//   $BF:E6CF  DE F9 14     DEC $14F9,X
//   $BF:E6D2  F0 DC        BEQ $E6B0
//   $BF:E6D4  20 F1 E8     JSR $E8F1
//   $BF:E6D7  20 70 E7     JSR $E770
//   $BF:E6DA  20 5B E7     JSR $E75B
//   $BF:E6DD  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFE6C5_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFE6C5_M0X0", 0xBFE6C5);

    KIT_BLOCK(0xBFE6C5, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFE818, 0xBFE6C5);                                 // $BF:E6C5  JSR $E818

    KIT_BLOCK(0xBFE6C8, kit_cycles(kW16, kW16, {0xD0}));
    if (kit_branch(cpu, 0xBFE6C8, !cpu->flag_z)) KIT_JMP(lbl::CODE_BFE6B0, 0xBFE6C8); // $BF:E6C8  BNE $E6B0

    KIT_BLOCK(0xBFE6CA, kit_cycles(kW16, kW16, {0xBD, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFE6CA, 0x14F9)));  // $BF:E6CA  LDA $14F9,X
    if (kit_branch(cpu, 0xBFE6CA, cpu->flag_z)) goto block_E6D4;         // $BF:E6CD  BEQ $E6D4

    KIT_BLOCK(0xBFE6CF, kit_cycles(kW16, kW16, {0xDE, 0xF0}));
    kit_dec16(cpu, kit_abs_x(cpu, 0x14F9));                              // $BF:E6CF  DEC $14F9,X
    if (kit_branch(cpu, 0xBFE6CF, cpu->flag_z)) KIT_JMP(lbl::CODE_BFE6B0, 0xBFE6D2); // $BF:E6D2  BEQ $E6B0

block_E6D4:
    KIT_BLOCK(0xBFE6D4, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFE8F1, 0xBFE6D4);                                 // $BF:E6D4  JSR $E8F1

    KIT_BLOCK(0xBFE6D7, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFE770, 0xBFE6D7);                                 // $BF:E6D7  JSR $E770

    KIT_BLOCK(0xBFE6DA, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFE75B, 0xBFE6DA);                                 // $BF:E6DA  JSR $E75B

    KIT_BLOCK(0xBFE6DD, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFE6DD);                                                   // $BF:E6DD  RTL
}
