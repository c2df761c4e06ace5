// Main routine of sprite type $28, the oil fire: X = twice the state word $1029 of the slot in
// CurrentSpriteSlot, Y = the slot, then a jump through the two-word state table at $B6:C2DF to the
// creation routine (CODE_B6C2E3) or the burning routine (CODE_B6C313), which takes over the sprite
// pass's long-call frame. Any other table word runs in the interpreter.
//
// Bytes reconstructed from the routine's steps; the two-word state table $B6:C2DF-$C2E2 follows
// the JMP up to the next label ($B6:C2E3).
// free bytes: $B6:C2D4-$C2D5 LDX $82 direct page (shortest)
//
// precision: reconstructed
//
//   $B6:C2D4  A6 82        LDX $82
//   $B6:C2D6  9B           TXY
//   $B6:C2D7  BD 29 10     LDA $1029,X
//   $B6:C2DA  0A           ASL A
//   $B6:C2DB  AA           TAX
//   $B6:C2DC  7C DF C2     JMP ($C2DF,X)
//                          // targets CODE_B6C2E3 CODE_B6C313
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6C2D4_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6C2D4_M0X0", 0xB6C2D4);

    KIT_BLOCK(0xB6C2D4, kit_cycles(kW16, kW16, {0xA6, 0x9B, 0xBD, 0x0A, 0xAA, 0x7C}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6C2D4, 0x82))); // $B6:C2D4  LDX $82
    kit_txy16<kNoFlags>(cpu);                                            // $B6:C2D6  TXY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6C2D4, 0x1029))); // $B6:C2D7  LDA $1029,X
    kit_asl_a16<kFlagC>(cpu);                                            // $B6:C2DA  ASL A
    kit_tax16(cpu);                                                      // $B6:C2DB  TAX
    KIT_JMP_TABLE(0xB6C2DC, 0xC2DF, lbl::CODE_B6C2E3, lbl::CODE_B6C313); // $B6:C2DC  JMP ($C2DF,X)
}
