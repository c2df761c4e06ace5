// Drop sub-machine, sub-state 3 (hover): counts $1375 down; on the frame it
// goes negative the boss gets the falling y speed $FFFF and sub-state 4.
//
// Bytes reconstructed from the routine's steps; the block addresses fix
// the instruction lengths.
//
// free bytes: none
// stated at: $B6:DC88 block
// stated at: $B6:DC91 RTL
//
// precision: reconstructed
//
//   $B6:DC82  BB           TYX
//   $B6:DC83  DE 75 13     DEC $1375,X
//   $B6:DC86  10 09        BPL $DC91
//   $B6:DC88  FE 2D 15     INC $152D,X
//   $B6:DC8B  A9 FF FF     LDA #$FFFF
//   $B6:DC8E  9D F1 0E     STA $0EF1,X
//   $B6:DC91  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6DC82_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6DC82_M0X0", 0xB6DC82);

    KIT_BLOCK(0xB6DC82, kit_cycles(kW16, kW16, {0xBB, 0xDE, 0x10}));
    kit_tyx16<kNoFlags>(cpu);                                     // $B6:DC82  TYX
    kit_dec16(cpu, kit_abs_x(cpu, 0x1375));                       // $B6:DC83  DEC $1375,X
    if (kit_branch(cpu, 0xB6DC82, !cpu->flag_n)) goto block_DC91; // $B6:DC86  BPL $DC91

    KIT_BLOCK(0xB6DC88, kit_cycles(kW16, kW16, {0xFE, 0xA9, 0x9D}));
    kit_inc16<kNoFlags>(cpu, kit_abs_x(cpu, 0x152D));             // $B6:DC88  INC $152D,X
    kit_lda16(cpu, 0xFFFF);                                       // $B6:DC8B  LDA #$FFFF
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                // $B6:DC8E  STA $0EF1,X

block_DC91:
    KIT_BLOCK(0xB6DC91, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6DC91);                                            // $B6:DC91  RTL
}
