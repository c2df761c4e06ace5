// Boss out-and-back dash sub-machine: entered by the boss state dispatcher's jump with Y = the
// boss's slot offset, it doubles BossSubState $152D,Y and jumps through the four-word table
// at $B6:EF2D (ROM data) to the set-up, outward run, return or rest, which takes over the entry
// frame; any other table word runs in the interpreter.
//
// Bytes reconstructed from the routine's steps; they reach the table at $B6:EF2D exactly, which
// puts the jump at $B6:EF2A.
// free bytes: none
//
// precision: reconstructed
//
//   $B6:EF25  B9 2D 15     LDA $152D,Y
//   $B6:EF28  0A           ASL A
//   $B6:EF29  AA           TAX
//   $B6:EF2A  7C 2D EF     JMP ($EF2D,X)
//                          // targets CODE_B6EF35 CODE_B6EFA2 CODE_B6EFC4 CODE_B6EFEB
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6EF25_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6EF25_M0X0", 0xB6EF25);

    KIT_BLOCK(0xB6EF25, kit_cycles(kW16, kW16, {0xB9, 0x0A, 0xAA, 0x7C}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6EF25, 0x152D))); // $B6:EF25  LDA $152D,Y
    kit_asl_a16<kFlagC>(cpu);                                            // $B6:EF28  ASL A
    kit_tax16(cpu);                                                      // $B6:EF29  TAX
    KIT_JMP_TABLE(0xB6EF2A, 0xEF2D, lbl::CODE_B6EF35, lbl::CODE_B6EFA2, lbl::CODE_B6EFC4, lbl::CODE_B6EFEB); // $B6:EF2A  JMP ($EF2D,X)
}
