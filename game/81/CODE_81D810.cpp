// State 16 of a credits object: the jump through its sub-state table
// at $81:D818 (two words, cartridge data) by the sub-state word $1561,Y. The
// sub-state routine takes over the sprite pass's frame; any other word
// runs in the interpreter, as on the console.
//
// Bytes reconstructed from the routine's steps; the jump at $81:D815 fixes
// their lengths.
//
// free bytes: none
// stated at: $81:D810 block
// stated at: $81:D815 JMP
//
// precision: reconstructed
//
//   $81:D810  B9 61 15     LDA $1561,Y
//   $81:D813  0A           ASL A
//   $81:D814  AA           TAX
//   $81:D815  7C 18 D8     JMP ($D818,X)
//                          // targets CODE_81D81C CODE_81D84A
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_81D810_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_81D810_M0X0", 0x81D810);

    KIT_BLOCK(0x81D810, kit_cycles(kW16, kW16, {0xB9, 0x0A, 0xAA, 0x7C}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x81D810, 0x1561))); // $81:D810  LDA $1561,Y
    kit_asl_a16<kFlagC>(cpu);                                            // $81:D813  ASL A
    kit_tax16(cpu);                                                      // $81:D814  TAX
    KIT_JMP_TABLE(0x81D815, 0xD818, lbl::CODE_81D81C, lbl::CODE_81D84A); // $81:D815  JMP ($D818,X)
}
