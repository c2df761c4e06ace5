// Barrel cannon fire trigger, reached by a branch from the spinning, timed,
// swinging and pause states in their frame: the display frame and the
// carried hero, then state 4 with a frame timer of 1. RTL.
//
// Bytes reconstructed from the routine's steps; its calls and the next
// label's address fix the lengths.
// free bytes: none
//
// precision: reconstructed
//
//   $BF:E6B0  20 70 E7     JSR $E770
//   $BF:E6B3  20 5B E7     JSR $E75B
//   $BF:E6B6  A6 82        LDX $82
//   $BF:E6B8  A9 04 00     LDA #$0004
//   $BF:E6BB  9D 29 10     STA $1029,X
//   $BF:E6BE  A9 01 00     LDA #$0001
//   $BF:E6C1  9D F9 14     STA $14F9,X
//   $BF:E6C4  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFE6B0_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFE6B0_M0X0", 0xBFE6B0);

    KIT_BLOCK(0xBFE6B0, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFE770, 0xBFE6B0);                                 // $BF:E6B0  JSR $E770

    KIT_BLOCK(0xBFE6B3, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFE75B, 0xBFE6B3);                                 // $BF:E6B3  JSR $E75B

    KIT_BLOCK(0xBFE6B6, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0xA9, 0x9D, 0x6B}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFE6B6, 0x82))); // $BF:E6B6  LDX $82
    kit_lda16<kNoFlags>(cpu, 0x0004);                                    // $BF:E6B8  LDA #$0004
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BF:E6BB  STA $1029,X
    kit_lda16(cpu, 0x0001);                                              // $BF:E6BE  LDA #$0001
    kit_wr16(cpu, kit_abs_x(cpu, 0x14F9), cpu->a);                       // $BF:E6C1  STA $14F9,X
    KIT_RTL(0xBFE6C4);                                                   // $BF:E6C4  RTL
}
