// Timer sprite state dispatch: Y = CurrentSpriteSlot, X = A = 2 x the
// state word, then a jump through the six-word table at $B6:F839 (start
// delay, start, countdown, idle, count-out, final wait); any other word
// goes to the interpreter.
//
// Bytes reconstructed from the routine's steps; the jump's site $B6:F836
// and the table at $B6:F839 fix the instruction lengths.
//
// free bytes: $B6:F82F $82 direct page, not absolute $0082 (shortest)
// stated at: $B6:F836 JMP
//
// precision: reconstructed
//
//   $B6:F82F  A4 82        LDY $82
//   $B6:F831  B9 29 10     LDA $1029,Y
//   $B6:F834  0A           ASL A
//   $B6:F835  AA           TAX
//   $B6:F836  7C 39 F8     JMP ($F839,X)
//                          // targets CODE_B6F845 CODE_B6F850 CODE_B6F888 CODE_B6F89A CODE_B6F89B CODE_B6F90C
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6F82F_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6F82F_M0X0", 0xB6F82F);

    KIT_BLOCK(0xB6F82F, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0x0A, 0xAA, 0x7C}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6F82F, 0x82))); // $B6:F82F  LDY $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6F82F, 0x1029))); // $B6:F831  LDA $1029,Y
    kit_asl_a16<kFlagC>(cpu);                                            // $B6:F834  ASL A
    kit_tax16(cpu);                                                      // $B6:F835  TAX
    KIT_JMP_TABLE(0xB6F836, 0xF839, lbl::CODE_B6F845, lbl::CODE_B6F850, lbl::CODE_B6F888, lbl::CODE_B6F89A, lbl::CODE_B6F89B, lbl::CODE_B6F90C); // $B6:F836  JMP ($F839,X)
}
