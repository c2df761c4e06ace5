// Revealed item, flight phase: speed step, movement by the speeds alone
// (Sprite_ApplyVelocity_Map); the next state once the y speed is negative.
//
// Bytes reconstructed from the routine's steps; the block addresses fix the
// instruction lengths.
//
// free bytes: none
// stated at: $B6:BC58 block
// stated at: $B6:BC5B block
// stated at: $B6:BC5E block
// stated at: $B6:BC63 block
// stated at: $B6:BC66 block
//
// precision: reconstructed
//
//   $B6:BC58  20 D4 BC     JSR $BCD4
//   $B6:BC5B  20 90 93     JSR $9390
//   $B6:BC5E  BD F1 0E     LDA $0EF1,X
//   $B6:BC61  10 03        BPL $BC66
//   $B6:BC63  FE 29 10     INC $1029,X
//   $B6:BC66  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6BC58_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6BC58_M0X0", 0xB6BC58);

    KIT_BLOCK(0xB6BC58, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6BCD4, 0xB6BC58);                                // $B6:BC58  JSR $BCD4

    KIT_BLOCK(0xB6BC5B, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Sprite_ApplyVelocity_Map, 0xB6BC5B);                   // $B6:BC5B  JSR $9390

    KIT_BLOCK(0xB6BC5E, kit_cycles(kW16, kW16, {0xBD, 0x10}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6BC5E, 0x0EF1))); // $B6:BC5E  LDA $0EF1,X
    if (kit_branch(cpu, 0xB6BC5E, !cpu->flag_n)) goto block_BC66;       // $B6:BC61  BPL $BC66

    KIT_BLOCK(0xB6BC63, kit_cycles(kW16, kW16, {0xFE}));
    kit_inc16(cpu, kit_abs_x(cpu, 0x1029));                             // $B6:BC63  INC $1029,X

block_BC66:
    KIT_BLOCK(0xB6BC66, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6BC66);                                                  // $B6:BC66  RTL
}
