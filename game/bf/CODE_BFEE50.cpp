// Vertical rope, state 2: shared sprite state routine $1C on the rope, hero
// reach test, common end.
//
// stated at: $BF:EE50 block
// stated at: $BF:EE56 block
// stated at: $BF:EE59 block
//
// precision: instruction
//
//   $BF:EE50  A9 1C 00     LDA #$001C
//   $BF:EE53  20 79 F1     JSR $F179
//   $BF:EE56  20 0C EF     JSR $EF0C
//   $BF:EE59  4C 40 EE     JMP $EE40
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFEE50_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFEE50_M0X0", 0xBFEE50);

    KIT_BLOCK(0xBFEE50, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x001C);                          // $BF:EE50  LDA #$001C
    KIT_JSR(lbl::Player_CallStateRoutine, 0xBFEE53); // $BF:EE53  JSR $F179

    KIT_BLOCK(0xBFEE56, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFEF0C, 0xBFEE56);             // $BF:EE56  JSR $EF0C

    KIT_BLOCK(0xBFEE59, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_BFEE40, 0xBFEE59);             // $BF:EE59  JMP $EE40
}
