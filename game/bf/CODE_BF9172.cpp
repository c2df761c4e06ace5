// Hero state $17: hit events, input set 0, the hero physics step, the
// hero-versus-sprite contact test, the ground-contact animation check, the
// slope offset update, the wall push-out and the post-step.
// extent: $BF:9172-$9191, the routine's stated addresses
// stated at: $BF:9172 block
// stated at: $BF:9175 block
// stated at: $BF:9177 block
// stated at: $BF:917D block
// stated at: $BF:917D JSL CODE_BF8584
// stated at: $BF:9181 JSR CODE_BFA712
// stated at: $BF:9184 JSR CODE_BFA0D5
// stated at: $BF:9187 JSR CODE_BFA575
// stated at: $BF:918A JSR CODE_BFA4DA
// stated at: $BF:918D JSR CODE_BF876C
// stated at: $BF:9190 RTL
// stated at: $BF:9191 RTL
//
// precision: instruction
//
//   $BF:9172  20 F7 A0     JSR $A0F7
//   $BF:9175  B0 1A        BCS $9191
//   $BF:9177  A9 00 00     LDA #$0000
//   $BF:917A  20 7C B2     JSR $B27C
//   $BF:917D  22 84 85 BF  JSL $BF:8584
//   $BF:9181  20 12 A7     JSR $A712
//   $BF:9184  20 D5 A0     JSR $A0D5
//   $BF:9187  20 75 A5     JSR $A575
//   $BF:918A  20 DA A4     JSR $A4DA
//   $BF:918D  20 6C 87     JSR $876C
//   $BF:9190  6B           RTL
//   $BF:9191  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF9172_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF9172_M0X0", 0xBF9172);

    KIT_BLOCK(0xBF9172, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Player_HandleHitEvents, 0xBF9172);              // $BF:9172  JSR $A0F7

    KIT_BLOCK(0xBF9175, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBF9175, cpu->flag_c)) goto block_9191; // $BF:9175  BCS $9191

    KIT_BLOCK(0xBF9177, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x0000);                                      // $BF:9177  LDA #$0000
    KIT_JSR(lbl::Player_ProcessInput, 0xBF917A);                 // $BF:917A  JSR $B27C

    KIT_BLOCK(0xBF917D, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BF8584, 0xBF917D);                         // $BF:917D  JSL $BF:8584

    KIT_BLOCK(0xBF9181, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFA712, 0xBF9181);                         // $BF:9181  JSR $A712

    KIT_BLOCK(0xBF9184, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFA0D5, 0xBF9184);                         // $BF:9184  JSR $A0D5

    KIT_BLOCK(0xBF9187, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFA575, 0xBF9187);                         // $BF:9187  JSR $A575

    KIT_BLOCK(0xBF918A, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFA4DA, 0xBF918A);                         // $BF:918A  JSR $A4DA

    KIT_BLOCK(0xBF918D, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BF876C, 0xBF918D);                         // $BF:918D  JSR $876C

    KIT_BLOCK(0xBF9190, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF9190);                                           // $BF:9190  RTL

block_9191:
    KIT_BLOCK(0xBF9191, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF9191);                                           // $BF:9191  RTL
}
