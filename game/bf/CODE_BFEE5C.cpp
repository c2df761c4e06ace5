// Vertical rope, state 3: shared sprite state routine $6A on the rope, hero
// reach test, common end.
//
// stated at: $BF:EE5C block
// stated at: $BF:EE62 block
// stated at: $BF:EE65 block
//
// precision: instruction
//
//   $BF:EE5C  A9 6A 00     LDA #$006A
//   $BF:EE5F  20 79 F1     JSR $F179
//   $BF:EE62  20 0C EF     JSR $EF0C
//   $BF:EE65  4C 40 EE     JMP $EE40
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFEE5C_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFEE5C_M0X0", 0xBFEE5C);

    KIT_BLOCK(0xBFEE5C, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x006A);                          // $BF:EE5C  LDA #$006A
    KIT_JSR(lbl::Player_CallStateRoutine, 0xBFEE5F); // $BF:EE5F  JSR $F179

    KIT_BLOCK(0xBFEE62, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFEF0C, 0xBFEE62);             // $BF:EE62  JSR $EF0C

    KIT_BLOCK(0xBFEE65, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_BFEE40, 0xBFEE65);             // $BF:EE65  JMP $EE40
}
