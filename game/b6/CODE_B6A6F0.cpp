// Life balloon, type body: Y = CurrentSpriteSlot, X = 2 x the state word $1029,Y, then a jump
// through the state table at $B6:A6FA on the sprite pass's long-call frame: the wait, the float,
// the flight, the arrival and the six start routines. A table word that names none of the ten goes
// to the interpreter at $B6:word.
//
// Bytes reconstructed from the routine's steps; the ten-word state table $B6:A6FA-$A70D follows
// the JMP up to the next label ($B6:A70E).
// free bytes: $B6:A6F0-$A6F1 LDY $82 direct page (shortest)
//
// precision: reconstructed
//
//   $B6:A6F0  A4 82        LDY $82
//   $B6:A6F2  B9 29 10     LDA $1029,Y
//   $B6:A6F5  0A           ASL A
//   $B6:A6F6  AA           TAX
//   $B6:A6F7  7C FA A6     JMP ($A6FA,X)
//                          // targets CODE_B6A70E CODE_B6A719 CODE_B6A77F CODE_B6A7B0 CODE_B6A7D0
//                          // targets CODE_B6A7D5 CODE_B6A7DA CODE_B6A7EF CODE_B6A7F4 CODE_B6A7F9
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6A6F0_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6A6F0_M0X0", 0xB6A6F0);

    KIT_BLOCK(0xB6A6F0, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0x0A, 0xAA, 0x7C}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6A6F0, 0x82))); // $B6:A6F0  LDY $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6A6F0, 0x1029))); // $B6:A6F2  LDA $1029,Y
    kit_asl_a16<kFlagC>(cpu);                                            // $B6:A6F5  ASL A
    kit_tax16(cpu);                                                      // $B6:A6F6  TAX
    KIT_JMP_TABLE(0xB6A6F7, 0xA6FA, lbl::CODE_B6A70E, lbl::CODE_B6A719, lbl::CODE_B6A77F, lbl::CODE_B6A7B0, lbl::CODE_B6A7D0, lbl::CODE_B6A7D5, lbl::CODE_B6A7DA, lbl::CODE_B6A7EF, lbl::CODE_B6A7F4, lbl::CODE_B6A7F9); // $B6:A6F7  JMP ($A6FA,X)
}
