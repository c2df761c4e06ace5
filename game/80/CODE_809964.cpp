// Level frame routine: the common frame steps, with the sprites the drawing
// must leave out taken away before OAM and HUD and put back after them;
// palette effects end the frame.
// extent: $80:9964-$998F, the routine's stated addresses, up to the next label CODE_809990
// stated at: $80:9964 JSR CODE_80A257
// stated at: $80:9967 BNE
// stated at: $80:9969 JSL CODE_BDF8A2
// stated at: $80:996D JSL CODE_BF8000
// stated at: $80:9971 JSR CODE_809BEC
// stated at: $80:9974 JSL CODE_818B60
// stated at: $80:9978 JSL CODE_BF845A
// stated at: $80:997C JSR OAM_BeginFrameAndDrawHUD
// stated at: $80:997F JSL CODE_B882D9
// stated at: $80:9983 JSR CODE_80A7BE
// stated at: $80:9986 JSL CODE_B8B503
// stated at: $80:998A JSR CODE_80A203
// stated at: $80:998D JMP CODE_80AFBA
//
// precision: instruction
//
//   $80:9964  20 57 A2     JSR $A257
//   $80:9967  D0 C3        BNE $992C
//   $80:9969  22 A2 F8 BD  JSL $BD:F8A2
//   $80:996D  22 00 80 BF  JSL $BF:8000
//   $80:9971  20 EC 9B     JSR $9BEC
//   $80:9974  22 60 8B 81  JSL $81:8B60
//   $80:9978  22 5A 84 BF  JSL $BF:845A
//   $80:997C  20 50 A1     JSR $A150
//   $80:997F  22 D9 82 B8  JSL $B8:82D9
//   $80:9983  20 BE A7     JSR $A7BE
//   $80:9986  22 03 B5 B8  JSL $B8:B503
//   $80:998A  20 03 A2     JSR $A203
//   $80:998D  4C BA AF     JMP $AFBA
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_809964_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_809964_M0X0", 0x809964);

    KIT_BLOCK(0x809964, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80A257, 0x809964);                                 // $80:9964  JSR $A257

    KIT_BLOCK(0x809967, kit_cycles(kW16, kW16, {0xD0}));
    if (kit_branch(cpu, 0x809967, !cpu->flag_z)) KIT_JMP(lbl::CODE_80992C, 0x809967); // $80:9967  BNE $992C

    KIT_BLOCK(0x809969, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF8A2, 0x809969);                                 // $80:9969  JSL $BD:F8A2

    KIT_BLOCK(0x80996D, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BF8000, 0x80996D);                                 // $80:996D  JSL $BF:8000

    KIT_BLOCK(0x809971, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_809BEC, 0x809971);                                 // $80:9971  JSR $9BEC

    KIT_BLOCK(0x809974, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_818B60, 0x809974);                                 // $80:9974  JSL $81:8B60

    KIT_BLOCK(0x809978, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BF845A, 0x809978);                                 // $80:9978  JSL $BF:845A

    KIT_BLOCK(0x80997C, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::OAM_BeginFrameAndDrawHUD, 0x80997C);                    // $80:997C  JSR $A150

    KIT_BLOCK(0x80997F, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B882D9, 0x80997F);                                 // $80:997F  JSL $B8:82D9

    KIT_BLOCK(0x809983, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80A7BE, 0x809983);                                 // $80:9983  JSR $A7BE

    KIT_BLOCK(0x809986, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B8B503, 0x809986);                                 // $80:9986  JSL $B8:B503

    KIT_BLOCK(0x80998A, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80A203, 0x80998A);                                 // $80:998A  JSR $A203

    KIT_BLOCK(0x80998D, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_80AFBA, 0x80998D);                                 // $80:998D  JMP $AFBA
}
