// Music handler of the entrances whose music table word names it: song $000B,
// started by CODE_B99036, whose RTL returns to the level load chain.
//
// Bytes reconstructed from the handler's steps.
//
// free bytes: none
//
// precision: reconstructed
//
//   $B9:8DC3  A9 0B 00     LDA #$000B
//   $B9:8DC6  5C 36 90 B9  JML $B9:9036
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B98DC3_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B98DC3_M0X0", 0xB98DC3);

    KIT_BLOCK(0xB98DC3, kit_cycles(kW16, kW16, {0xA9, 0x5C}));
    kit_lda16(cpu, 0x000B);              // $B9:8DC3  LDA #$000B
    KIT_JML(lbl::CODE_B99036, 0xB98DC6); // $B9:8DC6  JML $B9:9036
}
