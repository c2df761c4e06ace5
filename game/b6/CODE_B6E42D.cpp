// Placement boss, sub-state 6 (wait): counts $13E9 down and, in the frame
// it goes negative, sets the sub-state to 1 (a new placement). No movement
// and no animation; RTL.
//
// Bytes reconstructed from the routine's steps; its block addresses fix the
// instruction lengths.
//
// free bytes: none
// stated at: $B6:E433 block
// stated at: $B6:E439 RTL
//
// precision: reconstructed
//
//   $B6:E42D  BB           TYX
//   $B6:E42E  DE E9 13     DEC $13E9,X
//   $B6:E431  10 06        BPL $E439
//   $B6:E433  A9 01 00     LDA #$0001
//   $B6:E436  9D 2D 15     STA $152D,X
//   $B6:E439  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6E42D_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6E42D_M0X0", 0xB6E42D);

    KIT_BLOCK(0xB6E42D, kit_cycles(kW16, kW16, {0xBB, 0xDE, 0x10}));
    kit_tyx16<kNoFlags>(cpu);                                     // $B6:E42D  TYX
    kit_dec16(cpu, kit_abs_x(cpu, 0x13E9));                       // $B6:E42E  DEC $13E9,X
    if (kit_branch(cpu, 0xB6E42D, !cpu->flag_n)) goto block_E439; // $B6:E431  BPL $E439

    KIT_BLOCK(0xB6E433, kit_cycles(kW16, kW16, {0xA9, 0x9D}));
    kit_lda16(cpu, 0x0001);                                       // $B6:E433  LDA #$0001
    kit_wr16(cpu, kit_abs_x(cpu, 0x152D), cpu->a);                // $B6:E436  STA $152D,X

block_E439:
    KIT_BLOCK(0xB6E439, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6E439);                                            // $B6:E439  RTL
}
