// Music handler of the entrances whose music table word names it: song $0001,
// started by CODE_B99036, whose RTL returns to the level load chain.
//
// Bytes reconstructed from the handler's steps.
//
// free bytes: none
//
// precision: reconstructed
//
//   $B9:8908  A9 01 00     LDA #$0001
//   $B9:890B  5C 36 90 B9  JML $B9:9036
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B98908_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B98908_M0X0", 0xB98908);

    KIT_BLOCK(0xB98908, kit_cycles(kW16, kW16, {0xA9, 0x5C}));
    kit_lda16(cpu, 0x0001);              // $B9:8908  LDA #$0001
    KIT_JML(lbl::CODE_B99036, 0xB9890B); // $B9:890B  JML $B9:9036
}
