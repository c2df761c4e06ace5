// Gameplay frame routine: joypads and the pause branch, then scanner, sprite
// pass, camera, streaming, OAM and HUD, element list, hidden OAM entries,
// palette effects and one fade step; the end-of-frame step's RTS ends the frame.
//
// stated at: $80:9728 JSR CODE_80A257
// stated at: $80:972B BNE
// stated at: $80:972D JSL CODE_BDF8A2
// stated at: $80:9731 JSL CODE_BF8000
// stated at: $80:9735 JSR CODE_809BEC
// stated at: $80:9738 JSL CODE_818B60
// stated at: $80:973C JSR OAM_BeginFrameAndDrawHUD
// stated at: $80:973F JSR CODE_80A7BE
// stated at: $80:9742 JSL CODE_B8B503
// stated at: $80:9746 JSR CODE_80A203
// stated at: $80:9749 JSR CODE_80AFBA
// stated at: $80:974C JSL Fade_StateMachine
// stated at: $80:9750 JMP CODE_809ACD
//
// precision: instruction
//
//   $80:9728  20 57 A2     JSR $A257
//   $80:972B  D0 26        BNE $9753
//   $80:972D  22 A2 F8 BD  JSL $BD:F8A2
//   $80:9731  22 00 80 BF  JSL $BF:8000
//   $80:9735  20 EC 9B     JSR $9BEC
//   $80:9738  22 60 8B 81  JSL $81:8B60
//   $80:973C  20 50 A1     JSR $A150
//   $80:973F  20 BE A7     JSR $A7BE
//   $80:9742  22 03 B5 B8  JSL $B8:B503
//   $80:9746  20 03 A2     JSR $A203
//   $80:9749  20 BA AF     JSR $AFBA
//   $80:974C  22 0E 8F 81  JSL $81:8F0E
//   $80:9750  4C CD 9A     JMP $9ACD
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_809728_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_809728_M0X0", 0x809728);

    KIT_BLOCK(0x809728, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80A257, 0x809728);                                 // $80:9728  JSR $A257

    KIT_BLOCK(0x80972B, kit_cycles(kW16, kW16, {0xD0}));
    if (kit_branch(cpu, 0x80972B, !cpu->flag_z)) KIT_JMP(lbl::CODE_809753, 0x80972B); // $80:972B  BNE $9753

    KIT_BLOCK(0x80972D, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF8A2, 0x80972D);                                 // $80:972D  JSL $BD:F8A2

    KIT_BLOCK(0x809731, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BF8000, 0x809731);                                 // $80:9731  JSL $BF:8000

    KIT_BLOCK(0x809735, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_809BEC, 0x809735);                                 // $80:9735  JSR $9BEC

    KIT_BLOCK(0x809738, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_818B60, 0x809738);                                 // $80:9738  JSL $81:8B60

    KIT_BLOCK(0x80973C, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::OAM_BeginFrameAndDrawHUD, 0x80973C);                    // $80:973C  JSR $A150

    KIT_BLOCK(0x80973F, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80A7BE, 0x80973F);                                 // $80:973F  JSR $A7BE

    KIT_BLOCK(0x809742, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B8B503, 0x809742);                                 // $80:9742  JSL $B8:B503

    KIT_BLOCK(0x809746, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80A203, 0x809746);                                 // $80:9746  JSR $A203

    KIT_BLOCK(0x809749, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80AFBA, 0x809749);                                 // $80:9749  JSR $AFBA

    KIT_BLOCK(0x80974C, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Fade_StateMachine, 0x80974C);                           // $80:974C  JSL $81:8F0E

    KIT_BLOCK(0x809750, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_809ACD, 0x809750);                                 // $80:9750  JMP $9ACD
}
