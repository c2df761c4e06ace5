// Leg mover: jumps through the nine-entry table at $BF:F7E0 by the sub-state
// $1561,Y to one of its sub-state routines (the leg set-ups, the speed
// start, the leg run, the shake, the fall and the empty one), handing the
// dispatcher caller's frame on. The jump reads the word at $BF:(F7E0 + 2 x
// sub-state) as the console does, so a sub-state past the table reads the
// bytes that follow it; a word that names none of the nine routines runs in
// the interpreter (call site $BF:F7DD).
//
// Bytes reconstructed from the routine's steps; its calls, its table jump,
// its extent up to the next label and its stated addresses fix the lengths.
// extent: $BF:F7D8-$F813, up to the next label CODE_BFF814
// gap: $BF:F7E0-$F813 the table that JMP ($F7E0,X) at $BF:F7DD reads (cartridge data)
// free bytes: none
//
// precision: reconstructed
//
//   $BF:F7D8  B9 61 15     LDA $1561,Y
//   $BF:F7DB  0A           ASL A
//   $BF:F7DC  AA           TAX
//   $BF:F7DD  7C E0 F7     JMP ($F7E0,X)
//                          // targets CODE_BFF846 CODE_BFF847 CODE_BFF851 CODE_BFF862 CODE_BFF86C
//                          // targets CODE_BFF87D CODE_BFF88E CODE_BFF8C5 CODE_BFF8F9
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFF7D8_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFF7D8_M0X0", 0xBFF7D8);

    KIT_BLOCK(0xBFF7D8, kit_cycles(kW16, kW16, {0xB9, 0x0A, 0xAA, 0x7C}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFF7D8, 0x1561))); // $BF:F7D8  LDA $1561,Y
    kit_asl_a16<kFlagC>(cpu);                                            // $BF:F7DB  ASL A
    kit_tax16(cpu);                                                      // $BF:F7DC  TAX
    KIT_JMP_TABLE(0xBFF7DD, 0xF7E0, lbl::CODE_BFF846, lbl::CODE_BFF847, lbl::CODE_BFF851, lbl::CODE_BFF862, lbl::CODE_BFF86C, lbl::CODE_BFF87D, lbl::CODE_BFF88E, lbl::CODE_BFF8C5, lbl::CODE_BFF8F9); // $BF:F7DD  JMP ($F7E0,X)
}
