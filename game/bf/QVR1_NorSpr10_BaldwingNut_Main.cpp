// Main routine of the vulture's nut (sprite type $10): Y = the slot, then
// the jump at $BF:DA28 through the three-word state table at $BF:DA2B by the
// doubled state word: falling (CODE_BFDA4D), free arc (CODE_BFDA8A) or
// straight flight (CODE_BFDAC5), entered with A = X = 2 x state and the
// sprite pass's frame. Any other word runs in the interpreter.
//
// Bytes reconstructed from the routine's steps; its calls, its extent up to
// the next label and its stated addresses fix the lengths.
// extent: $BF:DA20-$DA30, up to the next label CODE_BFDA31
// gap: $BF:DA2B-$DA30 the table that JMP ($DA2B,X) at $BF:DA28 reads (cartridge data)
// free bytes: none
// stated at: $BF:DA28 JMP
//
// precision: reconstructed
//
//   $BF:DA20  A6 82        LDX $82
//   $BF:DA22  9B           TXY
//   $BF:DA23  BD 29 10     LDA $1029,X
//   $BF:DA26  0A           ASL A
//   $BF:DA27  AA           TAX
//   $BF:DA28  7C 2B DA     JMP ($DA2B,X)  // targets CODE_BFDA4D CODE_BFDA8A CODE_BFDAC5
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int QVR1_NorSpr10_BaldwingNut_Main_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("QVR1_NorSpr10_BaldwingNut_Main_M0X0", 0xBFDA20);

    KIT_BLOCK(0xBFDA20, kit_cycles(kW16, kW16, {0xA6, 0x9B, 0xBD, 0x0A, 0xAA, 0x7C}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFDA20, 0x82))); // $BF:DA20  LDX $82
    kit_txy16<kNoFlags>(cpu);                                            // $BF:DA22  TXY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFDA20, 0x1029))); // $BF:DA23  LDA $1029,X
    kit_asl_a16<kFlagC>(cpu);                                            // $BF:DA26  ASL A
    kit_tax16(cpu);                                                      // $BF:DA27  TAX
    KIT_JMP_TABLE(0xBFDA28, 0xDA2B, lbl::CODE_BFDA4D, lbl::CODE_BFDA8A, lbl::CODE_BFDAC5); // $BF:DA28  JMP ($DA2B,X)
}
