// Main routine of the helmeted reptile (type $06): jumps through the state
// table at $BF:C81B (live, defeated, knock-back) with Y = the slot offset
// and X = A = state word x 2; a word the table holds that names none of the
// three runs in the interpreter.
//
// stated at: $BF:C810 LDX
// stated at: $BF:C812 TXY
// stated at: $BF:C813 LDA
// stated at: $BF:C816 ASL
// stated at: $BF:C817 TAX
// stated at: $BF:C818 JMP
//
// precision: instruction
//
//   $BF:C810  A6 82        LDX $82
//   $BF:C812  9B           TXY
//   $BF:C813  BD 29 10     LDA $1029,X
//   $BF:C816  0A           ASL A
//   $BF:C817  AA           TAX
//   $BF:C818  7C 1B C8     JMP ($C81B,X)  // targets CODE_BFC821 CODE_BFC839 CODE_BFC848
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int QVR1_NorSpr06_Helmback_Main_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("QVR1_NorSpr06_Helmback_Main_M0X0", 0xBFC810);

    KIT_BLOCK(0xBFC810, kit_cycles(kW16, kW16, {0xA6, 0x9B, 0xBD, 0x0A, 0xAA, 0x7C}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFC810, 0x82))); // $BF:C810  LDX $82
    kit_txy16<kNoFlags>(cpu);                                            // $BF:C812  TXY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFC810, 0x1029))); // $BF:C813  LDA $1029,X
    kit_asl_a16<kFlagC>(cpu);                                            // $BF:C816  ASL A
    kit_tax16(cpu);                                                      // $BF:C817  TAX
    KIT_JMP_TABLE(0xBFC818, 0xC81B, lbl::CODE_BFC821, lbl::CODE_BFC839, lbl::CODE_BFC848); // $BF:C818  JMP ($C81B,X)
}
