// Hero state $0F: input set 4, then the hero physics step (JMP CODE_BF8584).
// No hit-event check.
//
// stated at: $BF:8FEF LDA
// stated at: $BF:8FF2 JSR Player_ProcessInput
// stated at: $BF:8FF5 JMP CODE_BF8584
//
// precision: instruction
//
//   $BF:8FEF  A9 04 00     LDA #$0004
//   $BF:8FF2  20 7C B2     JSR $B27C
//   $BF:8FF5  4C 84 85     JMP $8584
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF8FEF_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF8FEF_M0X0", 0xBF8FEF);

    KIT_BLOCK(0xBF8FEF, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x0004);                      // $BF:8FEF  LDA #$0004
    KIT_JSR(lbl::Player_ProcessInput, 0xBF8FF2); // $BF:8FF2  JSR $B27C

    KIT_BLOCK(0xBF8FF5, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_BF8584, 0xBF8FF5);         // $BF:8FF5  JMP $8584
}
