// Drop sub-machine, sub-state 2 (approach, 17 frames): counts the timer
// $1375 down; at $0010 the boss takes the active hero's x, below it the boss
// moves 2 pixels down per frame; when the timer reaches 0 it loads the hover
// time $14C5 into $1375 and advances to sub-state 3.
//
// Bytes reconstructed from the routine's steps; the block addresses fix
// the instruction lengths.
//
// free bytes: none
// stated at: $B6:DC5E block
// stated at: $B6:DC66 block
// stated at: $B6:DC6C RTL
// stated at: $B6:DC6D JSL Player_GetIndexOffset_Far
// stated at: $B6:DC71 block
// stated at: $B6:DC77 RTL
// stated at: $B6:DC78 block
// stated at: $B6:DC81 RTL
//
// precision: reconstructed
//
//   $B6:DC58  BB           TYX
//   $B6:DC59  DE 75 13     DEC $1375,X
//   $B6:DC5C  F0 1A        BEQ $DC78
//   $B6:DC5E  BD 75 13     LDA $1375,X
//   $B6:DC61  C9 10 00     CMP #$0010
//   $B6:DC64  B0 07        BCS $DC6D
//   $B6:DC66  DE C1 0B     DEC $0BC1,X
//   $B6:DC69  DE C1 0B     DEC $0BC1,X
//   $B6:DC6C  6B           RTL
//   $B6:DC6D  22 9C 9B 80  JSL $80:9B9C
//   $B6:DC71  B9 19 0B     LDA $0B19,Y
//   $B6:DC74  9D 19 0B     STA $0B19,X
//   $B6:DC77  6B           RTL
//   $B6:DC78  FE 2D 15     INC $152D,X
//   $B6:DC7B  BD C5 14     LDA $14C5,X
//   $B6:DC7E  9D 75 13     STA $1375,X
//   $B6:DC81  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6DC58_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6DC58_M0X0", 0xB6DC58);

    KIT_BLOCK(0xB6DC58, kit_cycles(kW16, kW16, {0xBB, 0xDE, 0xF0}));
    kit_tyx16<kNoFlags>(cpu);                                            // $B6:DC58  TYX
    kit_dec16<kFlagZ>(cpu, kit_abs_x(cpu, 0x1375));                      // $B6:DC59  DEC $1375,X
    if (kit_branch(cpu, 0xB6DC58, cpu->flag_z)) goto block_DC78;         // $B6:DC5C  BEQ $DC78

    KIT_BLOCK(0xB6DC5E, kit_cycles(kW16, kW16, {0xBD, 0xC9, 0xB0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6DC5E, 0x1375))); // $B6:DC5E  LDA $1375,X
    kit_cmp16(cpu, 0x0010);                                              // $B6:DC61  CMP #$0010
    if (kit_branch(cpu, 0xB6DC5E, cpu->flag_c)) goto block_DC6D;         // $B6:DC64  BCS $DC6D

    KIT_BLOCK(0xB6DC66, kit_cycles(kW16, kW16, {0xDE, 0xDE, 0x6B}));
    kit_dec16<kNoFlags>(cpu, kit_abs_x(cpu, 0x0BC1));                    // $B6:DC66  DEC $0BC1,X
    kit_dec16(cpu, kit_abs_x(cpu, 0x0BC1));                              // $B6:DC69  DEC $0BC1,X
    KIT_RTL(0xB6DC6C);                                                   // $B6:DC6C  RTL

block_DC6D:
    KIT_BLOCK(0xB6DC6D, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Player_GetIndexOffset_Far, 0xB6DC6D);                   // $B6:DC6D  JSL $80:9B9C

    KIT_BLOCK(0xB6DC71, kit_cycles(kW16, kW16, {0xB9, 0x9D, 0x6B}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6DC71, 0x0B19)));  // $B6:DC71  LDA $0B19,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B19), cpu->a);                       // $B6:DC74  STA $0B19,X
    KIT_RTL(0xB6DC77);                                                   // $B6:DC77  RTL

block_DC78:
    KIT_BLOCK(0xB6DC78, kit_cycles(kW16, kW16, {0xFE, 0xBD, 0x9D, 0x6B}));
    kit_inc16<kNoFlags>(cpu, kit_abs_x(cpu, 0x152D));                    // $B6:DC78  INC $152D,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6DC78, 0x14C5)));  // $B6:DC7B  LDA $14C5,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1375), cpu->a);                       // $B6:DC7E  STA $1375,X
    KIT_RTL(0xB6DC81);                                                   // $B6:DC81  RTL
}
