// Small flier (sprite type $4B), the state dispatch: X = CurrentSpriteSlot, Y = X, X = 2 x the
// state word and the jump through the six-word table at $B6:93F7; any other table word runs in the
// interpreter.
//
// Bytes reconstructed from the routine's steps; its block addresses and call sites fix the
// instruction lengths. The table follows the jump.
//
// free bytes: $B6:93EC $82 direct page, not absolute $0082 (shortest)
// stated at: $B6:93EC block
//
// precision: reconstructed
//
//   $B6:93EC  A6 82        LDX $82
//   $B6:93EE  9B           TXY
//   $B6:93EF  BD 29 10     LDA $1029,X
//   $B6:93F2  0A           ASL A
//   $B6:93F3  AA           TAX
//   $B6:93F4  7C F7 93     JMP ($93F7,X)
//                          // targets CODE_B6941F CODE_B69443 CODE_B6947D CODE_B694C0 CODE_B694D7 CODE_B694E3
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B693EC_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B693EC_M0X0", 0xB693EC);

    KIT_BLOCK(0xB693EC, kit_cycles(kW16, kW16, {0xA6, 0x9B, 0xBD, 0x0A, 0xAA, 0x7C}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB693EC, 0x82))); // $B6:93EC  LDX $82
    kit_txy16<kNoFlags>(cpu);                                            // $B6:93EE  TXY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB693EC, 0x1029))); // $B6:93EF  LDA $1029,X
    kit_asl_a16<kFlagC>(cpu);                                            // $B6:93F2  ASL A
    kit_tax16(cpu);                                                      // $B6:93F3  TAX
    KIT_JMP_TABLE(0xB693F4, 0x93F7, lbl::CODE_B6941F, lbl::CODE_B69443, lbl::CODE_B6947D, lbl::CODE_B694C0, lbl::CODE_B694D7, lbl::CODE_B694E3); // $B6:93F4  JMP ($93F7,X)
}
