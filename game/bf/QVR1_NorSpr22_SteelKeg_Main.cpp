// Main routine of the steel keg and of the types $24, $26 and $27 that the
// sprite-type table sends here: X = CurrentSpriteSlot, Y = X, then the
// jump through the state table at $BF:CE9E (ten words of the cartridge,
// read at run time) with X = A = state word x 2. The state routines run in
// the sprite pass's JSL frame and end it by RTL; a table word naming no
// known state routine runs in the interpreter.
//
// stated at: $BF:CE93 LDX
// stated at: $BF:CE95 TXY
// stated at: $BF:CE96 LDA
// stated at: $BF:CE99 ASL
// stated at: $BF:CE9A TAX
// stated at: $BF:CE9B JMP
//
// precision: instruction
//
//   $BF:CE93  A6 82        LDX $82
//   $BF:CE95  9B           TXY
//   $BF:CE96  BD 29 10     LDA $1029,X
//   $BF:CE99  0A           ASL A
//   $BF:CE9A  AA           TAX
//   $BF:CE9B  7C 9E CE     JMP ($CE9E,X)
//                          // targets CODE_BFCEB2 CODE_BFCEBF CODE_BFCEC6 CODE_BFCF53 CODE_BFD09E
//                          // targets CODE_BFD0DD CODE_BFD10C CODE_BFD11F CODE_BFD14E CODE_BFD164
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int QVR1_NorSpr22_SteelKeg_Main_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("QVR1_NorSpr22_SteelKeg_Main_M0X0", 0xBFCE93);

    KIT_BLOCK(0xBFCE93, kit_cycles(kW16, kW16, {0xA6, 0x9B, 0xBD, 0x0A, 0xAA, 0x7C}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFCE93, 0x82))); // $BF:CE93  LDX $82
    kit_txy16<kNoFlags>(cpu);                                            // $BF:CE95  TXY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFCE93, 0x1029))); // $BF:CE96  LDA $1029,X
    kit_asl_a16<kFlagC>(cpu);                                            // $BF:CE99  ASL A
    kit_tax16(cpu);                                                      // $BF:CE9A  TAX
    KIT_JMP_TABLE(0xBFCE9B, 0xCE9E, lbl::CODE_BFCEB2, lbl::CODE_BFCEBF, lbl::CODE_BFCEC6, lbl::CODE_BFCF53, lbl::CODE_BFD09E, lbl::CODE_BFD0DD, lbl::CODE_BFD10C, lbl::CODE_BFD11F, lbl::CODE_BFD14E, lbl::CODE_BFD164); // $BF:CE9B  JMP ($CE9E,X)
}
