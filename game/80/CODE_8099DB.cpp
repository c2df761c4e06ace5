// Level frame routine: the common frame steps unchanged; palette effects
// end the frame.
// extent: $80:99DB-$99FE, the routine's stated addresses, up to the next label CODE_8099FF
// stated at: $80:99DB JSR CODE_80A257
// stated at: $80:99DE BNE
// stated at: $80:99E0 JSL CODE_BDF8A2
// stated at: $80:99E4 JSL CODE_BF8000
// stated at: $80:99E8 JSR CODE_809BEC
// stated at: $80:99EB JSL CODE_818B60
// stated at: $80:99EF JSR OAM_BeginFrameAndDrawHUD
// stated at: $80:99F2 JSR CODE_80A7BE
// stated at: $80:99F5 JSL CODE_B8B503
// stated at: $80:99F9 JSR CODE_80A203
// stated at: $80:99FC JMP CODE_80AFBA
//
// precision: instruction
//
//   $80:99DB  20 57 A2     JSR $A257
//   $80:99DE  D0 B0        BNE $9990
//   $80:99E0  22 A2 F8 BD  JSL $BD:F8A2
//   $80:99E4  22 00 80 BF  JSL $BF:8000
//   $80:99E8  20 EC 9B     JSR $9BEC
//   $80:99EB  22 60 8B 81  JSL $81:8B60
//   $80:99EF  20 50 A1     JSR $A150
//   $80:99F2  20 BE A7     JSR $A7BE
//   $80:99F5  22 03 B5 B8  JSL $B8:B503
//   $80:99F9  20 03 A2     JSR $A203
//   $80:99FC  4C BA AF     JMP $AFBA
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_8099DB_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_8099DB_M0X0", 0x8099DB);

    KIT_BLOCK(0x8099DB, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80A257, 0x8099DB);                                 // $80:99DB  JSR $A257

    KIT_BLOCK(0x8099DE, kit_cycles(kW16, kW16, {0xD0}));
    if (kit_branch(cpu, 0x8099DE, !cpu->flag_z)) KIT_JMP(lbl::CODE_809990, 0x8099DE); // $80:99DE  BNE $9990

    KIT_BLOCK(0x8099E0, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF8A2, 0x8099E0);                                 // $80:99E0  JSL $BD:F8A2

    KIT_BLOCK(0x8099E4, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BF8000, 0x8099E4);                                 // $80:99E4  JSL $BF:8000

    KIT_BLOCK(0x8099E8, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_809BEC, 0x8099E8);                                 // $80:99E8  JSR $9BEC

    KIT_BLOCK(0x8099EB, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_818B60, 0x8099EB);                                 // $80:99EB  JSL $81:8B60

    KIT_BLOCK(0x8099EF, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::OAM_BeginFrameAndDrawHUD, 0x8099EF);                    // $80:99EF  JSR $A150

    KIT_BLOCK(0x8099F2, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80A7BE, 0x8099F2);                                 // $80:99F2  JSR $A7BE

    KIT_BLOCK(0x8099F5, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B8B503, 0x8099F5);                                 // $80:99F5  JSL $B8:B503

    KIT_BLOCK(0x8099F9, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80A203, 0x8099F9);                                 // $80:99F9  JSR $A203

    KIT_BLOCK(0x8099FC, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_80AFBA, 0x8099FC);                                 // $80:99FC  JMP $AFBA
}
