// Millstone Toothrat (type $71), type body: Y = CurrentSpriteSlot, X = 2 x the state word $1029,Y,
// then a jump through the state table at $B6:F493 on the sprite pass's long-call frame: the
// generic state, waiting, path, animating, and the start that frees the other millstones. A table
// word that names none of the five goes to the interpreter at $B6:word.
//
// Bytes reconstructed from the routine's steps; the five-word state table $B6:F493-$F49C follows
// the JMP; the next label ($B6:F49D) bounds them.
// free bytes: $B6:F489-$F48A LDY $82 direct page (shortest)
//
// precision: reconstructed
//
//   $B6:F489  A4 82        LDY $82
//   $B6:F48B  B9 29 10     LDA $1029,Y
//   $B6:F48E  0A           ASL A
//   $B6:F48F  AA           TAX
//   $B6:F490  7C 93 F4     JMP ($F493,X)
//                          // targets CODE_B6F4D3 CODE_B6F4E0 CODE_B6F4F2 CODE_B6F51A CODE_B6F521
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6F489_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6F489_M0X0", 0xB6F489);

    KIT_BLOCK(0xB6F489, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0x0A, 0xAA, 0x7C}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6F489, 0x82))); // $B6:F489  LDY $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6F489, 0x1029))); // $B6:F48B  LDA $1029,Y
    kit_asl_a16<kFlagC>(cpu);                                            // $B6:F48E  ASL A
    kit_tax16(cpu);                                                      // $B6:F48F  TAX
    KIT_JMP_TABLE(0xB6F490, 0xF493, lbl::CODE_B6F4D3, lbl::CODE_B6F4E0, lbl::CODE_B6F4F2, lbl::CODE_B6F51A, lbl::CODE_B6F521); // $B6:F490  JMP ($F493,X)
}
