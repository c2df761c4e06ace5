// Octopus (type $57), type body: the contact test against the active hero (CODE_BFC6EE, its carry
// not looked at), then X = 2 x the state word $1029 of CurrentSpriteSlot and a jump through the
// state table at $B6:AA2E on the sprite pass's long-call frame: waiting, following the path, path
// finished. A table word that names none of the three (a state of 3 or more reads past the table)
// goes to the interpreter at $B6:word.
//
// Bytes reconstructed from the routine's steps; the three-word state table $B6:AA2E-$AA33 follows
// the JMP up to the next label ($B6:AA34).
// free bytes: $B6:AA1E-$AA1F LDX $82 direct page (shortest)
// free bytes: $B6:AA24-$AA25 LDX $82 direct page (shortest)
//
// precision: reconstructed
//
//   $B6:AA1E  A6 82        LDX $82
//   $B6:AA20  22 EE C6 BF  JSL $BF:C6EE
//   $B6:AA24  A6 82        LDX $82
//   $B6:AA26  BD 29 10     LDA $1029,X
//   $B6:AA29  0A           ASL A
//   $B6:AA2A  AA           TAX
//   $B6:AA2B  7C 2E AA     JMP ($AA2E,X)
//                          // targets CODE_B6AA34 CODE_B6AA4F CODE_B6AA7C
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6AA1E_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6AA1E_M0X0", 0xB6AA1E);

    KIT_BLOCK(0xB6AA1E, kit_cycles(kW16, kW16, {0xA6, 0x22}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6AA1E, 0x82)));        // $B6:AA1E  LDX $82
    KIT_JSL(lbl::CODE_BFC6EE, 0xB6AA20);                                 // $B6:AA20  JSL $BF:C6EE

    KIT_BLOCK(0xB6AA24, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x0A, 0xAA, 0x7C}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6AA24, 0x82))); // $B6:AA24  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6AA24, 0x1029))); // $B6:AA26  LDA $1029,X
    kit_asl_a16<kFlagC>(cpu);                                            // $B6:AA29  ASL A
    kit_tax16(cpu);                                                      // $B6:AA2A  TAX
    KIT_JMP_TABLE(0xB6AA2B, 0xAA2E, lbl::CODE_B6AA34, lbl::CODE_B6AA4F, lbl::CODE_B6AA7C); // $B6:AA2B  JMP ($AA2E,X)
}
