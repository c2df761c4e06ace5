// Main routine of sprite type $38, the barrel cannon: X = the slot
// (CurrentSpriteSlot), copied to Y; the state word $1029 doubled indexes the
// state table at $BF:E34D, whose routine runs on in this routine's entry
// frame and returns by RTL to the sprite pass.
//
// Bytes reconstructed from the routine's steps; the stated table address
// fixes the lengths.
// Not listed: $BF:E34D-$E364, the state table (twelve words).
// free bytes: none
//
// precision: reconstructed
//
//   $BF:E342  A6 82        LDX $82
//   $BF:E344  9B           TXY
//   $BF:E345  BD 29 10     LDA $1029,X
//   $BF:E348  0A           ASL A
//   $BF:E349  AA           TAX
//   $BF:E34A  7C 4D E3     JMP ($E34D,X)  // targets CODE_BFE365 CODE_BFE3DA CODE_BFE48E CODE_BFE4D1 CODE_BFE541 CODE_BFE667 CODE_BFE67C CODE_BFE694 CODE_BFE695 CODE_BFE6C5 CODE_BFE6DE CODE_BFE712
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int QVR1_NorSpr38_BarrelCannon_Main_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("QVR1_NorSpr38_BarrelCannon_Main_M0X0", 0xBFE342);

    KIT_BLOCK(0xBFE342, kit_cycles(kW16, kW16, {0xA6, 0x9B, 0xBD, 0x0A, 0xAA, 0x7C}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFE342, 0x82))); // $BF:E342  LDX $82
    kit_txy16<kNoFlags>(cpu);                                            // $BF:E344  TXY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFE342, 0x1029))); // $BF:E345  LDA $1029,X
    kit_asl_a16<kFlagC>(cpu);                                            // $BF:E348  ASL A
    kit_tax16(cpu);                                                      // $BF:E349  TAX
    KIT_JMP_TABLE(0xBFE34A, 0xE34D, lbl::CODE_BFE365, lbl::CODE_BFE3DA, lbl::CODE_BFE48E, lbl::CODE_BFE4D1, lbl::CODE_BFE541, lbl::CODE_BFE667, lbl::CODE_BFE67C, lbl::CODE_BFE694, lbl::CODE_BFE695, lbl::CODE_BFE6C5, lbl::CODE_BFE6DE, lbl::CODE_BFE712); // $BF:E34A  JMP ($E34D,X)
}
