// Swing state routine (pendulum about the point where the state began):
// jumps through the two-entry table at $BF:F6B5 by the sub-state $1561,Y to
// its first frame (CODE_BFF6B9) or its per-frame routine (CODE_BFF6D0),
// handing the dispatcher caller's frame on. Any other table word runs in
// the interpreter, as the console would run it.
//
// Bytes reconstructed from the routine's steps; its calls, its table jump,
// its extent up to the next label and its stated addresses fix the lengths.
// extent: $BF:F6AD-$F6B8, up to the next label CODE_BFF6B9
// extent: $BF:F6AD-$F6B4, the routine's stated code, before its table
// gap: $BF:F6B5-$F6B8 the table that JMP ($F6B5,X) at $BF:F6B2 reads (cartridge data)
// free bytes: none
//
// precision: reconstructed
//
//   $BF:F6AD  B9 61 15     LDA $1561,Y
//   $BF:F6B0  0A           ASL A
//   $BF:F6B1  AA           TAX
//   $BF:F6B2  7C B5 F6     JMP ($F6B5,X)
//                          // targets CODE_BFF6B9 CODE_BFF6D0
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFF6AD_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFF6AD_M0X0", 0xBFF6AD);

    KIT_BLOCK(0xBFF6AD, kit_cycles(kW16, kW16, {0xB9, 0x0A, 0xAA, 0x7C}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFF6AD, 0x1561))); // $BF:F6AD  LDA $1561,Y
    kit_asl_a16<kFlagC>(cpu);                                            // $BF:F6B0  ASL A
    kit_tax16(cpu);                                                      // $BF:F6B1  TAX
    KIT_JMP_TABLE(0xBFF6B2, 0xF6B5, lbl::CODE_BFF6B9, lbl::CODE_BFF6D0); // $BF:F6B2  JMP ($F6B5,X)
}
