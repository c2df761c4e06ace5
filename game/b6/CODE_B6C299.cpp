// Main routine of sprite type $25, the oil drum: X = twice the state word $1029 of the slot in
// CurrentSpriteSlot, Y = the slot, then a jump through the two-word state table at $B6:C2A4 to the
// standing routine (CODE_B6C2A8) or the knocked routine (CODE_B6C2C4), which takes over the sprite
// pass's long-call frame. Any other table word runs in the interpreter.
//
// Bytes reconstructed from the routine's steps; the two-word state table $B6:C2A4-$C2A7 follows
// the JMP up to the next label ($B6:C2A8).
// free bytes: $B6:C299-$C29A LDX $82 direct page (shortest)
//
// precision: reconstructed
//
//   $B6:C299  A6 82        LDX $82
//   $B6:C29B  9B           TXY
//   $B6:C29C  BD 29 10     LDA $1029,X
//   $B6:C29F  0A           ASL A
//   $B6:C2A0  AA           TAX
//   $B6:C2A1  7C A4 C2     JMP ($C2A4,X)
//                          // targets CODE_B6C2A8 CODE_B6C2C4
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6C299_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6C299_M0X0", 0xB6C299);

    KIT_BLOCK(0xB6C299, kit_cycles(kW16, kW16, {0xA6, 0x9B, 0xBD, 0x0A, 0xAA, 0x7C}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6C299, 0x82))); // $B6:C299  LDX $82
    kit_txy16<kNoFlags>(cpu);                                            // $B6:C29B  TXY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6C299, 0x1029))); // $B6:C29C  LDA $1029,X
    kit_asl_a16<kFlagC>(cpu);                                            // $B6:C29F  ASL A
    kit_tax16(cpu);                                                      // $B6:C2A0  TAX
    KIT_JMP_TABLE(0xB6C2A1, 0xC2A4, lbl::CODE_B6C2A8, lbl::CODE_B6C2C4); // $B6:C2A1  JMP ($C2A4,X)
}
