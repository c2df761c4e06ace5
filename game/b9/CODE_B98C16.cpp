// Music handler of the entrances whose music table word names it: song $0008,
// started by CODE_B99036, whose RTL returns to the level load chain.
//
// Bytes reconstructed from the handler's steps.
//
// free bytes: none
//
// precision: reconstructed
//
//   $B9:8C16  A9 08 00     LDA #$0008
//   $B9:8C19  5C 36 90 B9  JML $B9:9036
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B98C16_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B98C16_M0X0", 0xB98C16);

    KIT_BLOCK(0xB98C16, kit_cycles(kW16, kW16, {0xA9, 0x5C}));
    kit_lda16(cpu, 0x0008);              // $B9:8C16  LDA #$0008
    KIT_JML(lbl::CODE_B99036, 0xB98C19); // $B9:8C19  JML $B9:9036
}
