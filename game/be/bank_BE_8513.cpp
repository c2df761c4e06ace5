// Script routine: continues (CODE_BE84D7) when the sprite's vertical speed
// $0EF1,X is negative, holds (CODE_BE811B) otherwise.
//
// Bytes reconstructed from the routine's steps. The next label's address
// fixes them: the sign of the load, a branch back to CODE_BE84D7 and a jump
// to CODE_BE811B, out of a branch's reach.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BE:8513  BD F1 0E     LDA $0EF1,X
//   $BE:8516  30 BF        BMI $84D7
//   $BE:8518  4C 1B 81     JMP $811B
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int bank_BE_8513_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("bank_BE_8513_M0X0", 0xBE8513);

    KIT_BLOCK(0xBE8513, kit_cycles(kW16, kW16, {0xBD, 0x30}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBE8513, 0x0EF1)));  // $BE:8513  LDA $0EF1,X
    if (kit_branch(cpu, 0xBE8513, cpu->flag_n)) KIT_JMP(lbl::CODE_BE84D7, 0xBE8516); // $BE:8516  BMI $84D7

    KIT_BLOCK(0xBE8518, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_BE811B, 0xBE8518);                                 // $BE:8518  JMP $811B
}
