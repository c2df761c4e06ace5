// Shark and piranha enemies (types $53, $54 and $55), shared type body:
// X = Y = CurrentSpriteSlot, then a jump through the state table
// at $B6:A946 with X = 2 x the state word $1029 on the sprite pass's long-call
// frame: swimming, dying. A table word that names neither goes to the
// interpreter at $B6:word.
//
// Bytes assembled from the routine's instructions; the table that follows
// is ROM data, read at run time.
//
// stated at: $B6:A93E LDA
// stated at: $B6:A943 JMP
//
// precision: instruction
//
//   $B6:A93B  A6 82        LDX $82
//   $B6:A93D  9B           TXY
//   $B6:A93E  BD 29 10     LDA $1029,X
//   $B6:A941  0A           ASL A
//   $B6:A942  AA           TAX
//   $B6:A943  7C 46 A9     JMP ($A946,X)
//                          // targets CODE_B6A94A CODE_B6A983
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6A93B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6A93B_M0X0", 0xB6A93B);

    KIT_BLOCK(0xB6A93B, kit_cycles(kW16, kW16, {0xA6, 0x9B, 0xBD, 0x0A, 0xAA, 0x7C}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6A93B, 0x82))); // $B6:A93B  LDX $82
    kit_txy16<kNoFlags>(cpu);                                            // $B6:A93D  TXY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A93B, 0x1029))); // $B6:A93E  LDA $1029,X
    kit_asl_a16<kFlagC>(cpu);                                            // $B6:A941  ASL A
    kit_tax16(cpu);                                                      // $B6:A942  TAX
    KIT_JMP_TABLE(0xB6A943, 0xA946, lbl::CODE_B6A94A, lbl::CODE_B6A983); // $B6:A943  JMP ($A946,X)
}
