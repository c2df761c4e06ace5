// Level frame routine: joypads and the pause branch (with its sound), then
// scanner, sprite pass, camera, two-section streaming, OAM and HUD, element
// step, hidden OAM entries; palette effects end the frame.
// extent: $80:9821-$9841, the routine's stated addresses, up to the next label CODE_809842
// stated at: $80:9821 JSR CODE_80A257
// stated at: $80:9824 BNE
// stated at: $80:9826 JSL CODE_BDF8A2
// stated at: $80:982A JSL CODE_BF8000
// stated at: $80:982E JSR CODE_809BEC
// stated at: $80:9831 JSL CODE_818B6B
// stated at: $80:9835 JSR OAM_BeginFrameAndDrawHUD
// stated at: $80:9838 JSL CODE_B8B503
// stated at: $80:983C JSR CODE_80A203
// stated at: $80:983F JMP
//
// precision: instruction
//
//   $80:9821  20 57 A2     JSR $A257
//   $80:9824  D0 ED        BNE $9813
//   $80:9826  22 A2 F8 BD  JSL $BD:F8A2
//   $80:982A  22 00 80 BF  JSL $BF:8000
//   $80:982E  20 EC 9B     JSR $9BEC
//   $80:9831  22 6B 8B 81  JSL $81:8B6B
//   $80:9835  20 50 A1     JSR $A150
//   $80:9838  22 03 B5 B8  JSL $B8:B503
//   $80:983C  20 03 A2     JSR $A203
//   $80:983F  4C BA AF     JMP $AFBA
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_809821_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_809821_M0X0", 0x809821);

    KIT_BLOCK(0x809821, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80A257, 0x809821);                                 // $80:9821  JSR $A257

    KIT_BLOCK(0x809824, kit_cycles(kW16, kW16, {0xD0}));
    if (kit_branch(cpu, 0x809824, !cpu->flag_z)) KIT_JMP(lbl::CODE_809813, 0x809824); // $80:9824  BNE $9813

    KIT_BLOCK(0x809826, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF8A2, 0x809826);                                 // $80:9826  JSL $BD:F8A2

    KIT_BLOCK(0x80982A, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BF8000, 0x80982A);                                 // $80:982A  JSL $BF:8000

    KIT_BLOCK(0x80982E, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_809BEC, 0x80982E);                                 // $80:982E  JSR $9BEC

    KIT_BLOCK(0x809831, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_818B6B, 0x809831);                                 // $80:9831  JSL $81:8B6B

    KIT_BLOCK(0x809835, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::OAM_BeginFrameAndDrawHUD, 0x809835);                    // $80:9835  JSR $A150

    KIT_BLOCK(0x809838, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B8B503, 0x809838);                                 // $80:9838  JSL $B8:B503

    KIT_BLOCK(0x80983C, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80A203, 0x80983C);                                 // $80:983C  JSR $A203

    KIT_BLOCK(0x80983F, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_80AFBA, 0x80983F);                                 // $80:983F  JMP $AFBA
}
