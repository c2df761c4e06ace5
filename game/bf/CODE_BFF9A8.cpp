// Ground patrol about a home x: jumps through the two-entry table at the
// address $BF:F9B0 by the sub-state $1561,Y to its first run (CODE_BFF9B4) or its
// per-frame routine (CODE_BFF9C5), handing the dispatcher caller's frame on.
// The jump reads the word as the console does, so a sub-state past the
// table reads the code bytes that follow it; a word that names neither
// routine runs in the interpreter (call site $BF:F9AD).
//
// Bytes reconstructed from the routine's steps; its calls, its table jump,
// its extent up to the next label and its stated addresses fix the lengths.
// extent: $BF:F9A8-$F9B3, up to the next label CODE_BFF9B4
// extent: $BF:F9A8-$F9AF, the routine's stated code, before its table
// gap: $BF:F9B0-$F9B3 the table that JMP ($F9B0,X) at $BF:F9AD reads (cartridge data)
// free bytes: none
//
// precision: reconstructed
//
//   $BF:F9A8  B9 61 15     LDA $1561,Y
//   $BF:F9AB  0A           ASL A
//   $BF:F9AC  AA           TAX
//   $BF:F9AD  7C B0 F9     JMP ($F9B0,X)
//                          // targets CODE_BFF9B4 CODE_BFF9C5
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFF9A8_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFF9A8_M0X0", 0xBFF9A8);

    KIT_BLOCK(0xBFF9A8, kit_cycles(kW16, kW16, {0xB9, 0x0A, 0xAA, 0x7C}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFF9A8, 0x1561))); // $BF:F9A8  LDA $1561,Y
    kit_asl_a16<kFlagC>(cpu);                                            // $BF:F9AB  ASL A
    kit_tax16(cpu);                                                      // $BF:F9AC  TAX
    KIT_JMP_TABLE(0xBFF9AD, 0xF9B0, lbl::CODE_BFF9B4, lbl::CODE_BFF9C5); // $BF:F9AD  JMP ($F9B0,X)
}
