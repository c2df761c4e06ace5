// Large animal-buddy token state dispatch: Y = CurrentSpriteSlot, X = A =
// 2 x the state word, then a jump through the four-word table at $B6:FA2E
// (waiting, blink halves, countdown); any other word goes to the
// interpreter.
//
// Bytes reconstructed from the routine's steps; its block addresses, call
// sites and returns fix the instruction lengths.
//
// free bytes: $B6:FA24 $82 direct page, not absolute $0082 (shortest)
// stated at: $B6:FA2B JMP
//
// precision: reconstructed
//
//   $B6:FA24  A4 82        LDY $82
//   $B6:FA26  B9 29 10     LDA $1029,Y
//   $B6:FA29  0A           ASL A
//   $B6:FA2A  AA           TAX
//   $B6:FA2B  7C 2E FA     JMP ($FA2E,X)
//                          // targets CODE_B6FA36 CODE_B6FA7D CODE_B6FAC7 CODE_B6FAEC
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6FA24_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6FA24_M0X0", 0xB6FA24);

    KIT_BLOCK(0xB6FA24, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0x0A, 0xAA, 0x7C}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6FA24, 0x82))); // $B6:FA24  LDY $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6FA24, 0x1029))); // $B6:FA26  LDA $1029,Y
    kit_asl_a16<kFlagC>(cpu);                                            // $B6:FA29  ASL A
    kit_tax16(cpu);                                                      // $B6:FA2A  TAX
    KIT_JMP_TABLE(0xB6FA2B, 0xFA2E, lbl::CODE_B6FA36, lbl::CODE_B6FA7D, lbl::CODE_B6FAC7, lbl::CODE_B6FAEC); // $B6:FA2B  JMP ($FA2E,X)
}
