// Vertical approach state: jumps through the two-entry table at $BF:F93F by
// the sub-state $1561,Y to its first run (CODE_BFF943) or its per-frame
// routine (CODE_BFF95D), handing the dispatcher caller's frame on. The jump
// reads the word as the console does, so a sub-state past the table reads
// the code bytes that follow it; a word that names neither routine runs in
// the interpreter (call site $BF:F93C).
//
// Bytes reconstructed from the routine's steps; its calls, its table jump,
// its extent up to the next label and its stated addresses fix the lengths.
// extent: $BF:F937-$F942, up to the next label CODE_BFF943
// extent: $BF:F937-$F93E, the routine's stated code, before its table
// gap: $BF:F93F-$F942 the table that JMP ($F93F,X) at $BF:F93C reads (cartridge data)
// free bytes: none
//
// precision: reconstructed
//
//   $BF:F937  B9 61 15     LDA $1561,Y
//   $BF:F93A  0A           ASL A
//   $BF:F93B  AA           TAX
//   $BF:F93C  7C 3F F9     JMP ($F93F,X)
//                          // targets CODE_BFF943 CODE_BFF95D
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFF937_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFF937_M0X0", 0xBFF937);

    KIT_BLOCK(0xBFF937, kit_cycles(kW16, kW16, {0xB9, 0x0A, 0xAA, 0x7C}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFF937, 0x1561))); // $BF:F937  LDA $1561,Y
    kit_asl_a16<kFlagC>(cpu);                                            // $BF:F93A  ASL A
    kit_tax16(cpu);                                                      // $BF:F93B  TAX
    KIT_JMP_TABLE(0xBFF93C, 0xF93F, lbl::CODE_BFF943, lbl::CODE_BFF95D); // $BF:F93C  JMP ($F93F,X)
}
