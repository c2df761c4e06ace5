// Boss rise-and-exit sub-machine: doubles BossSubState $152D,Y and jumps through the four-word
// table at $B6:F03C (ROM data) to the timed move, the timed stand, the rise to the partner's
// height or the exit, which takes over the entry frame; any other table word runs in the
// interpreter.
//
// Bytes reconstructed from the routine's steps; they reach the table at $B6:F03C exactly, which
// puts the jump at $B6:F039.
// free bytes: none
//
// precision: reconstructed
//
//   $B6:F034  B9 2D 15     LDA $152D,Y
//   $B6:F037  0A           ASL A
//   $B6:F038  AA           TAX
//   $B6:F039  7C 3C F0     JMP ($F03C,X)
//                          // targets CODE_B6F044 CODE_B6F054 CODE_B6F06C CODE_B6F0A3
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6F034_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6F034_M0X0", 0xB6F034);

    KIT_BLOCK(0xB6F034, kit_cycles(kW16, kW16, {0xB9, 0x0A, 0xAA, 0x7C}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6F034, 0x152D))); // $B6:F034  LDA $152D,Y
    kit_asl_a16<kFlagC>(cpu);                                            // $B6:F037  ASL A
    kit_tax16(cpu);                                                      // $B6:F038  TAX
    KIT_JMP_TABLE(0xB6F039, 0xF03C, lbl::CODE_B6F044, lbl::CODE_B6F054, lbl::CODE_B6F06C, lbl::CODE_B6F0A3); // $B6:F039  JMP ($F03C,X)
}
