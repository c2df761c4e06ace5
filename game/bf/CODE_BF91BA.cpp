// Hero state $1A: hit events, input set $0C, the airborne animation check,
// the hero physics step and the hero-versus-sprite contact test; no
// post-step.
// extent: $BF:91BA-$91D0, the routine's stated addresses
// stated at: $BF:91BA block
// stated at: $BF:91BD block
// stated at: $BF:91BF block
// stated at: $BF:91C5 block
// stated at: $BF:91C5 JSR CODE_BF8948
// stated at: $BF:91C8 JSL CODE_BF8584
// stated at: $BF:91CC JSR CODE_BFA712
// stated at: $BF:91CF RTL
// stated at: $BF:91D0 RTL
//
// precision: instruction
//
//   $BF:91BA  20 F7 A0     JSR $A0F7
//   $BF:91BD  B0 11        BCS $91D0
//   $BF:91BF  A9 0C 00     LDA #$000C
//   $BF:91C2  20 7C B2     JSR $B27C
//   $BF:91C5  20 48 89     JSR $8948
//   $BF:91C8  22 84 85 BF  JSL $BF:8584
//   $BF:91CC  20 12 A7     JSR $A712
//   $BF:91CF  6B           RTL
//   $BF:91D0  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF91BA_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF91BA_M0X0", 0xBF91BA);

    KIT_BLOCK(0xBF91BA, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Player_HandleHitEvents, 0xBF91BA);              // $BF:91BA  JSR $A0F7

    KIT_BLOCK(0xBF91BD, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBF91BD, cpu->flag_c)) goto block_91D0; // $BF:91BD  BCS $91D0

    KIT_BLOCK(0xBF91BF, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x000C);                                      // $BF:91BF  LDA #$000C
    KIT_JSR(lbl::Player_ProcessInput, 0xBF91C2);                 // $BF:91C2  JSR $B27C

    KIT_BLOCK(0xBF91C5, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BF8948, 0xBF91C5);                         // $BF:91C5  JSR $8948

    KIT_BLOCK(0xBF91C8, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BF8584, 0xBF91C8);                         // $BF:91C8  JSL $BF:8584

    KIT_BLOCK(0xBF91CC, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFA712, 0xBF91CC);                         // $BF:91CC  JSR $A712

    KIT_BLOCK(0xBF91CF, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF91CF);                                           // $BF:91CF  RTL

block_91D0:
    KIT_BLOCK(0xBF91D0, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF91D0);                                           // $BF:91D0  RTL
}
