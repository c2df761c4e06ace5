// Main routine of sprite type $1A, the small crocodile: X = twice the state word
// $1029 of the slot in CurrentSpriteSlot, Y = the slot, then a jump through
// the two-word state table at $BF:E065 to the active (CODE_BFE069) or the defeated
// (CODE_BFE0BE) routine, which takes over the sprite pass's long-call frame. Any
// other table word runs in the interpreter, as the console would run it.
//
// Bytes reconstructed from the routine's steps; its calls, its extent up to
// the next label and its stated addresses fix the lengths.
// extent: $BF:E05A-$E068, up to the next label CODE_BFE069
// gap: $BF:E065-$E068 the table that JMP ($E065,X) at $BF:E062 reads (cartridge data)
// free bytes: none
//
// precision: reconstructed
//
//   $BF:E05A  A6 82        LDX $82
//   $BF:E05C  9B           TXY
//   $BF:E05D  BD 29 10     LDA $1029,X
//   $BF:E060  0A           ASL A
//   $BF:E061  AA           TAX
//   $BF:E062  7C 65 E0     JMP ($E065,X)  // targets CODE_BFE069 CODE_BFE0BE
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int QVR1_NorSpr1A_Snapjaw_Main_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("QVR1_NorSpr1A_Snapjaw_Main_M0X0", 0xBFE05A);

    KIT_BLOCK(0xBFE05A, kit_cycles(kW16, kW16, {0xA6, 0x9B, 0xBD, 0x0A, 0xAA, 0x7C}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFE05A, 0x82))); // $BF:E05A  LDX $82
    kit_txy16<kNoFlags>(cpu);                                            // $BF:E05C  TXY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFE05A, 0x1029))); // $BF:E05D  LDA $1029,X
    kit_asl_a16<kFlagC>(cpu);                                            // $BF:E060  ASL A
    kit_tax16(cpu);                                                      // $BF:E061  TAX
    KIT_JMP_TABLE(0xBFE062, 0xE065, lbl::CODE_BFE069, lbl::CODE_BFE0BE); // $BF:E062  JMP ($E065,X)
}
