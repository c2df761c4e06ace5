// Entrance-triggered hero launcher (type $6F), type body: Y = CurrentSpriteSlot, X = 2 x the state
// word $1029,Y, then a jump through the state table at $B6:F34A on the sprite pass's long-call
// frame: waiting, countdown, launch and vanish, launch and continue, leaving. A table word that
// names none of the five goes to the interpreter at $B6:word.
//
// Bytes reconstructed from the routine's steps; the five-word state table $B6:F34A-$F353 follows
// the JMP; the next label ($B6:F358) bounds them.
// free bytes: $B6:F340-$F341 LDY $82 direct page (shortest)
//
// precision: reconstructed
//
//   $B6:F340  A4 82        LDY $82
//   $B6:F342  B9 29 10     LDA $1029,Y
//   $B6:F345  0A           ASL A
//   $B6:F346  AA           TAX
//   $B6:F347  7C 4A F3     JMP ($F34A,X)
//                          // targets CODE_B6F358 CODE_B6F36E CODE_B6F384 CODE_B6F38B CODE_B6F39B
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6F340_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6F340_M0X0", 0xB6F340);

    KIT_BLOCK(0xB6F340, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0x0A, 0xAA, 0x7C}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6F340, 0x82))); // $B6:F340  LDY $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6F340, 0x1029))); // $B6:F342  LDA $1029,Y
    kit_asl_a16<kFlagC>(cpu);                                            // $B6:F345  ASL A
    kit_tax16(cpu);                                                      // $B6:F346  TAX
    KIT_JMP_TABLE(0xB6F347, 0xF34A, lbl::CODE_B6F358, lbl::CODE_B6F36E, lbl::CODE_B6F384, lbl::CODE_B6F38B, lbl::CODE_B6F39B); // $B6:F347  JMP ($F34A,X)
}
