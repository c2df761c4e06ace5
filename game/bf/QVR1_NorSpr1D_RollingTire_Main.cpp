// Main routine of the rolling tyre (sprite type $1D): Y = the slot, then the
// jump through the five-word state table at $BF:DE54 by the doubled state
// word, entering the state with A = X = 2 x state and the sprite pass's
// frame. The listed labels are the five states the table holds; any other
// word runs in the interpreter.
//
// stated at: $BF:DE49 block
// stated at: $BF:DE49 LDX
// stated at: $BF:DE4B TXY
// stated at: $BF:DE4C LDA
// stated at: $BF:DE4F ASL
// stated at: $BF:DE50 TAX
// stated at: $BF:DE51 JMP
//
// precision: instruction
//
//   $BF:DE49  A6 82        LDX $82
//   $BF:DE4B  9B           TXY
//   $BF:DE4C  BD 29 10     LDA $1029,X
//   $BF:DE4F  0A           ASL A
//   $BF:DE50  AA           TAX
//   $BF:DE51  7C 54 DE     JMP ($DE54,X)  // targets CODE_BFDE5E CODE_BFDF04 CODE_BFDF1A CODE_BFDF2D CODE_BFDFAB
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int QVR1_NorSpr1D_RollingTire_Main_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("QVR1_NorSpr1D_RollingTire_Main_M0X0", 0xBFDE49);

    KIT_BLOCK(0xBFDE49, kit_cycles(kW16, kW16, {0xA6, 0x9B, 0xBD, 0x0A, 0xAA, 0x7C}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFDE49, 0x82))); // $BF:DE49  LDX $82
    kit_txy16<kNoFlags>(cpu);                                            // $BF:DE4B  TXY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFDE49, 0x1029))); // $BF:DE4C  LDA $1029,X
    kit_asl_a16<kFlagC>(cpu);                                            // $BF:DE4F  ASL A
    kit_tax16(cpu);                                                      // $BF:DE50  TAX
    KIT_JMP_TABLE(0xBFDE51, 0xDE54, lbl::CODE_BFDE5E, lbl::CODE_BFDF04, lbl::CODE_BFDF1A, lbl::CODE_BFDF2D, lbl::CODE_BFDFAB); // $BF:DE51  JMP ($DE54,X)
}
