// Main routine of sprite type $14, the breakable wall: X = twice the state word $1029 of the slot
// in CurrentSpriteSlot, Y = the slot, then the jump at $B6:C4D7 through the state table
// at $B6:C4DA (room for nine words) to one of the eight state routines, which takes over the sprite
// pass's long-call frame. Any other table word runs in the interpreter.
//
// Bytes reconstructed from the routine's steps; the stated jump at $B6:C4D7 and the nine-word
// state table $B6:C4DA-$C4EB fix their length.
// free bytes: $B6:C4CF-$C4D0 LDX $82 direct page (shortest)
// stated at: $B6:C4D7 JMP
//
// precision: reconstructed
//
//   $B6:C4CF  A6 82        LDX $82
//   $B6:C4D1  9B           TXY
//   $B6:C4D2  BD 29 10     LDA $1029,X
//   $B6:C4D5  0A           ASL A
//   $B6:C4D6  AA           TAX
//   $B6:C4D7  7C DA C4     JMP ($C4DA,X)
//                          // targets CODE_B6C4EC CODE_B6C521 CODE_B6C522 CODE_B6C562 CODE_B6C599
//                          // targets CODE_B6C62D CODE_B6C638 CODE_B6C694
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6C4CF_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6C4CF_M0X0", 0xB6C4CF);

    KIT_BLOCK(0xB6C4CF, kit_cycles(kW16, kW16, {0xA6, 0x9B, 0xBD, 0x0A, 0xAA, 0x7C}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6C4CF, 0x82))); // $B6:C4CF  LDX $82
    kit_txy16<kNoFlags>(cpu);                                            // $B6:C4D1  TXY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6C4CF, 0x1029))); // $B6:C4D2  LDA $1029,X
    kit_asl_a16<kFlagC>(cpu);                                            // $B6:C4D5  ASL A
    kit_tax16(cpu);                                                      // $B6:C4D6  TAX
    KIT_JMP_TABLE(0xB6C4D7, 0xC4DA, lbl::CODE_B6C4EC, lbl::CODE_B6C521, lbl::CODE_B6C522, lbl::CODE_B6C562, lbl::CODE_B6C599, lbl::CODE_B6C62D, lbl::CODE_B6C638, lbl::CODE_B6C694); // $B6:C4D7  JMP ($C4DA,X)
}
