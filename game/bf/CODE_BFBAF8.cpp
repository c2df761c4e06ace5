// Linked-sprite event (long-called by the minecart code): the sprite whose
// slot offset the current sprite's link word $1375 holds gets event 1 in its
// event word $1595. The link is used without a test: a link of 0 writes slot
// 0's event word.
//
// Bytes reconstructed from the routine's steps; its block and call-site
// addresses fix the instruction lengths.
//
// free bytes: $BF:BAF8 $82 direct page, not absolute $0082 (shortest)
// stated at: $BF:BAF8 block
// stated at: $BF:BB04 RTL
//
// precision: reconstructed
//
//   $BF:BAF8  A6 82        LDX $82
//   $BF:BAFA  BD 75 13     LDA $1375,X
//   $BF:BAFD  A8           TAY
//   $BF:BAFE  A9 01 00     LDA #$0001
//   $BF:BB01  99 95 15     STA $1595,Y
//   $BF:BB04  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFBAF8_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFBAF8_M0X0", 0xBFBAF8);

    KIT_BLOCK(0xBFBAF8, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xA8, 0xA9, 0x99, 0x6B}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFBAF8, 0x82))); // $BF:BAF8  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFBAF8, 0x1375))); // $BF:BAFA  LDA $1375,X
    kit_tay16<kNoFlags>(cpu);                                            // $BF:BAFD  TAY
    kit_lda16(cpu, 0x0001);                                              // $BF:BAFE  LDA #$0001
    kit_wr16(cpu, kit_abs_y(cpu, 0x1595), cpu->a);                       // $BF:BB01  STA $1595,Y
    KIT_RTL(0xBFBB04);                                                   // $BF:BB04  RTL
}
