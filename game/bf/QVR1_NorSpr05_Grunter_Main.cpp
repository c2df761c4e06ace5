// Main routine of sprite type $05, the basic reptile grunt: X = twice the
// state word $1029 of the slot in CurrentSpriteSlot, Y = the slot, then a
// jump through the four-word state table at $BF:F0EE to the active
// (CODE_BFF0F6), knocked-out (CODE_BFF12C), waiting (CODE_BFF13B) or dormant
// (CODE_BFF150) routine, which takes over the sprite pass's long-call frame.
// The state word is used without a range check: any other table word runs
// in the interpreter, as the console would run it.
//
// Bytes reconstructed from the routine's steps; its calls, its extent up to
// the next label and its stated addresses fix the lengths.
// extent: $BF:F0E3-$F0F5, up to the next label CODE_BFF0F6
// gap: $BF:F0EE-$F0F5 the table that JMP ($F0EE,X) at $BF:F0EB reads (cartridge data)
// free bytes: none
//
// precision: reconstructed
//
//   $BF:F0E3  A6 82        LDX $82
//   $BF:F0E5  9B           TXY
//   $BF:F0E6  BD 29 10     LDA $1029,X
//   $BF:F0E9  0A           ASL A
//   $BF:F0EA  AA           TAX
//   $BF:F0EB  7C EE F0     JMP ($F0EE,X)  // targets CODE_BFF0F6 CODE_BFF12C CODE_BFF13B CODE_BFF150
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int QVR1_NorSpr05_Grunter_Main_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("QVR1_NorSpr05_Grunter_Main_M0X0", 0xBFF0E3);

    KIT_BLOCK(0xBFF0E3, kit_cycles(kW16, kW16, {0xA6, 0x9B, 0xBD, 0x0A, 0xAA, 0x7C}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFF0E3, 0x82))); // $BF:F0E3  LDX $82
    kit_txy16<kNoFlags>(cpu);                                            // $BF:F0E5  TXY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFF0E3, 0x1029))); // $BF:F0E6  LDA $1029,X
    kit_asl_a16<kFlagC>(cpu);                                            // $BF:F0E9  ASL A
    kit_tax16(cpu);                                                      // $BF:F0EA  TAX
    KIT_JMP_TABLE(0xBFF0EB, 0xF0EE, lbl::CODE_BFF0F6, lbl::CODE_BFF12C, lbl::CODE_BFF13B, lbl::CODE_BFF150); // $BF:F0EB  JMP ($F0EE,X)
}
