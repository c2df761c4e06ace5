// Step-script boss, opening countdown: counts the boss's $1375 down and, in the frame it goes
// negative, moves the sub-state on by one and reloads $1375 with 180. RTL.
//
// Bytes reconstructed from the routine's steps; they reach CODE_B6E826 exactly.
// free bytes: none
//
// precision: reconstructed
//
//   $B6:E816  BB           TYX
//   $B6:E817  DE 75 13     DEC $1375,X
//   $B6:E81A  10 09        BPL $E825
//   $B6:E81C  FE 2D 15     INC $152D,X
//   $B6:E81F  A9 B4 00     LDA #$00B4
//   $B6:E822  9D 75 13     STA $1375,X
//   $B6:E825  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6E816_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6E816_M0X0", 0xB6E816);

    KIT_BLOCK(0xB6E816, kit_cycles(kW16, kW16, {0xBB, 0xDE, 0x10}));
    kit_tyx16<kNoFlags>(cpu);                                     // $B6:E816  TYX
    kit_dec16(cpu, kit_abs_x(cpu, 0x1375));                       // $B6:E817  DEC $1375,X
    if (kit_branch(cpu, 0xB6E816, !cpu->flag_n)) goto block_E825; // $B6:E81A  BPL $E825

    KIT_BLOCK(0xB6E81C, kit_cycles(kW16, kW16, {0xFE, 0xA9, 0x9D}));
    kit_inc16<kNoFlags>(cpu, kit_abs_x(cpu, 0x152D));             // $B6:E81C  INC $152D,X
    kit_lda16(cpu, 0x00B4);                                       // $B6:E81F  LDA #$00B4
    kit_wr16(cpu, kit_abs_x(cpu, 0x1375), cpu->a);                // $B6:E822  STA $1375,X

block_E825:
    KIT_BLOCK(0xB6E825, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6E825);                                            // $B6:E825  RTL
}
