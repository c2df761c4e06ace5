// Light-switch barrel (type $63), state dispatcher: X = 2 x state word,
// jump through the state table at $B6:BFCC (armed, hold-off, switch-on);
// any other word runs in the interpreter.
//
// Bytes reconstructed from the routine's steps; the block and the jump's
// address fix the instruction lengths.
//
// free bytes: $B6:BFC2 $82 direct page, not absolute $0082 (shortest)
// stated at: $B6:BFC2 block
// stated at: $B6:BFC9 JMP
//
// precision: reconstructed
//
//   $B6:BFC2  A4 82        LDY $82
//   $B6:BFC4  B9 29 10     LDA $1029,Y
//   $B6:BFC7  0A           ASL A
//   $B6:BFC8  AA           TAX
//   $B6:BFC9  7C CC BF     JMP ($BFCC,X)  // targets CODE_B6BFD2 CODE_B6C008 CODE_B6C02A
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6BFC2_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6BFC2_M0X0", 0xB6BFC2);

    KIT_BLOCK(0xB6BFC2, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0x0A, 0xAA, 0x7C}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6BFC2, 0x82))); // $B6:BFC2  LDY $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6BFC2, 0x1029))); // $B6:BFC4  LDA $1029,Y
    kit_asl_a16<kFlagC>(cpu);                                            // $B6:BFC7  ASL A
    kit_tax16(cpu);                                                      // $B6:BFC8  TAX
    KIT_JMP_TABLE(0xB6BFC9, 0xBFCC, lbl::CODE_B6BFD2, lbl::CODE_B6C008, lbl::CODE_B6C02A); // $B6:BFC9  JMP ($BFCC,X)
}
