// State 5 of the minigame barrel, the move: BarrelMoveTimer - 1, negative gives state + 1 (the
// move still happens); the speeds are applied (Sprite_ApplyVelocity_Map) and a display takes the
// barrel's x. RTL.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:D421) fixes their length.
// free bytes: none
//
// precision: reconstructed
//
//   $B6:D409  BB           TYX
//   $B6:D40A  DE F9 14     DEC $14F9,X
//   $B6:D40D  10 03        BPL $D412
//   $B6:D40F  FE 29 10     INC $1029,X
//   $B6:D412  20 90 93     JSR $9390
//   $B6:D415  BC E9 13     LDY $13E9,X
//   $B6:D418  F0 06        BEQ $D420
//   $B6:D41A  BD 19 0B     LDA $0B19,X
//   $B6:D41D  99 19 0B     STA $0B19,Y
//   $B6:D420  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6D409_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6D409_M0X0", 0xB6D409);

    KIT_BLOCK(0xB6D409, kit_cycles(kW16, kW16, {0xBB, 0xDE, 0x10}));
    kit_tyx16<kNoFlags>(cpu);                                           // $B6:D409  TYX
    kit_dec16(cpu, kit_abs_x(cpu, 0x14F9));                             // $B6:D40A  DEC $14F9,X
    if (kit_branch(cpu, 0xB6D409, !cpu->flag_n)) goto block_D412;       // $B6:D40D  BPL $D412

    KIT_BLOCK(0xB6D40F, kit_cycles(kW16, kW16, {0xFE}));
    kit_inc16(cpu, kit_abs_x(cpu, 0x1029));                             // $B6:D40F  INC $1029,X

block_D412:
    KIT_BLOCK(0xB6D412, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Sprite_ApplyVelocity_Map, 0xB6D412);                   // $B6:D412  JSR $9390

    KIT_BLOCK(0xB6D415, kit_cycles(kW16, kW16, {0xBC, 0xF0}));
    kit_ldy16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6D415, 0x13E9))); // $B6:D415  LDY $13E9,X
    if (kit_branch(cpu, 0xB6D415, cpu->flag_z)) goto block_D420;        // $B6:D418  BEQ $D420

    KIT_BLOCK(0xB6D41A, kit_cycles(kW16, kW16, {0xBD, 0x99}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6D41A, 0x0B19))); // $B6:D41A  LDA $0B19,X
    kit_wr16(cpu, kit_abs_y(cpu, 0x0B19), cpu->a);                      // $B6:D41D  STA $0B19,Y

block_D420:
    KIT_BLOCK(0xB6D420, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6D420);                                                  // $B6:D420  RTL
}
