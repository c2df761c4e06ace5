// Hero state $22: hit events, input set 8, the airborne animation check, the
// hero physics step, the contact test, the slope check that may return the
// hero to state 0 (CODE_BFA555) and the post-step.
// extent: $BF:9351-$936D, the routine's stated addresses
// stated at: $BF:9351 JSR Player_HandleHitEvents
// stated at: $BF:9359 JSR Player_ProcessInput
// stated at: $BF:935C JSR CODE_BF8948
// stated at: $BF:935F JSL CODE_BF8584
// stated at: $BF:9363 JSR CODE_BFA712
// stated at: $BF:9366 JSR CODE_BFA555
// stated at: $BF:9369 JSR CODE_BF876C
// stated at: $BF:936C RTL
// stated at: $BF:936D RTL
//
// precision: instruction
//
//   $BF:9351  20 F7 A0     JSR $A0F7
//   $BF:9354  B0 17        BCS $936D
//   $BF:9356  A9 08 00     LDA #$0008
//   $BF:9359  20 7C B2     JSR $B27C
//   $BF:935C  20 48 89     JSR $8948
//   $BF:935F  22 84 85 BF  JSL $BF:8584
//   $BF:9363  20 12 A7     JSR $A712
//   $BF:9366  20 55 A5     JSR $A555
//   $BF:9369  20 6C 87     JSR $876C
//   $BF:936C  6B           RTL
//   $BF:936D  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF9351_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF9351_M0X0", 0xBF9351);

    KIT_BLOCK(0xBF9351, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Player_HandleHitEvents, 0xBF9351);              // $BF:9351  JSR $A0F7

    KIT_BLOCK(0xBF9354, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBF9354, cpu->flag_c)) goto block_936D; // $BF:9354  BCS $936D

    KIT_BLOCK(0xBF9356, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x0008);                                      // $BF:9356  LDA #$0008
    KIT_JSR(lbl::Player_ProcessInput, 0xBF9359);                 // $BF:9359  JSR $B27C

    KIT_BLOCK(0xBF935C, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BF8948, 0xBF935C);                         // $BF:935C  JSR $8948

    KIT_BLOCK(0xBF935F, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BF8584, 0xBF935F);                         // $BF:935F  JSL $BF:8584

    KIT_BLOCK(0xBF9363, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFA712, 0xBF9363);                         // $BF:9363  JSR $A712

    KIT_BLOCK(0xBF9366, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFA555, 0xBF9366);                         // $BF:9366  JSR $A555

    KIT_BLOCK(0xBF9369, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BF876C, 0xBF9369);                         // $BF:9369  JSR $876C

    KIT_BLOCK(0xBF936C, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF936C);                                           // $BF:936C  RTL

block_936D:
    KIT_BLOCK(0xBF936D, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF936D);                                           // $BF:936D  RTL
}
