// Phase dispatch of minigame sub-controller A: X = A = 2 x MinigamePhase and the jump through the
// six-word table at $B6:CA91. The six phase routines are the known targets; any other table word
// runs in the interpreter (site: the entry).
//
// Bytes reconstructed from the routine's steps; the table address fixes their length.
// free bytes: none
//
// precision: reconstructed
//
//   $B6:CA89  B9 61 15     LDA $1561,Y
//   $B6:CA8C  0A           ASL A
//   $B6:CA8D  AA           TAX
//   $B6:CA8E  7C 91 CA     JMP ($CA91,X)
//                          // targets CODE_B6CA9D CODE_B6CADE CODE_B6CB56 CODE_B6CB6D CODE_B6CB77
//                          // targets CODE_B6CB90
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6CA89_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6CA89_M0X0", 0xB6CA89);

    KIT_BLOCK(0xB6CA89, kit_cycles(kW16, kW16, {0xB9, 0x0A, 0xAA, 0x7C}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6CA89, 0x1561))); // $B6:CA89  LDA $1561,Y
    kit_asl_a16<kFlagC>(cpu);                                            // $B6:CA8C  ASL A
    kit_tax16(cpu);                                                      // $B6:CA8D  TAX
    KIT_JMP_TABLE(0xB6CA8E, 0xCA91, lbl::CODE_B6CA9D, lbl::CODE_B6CADE, lbl::CODE_B6CB56, lbl::CODE_B6CB6D, lbl::CODE_B6CB77, lbl::CODE_B6CB90); // $B6:CA8E  JMP ($CA91,X)
}
