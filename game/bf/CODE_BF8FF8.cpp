// Hero state $10: input set 5, then the hero physics step (JMP CODE_BF8584).
// No hit-event check.
//
// stated at: $BF:8FF8 LDA
// stated at: $BF:8FFE JMP CODE_BF8584
//
// precision: instruction
//
//   $BF:8FF8  A9 05 00     LDA #$0005
//   $BF:8FFB  20 7C B2     JSR $B27C
//   $BF:8FFE  4C 84 85     JMP $8584
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF8FF8_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF8FF8_M0X0", 0xBF8FF8);

    KIT_BLOCK(0xBF8FF8, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x0005);                      // $BF:8FF8  LDA #$0005
    KIT_JSR(lbl::Player_ProcessInput, 0xBF8FFB); // $BF:8FFB  JSR $B27C

    KIT_BLOCK(0xBF8FFE, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_BF8584, 0xBF8FFE);         // $BF:8FFE  JMP $8584
}
