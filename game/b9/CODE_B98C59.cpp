// Music handler of the entrances whose music table word names it: song $0004,
// started by CODE_B99036, whose RTL returns to the level load chain.
//
// Bytes reconstructed from the handler's steps.
//
// free bytes: none
//
// precision: reconstructed
//
//   $B9:8C59  A9 04 00     LDA #$0004
//   $B9:8C5C  5C 36 90 B9  JML $B9:9036
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B98C59_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B98C59_M0X0", 0xB98C59);

    KIT_BLOCK(0xB98C59, kit_cycles(kW16, kW16, {0xA9, 0x5C}));
    kit_lda16(cpu, 0x0004);              // $B9:8C59  LDA #$0004
    KIT_JML(lbl::CODE_B99036, 0xB98C5C); // $B9:8C5C  JML $B9:9036
}
