// Revealed item (type $5E), state dispatcher: X = 2 x state word, jump
// through the state table at $B6:BC52 (entered with Y = the slot); any other
// word runs in the interpreter.
//
// Bytes reconstructed from the routine's steps; the block and the table's
// address fix the instruction lengths.
//
// free bytes: $B6:BC48 $82 direct page, not absolute $0082 (shortest)
//
// precision: reconstructed
//
//   $B6:BC48  A4 82        LDY $82
//   $B6:BC4A  B9 29 10     LDA $1029,Y
//   $B6:BC4D  0A           ASL A
//   $B6:BC4E  AA           TAX
//   $B6:BC4F  7C 52 BC     JMP ($BC52,X)  // targets CODE_B6BC58 CODE_B6BC67 CODE_B6BC84
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6BC48_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6BC48_M0X0", 0xB6BC48);

    KIT_BLOCK(0xB6BC48, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0x0A, 0xAA, 0x7C}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6BC48, 0x82))); // $B6:BC48  LDY $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6BC48, 0x1029))); // $B6:BC4A  LDA $1029,Y
    kit_asl_a16<kFlagC>(cpu);                                            // $B6:BC4D  ASL A
    kit_tax16(cpu);                                                      // $B6:BC4E  TAX
    KIT_JMP_TABLE(0xB6BC4F, 0xBC52, lbl::CODE_B6BC58, lbl::CODE_B6BC67, lbl::CODE_B6BC84); // $B6:BC4F  JMP ($BC52,X)
}
