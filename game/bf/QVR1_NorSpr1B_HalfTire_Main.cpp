// Main routine of the half tyre (sprite type $1B; the state routines also
// tell the types $1C and $1F apart): Y = the slot, then the jump through the
// three-word state table at $BF:DCC5 by the doubled state word, entering the
// state with A = X = 2 x state and the sprite pass's frame. Any other word
// (a state above 2 reads past the table) runs in the interpreter.
//
// Bytes assembled from the routine's steps; the jump's address and the table's
// fix every length.
//
// free bytes: $BF:DCBA $82 direct page, not absolute $0082 (shortest)
//
// stated at: $BF:DCC2 JMP
//
// precision: reconstructed
//
//   $BF:DCBA  A6 82        LDX $82
//   $BF:DCBC  9B           TXY
//   $BF:DCBD  BD 29 10     LDA $1029,X
//   $BF:DCC0  0A           ASL A
//   $BF:DCC1  AA           TAX
//   $BF:DCC2  7C C5 DC     JMP ($DCC5,X)  // targets CODE_BFDCCB CODE_BFDD94 CODE_BFDDA9
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int QVR1_NorSpr1B_HalfTire_Main_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("QVR1_NorSpr1B_HalfTire_Main_M0X0", 0xBFDCBA);

    KIT_BLOCK(0xBFDCBA, kit_cycles(kW16, kW16, {0xA6, 0x9B, 0xBD, 0x0A, 0xAA, 0x7C}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFDCBA, 0x82))); // $BF:DCBA  LDX $82
    kit_txy16<kNoFlags>(cpu);                                            // $BF:DCBC  TXY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFDCBA, 0x1029))); // $BF:DCBD  LDA $1029,X
    kit_asl_a16<kFlagC>(cpu);                                            // $BF:DCC0  ASL A
    kit_tax16(cpu);                                                      // $BF:DCC1  TAX
    KIT_JMP_TABLE(0xBFDCC2, 0xDCC5, lbl::CODE_BFDCCB, lbl::CODE_BFDD94, lbl::CODE_BFDDA9); // $BF:DCC2  JMP ($DCC5,X)
}
