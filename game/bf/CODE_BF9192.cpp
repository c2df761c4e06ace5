// Hero state $18: hit events, input set 2, the hero physics step and the
// post-step.
// extent: $BF:9192-$91A5, the routine's stated addresses
// stated at: $BF:9192 block
// stated at: $BF:9195 block
// stated at: $BF:9197 block
// stated at: $BF:919D block
// stated at: $BF:919D JSL CODE_BF8584
// stated at: $BF:91A1 JSR CODE_BF876C
// stated at: $BF:91A4 RTL
// stated at: $BF:91A5 RTL
//
// precision: instruction
//
//   $BF:9192  20 F7 A0     JSR $A0F7
//   $BF:9195  B0 0E        BCS $91A5
//   $BF:9197  A9 02 00     LDA #$0002
//   $BF:919A  20 7C B2     JSR $B27C
//   $BF:919D  22 84 85 BF  JSL $BF:8584
//   $BF:91A1  20 6C 87     JSR $876C
//   $BF:91A4  6B           RTL
//   $BF:91A5  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF9192_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF9192_M0X0", 0xBF9192);

    KIT_BLOCK(0xBF9192, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Player_HandleHitEvents, 0xBF9192);              // $BF:9192  JSR $A0F7

    KIT_BLOCK(0xBF9195, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBF9195, cpu->flag_c)) goto block_91A5; // $BF:9195  BCS $91A5

    KIT_BLOCK(0xBF9197, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x0002);                                      // $BF:9197  LDA #$0002
    KIT_JSR(lbl::Player_ProcessInput, 0xBF919A);                 // $BF:919A  JSR $B27C

    KIT_BLOCK(0xBF919D, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BF8584, 0xBF919D);                         // $BF:919D  JSL $BF:8584

    KIT_BLOCK(0xBF91A1, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BF876C, 0xBF91A1);                         // $BF:91A1  JSR $876C

    KIT_BLOCK(0xBF91A4, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF91A4);                                           // $BF:91A4  RTL

block_91A5:
    KIT_BLOCK(0xBF91A5, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF91A5);                                           // $BF:91A5  RTL
}
