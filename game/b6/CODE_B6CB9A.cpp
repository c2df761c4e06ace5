// Phase dispatch of minigame sub-controller B: X = A = 2 x MinigamePhase and the jump through the
// four-word table at $B6:CBA2. The four steps are the known targets; any other table word runs in
// the interpreter (site: the entry).
//
// Bytes reconstructed from the routine's steps; the table address fixes their length.
// free bytes: none
//
// precision: reconstructed
//
//   $B6:CB9A  B9 61 15     LDA $1561,Y
//   $B6:CB9D  0A           ASL A
//   $B6:CB9E  AA           TAX
//   $B6:CB9F  7C A2 CB     JMP ($CBA2,X)
//                          // targets CODE_B6CBAA CODE_B6CC20 CODE_B6CC53 CODE_B6CC8B
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6CB9A_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6CB9A_M0X0", 0xB6CB9A);

    KIT_BLOCK(0xB6CB9A, kit_cycles(kW16, kW16, {0xB9, 0x0A, 0xAA, 0x7C}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6CB9A, 0x1561))); // $B6:CB9A  LDA $1561,Y
    kit_asl_a16<kFlagC>(cpu);                                            // $B6:CB9D  ASL A
    kit_tax16(cpu);                                                      // $B6:CB9E  TAX
    KIT_JMP_TABLE(0xB6CB9F, 0xCBA2, lbl::CODE_B6CBAA, lbl::CODE_B6CC20, lbl::CODE_B6CC53, lbl::CODE_B6CC8B); // $B6:CB9F  JMP ($CBA2,X)
}
