// Level frame routine: joypads and the pause branch, then scanner, sprite
// pass, camera, streaming, OAM and HUD, element step, hidden OAM entries,
// palette effects and the per-line raster values; the water and wave
// tables end the frame.
// extent: $80:9842-$9868, the routine's stated addresses, up to the next label CODE_809869
// stated at: $80:9842 JSR CODE_80A257
// stated at: $80:9845 BNE
// stated at: $80:9847 JSL CODE_BDF8A2
// stated at: $80:984B JSL CODE_BF8000
// stated at: $80:984F JSR CODE_809BEC
// stated at: $80:9852 JSL CODE_818B60
// stated at: $80:9856 JSR OAM_BeginFrameAndDrawHUD
// stated at: $80:9859 JSL CODE_B8B503
// stated at: $80:985D JSR CODE_80A203
// stated at: $80:9860 JSR CODE_80AFBA
// stated at: $80:9863 JSR CODE_80B788
// stated at: $80:9866 JMP CODE_80B891
//
// precision: instruction
//
//   $80:9842  20 57 A2     JSR $A257
//   $80:9845  D0 22        BNE $9869
//   $80:9847  22 A2 F8 BD  JSL $BD:F8A2
//   $80:984B  22 00 80 BF  JSL $BF:8000
//   $80:984F  20 EC 9B     JSR $9BEC
//   $80:9852  22 60 8B 81  JSL $81:8B60
//   $80:9856  20 50 A1     JSR $A150
//   $80:9859  22 03 B5 B8  JSL $B8:B503
//   $80:985D  20 03 A2     JSR $A203
//   $80:9860  20 BA AF     JSR $AFBA
//   $80:9863  20 88 B7     JSR $B788
//   $80:9866  4C 91 B8     JMP $B891
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_809842_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_809842_M0X0", 0x809842);

    KIT_BLOCK(0x809842, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80A257, 0x809842);                                 // $80:9842  JSR $A257

    KIT_BLOCK(0x809845, kit_cycles(kW16, kW16, {0xD0}));
    if (kit_branch(cpu, 0x809845, !cpu->flag_z)) KIT_JMP(lbl::CODE_809869, 0x809845); // $80:9845  BNE $9869

    KIT_BLOCK(0x809847, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF8A2, 0x809847);                                 // $80:9847  JSL $BD:F8A2

    KIT_BLOCK(0x80984B, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BF8000, 0x80984B);                                 // $80:984B  JSL $BF:8000

    KIT_BLOCK(0x80984F, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_809BEC, 0x80984F);                                 // $80:984F  JSR $9BEC

    KIT_BLOCK(0x809852, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_818B60, 0x809852);                                 // $80:9852  JSL $81:8B60

    KIT_BLOCK(0x809856, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::OAM_BeginFrameAndDrawHUD, 0x809856);                    // $80:9856  JSR $A150

    KIT_BLOCK(0x809859, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B8B503, 0x809859);                                 // $80:9859  JSL $B8:B503

    KIT_BLOCK(0x80985D, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80A203, 0x80985D);                                 // $80:985D  JSR $A203

    KIT_BLOCK(0x809860, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80AFBA, 0x809860);                                 // $80:9860  JSR $AFBA

    KIT_BLOCK(0x809863, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80B788, 0x809863);                                 // $80:9863  JSR $B788

    KIT_BLOCK(0x809866, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_80B891, 0x809866);                                 // $80:9866  JMP $B891
}
