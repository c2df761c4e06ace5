// Toothrat (type $4D), type body: Y = CurrentSpriteSlot, X = 2 x the state word $1029,Y, then a
// jump through the state table at $B6:8742 on the sprite pass's long-call frame: walking, defeated
// (CODE_B6875F). A table word that names neither goes to the interpreter at $B6:word.
//
// Bytes reconstructed from the routine's steps; the two-word state table $B6:8742-$8745 follows
// the JMP up to the next label ($B6:8746).
// free bytes: $B6:8738-$8739 LDY $82 direct page (shortest)
//
// precision: reconstructed
//
//   $B6:8738  A4 82        LDY $82
//   $B6:873A  B9 29 10     LDA $1029,Y
//   $B6:873D  0A           ASL A
//   $B6:873E  AA           TAX
//   $B6:873F  7C 42 87     JMP ($8742,X)
//                          // targets CODE_B68746 CODE_B6875F
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B68738_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B68738_M0X0", 0xB68738);

    KIT_BLOCK(0xB68738, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0x0A, 0xAA, 0x7C}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB68738, 0x82))); // $B6:8738  LDY $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB68738, 0x1029))); // $B6:873A  LDA $1029,Y
    kit_asl_a16<kFlagC>(cpu);                                            // $B6:873D  ASL A
    kit_tax16(cpu);                                                      // $B6:873E  TAX
    KIT_JMP_TABLE(0xB6873F, 0x8742, lbl::CODE_B68746, lbl::CODE_B6875F); // $B6:873F  JMP ($8742,X)
}
