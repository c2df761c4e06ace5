// Hero state $19: hit events, input set 7, the hero physics step and the
// post-step.
// extent: $BF:91A6-$91B9, the routine's stated addresses
// stated at: $BF:91A6 block
// stated at: $BF:91A9 block
// stated at: $BF:91AB block
// stated at: $BF:91B1 block
// stated at: $BF:91B1 JSL CODE_BF8584
// stated at: $BF:91B5 JSR CODE_BF876C
// stated at: $BF:91B8 RTL
// stated at: $BF:91B9 RTL
//
// precision: instruction
//
//   $BF:91A6  20 F7 A0     JSR $A0F7
//   $BF:91A9  B0 0E        BCS $91B9
//   $BF:91AB  A9 07 00     LDA #$0007
//   $BF:91AE  20 7C B2     JSR $B27C
//   $BF:91B1  22 84 85 BF  JSL $BF:8584
//   $BF:91B5  20 6C 87     JSR $876C
//   $BF:91B8  6B           RTL
//   $BF:91B9  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF91A6_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF91A6_M0X0", 0xBF91A6);

    KIT_BLOCK(0xBF91A6, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Player_HandleHitEvents, 0xBF91A6);              // $BF:91A6  JSR $A0F7

    KIT_BLOCK(0xBF91A9, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBF91A9, cpu->flag_c)) goto block_91B9; // $BF:91A9  BCS $91B9

    KIT_BLOCK(0xBF91AB, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x0007);                                      // $BF:91AB  LDA #$0007
    KIT_JSR(lbl::Player_ProcessInput, 0xBF91AE);                 // $BF:91AE  JSR $B27C

    KIT_BLOCK(0xBF91B1, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BF8584, 0xBF91B1);                         // $BF:91B1  JSL $BF:8584

    KIT_BLOCK(0xBF91B5, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BF876C, 0xBF91B5);                         // $BF:91B5  JSR $876C

    KIT_BLOCK(0xBF91B8, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF91B8);                                           // $BF:91B8  RTL

block_91B9:
    KIT_BLOCK(0xBF91B9, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF91B9);                                           // $BF:91B9  RTL
}
