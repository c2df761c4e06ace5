// Hero state $13, the standard hero state with input set 6 and the ledge
// stop: hit events (a handled event leaves by the last RTL), input, the
// ledge stop CODE_BF902B, the hero physics step, then the ground-contact
// animation check, the slope offset update, the wall push-out and the
// post-step CODE_BF876C.
// extent: $BF:903B-$905A, the routine's stated addresses
// stated at: $BF:903B JSR Player_HandleHitEvents
// stated at: $BF:903E BCS $BF:905A
// stated at: $BF:9040 LDA
// stated at: $BF:9043 JSR Player_ProcessInput
// stated at: $BF:9046 JSR CODE_BF902B
// stated at: $BF:9049 JSL CODE_BF8584
// stated at: $BF:904D JSR CODE_BFA0D5
// stated at: $BF:9050 JSR CODE_BFA575
// stated at: $BF:9053 JSR CODE_BFA4DA
// stated at: $BF:9056 JSR CODE_BF876C
// stated at: $BF:9059 RTL
// stated at: $BF:905A RTL
//
// precision: instruction
//
//   $BF:903B  20 F7 A0     JSR $A0F7
//   $BF:903E  B0 1A        BCS $905A
//   $BF:9040  A9 06 00     LDA #$0006
//   $BF:9043  20 7C B2     JSR $B27C
//   $BF:9046  20 2B 90     JSR $902B
//   $BF:9049  22 84 85 BF  JSL $BF:8584
//   $BF:904D  20 D5 A0     JSR $A0D5
//   $BF:9050  20 75 A5     JSR $A575
//   $BF:9053  20 DA A4     JSR $A4DA
//   $BF:9056  20 6C 87     JSR $876C
//   $BF:9059  6B           RTL
//   $BF:905A  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF903B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF903B_M0X0", 0xBF903B);

    KIT_BLOCK(0xBF903B, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Player_HandleHitEvents, 0xBF903B);              // $BF:903B  JSR $A0F7

    KIT_BLOCK(0xBF903E, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBF903E, cpu->flag_c)) goto block_905A; // $BF:903E  BCS $905A

    KIT_BLOCK(0xBF9040, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x0006);                                      // $BF:9040  LDA #$0006
    KIT_JSR(lbl::Player_ProcessInput, 0xBF9043);                 // $BF:9043  JSR $B27C

    KIT_BLOCK(0xBF9046, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BF902B, 0xBF9046);                         // $BF:9046  JSR $902B

    KIT_BLOCK(0xBF9049, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BF8584, 0xBF9049);                         // $BF:9049  JSL $BF:8584

    KIT_BLOCK(0xBF904D, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFA0D5, 0xBF904D);                         // $BF:904D  JSR $A0D5

    KIT_BLOCK(0xBF9050, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFA575, 0xBF9050);                         // $BF:9050  JSR $A575

    KIT_BLOCK(0xBF9053, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFA4DA, 0xBF9053);                         // $BF:9053  JSR $A4DA

    KIT_BLOCK(0xBF9056, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BF876C, 0xBF9056);                         // $BF:9056  JSR $876C

    KIT_BLOCK(0xBF9059, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF9059);                                           // $BF:9059  RTL

block_905A:
    KIT_BLOCK(0xBF905A, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF905A);                                           // $BF:905A  RTL
}
