// Level frame routine: the common frame steps unchanged; palette effects
// end the frame.
// extent: $80:99B7-$99DA, the routine's stated addresses, up to the next label CODE_8099DB
// stated at: $80:99B7 JSR CODE_80A257
// stated at: $80:99BA BNE
// stated at: $80:99BC JSL CODE_BDF8A2
// stated at: $80:99C0 JSL CODE_BF8000
// stated at: $80:99C4 JSR CODE_809BEC
// stated at: $80:99C7 JSL CODE_818B60
// stated at: $80:99CB JSR OAM_BeginFrameAndDrawHUD
// stated at: $80:99CE JSR CODE_80A7BE
// stated at: $80:99D1 JSL CODE_B8B503
// stated at: $80:99D5 JSR CODE_80A203
// stated at: $80:99D8 JMP CODE_80AFBA
//
// precision: instruction
//
//   $80:99B7  20 57 A2     JSR $A257
//   $80:99BA  D0 D4        BNE $9990
//   $80:99BC  22 A2 F8 BD  JSL $BD:F8A2
//   $80:99C0  22 00 80 BF  JSL $BF:8000
//   $80:99C4  20 EC 9B     JSR $9BEC
//   $80:99C7  22 60 8B 81  JSL $81:8B60
//   $80:99CB  20 50 A1     JSR $A150
//   $80:99CE  20 BE A7     JSR $A7BE
//   $80:99D1  22 03 B5 B8  JSL $B8:B503
//   $80:99D5  20 03 A2     JSR $A203
//   $80:99D8  4C BA AF     JMP $AFBA
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_8099B7_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_8099B7_M0X0", 0x8099B7);

    KIT_BLOCK(0x8099B7, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80A257, 0x8099B7);                                 // $80:99B7  JSR $A257

    KIT_BLOCK(0x8099BA, kit_cycles(kW16, kW16, {0xD0}));
    if (kit_branch(cpu, 0x8099BA, !cpu->flag_z)) KIT_JMP(lbl::CODE_809990, 0x8099BA); // $80:99BA  BNE $9990

    KIT_BLOCK(0x8099BC, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF8A2, 0x8099BC);                                 // $80:99BC  JSL $BD:F8A2

    KIT_BLOCK(0x8099C0, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BF8000, 0x8099C0);                                 // $80:99C0  JSL $BF:8000

    KIT_BLOCK(0x8099C4, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_809BEC, 0x8099C4);                                 // $80:99C4  JSR $9BEC

    KIT_BLOCK(0x8099C7, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_818B60, 0x8099C7);                                 // $80:99C7  JSL $81:8B60

    KIT_BLOCK(0x8099CB, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::OAM_BeginFrameAndDrawHUD, 0x8099CB);                    // $80:99CB  JSR $A150

    KIT_BLOCK(0x8099CE, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80A7BE, 0x8099CE);                                 // $80:99CE  JSR $A7BE

    KIT_BLOCK(0x8099D1, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B8B503, 0x8099D1);                                 // $80:99D1  JSL $B8:B503

    KIT_BLOCK(0x8099D5, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80A203, 0x8099D5);                                 // $80:99D5  JSR $A203

    KIT_BLOCK(0x8099D8, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_80AFBA, 0x8099D8);                                 // $80:99D8  JMP $AFBA
}
