// State dispatcher of the boss sprite (type $70), entered every frame by the long jump of the
// type's main routine with the sprite pass's JSL frame on the stack. Y = CurrentSpriteSlot, A = X
// = twice the state word $1029,Y, then a jump through the 15-word state table at $B6:D92C (ROM
// data) to the state routine, which takes over the frame. A word that names none of the 15
// routines (a state word above 14 reads past the table) runs in the interpreter, as the console
// would run it.
//
// Bytes reconstructed from the routine's steps; their length is not fixed by the description: the
// state table follows them at $B6:D92C-$B6:D949 (ROM data, unlisted).
// free bytes: $B6:D922-$D923 LDY $82 direct page (shortest)
//
// precision: reconstructed
//
//   $B6:D922  A4 82        LDY $82
//   $B6:D924  B9 29 10     LDA $1029,Y
//   $B6:D927  0A           ASL A
//   $B6:D928  AA           TAX
//   $B6:D929  7C 2C D9     JMP ($D92C,X)
//                          // targets CODE_B6D94A CODE_B6D95B CODE_B6D9F0 CODE_B6D9FF CODE_B6DAFD
//                          // targets CODE_B6DB04 CODE_B6DB14 CODE_B6DBFC CODE_B6DE5A CODE_B6E2C1
//                          // targets CODE_B6E6B6 CODE_B6E7D9 CODE_B6EF25 CODE_B6F02C CODE_B6F034
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6D922_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6D922_M0X0", 0xB6D922);

    KIT_BLOCK(0xB6D922, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0x0A, 0xAA, 0x7C}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6D922, 0x82))); // $B6:D922  LDY $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6D922, 0x1029))); // $B6:D924  LDA $1029,Y
    kit_asl_a16<kFlagC>(cpu);                                            // $B6:D927  ASL A
    kit_tax16(cpu);                                                      // $B6:D928  TAX
    KIT_JMP_TABLE(0xB6D929, 0xD92C, lbl::CODE_B6D94A, lbl::CODE_B6D95B, lbl::CODE_B6D9F0, lbl::CODE_B6D9FF, lbl::CODE_B6DAFD, lbl::CODE_B6DB04, lbl::CODE_B6DB14, lbl::CODE_B6DBFC, lbl::CODE_B6DE5A, lbl::CODE_B6E2C1, lbl::CODE_B6E6B6, lbl::CODE_B6E7D9, lbl::CODE_B6EF25, lbl::CODE_B6F02C, lbl::CODE_B6F034); // $B6:D929  JMP ($D92C,X)
}
