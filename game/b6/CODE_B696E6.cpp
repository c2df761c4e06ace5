// Enemy spawn barrel, type body: X = 2 x the state word $1029 of the slot in
// CurrentSpriteSlot, then a jump through the state table at $B6:96F0
// (waiting, releasing, knocked out) on the sprite pass's long-call frame. A
// table word that names none of the three goes to the interpreter at $B6:word.
//
// Bytes assembled from the routine's instructions; the table that follows
// is ROM data, read at run time.
//
// precision: instruction
//
//   $B6:96E6  A6 82        LDX $82
//   $B6:96E8  BD 29 10     LDA $1029,X
//   $B6:96EB  0A           ASL A
//   $B6:96EC  AA           TAX
//   $B6:96ED  7C F0 96     JMP ($96F0,X)
//                          // targets CODE_B696F6 CODE_B697A6 CODE_B6980A
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B696E6_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B696E6_M0X0", 0xB696E6);

    KIT_BLOCK(0xB696E6, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x0A, 0xAA, 0x7C}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB696E6, 0x82))); // $B6:96E6  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB696E6, 0x1029))); // $B6:96E8  LDA $1029,X
    kit_asl_a16<kFlagC>(cpu);                                            // $B6:96EB  ASL A
    kit_tax16(cpu);                                                      // $B6:96EC  TAX
    KIT_JMP_TABLE(0xB696ED, 0x96F0, lbl::CODE_B696F6, lbl::CODE_B697A6, lbl::CODE_B6980A); // $B6:96ED  JMP ($96F0,X)
}
