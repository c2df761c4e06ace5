// Timer state 0, start delay: $14F9 goes down by one per frame; in the
// frame it turns negative the state word is cleared and the start
// CODE_B6F850 runs at once.
//
// Bytes reconstructed from the routine's steps; its block addresses fix the
// instruction lengths.
//
// free bytes: $B6:F845 $82 direct page, not absolute $0082 (shortest)
// stated at: $B6:F84C block
// stated at: $B6:F84C RTL
// stated at: $B6:F84D block
//
// precision: reconstructed
//
//   $B6:F845  A6 82        LDX $82
//   $B6:F847  DE F9 14     DEC $14F9,X
//   $B6:F84A  30 01        BMI $F84D
//   $B6:F84C  6B           RTL
//   $B6:F84D  9E 29 10     STZ $1029,X
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6F845_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6F845_M0X0", 0xB6F845);

    KIT_BLOCK(0xB6F845, kit_cycles(kW16, kW16, {0xA6, 0xDE, 0x30}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6F845, 0x82))); // $B6:F845  LDX $82
    kit_dec16(cpu, kit_abs_x(cpu, 0x14F9));                              // $B6:F847  DEC $14F9,X
    if (kit_branch(cpu, 0xB6F845, cpu->flag_n)) goto block_F84D;         // $B6:F84A  BMI $F84D

    KIT_BLOCK(0xB6F84C, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6F84C);                                                   // $B6:F84C  RTL

block_F84D:
    KIT_BLOCK(0xB6F84D, kit_cycles(kW16, kW16, {0x9E}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), 0);                            // $B6:F84D  STZ $1029,X
    KIT_JMP(lbl::CODE_B6F850, 0xB6F84D);                                 // falls into $B6:F850
}
