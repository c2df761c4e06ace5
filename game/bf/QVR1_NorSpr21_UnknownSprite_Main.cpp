// Main routine of sprite type $21: Y = the slot, then the jump through the
// one-word state table at $BF:DDC4 by the doubled state word. State 0 is the
// only one; any other state word reads the code behind the table and runs in
// the interpreter at that word.
// extent: $BF:DDB9-$DDC3, the routine's stated addresses
// gap: $BF:DDC4-$DDC5 the table that JMP ($DDC4,X) at $BF:DDC1 reads, after the routine's stated code, one word ($DDC6 for state 0) right before CODE_BFDDC6 (cartridge data)
// stated at: $BF:DDB9 LDX
// stated at: $BF:DDC1 JMP
//
// precision: instruction
//
//   $BF:DDB9  A6 82        LDX $82
//   $BF:DDBB  9B           TXY
//   $BF:DDBC  BD 29 10     LDA $1029,X
//   $BF:DDBF  0A           ASL A
//   $BF:DDC0  AA           TAX
//   $BF:DDC1  7C C4 DD     JMP ($DDC4,X)  // targets CODE_BFDDC6
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int QVR1_NorSpr21_UnknownSprite_Main_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("QVR1_NorSpr21_UnknownSprite_Main_M0X0", 0xBFDDB9);

    KIT_BLOCK(0xBFDDB9, kit_cycles(kW16, kW16, {0xA6, 0x9B, 0xBD, 0x0A, 0xAA, 0x7C}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFDDB9, 0x82))); // $BF:DDB9  LDX $82
    kit_txy16<kNoFlags>(cpu);                                            // $BF:DDBB  TXY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFDDB9, 0x1029))); // $BF:DDBC  LDA $1029,X
    kit_asl_a16<kFlagC>(cpu);                                            // $BF:DDBF  ASL A
    kit_tax16(cpu);                                                      // $BF:DDC0  TAX
    KIT_JMP_TABLE(0xBFDDC1, 0xDDC4, lbl::CODE_BFDDC6);                   // $BF:DDC1  JMP ($DDC4,X)
}
