// Main routine of the snake (type $29): jumps through the state table
// at $BF:C79D (live, defeated, knock-back) with Y = the slot offset and X = A
// = state word x 2; a word the table holds that names none of the three
// runs in the interpreter.
//
// stated at: $BF:C792 LDX
// stated at: $BF:C794 TXY
// stated at: $BF:C795 LDA
// stated at: $BF:C798 ASL
// stated at: $BF:C799 TAX
// stated at: $BF:C79A JMP
//
// precision: instruction
//
//   $BF:C792  A6 82        LDX $82
//   $BF:C794  9B           TXY
//   $BF:C795  BD 29 10     LDA $1029,X
//   $BF:C798  0A           ASL A
//   $BF:C799  AA           TAX
//   $BF:C79A  7C 9D C7     JMP ($C79D,X)  // targets CODE_BFC7A3 CODE_BFC7BB CODE_BFC7CA
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int QVR1_NorSpr29_Coilsnake_Main_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("QVR1_NorSpr29_Coilsnake_Main_M0X0", 0xBFC792);

    KIT_BLOCK(0xBFC792, kit_cycles(kW16, kW16, {0xA6, 0x9B, 0xBD, 0x0A, 0xAA, 0x7C}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFC792, 0x82))); // $BF:C792  LDX $82
    kit_txy16<kNoFlags>(cpu);                                            // $BF:C794  TXY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFC792, 0x1029))); // $BF:C795  LDA $1029,X
    kit_asl_a16<kFlagC>(cpu);                                            // $BF:C798  ASL A
    kit_tax16(cpu);                                                      // $BF:C799  TAX
    KIT_JMP_TABLE(0xBFC79A, 0xC79D, lbl::CODE_BFC7A3, lbl::CODE_BFC7BB, lbl::CODE_BFC7CA); // $BF:C79A  JMP ($C79D,X)
}
