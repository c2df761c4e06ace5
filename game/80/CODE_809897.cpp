// Level frame routine: the common frame steps, then the deferred sound
// request when bit 15 of QueuedSoundRequest is set, palette effects and the
// per-line raster values; the water and wave tables end the frame.
// extent: $80:9897-$98C8, the routine's stated addresses, up to the next label CODE_8098C9
// stated at: $80:9897 JSR CODE_80A257
// stated at: $80:989A BNE
// stated at: $80:989C JSL CODE_BDF8A2
// stated at: $80:98A0 JSL CODE_BF8000
// stated at: $80:98A4 JSR CODE_809BEC
// stated at: $80:98A7 JSL CODE_818B60
// stated at: $80:98AB JSR OAM_BeginFrameAndDrawHUD
// stated at: $80:98AE JSR CODE_80A7BE
// stated at: $80:98B1 JSL CODE_B8B503
// stated at: $80:98B5 JSR CODE_80A203
// stated at: $80:98B8 block
// stated at: $80:98BC JSL CODE_BFFD09
// stated at: $80:98C0 JSR CODE_80AFBA
// stated at: $80:98C3 JSR CODE_80B788
// stated at: $80:98C6 JMP CODE_80B891
//
// precision: instruction
//
//   $80:9897  20 57 A2     JSR $A257
//   $80:989A  D0 CD        BNE $9869
//   $80:989C  22 A2 F8 BD  JSL $BD:F8A2
//   $80:98A0  22 00 80 BF  JSL $BF:8000
//   $80:98A4  20 EC 9B     JSR $9BEC
//   $80:98A7  22 60 8B 81  JSL $81:8B60
//   $80:98AB  20 50 A1     JSR $A150
//   $80:98AE  20 BE A7     JSR $A7BE
//   $80:98B1  22 03 B5 B8  JSL $B8:B503
//   $80:98B5  20 03 A2     JSR $A203
//   $80:98B8  A5 FC        LDA $FC
//   $80:98BA  10 04        BPL $98C0
//   $80:98BC  22 09 FD BF  JSL $BF:FD09
//   $80:98C0  20 BA AF     JSR $AFBA
//   $80:98C3  20 88 B7     JSR $B788
//   $80:98C6  4C 91 B8     JMP $B891
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_809897_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_809897_M0X0", 0x809897);

    KIT_BLOCK(0x809897, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80A257, 0x809897);                                 // $80:9897  JSR $A257

    KIT_BLOCK(0x80989A, kit_cycles(kW16, kW16, {0xD0}));
    if (kit_branch(cpu, 0x80989A, !cpu->flag_z)) KIT_JMP(lbl::CODE_809869, 0x80989A); // $80:989A  BNE $9869

    KIT_BLOCK(0x80989C, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF8A2, 0x80989C);                                 // $80:989C  JSL $BD:F8A2

    KIT_BLOCK(0x8098A0, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BF8000, 0x8098A0);                                 // $80:98A0  JSL $BF:8000

    KIT_BLOCK(0x8098A4, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_809BEC, 0x8098A4);                                 // $80:98A4  JSR $9BEC

    KIT_BLOCK(0x8098A7, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_818B60, 0x8098A7);                                 // $80:98A7  JSL $81:8B60

    KIT_BLOCK(0x8098AB, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::OAM_BeginFrameAndDrawHUD, 0x8098AB);                    // $80:98AB  JSR $A150

    KIT_BLOCK(0x8098AE, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80A7BE, 0x8098AE);                                 // $80:98AE  JSR $A7BE

    KIT_BLOCK(0x8098B1, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B8B503, 0x8098B1);                                 // $80:98B1  JSL $B8:B503

    KIT_BLOCK(0x8098B5, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80A203, 0x8098B5);                                 // $80:98B5  JSR $A203

    KIT_BLOCK(0x8098B8, kit_cycles(kW16, kW16, {0xA5, 0x10}));
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x8098B8, 0xFC)));        // $80:98B8  LDA $FC
    if (kit_branch(cpu, 0x8098B8, !cpu->flag_n)) goto block_98C0;        // $80:98BA  BPL $98C0

    KIT_BLOCK(0x8098BC, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFFD09, 0x8098BC);                                 // $80:98BC  JSL $BF:FD09

block_98C0:
    KIT_BLOCK(0x8098C0, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80AFBA, 0x8098C0);                                 // $80:98C0  JSR $AFBA

    KIT_BLOCK(0x8098C3, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80B788, 0x8098C3);                                 // $80:98C3  JSR $B788

    KIT_BLOCK(0x8098C6, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_80B891, 0x8098C6);                                 // $80:98C6  JMP $B891
}
