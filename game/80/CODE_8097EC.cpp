// Gameplay frame routine without a fade step or sprite window: joypads and
// the pause branch, scanner, sprite pass, camera, streaming, OAM and HUD,
// element list, hidden OAM entries and palette effects; the raster step's
// RTS ends the frame.
//
// stated at: $80:97EC JSR CODE_80A257
// stated at: $80:97F1 JSL CODE_BDF8A2
// stated at: $80:97F5 JSL CODE_BF8000
// stated at: $80:97F9 JSR CODE_809BEC
// stated at: $80:97FC JSL CODE_818B60
// stated at: $80:9800 JSR OAM_BeginFrameAndDrawHUD
// stated at: $80:9803 JSR CODE_80A7BE
// stated at: $80:9806 JSL CODE_B8B503
// stated at: $80:980A JSR CODE_80A203
// stated at: $80:980D JSR CODE_80AFBA
// stated at: $80:9810 JMP
//
// precision: instruction
//
//   $80:97EC  20 57 A2     JSR $A257
//   $80:97EF  D0 22        BNE $9813
//   $80:97F1  22 A2 F8 BD  JSL $BD:F8A2
//   $80:97F5  22 00 80 BF  JSL $BF:8000
//   $80:97F9  20 EC 9B     JSR $9BEC
//   $80:97FC  22 60 8B 81  JSL $81:8B60
//   $80:9800  20 50 A1     JSR $A150
//   $80:9803  20 BE A7     JSR $A7BE
//   $80:9806  22 03 B5 B8  JSL $B8:B503
//   $80:980A  20 03 A2     JSR $A203
//   $80:980D  20 BA AF     JSR $AFBA
//   $80:9810  4C 88 B7     JMP $B788
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_8097EC_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_8097EC_M0X0", 0x8097EC);

    KIT_BLOCK(0x8097EC, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80A257, 0x8097EC);                                 // $80:97EC  JSR $A257

    KIT_BLOCK(0x8097EF, kit_cycles(kW16, kW16, {0xD0}));
    if (kit_branch(cpu, 0x8097EF, !cpu->flag_z)) KIT_JMP(lbl::CODE_809813, 0x8097EF); // $80:97EF  BNE $9813

    KIT_BLOCK(0x8097F1, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF8A2, 0x8097F1);                                 // $80:97F1  JSL $BD:F8A2

    KIT_BLOCK(0x8097F5, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BF8000, 0x8097F5);                                 // $80:97F5  JSL $BF:8000

    KIT_BLOCK(0x8097F9, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_809BEC, 0x8097F9);                                 // $80:97F9  JSR $9BEC

    KIT_BLOCK(0x8097FC, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_818B60, 0x8097FC);                                 // $80:97FC  JSL $81:8B60

    KIT_BLOCK(0x809800, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::OAM_BeginFrameAndDrawHUD, 0x809800);                    // $80:9800  JSR $A150

    KIT_BLOCK(0x809803, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80A7BE, 0x809803);                                 // $80:9803  JSR $A7BE

    KIT_BLOCK(0x809806, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B8B503, 0x809806);                                 // $80:9806  JSL $B8:B503

    KIT_BLOCK(0x80980A, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80A203, 0x80980A);                                 // $80:980A  JSR $A203

    KIT_BLOCK(0x80980D, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80AFBA, 0x80980D);                                 // $80:980D  JSR $AFBA

    KIT_BLOCK(0x809810, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_80B788, 0x809810);                                 // $80:9810  JMP $B788
}
