// Barrel-throwing ape, type body: Y = X = CurrentSpriteSlot, then a jump through the state table
// at $B6:9B49 with X = 2 x the state word $1029: waiting, knocked out, throwing. Those three
// targets take the frame over directly; any other word read there (the table is followed by the
// code of CODE_B69B4F) is a jump into bank $B6 through the interpreter.
//
// Bytes reconstructed from the routine's steps; the three-word state table $B6:9B49-$9B4E follows
// the JMP up to the next label ($B6:9B4F).
// free bytes: $B6:9B3E-$9B3F LDX $82 direct page (shortest)
//
// precision: reconstructed
//
//   $B6:9B3E  A6 82        LDX $82
//   $B6:9B40  9B           TXY
//   $B6:9B41  BD 29 10     LDA $1029,X
//   $B6:9B44  0A           ASL A
//   $B6:9B45  AA           TAX
//   $B6:9B46  7C 49 9B     JMP ($9B49,X)
//                          // targets CODE_B69B4F CODE_B69B79 CODE_B69B89
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B69B3E_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B69B3E_M0X0", 0xB69B3E);

    KIT_BLOCK(0xB69B3E, kit_cycles(kW16, kW16, {0xA6, 0x9B, 0xBD, 0x0A, 0xAA, 0x7C}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB69B3E, 0x82))); // $B6:9B3E  LDX $82
    kit_txy16<kNoFlags>(cpu);                                            // $B6:9B40  TXY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB69B3E, 0x1029))); // $B6:9B41  LDA $1029,X
    kit_asl_a16<kFlagC>(cpu);                                            // $B6:9B44  ASL A
    kit_tax16(cpu);                                                      // $B6:9B45  TAX
    KIT_JMP_TABLE(0xB69B46, 0x9B49, lbl::CODE_B69B4F, lbl::CODE_B69B79, lbl::CODE_B69B89); // $B6:9B46  JMP ($9B49,X)
}
