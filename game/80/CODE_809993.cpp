// Level frame routine: the common frame steps unchanged; palette effects
// end the frame.
// extent: $80:9993-$99B6, the routine's stated addresses, up to the next label CODE_8099B7
// stated at: $80:9993 JSR CODE_80A257
// stated at: $80:9996 BNE
// stated at: $80:9998 JSL CODE_BDF8A2
// stated at: $80:999C JSL CODE_BF8000
// stated at: $80:99A0 JSR CODE_809BEC
// stated at: $80:99A3 JSL CODE_818B60
// stated at: $80:99A7 JSR OAM_BeginFrameAndDrawHUD
// stated at: $80:99AA JSR CODE_80A7BE
// stated at: $80:99AD JSL CODE_B8B503
// stated at: $80:99B1 JSR CODE_80A203
// stated at: $80:99B4 JMP CODE_80AFBA
//
// precision: instruction
//
//   $80:9993  20 57 A2     JSR $A257
//   $80:9996  D0 F8        BNE $9990
//   $80:9998  22 A2 F8 BD  JSL $BD:F8A2
//   $80:999C  22 00 80 BF  JSL $BF:8000
//   $80:99A0  20 EC 9B     JSR $9BEC
//   $80:99A3  22 60 8B 81  JSL $81:8B60
//   $80:99A7  20 50 A1     JSR $A150
//   $80:99AA  20 BE A7     JSR $A7BE
//   $80:99AD  22 03 B5 B8  JSL $B8:B503
//   $80:99B1  20 03 A2     JSR $A203
//   $80:99B4  4C BA AF     JMP $AFBA
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_809993_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_809993_M0X0", 0x809993);

    KIT_BLOCK(0x809993, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80A257, 0x809993);                                 // $80:9993  JSR $A257

    KIT_BLOCK(0x809996, kit_cycles(kW16, kW16, {0xD0}));
    if (kit_branch(cpu, 0x809996, !cpu->flag_z)) KIT_JMP(lbl::CODE_809990, 0x809996); // $80:9996  BNE $9990

    KIT_BLOCK(0x809998, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF8A2, 0x809998);                                 // $80:9998  JSL $BD:F8A2

    KIT_BLOCK(0x80999C, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BF8000, 0x80999C);                                 // $80:999C  JSL $BF:8000

    KIT_BLOCK(0x8099A0, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_809BEC, 0x8099A0);                                 // $80:99A0  JSR $9BEC

    KIT_BLOCK(0x8099A3, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_818B60, 0x8099A3);                                 // $80:99A3  JSL $81:8B60

    KIT_BLOCK(0x8099A7, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::OAM_BeginFrameAndDrawHUD, 0x8099A7);                    // $80:99A7  JSR $A150

    KIT_BLOCK(0x8099AA, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80A7BE, 0x8099AA);                                 // $80:99AA  JSR $A7BE

    KIT_BLOCK(0x8099AD, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B8B503, 0x8099AD);                                 // $80:99AD  JSL $B8:B503

    KIT_BLOCK(0x8099B1, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80A203, 0x8099B1);                                 // $80:99B1  JSR $A203

    KIT_BLOCK(0x8099B4, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_80AFBA, 0x8099B4);                                 // $80:99B4  JMP $AFBA
}
