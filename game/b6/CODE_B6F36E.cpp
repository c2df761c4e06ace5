// Entrance-triggered hero launcher, countdown: X = Y (the slot); the timer $13E9 counts down; a
// negative result moves to the next state; a result of exactly 8 runs the burst (CODE_B6F39F).
// From 48 the burst comes on the 40th frame and the state advances on the 49th.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:F384) fixes their length.
// free bytes: none
//
// precision: reconstructed
//
//   $B6:F36E  BB           TYX
//   $B6:F36F  DE E9 13     DEC $13E9,X
//   $B6:F372  10 04        BPL $F378
//   $B6:F374  FE 29 10     INC $1029,X
//   $B6:F377  6B           RTL
//   $B6:F378  BD E9 13     LDA $13E9,X
//   $B6:F37B  C9 08 00     CMP #$0008
//   $B6:F37E  D0 03        BNE $F383
//   $B6:F380  20 9F F3     JSR $F39F
//   $B6:F383  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6F36E_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6F36E_M0X0", 0xB6F36E);

    KIT_BLOCK(0xB6F36E, kit_cycles(kW16, kW16, {0xBB, 0xDE, 0x10}));
    kit_tyx16<kNoFlags>(cpu);                                            // $B6:F36E  TYX
    kit_dec16<kFlagN>(cpu, kit_abs_x(cpu, 0x13E9));                      // $B6:F36F  DEC $13E9,X
    if (kit_branch(cpu, 0xB6F36E, !cpu->flag_n)) goto block_F378;        // $B6:F372  BPL $F378

    KIT_BLOCK(0xB6F374, kit_cycles(kW16, kW16, {0xFE, 0x6B}));
    kit_inc16(cpu, kit_abs_x(cpu, 0x1029));                              // $B6:F374  INC $1029,X
    KIT_RTL(0xB6F377);                                                   // $B6:F377  RTL

block_F378:
    KIT_BLOCK(0xB6F378, kit_cycles(kW16, kW16, {0xBD, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6F378, 0x13E9))); // $B6:F378  LDA $13E9,X
    kit_cmp16(cpu, 0x0008);                                              // $B6:F37B  CMP #$0008
    if (kit_branch(cpu, 0xB6F378, !cpu->flag_z)) goto block_F383;        // $B6:F37E  BNE $F383

    KIT_BLOCK(0xB6F380, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6F39F, 0xB6F380);                                 // $B6:F380  JSR $F39F

block_F383:
    KIT_BLOCK(0xB6F383, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6F383);                                                   // $B6:F383  RTL
}
