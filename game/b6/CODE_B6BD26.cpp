// Shellspit (type $61), state dispatcher: X = 2 x state word, jump through
// the state table at $B6:BD30 (entered with Y = the slot); any other word
// runs in the interpreter.
//
// Bytes reconstructed from the routine's steps; the block and the table's
// address fix the instruction lengths.
//
// free bytes: $B6:BD26 $82 direct page, not absolute $0082 (shortest)
// stated at: $B6:BD26 block
//
// precision: reconstructed
//
//   $B6:BD26  A4 82        LDY $82
//   $B6:BD28  B9 29 10     LDA $1029,Y
//   $B6:BD2B  0A           ASL A
//   $B6:BD2C  AA           TAX
//   $B6:BD2D  7C 30 BD     JMP ($BD30,X)  // targets CODE_B6BD38 CODE_B6BD42 CODE_B6BD55 CODE_B6BD60
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6BD26_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6BD26_M0X0", 0xB6BD26);

    KIT_BLOCK(0xB6BD26, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0x0A, 0xAA, 0x7C}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6BD26, 0x82))); // $B6:BD26  LDY $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6BD26, 0x1029))); // $B6:BD28  LDA $1029,Y
    kit_asl_a16<kFlagC>(cpu);                                            // $B6:BD2B  ASL A
    kit_tax16(cpu);                                                      // $B6:BD2C  TAX
    KIT_JMP_TABLE(0xB6BD2D, 0xBD30, lbl::CODE_B6BD38, lbl::CODE_B6BD42, lbl::CODE_B6BD55, lbl::CODE_B6BD60); // $B6:BD2D  JMP ($BD30,X)
}
