// Hopping state over a fixed base height: jumps through the two-entry table
// at $BF:F794 by the sub-state $1561,Y to its first frame (CODE_BFF798) or
// its per-frame routine (CODE_BFF7A9), handing the dispatcher caller's frame
// on. Any other table word runs in the interpreter, as the console would
// run it.
//
// Bytes reconstructed from the routine's steps; its calls, its table jump,
// its extent up to the next label and its stated addresses fix the lengths.
// extent: $BF:F78C-$F797, up to the next label CODE_BFF798
// extent: $BF:F78C-$F793, the routine's stated code, before its table
// gap: $BF:F794-$F797 the table that JMP ($F794,X) at $BF:F791 reads (cartridge data)
// free bytes: none
//
// precision: reconstructed
//
//   $BF:F78C  B9 61 15     LDA $1561,Y
//   $BF:F78F  0A           ASL A
//   $BF:F790  AA           TAX
//   $BF:F791  7C 94 F7     JMP ($F794,X)
//                          // targets CODE_BFF798 CODE_BFF7A9
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFF78C_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFF78C_M0X0", 0xBFF78C);

    KIT_BLOCK(0xBFF78C, kit_cycles(kW16, kW16, {0xB9, 0x0A, 0xAA, 0x7C}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFF78C, 0x1561))); // $BF:F78C  LDA $1561,Y
    kit_asl_a16<kFlagC>(cpu);                                            // $BF:F78F  ASL A
    kit_tax16(cpu);                                                      // $BF:F790  TAX
    KIT_JMP_TABLE(0xBFF791, 0xF794, lbl::CODE_BFF798, lbl::CODE_BFF7A9); // $BF:F791  JMP ($F794,X)
}
