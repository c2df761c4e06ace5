// Music handler of the entrances whose music table word names it: song $0006,
// started by CODE_B99036, whose RTL returns to the level load chain.
//
// Bytes reconstructed from the handler's steps.
//
// free bytes: none
//
// precision: reconstructed
//
//   $B9:8D5F  A9 06 00     LDA #$0006
//   $B9:8D62  5C 36 90 B9  JML $B9:9036
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B98D5F_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B98D5F_M0X0", 0xB98D5F);

    KIT_BLOCK(0xB98D5F, kit_cycles(kW16, kW16, {0xA9, 0x5C}));
    kit_lda16(cpu, 0x0006);              // $B9:8D5F  LDA #$0006
    KIT_JML(lbl::CODE_B99036, 0xB98D62); // $B9:8D62  JML $B9:9036
}
