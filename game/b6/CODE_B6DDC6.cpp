// Drop sub-machine, sub-state 7 (hand-over): counts $1375 down and, on the
// frame it goes negative, sets the boss state $1029 to 4 (back to the boss
// state dispatcher); the animation advances on every frame (tail jump).
//
// Bytes reconstructed from the routine's steps; the block addresses fix
// the instruction lengths.
//
// free bytes: none
// stated at: $B6:DDCC block
// stated at: $B6:DDD2 JML
//
// precision: reconstructed
//
//   $B6:DDC6  BB           TYX
//   $B6:DDC7  DE 75 13     DEC $1375,X
//   $B6:DDCA  10 06        BPL $DDD2
//   $B6:DDCC  A9 04 00     LDA #$0004
//   $B6:DDCF  9D 29 10     STA $1029,X
//   $B6:DDD2  5C E1 80 BE  JML $BE:80E1
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6DDC6_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6DDC6_M0X0", 0xB6DDC6);

    KIT_BLOCK(0xB6DDC6, kit_cycles(kW16, kW16, {0xBB, 0xDE, 0x10}));
    kit_tyx16<kNoFlags>(cpu);                                     // $B6:DDC6  TYX
    kit_dec16(cpu, kit_abs_x(cpu, 0x1375));                       // $B6:DDC7  DEC $1375,X
    if (kit_branch(cpu, 0xB6DDC6, !cpu->flag_n)) goto block_DDD2; // $B6:DDCA  BPL $DDD2

    KIT_BLOCK(0xB6DDCC, kit_cycles(kW16, kW16, {0xA9, 0x9D}));
    kit_lda16(cpu, 0x0004);                                       // $B6:DDCC  LDA #$0004
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                // $B6:DDCF  STA $1029,X

block_DDD2:
    KIT_BLOCK(0xB6DDD2, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::Anim_Advance, 0xB6DDD2);                         // $B6:DDD2  JML $BE:80E1
}
