// Failure exit of the spawn entries and of the graphics command of the init
// scripts: A = 0, D = 0, carry set, return to the caller of the spawn entry.
//
// Bytes assembled from the routine's steps; they fill $B5:80B0-$B5:80B5,
// directly after the init-script command table.
//
// free bytes: none
//
// precision: reconstructed
//
//   $B5:80B0  A9 00 00     LDA #$0000
//   $B5:80B3  5B           TCD
//   $B5:80B4  38           SEC
//   $B5:80B5  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B580B0_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B580B0_M0X0", 0xB580B0);

    KIT_BLOCK(0xB580B0, kit_cycles(kW16, kW16, {0xA9, 0x5B, 0x38, 0x6B}));
    kit_lda16<kNoFlags>(cpu, 0x0000); // $B5:80B0  LDA #$0000
    kit_tcd(cpu);                     // $B5:80B3  TCD
    kit_sec(cpu);                     // $B5:80B4  SEC
    KIT_RTL(0xB580B5);                // $B5:80B5  RTL
}
