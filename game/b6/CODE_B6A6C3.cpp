// Minecart, run into by another cart (entered by the main routine's jump
// when its hit word is 8): the hit word cleared, the hit code 1 for the
// first rider (CODE_BFBAF8), state 15; RTL ends the cart's frame.
//
// Bytes reconstructed from the routine's steps; its block addresses and call
// sites fix the instruction lengths.
//
// free bytes: $B6:A6CA $82 direct page, not absolute $0082 (shortest)
// stated at: $B6:A6C3 block
// stated at: $B6:A6C6 JSL CODE_BFBAF8
// stated at: $B6:A6CA block
// stated at: $B6:A6D2 RTL
//
// precision: reconstructed
//
//   $B6:A6C3  9E 95 15     STZ $1595,X
//   $B6:A6C6  22 F8 BA BF  JSL $BF:BAF8
//   $B6:A6CA  A6 82        LDX $82
//   $B6:A6CC  A9 0F 00     LDA #$000F
//   $B6:A6CF  9D 29 10     STA $1029,X
//   $B6:A6D2  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6A6C3_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6A6C3_M0X0", 0xB6A6C3);

    KIT_BLOCK(0xB6A6C3, kit_cycles(kW16, kW16, {0x9E, 0x22}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x1595), 0);                            // $B6:A6C3  STZ $1595,X
    KIT_JSL(lbl::CODE_BFBAF8, 0xB6A6C6);                                 // $B6:A6C6  JSL $BF:BAF8

    KIT_BLOCK(0xB6A6CA, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0x6B}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6A6CA, 0x82))); // $B6:A6CA  LDX $82
    kit_lda16(cpu, 0x000F);                                              // $B6:A6CC  LDA #$000F
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $B6:A6CF  STA $1029,X
    KIT_RTL(0xB6A6D2);                                                   // $B6:A6D2  RTL
}
