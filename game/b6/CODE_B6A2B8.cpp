// Minecart: one step of the tilt index $10D1,X toward the slope index
// $11D5,X: equal, nothing (CODE_B6A2ED); above, down (CODE_B6A2D5); below,
// up; both re-arm the step delay (CODE_B6A2D8).
//
// Bytes reconstructed from the routine's steps; its block addresses and the
// entries of the labels it reaches fix the instruction lengths.
//
// free bytes: $B6:A2C5 BRA, not JMP (shortest)
// stated at: $B6:A2B8 block
// stated at: $B6:A2C0 block
// stated at: $B6:A2C2 block
//
// precision: reconstructed
//
//   $B6:A2B8  BD D1 10     LDA $10D1,X
//   $B6:A2BB  DD D5 11     CMP $11D5,X
//   $B6:A2BE  F0 2D        BEQ $A2ED
//   $B6:A2C0  B0 13        BCS $A2D5
//   $B6:A2C2  FE D1 10     INC $10D1,X
//   $B6:A2C5  80 11        BRA $A2D8
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6A2B8_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6A2B8_M0X0", 0xB6A2B8);

    KIT_BLOCK(0xB6A2B8, kit_cycles(kW16, kW16, {0xBD, 0xDD, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A2B8, 0x10D1))); // $B6:A2B8  LDA $10D1,X
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A2B8, 0x11D5)));  // $B6:A2BB  CMP $11D5,X
    if (kit_branch(cpu, 0xB6A2B8, cpu->flag_z)) KIT_JMP(lbl::CODE_B6A2ED, 0xB6A2BE); // $B6:A2BE  BEQ $A2ED

    KIT_BLOCK(0xB6A2C0, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xB6A2C0, cpu->flag_c)) KIT_JMP(lbl::CODE_B6A2D5, 0xB6A2C0); // $B6:A2C0  BCS $A2D5

    KIT_BLOCK(0xB6A2C2, kit_cycles(kW16, kW16, {0xFE, 0x80}));
    kit_inc16(cpu, kit_abs_x(cpu, 0x10D1));                              // $B6:A2C2  INC $10D1,X
    KIT_JMP(lbl::CODE_B6A2D8, 0xB6A2C5);                                 // $B6:A2C5  BRA $A2D8
}
