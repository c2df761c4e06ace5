// Main routine of the rhinoceros buddy (type $09, and the types that share
// its states): jumps through the eight-entry state table at $BF:CACA with Y
// = the slot offset and X = A = state word x 2; a word the table holds that
// names none of the eight known routines runs in the interpreter.
//
// stated at: $BF:CABF LDX
// stated at: $BF:CAC1 TXY
// stated at: $BF:CAC2 LDA
// stated at: $BF:CAC5 ASL
// stated at: $BF:CAC6 TAX
// stated at: $BF:CAC7 JMP
//
// precision: instruction
//
//   $BF:CABF  A6 82        LDX $82
//   $BF:CAC1  9B           TXY
//   $BF:CAC2  BD 29 10     LDA $1029,X
//   $BF:CAC5  0A           ASL A
//   $BF:CAC6  AA           TAX
//   $BF:CAC7  7C CA CA     JMP ($CACA,X)
//                          // targets CODE_BFCB0C CODE_BFCB18 CODE_BFCB2A CODE_BFCB5D
//                          // targets CODE_BFCB88 CODE_BFCB9A CODE_BFCB9B CODE_BFCBDC
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int QVR1_NorSpr09_Hornback_Main_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("QVR1_NorSpr09_Hornback_Main_M0X0", 0xBFCABF);

    KIT_BLOCK(0xBFCABF, kit_cycles(kW16, kW16, {0xA6, 0x9B, 0xBD, 0x0A, 0xAA, 0x7C}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFCABF, 0x82))); // $BF:CABF  LDX $82
    kit_txy16<kNoFlags>(cpu);                                            // $BF:CAC1  TXY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFCABF, 0x1029))); // $BF:CAC2  LDA $1029,X
    kit_asl_a16<kFlagC>(cpu);                                            // $BF:CAC5  ASL A
    kit_tax16(cpu);                                                      // $BF:CAC6  TAX
    KIT_JMP_TABLE(0xBFCAC7, 0xCACA, lbl::CODE_BFCB0C, lbl::CODE_BFCB18, lbl::CODE_BFCB2A, lbl::CODE_BFCB5D, lbl::CODE_BFCB88, lbl::CODE_BFCB9A, lbl::CODE_BFCB9B, lbl::CODE_BFCBDC); // $BF:CAC7  JMP ($CACA,X)
}
