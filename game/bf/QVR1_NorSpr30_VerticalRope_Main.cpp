// Main routine of sprite type $30, the vertical rope: jumps through its
// six-word state table at $BF:EDF4 (cartridge data) by the state word, with
// Y = the slot. Any other table word runs in the interpreter from the jump.
//
// stated at: $BF:EDE9 block
//
// precision: instruction
//
//   $BF:EDE9  A6 82        LDX $82
//   $BF:EDEB  9B           TXY
//   $BF:EDEC  BD 29 10     LDA $1029,X
//   $BF:EDEF  0A           ASL A
//   $BF:EDF0  AA           TAX
//   $BF:EDF1  7C F4 ED     JMP ($EDF4,X)  // targets CODE_BFEE00 CODE_BFEE37 CODE_BFEE50 CODE_BFEE5C CODE_BFEE68 CODE_BFEE93
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int QVR1_NorSpr30_VerticalRope_Main_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("QVR1_NorSpr30_VerticalRope_Main_M0X0", 0xBFEDE9);

    KIT_BLOCK(0xBFEDE9, kit_cycles(kW16, kW16, {0xA6, 0x9B, 0xBD, 0x0A, 0xAA, 0x7C}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFEDE9, 0x82))); // $BF:EDE9  LDX $82
    kit_txy16<kNoFlags>(cpu);                                            // $BF:EDEB  TXY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFEDE9, 0x1029))); // $BF:EDEC  LDA $1029,X
    kit_asl_a16<kFlagC>(cpu);                                            // $BF:EDEF  ASL A
    kit_tax16(cpu);                                                      // $BF:EDF0  TAX
    KIT_JMP_TABLE(0xBFEDF1, 0xEDF4, lbl::CODE_BFEE00, lbl::CODE_BFEE37, lbl::CODE_BFEE50, lbl::CODE_BFEE5C, lbl::CODE_BFEE68, lbl::CODE_BFEE93); // $BF:EDF1  JMP ($EDF4,X)
}
