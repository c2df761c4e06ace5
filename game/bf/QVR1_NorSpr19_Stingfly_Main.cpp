// Main routine of sprite type $19, the wasp: X = twice the state word
// $1029 of the slot in CurrentSpriteSlot, Y = the slot, then a jump through
// the two-word state table at $BF:E0D7 to the active (CODE_BFE0DB) or the defeated
// (CODE_BFE111) routine, which takes over the sprite pass's long-call frame. Any
// other table word runs in the interpreter, as the console would run it.
//
// Bytes reconstructed from the routine's steps; its calls, its extent up to
// the next label and its stated addresses fix the lengths.
// extent: $BF:E0CC-$E0DA, up to the next label CODE_BFE0DB
// gap: $BF:E0D7-$E0DA the table that JMP ($E0D7,X) at $BF:E0D4 reads (cartridge data)
// free bytes: none
//
// precision: reconstructed
//
//   $BF:E0CC  A6 82        LDX $82
//   $BF:E0CE  9B           TXY
//   $BF:E0CF  BD 29 10     LDA $1029,X
//   $BF:E0D2  0A           ASL A
//   $BF:E0D3  AA           TAX
//   $BF:E0D4  7C D7 E0     JMP ($E0D7,X)  // targets CODE_BFE0DB CODE_BFE111
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int QVR1_NorSpr19_Stingfly_Main_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("QVR1_NorSpr19_Stingfly_Main_M0X0", 0xBFE0CC);

    KIT_BLOCK(0xBFE0CC, kit_cycles(kW16, kW16, {0xA6, 0x9B, 0xBD, 0x0A, 0xAA, 0x7C}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFE0CC, 0x82))); // $BF:E0CC  LDX $82
    kit_txy16<kNoFlags>(cpu);                                            // $BF:E0CE  TXY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFE0CC, 0x1029))); // $BF:E0CF  LDA $1029,X
    kit_asl_a16<kFlagC>(cpu);                                            // $BF:E0D2  ASL A
    kit_tax16(cpu);                                                      // $BF:E0D3  TAX
    KIT_JMP_TABLE(0xBFE0D4, 0xE0D7, lbl::CODE_BFE0DB, lbl::CODE_BFE111); // $BF:E0D4  JMP ($E0D7,X)
}
