// Minigame controller's dispatcher, continued from the type-$6C main routine: Y =
// CurrentSpriteSlot, X = A = 2 x MinigameState, then the jump through the 13-word table
// at $B6:C6F2 (site $B6:C6EF). The thirteen top-level states are the known targets; any other table
// word runs in the interpreter, and its result is the dispatcher's.
//
// Bytes reconstructed from the routine's steps; the table address and the jump's site fix them.
// free bytes: $B6:C6E8-$C6E9 LDY $82 direct page (shortest)
// stated at: $B6:C6EF JMP
//
// precision: reconstructed
//
//   $B6:C6E8  A4 82        LDY $82
//   $B6:C6EA  B9 29 10     LDA $1029,Y
//   $B6:C6ED  0A           ASL A
//   $B6:C6EE  AA           TAX
//   $B6:C6EF  7C F2 C6     JMP ($C6F2,X)
//                          // targets CODE_B6C70C CODE_B6C73F CODE_B6C75E CODE_B6C780 CODE_B6C7A8
//                          // targets CODE_B6C7E8 CODE_B6C8AC CODE_B6C960 CODE_B6C97B CODE_B6C9A5
//                          // targets CODE_B6C9C1 CODE_B6C9E6 CODE_B6CA6F
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6C6E8_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6C6E8_M0X0", 0xB6C6E8);

    KIT_BLOCK(0xB6C6E8, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0x0A, 0xAA, 0x7C}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6C6E8, 0x82))); // $B6:C6E8  LDY $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6C6E8, 0x1029))); // $B6:C6EA  LDA $1029,Y
    kit_asl_a16<kFlagC>(cpu);                                            // $B6:C6ED  ASL A
    kit_tax16(cpu);                                                      // $B6:C6EE  TAX
    KIT_JMP_TABLE(0xB6C6EF, 0xC6F2, lbl::CODE_B6C70C, lbl::CODE_B6C73F, lbl::CODE_B6C75E, lbl::CODE_B6C780, lbl::CODE_B6C7A8, lbl::CODE_B6C7E8, lbl::CODE_B6C8AC, lbl::CODE_B6C960, lbl::CODE_B6C97B, lbl::CODE_B6C9A5, lbl::CODE_B6C9C1, lbl::CODE_B6C9E6, lbl::CODE_B6CA6F); // $B6:C6EF  JMP ($C6F2,X)
}
