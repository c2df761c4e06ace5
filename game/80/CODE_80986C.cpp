// Level frame routine: joypads and the pause branch, then scanner, sprite
// pass, camera, streaming, the per-line window, OAM and HUD, list step,
// element step, hidden OAM entries and palette effects; the wave table
// ends the frame.
// extent: $80:986C-$9896, the routine's stated addresses, up to the next label CODE_809897
// stated at: $80:986C JSR CODE_80A257
// stated at: $80:986F BNE
// stated at: $80:9871 JSL CODE_BDF8A2
// stated at: $80:9875 JSL CODE_BF8000
// stated at: $80:9879 JSR CODE_809BEC
// stated at: $80:987C JSL CODE_818B60
// stated at: $80:9880 JSL CODE_819370
// stated at: $80:9884 JSR OAM_BeginFrameAndDrawHUD
// stated at: $80:9887 JSR CODE_80A7BE
// stated at: $80:988A JSL CODE_B8B503
// stated at: $80:988E JSR CODE_80A203
// stated at: $80:9891 JSR CODE_80AFBA
// stated at: $80:9894 JMP $B4CA
//
// precision: instruction
//
//   $80:986C  20 57 A2     JSR $A257
//   $80:986F  D0 F8        BNE $9869
//   $80:9871  22 A2 F8 BD  JSL $BD:F8A2
//   $80:9875  22 00 80 BF  JSL $BF:8000
//   $80:9879  20 EC 9B     JSR $9BEC
//   $80:987C  22 60 8B 81  JSL $81:8B60
//   $80:9880  22 70 93 81  JSL $81:9370
//   $80:9884  20 50 A1     JSR $A150
//   $80:9887  20 BE A7     JSR $A7BE
//   $80:988A  22 03 B5 B8  JSL $B8:B503
//   $80:988E  20 03 A2     JSR $A203
//   $80:9891  20 BA AF     JSR $AFBA
//   $80:9894  4C CA B4     JMP $B4CA
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80986C_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80986C_M0X0", 0x80986C);

    KIT_BLOCK(0x80986C, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80A257, 0x80986C);                                 // $80:986C  JSR $A257

    KIT_BLOCK(0x80986F, kit_cycles(kW16, kW16, {0xD0}));
    if (kit_branch(cpu, 0x80986F, !cpu->flag_z)) KIT_JMP(lbl::CODE_809869, 0x80986F); // $80:986F  BNE $9869

    KIT_BLOCK(0x809871, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF8A2, 0x809871);                                 // $80:9871  JSL $BD:F8A2

    KIT_BLOCK(0x809875, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BF8000, 0x809875);                                 // $80:9875  JSL $BF:8000

    KIT_BLOCK(0x809879, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_809BEC, 0x809879);                                 // $80:9879  JSR $9BEC

    KIT_BLOCK(0x80987C, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_818B60, 0x80987C);                                 // $80:987C  JSL $81:8B60

    KIT_BLOCK(0x809880, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_819370, 0x809880);                                 // $80:9880  JSL $81:9370

    KIT_BLOCK(0x809884, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::OAM_BeginFrameAndDrawHUD, 0x809884);                    // $80:9884  JSR $A150

    KIT_BLOCK(0x809887, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80A7BE, 0x809887);                                 // $80:9887  JSR $A7BE

    KIT_BLOCK(0x80988A, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B8B503, 0x80988A);                                 // $80:988A  JSL $B8:B503

    KIT_BLOCK(0x80988E, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80A203, 0x80988E);                                 // $80:988E  JSR $A203

    KIT_BLOCK(0x809891, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80AFBA, 0x809891);                                 // $80:9891  JSR $AFBA

    KIT_BLOCK(0x809894, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_80B4CA, 0x809894);                                 // $80:9894  JMP $B4CA
}
