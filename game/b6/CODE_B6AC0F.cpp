// Line-guided platform (type $58), main routine: Y := CurrentSpriteSlot, X := 2 x the state word
// $1029,Y, then the jump at $B6:AC16 through the state table at $B6:AC19: waiting for the hero,
// waiting for a rider, travelling, shaking, the end. Those five targets take the frame over
// directly; any other word read there is a jump into bank $B6 through the interpreter.
//
// Bytes reconstructed from the routine's steps; the stated jump ($B6:AC16) and the five-word state
// table $B6:AC19-$AC22, which follows up to the next label, fix their length.
// free bytes: $B6:AC0F-$AC10 LDY $82 direct page (shortest)
// extent: $B6:AC0F-$AC18, the routine's stated addresses
// stated at: $B6:AC16 JMP
//
// precision: reconstructed
//
//   $B6:AC0F  A4 82        LDY $82
//   $B6:AC11  B9 29 10     LDA $1029,Y
//   $B6:AC14  0A           ASL A
//   $B6:AC15  AA           TAX
//   $B6:AC16  7C 19 AC     JMP ($AC19,X)
//                          // targets CODE_B6AC23 CODE_B6AC8D CODE_B6ACBC CODE_B6AD8B CODE_B6ADEB
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6AC0F_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6AC0F_M0X0", 0xB6AC0F);

    KIT_BLOCK(0xB6AC0F, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0x0A, 0xAA, 0x7C}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6AC0F, 0x82))); // $B6:AC0F  LDY $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6AC0F, 0x1029))); // $B6:AC11  LDA $1029,Y
    kit_asl_a16<kFlagC>(cpu);                                            // $B6:AC14  ASL A
    kit_tax16(cpu);                                                      // $B6:AC15  TAX
    KIT_JMP_TABLE(0xB6AC16, 0xAC19, lbl::CODE_B6AC23, lbl::CODE_B6AC8D, lbl::CODE_B6ACBC, lbl::CODE_B6AD8B, lbl::CODE_B6ADEB); // $B6:AC16  JMP ($AC19,X)
}
