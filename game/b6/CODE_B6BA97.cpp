// Nut-throwing Baldwing (type $0E), state dispatcher: Y = X = the slot,
// X = 2 x state word, jump through the state table at $B6:BAA2 (waiting,
// throwing, knocked out); any other word runs in the interpreter.
//
// Bytes reconstructed from the routine's steps; the block and the table's
// address fix the instruction lengths.
//
// free bytes: $B6:BA97 $82 direct page, not absolute $0082 (shortest)
// extent: $B6:BA97-$BAA1, the routine's stated addresses
// stated at: $B6:BA97 block
//
// precision: reconstructed
//
//   $B6:BA97  A6 82        LDX $82
//   $B6:BA99  9B           TXY
//   $B6:BA9A  BD 29 10     LDA $1029,X
//   $B6:BA9D  0A           ASL A
//   $B6:BA9E  AA           TAX
//   $B6:BA9F  7C A2 BA     JMP ($BAA2,X)  // targets CODE_B6BAD5 CODE_B6BAF1 CODE_B6BAFD
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6BA97_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6BA97_M0X0", 0xB6BA97);

    KIT_BLOCK(0xB6BA97, kit_cycles(kW16, kW16, {0xA6, 0x9B, 0xBD, 0x0A, 0xAA, 0x7C}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6BA97, 0x82))); // $B6:BA97  LDX $82
    kit_txy16<kNoFlags>(cpu);                                            // $B6:BA99  TXY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6BA97, 0x1029))); // $B6:BA9A  LDA $1029,X
    kit_asl_a16<kFlagC>(cpu);                                            // $B6:BA9D  ASL A
    kit_tax16(cpu);                                                      // $B6:BA9E  TAX
    KIT_JMP_TABLE(0xB6BA9F, 0xBAA2, lbl::CODE_B6BAD5, lbl::CODE_B6BAF1, lbl::CODE_B6BAFD); // $B6:BA9F  JMP ($BAA2,X)
}
