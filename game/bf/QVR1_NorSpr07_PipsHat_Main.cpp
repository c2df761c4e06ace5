// Main routine of sprite type $07, the second hero's hat: X = twice the
// state word $1029 of the slot in CurrentSpriteSlot, Y = the slot, then a
// jump through the three-word state table at $BF:EF75 to the entry state
// (CODE_BFEF7B), the rise-and-fall state (CODE_BFEF87) or the ground state
// (CODE_BFEFB5), which takes over the sprite pass's long-call frame. Any
// other table word runs in the interpreter.
//
// Bytes reconstructed from the routine's steps; its calls, its extent up to
// the next label and its stated addresses fix the lengths.
// extent: $BF:EF6A-$EF7A, up to the next label CODE_BFEF7B
// gap: $BF:EF75-$EF7A the table that JMP ($EF75,X) at $BF:EF72 reads (cartridge data)
// free bytes: none
//
// stated at: $BF:EF72 JMP
//
// precision: reconstructed
//
//   $BF:EF6A  A6 82        LDX $82
//   $BF:EF6C  9B           TXY
//   $BF:EF6D  BD 29 10     LDA $1029,X
//   $BF:EF70  0A           ASL A
//   $BF:EF71  AA           TAX
//   $BF:EF72  7C 75 EF     JMP ($EF75,X)  // targets CODE_BFEF7B CODE_BFEF87 CODE_BFEFB5
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int QVR1_NorSpr07_PipsHat_Main_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("QVR1_NorSpr07_PipsHat_Main_M0X0", 0xBFEF6A);

    KIT_BLOCK(0xBFEF6A, kit_cycles(kW16, kW16, {0xA6, 0x9B, 0xBD, 0x0A, 0xAA, 0x7C}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFEF6A, 0x82))); // $BF:EF6A  LDX $82
    kit_txy16<kNoFlags>(cpu);                                            // $BF:EF6C  TXY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFEF6A, 0x1029))); // $BF:EF6D  LDA $1029,X
    kit_asl_a16<kFlagC>(cpu);                                            // $BF:EF70  ASL A
    kit_tax16(cpu);                                                      // $BF:EF71  TAX
    KIT_JMP_TABLE(0xBFEF72, 0xEF75, lbl::CODE_BFEF7B, lbl::CODE_BFEF87, lbl::CODE_BFEFB5); // $BF:EF72  JMP ($EF75,X)
}
