// Music handler of the entrances whose music table word names it: song $000E,
// started by CODE_B99036, whose RTL returns to the level load chain.
//
// Bytes reconstructed from the handler's steps.
//
// free bytes: none
//
// precision: reconstructed
//
//   $B9:901C  A9 0E 00     LDA #$000E
//   $B9:901F  5C 36 90 B9  JML $B9:9036
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B9901C_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B9901C_M0X0", 0xB9901C);

    KIT_BLOCK(0xB9901C, kit_cycles(kW16, kW16, {0xA9, 0x5C}));
    kit_lda16(cpu, 0x000E);              // $B9:901C  LDA #$000E
    KIT_JML(lbl::CODE_B99036, 0xB9901F); // $B9:901F  JML $B9:9036
}
