// Giant banana state dispatch: Y = CurrentSpriteSlot, X = A = 2 x the state
// word, then a jump through the table at $B6:FBB0 (start, waiting for the
// hero, falling and bouncing, resting); any other word goes to the
// interpreter.
//
// Bytes reconstructed from the routine's steps; its block addresses, call
// sites and returns fix the instruction lengths.
//
// free bytes: $B6:FBA6 $82 direct page, not absolute $0082 (shortest)
// stated at: $B6:FBAD JMP
//
// precision: reconstructed
//
//   $B6:FBA6  A4 82        LDY $82
//   $B6:FBA8  B9 29 10     LDA $1029,Y
//   $B6:FBAB  0A           ASL A
//   $B6:FBAC  AA           TAX
//   $B6:FBAD  7C B0 FB     JMP ($FBB0,X)
//                          // targets CODE_B6FBB8 CODE_B6FBC7 CODE_B6FBE7 CODE_B6FBF2
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6FBA6_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6FBA6_M0X0", 0xB6FBA6);

    KIT_BLOCK(0xB6FBA6, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0x0A, 0xAA, 0x7C}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6FBA6, 0x82))); // $B6:FBA6  LDY $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6FBA6, 0x1029))); // $B6:FBA8  LDA $1029,Y
    kit_asl_a16<kFlagC>(cpu);                                            // $B6:FBAB  ASL A
    kit_tax16(cpu);                                                      // $B6:FBAC  TAX
    KIT_JMP_TABLE(0xB6FBAD, 0xFBB0, lbl::CODE_B6FBB8, lbl::CODE_B6FBC7, lbl::CODE_B6FBE7, lbl::CODE_B6FBF2); // $B6:FBAD  JMP ($FBB0,X)
}
