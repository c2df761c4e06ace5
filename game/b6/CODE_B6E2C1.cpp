// Placement sub-machine of the boss: entered by the boss state dispatcher's
// jump with Y = the boss's slot offset, it doubles the sub-state word
// $152D,Y and jumps through the ten-word table at $B6:E2C9 (ROM data) to the
// state routine, which takes over the dispatcher's entry frame. The table
// words name the states in address order (sub-state 0 to 9); any other word
// (a sub-state above 9 reads past the table) runs in the interpreter.
//
// Bytes reconstructed from the routine's steps; its one block, the jump
// site $B6:E2C6 and the table's address fix the instruction lengths.
//
// free bytes: none
// stated at: $B6:E2C1 block
// stated at: $B6:E2C6 JMP
//
// precision: reconstructed
//
//   $B6:E2C1  B9 2D 15     LDA $152D,Y
//   $B6:E2C4  0A           ASL A
//   $B6:E2C5  AA           TAX
//   $B6:E2C6  7C C9 E2     JMP ($E2C9,X)
//                          // targets CODE_B6E2DD CODE_B6E2F6 CODE_B6E3A2 CODE_B6E3C5 CODE_B6E3E3 CODE_B6E40D CODE_B6E42D CODE_B6E43A CODE_B6E441 CODE_B6E463
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6E2C1_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6E2C1_M0X0", 0xB6E2C1);

    KIT_BLOCK(0xB6E2C1, kit_cycles(kW16, kW16, {0xB9, 0x0A, 0xAA, 0x7C}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6E2C1, 0x152D))); // $B6:E2C1  LDA $152D,Y
    kit_asl_a16<kFlagC>(cpu);                                            // $B6:E2C4  ASL A
    kit_tax16(cpu);                                                      // $B6:E2C5  TAX
    KIT_JMP_TABLE(0xB6E2C6, 0xE2C9, lbl::CODE_B6E2DD, lbl::CODE_B6E2F6, lbl::CODE_B6E3A2, lbl::CODE_B6E3C5, lbl::CODE_B6E3E3, lbl::CODE_B6E40D, lbl::CODE_B6E42D, lbl::CODE_B6E43A, lbl::CODE_B6E441, lbl::CODE_B6E463); // $B6:E2C6  JMP ($E2C9,X)
}
