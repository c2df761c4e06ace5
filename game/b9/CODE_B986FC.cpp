// Music handler of the entrances whose music table word names it: song $0011,
// started by CODE_B99036, whose RTL returns to the level load chain.
//
// Bytes reconstructed from the handler's steps.
//
// free bytes: none
//
// precision: reconstructed
//
//   $B9:86FC  A9 11 00     LDA #$0011
//   $B9:86FF  5C 36 90 B9  JML $B9:9036
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B986FC_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B986FC_M0X0", 0xB986FC);

    KIT_BLOCK(0xB986FC, kit_cycles(kW16, kW16, {0xA9, 0x5C}));
    kit_lda16(cpu, 0x0011);              // $B9:86FC  LDA #$0011
    KIT_JML(lbl::CODE_B99036, 0xB986FF); // $B9:86FF  JML $B9:9036
}
