// The keg hits what overlaps its box of hitbox record 10 (CODE_BFD2B3 with
// A = 10; a sprite at slot offset 6 or above is knocked away) and falls
// into the break-up CODE_BFD04A whatever the carry.
//
// stated at: $BF:D047 JSR CODE_BFD2B3
//
// precision: instruction
//
//   $BF:D044  A9 0A 00     LDA #$000A
//   $BF:D047  20 B3 D2     JSR $D2B3
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFD044_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFD044_M0X0", 0xBFD044);

    KIT_BLOCK(0xBFD044, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x000A);              // $BF:D044  LDA #$000A
    KIT_JSR(lbl::CODE_BFD2B3, 0xBFD047); // $BF:D047  JSR $D2B3
    KIT_JMP(lbl::CODE_BFD04A, 0xBFD047); // falls into $BF:D04A
}
