// Sub-controller dispatch of the minigame controller: X = A = 2 x MinigameKind and the jump
// through the table at $B6:CA77 with Y = the controller. The seven sub-controllers are the known
// targets; any other table word runs in the interpreter (site: the entry).
//
// Bytes reconstructed from the routine's steps; the table address fixes their length.
// free bytes: none
//
// precision: reconstructed
//
//   $B6:CA6F  B9 2D 15     LDA $152D,Y
//   $B6:CA72  0A           ASL A
//   $B6:CA73  AA           TAX
//   $B6:CA74  7C 77 CA     JMP ($CA77,X)
//                          // targets CODE_B6CA89 CODE_B6CB9A CODE_B6CDCB CODE_B6CE9A CODE_B6D023
//                          // targets CODE_B6D040 CODE_B6D0F0
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6CA6F_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6CA6F_M0X0", 0xB6CA6F);

    KIT_BLOCK(0xB6CA6F, kit_cycles(kW16, kW16, {0xB9, 0x0A, 0xAA, 0x7C}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6CA6F, 0x152D))); // $B6:CA6F  LDA $152D,Y
    kit_asl_a16<kFlagC>(cpu);                                            // $B6:CA72  ASL A
    kit_tax16(cpu);                                                      // $B6:CA73  TAX
    KIT_JMP_TABLE(0xB6CA74, 0xCA77, lbl::CODE_B6CA89, lbl::CODE_B6CB9A, lbl::CODE_B6CDCB, lbl::CODE_B6CE9A, lbl::CODE_B6D023, lbl::CODE_B6D040, lbl::CODE_B6D0F0); // $B6:CA74  JMP ($CA77,X)
}
