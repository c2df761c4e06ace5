// State 15 of a credits object: the jump through its sub-state table
// at $81:D730 (five words, cartridge data) by the sub-state word $1561,Y. The
// sub-state routine takes over the sprite pass's frame; any other word
// runs in the interpreter, as on the console.
//
// Bytes reconstructed from the routine's steps; the jump at $81:D72D fixes
// their lengths.
//
// free bytes: none
// stated at: $81:D728 block
// stated at: $81:D72D JMP
//
// precision: reconstructed
//
//   $81:D728  B9 61 15     LDA $1561,Y
//   $81:D72B  0A           ASL A
//   $81:D72C  AA           TAX
//   $81:D72D  7C 30 D7     JMP ($D730,X)
//                          // targets CODE_81D73A CODE_81D76E CODE_81D796 CODE_81D7BA CODE_81D7F6
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_81D728_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_81D728_M0X0", 0x81D728);

    KIT_BLOCK(0x81D728, kit_cycles(kW16, kW16, {0xB9, 0x0A, 0xAA, 0x7C}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x81D728, 0x1561))); // $81:D728  LDA $1561,Y
    kit_asl_a16<kFlagC>(cpu);                                            // $81:D72B  ASL A
    kit_tax16(cpu);                                                      // $81:D72C  TAX
    KIT_JMP_TABLE(0x81D72D, 0xD730, lbl::CODE_81D73A, lbl::CODE_81D76E, lbl::CODE_81D796, lbl::CODE_81D7BA, lbl::CODE_81D7F6); // $81:D72D  JMP ($D730,X)
}
