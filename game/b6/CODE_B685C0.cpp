// Bruiser (sprite types $46 and $78): the state dispatcher. X and Y = the
// sprite's slot offset; the doubled state word $1029 indexes the word table
// at $B6:85CB (ROM data), whose known targets are the normal, knocked-out
// and recoil states; any other word runs in the interpreter.
//
// Bytes reconstructed from the routine's steps; the block addresses fix
// the instruction lengths.
//
// free bytes: $B6:85C0 $82 direct page, not absolute $0082 (shortest)
// stated at: $B6:85C8 block
//
// precision: reconstructed
//
//   $B6:85C0  A6 82        LDX $82
//   $B6:85C2  9B           TXY
//   $B6:85C3  BD 29 10     LDA $1029,X
//   $B6:85C6  0A           ASL A
//   $B6:85C7  AA           TAX
//   $B6:85C8  7C CB 85     JMP ($85CB,X)  // block
//                          // targets CODE_B685D1 CODE_B685EA CODE_B685FA
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B685C0_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B685C0_M0X0", 0xB685C0);

    KIT_BLOCK(0xB685C0, kit_cycles(kW16, kW16, {0xA6, 0x9B, 0xBD, 0x0A, 0xAA}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB685C0, 0x82))); // $B6:85C0  LDX $82
    kit_txy16<kNoFlags>(cpu);                                            // $B6:85C2  TXY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB685C0, 0x1029))); // $B6:85C3  LDA $1029,X
    kit_asl_a16<kFlagC>(cpu);                                            // $B6:85C6  ASL A
    kit_tax16(cpu);                                                      // $B6:85C7  TAX

    KIT_BLOCK(0xB685C8, kit_cycles(kW16, kW16, {0x7C}));
    KIT_JMP_TABLE(0xB685C8, 0x85CB, lbl::CODE_B685D1, lbl::CODE_B685EA, lbl::CODE_B685FA); // $B6:85C8  JMP ($85CB,X)
}
