// Gameplay frame routine with the fade step before the palette effects:
// joypads and the pause branch, scanner, sprite pass, camera, streaming, OAM
// and HUD, element list, hidden OAM entries, one fade step and palette
// effects; the end-of-frame step's RTS ends the frame.
//
// stated at: $80:97C1 JSR CODE_80A257
// stated at: $80:97C6 JSL CODE_BDF8A2
// stated at: $80:97CA JSL CODE_BF8000
// stated at: $80:97CE JSR CODE_809BEC
// stated at: $80:97D1 JSL CODE_818B60
// stated at: $80:97D5 JSR OAM_BeginFrameAndDrawHUD
// stated at: $80:97D8 JSR CODE_80A7BE
// stated at: $80:97DB JSL CODE_B8B503
// stated at: $80:97DF JSR CODE_80A203
// stated at: $80:97E2 JSL Fade_StateMachine
// stated at: $80:97E6 JSR CODE_80AFBA
// stated at: $80:97E9 JMP CODE_809ACD
//
// precision: instruction
//
//   $80:97C1  20 57 A2     JSR $A257
//   $80:97C4  D0 C3        BNE $9789
//   $80:97C6  22 A2 F8 BD  JSL $BD:F8A2
//   $80:97CA  22 00 80 BF  JSL $BF:8000
//   $80:97CE  20 EC 9B     JSR $9BEC
//   $80:97D1  22 60 8B 81  JSL $81:8B60
//   $80:97D5  20 50 A1     JSR $A150
//   $80:97D8  20 BE A7     JSR $A7BE
//   $80:97DB  22 03 B5 B8  JSL $B8:B503
//   $80:97DF  20 03 A2     JSR $A203
//   $80:97E2  22 0E 8F 81  JSL $81:8F0E
//   $80:97E6  20 BA AF     JSR $AFBA
//   $80:97E9  4C CD 9A     JMP $9ACD
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_8097C1_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_8097C1_M0X0", 0x8097C1);

    KIT_BLOCK(0x8097C1, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80A257, 0x8097C1);                                 // $80:97C1  JSR $A257

    KIT_BLOCK(0x8097C4, kit_cycles(kW16, kW16, {0xD0}));
    if (kit_branch(cpu, 0x8097C4, !cpu->flag_z)) KIT_JMP(lbl::CODE_809789, 0x8097C4); // $80:97C4  BNE $9789

    KIT_BLOCK(0x8097C6, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF8A2, 0x8097C6);                                 // $80:97C6  JSL $BD:F8A2

    KIT_BLOCK(0x8097CA, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BF8000, 0x8097CA);                                 // $80:97CA  JSL $BF:8000

    KIT_BLOCK(0x8097CE, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_809BEC, 0x8097CE);                                 // $80:97CE  JSR $9BEC

    KIT_BLOCK(0x8097D1, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_818B60, 0x8097D1);                                 // $80:97D1  JSL $81:8B60

    KIT_BLOCK(0x8097D5, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::OAM_BeginFrameAndDrawHUD, 0x8097D5);                    // $80:97D5  JSR $A150

    KIT_BLOCK(0x8097D8, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80A7BE, 0x8097D8);                                 // $80:97D8  JSR $A7BE

    KIT_BLOCK(0x8097DB, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B8B503, 0x8097DB);                                 // $80:97DB  JSL $B8:B503

    KIT_BLOCK(0x8097DF, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80A203, 0x8097DF);                                 // $80:97DF  JSR $A203

    KIT_BLOCK(0x8097E2, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Fade_StateMachine, 0x8097E2);                           // $80:97E2  JSL $81:8F0E

    KIT_BLOCK(0x8097E6, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80AFBA, 0x8097E6);                                 // $80:97E6  JSR $AFBA

    KIT_BLOCK(0x8097E9, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_809ACD, 0x8097E9);                                 // $80:97E9  JMP $9ACD
}
