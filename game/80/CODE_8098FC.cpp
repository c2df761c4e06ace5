// Level frame routine: the common frame steps, with the per-line window
// built when bit 2 of LevelFlags is set; palette effects end the frame.
// extent: $80:98FC-$992B, the routine's stated addresses, up to the next label CODE_80992C
// stated at: $80:98FC JSR CODE_80A257
// stated at: $80:98FF BNE
// stated at: $80:9901 JSL CODE_BDF8A2
// stated at: $80:9905 JSL CODE_BF8000
// stated at: $80:9909 JSR CODE_809BEC
// stated at: $80:990C JSL CODE_818B60
// stated at: $80:9910 block
// stated at: $80:9918 JSL CODE_819370
// stated at: $80:991C JSR OAM_BeginFrameAndDrawHUD
// stated at: $80:991F JSR CODE_80A7BE
// stated at: $80:9922 JSL CODE_B8B503
// stated at: $80:9926 JSR CODE_80A203
// stated at: $80:9929 JMP
//
// precision: instruction
//
//   $80:98FC  20 57 A2     JSR $A257
//   $80:98FF  D0 C8        BNE $98C9
//   $80:9901  22 A2 F8 BD  JSL $BD:F8A2
//   $80:9905  22 00 80 BF  JSL $BF:8000
//   $80:9909  20 EC 9B     JSR $9BEC
//   $80:990C  22 60 8B 81  JSL $81:8B60
//   $80:9910  AD 15 1E     LDA $1E15
//   $80:9913  29 04 00     AND #$0004
//   $80:9916  F0 04        BEQ $991C
//   $80:9918  22 70 93 81  JSL $81:9370
//   $80:991C  20 50 A1     JSR $A150
//   $80:991F  20 BE A7     JSR $A7BE
//   $80:9922  22 03 B5 B8  JSL $B8:B503
//   $80:9926  20 03 A2     JSR $A203
//   $80:9929  4C BA AF     JMP $AFBA
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_8098FC_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_8098FC_M0X0", 0x8098FC);

    KIT_BLOCK(0x8098FC, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80A257, 0x8098FC);                                 // $80:98FC  JSR $A257

    KIT_BLOCK(0x8098FF, kit_cycles(kW16, kW16, {0xD0}));
    if (kit_branch(cpu, 0x8098FF, !cpu->flag_z)) KIT_JMP(lbl::CODE_8098C9, 0x8098FF); // $80:98FF  BNE $98C9

    KIT_BLOCK(0x809901, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF8A2, 0x809901);                                 // $80:9901  JSL $BD:F8A2

    KIT_BLOCK(0x809905, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BF8000, 0x809905);                                 // $80:9905  JSL $BF:8000

    KIT_BLOCK(0x809909, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_809BEC, 0x809909);                                 // $80:9909  JSR $9BEC

    KIT_BLOCK(0x80990C, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_818B60, 0x80990C);                                 // $80:990C  JSL $81:8B60

    KIT_BLOCK(0x809910, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E15)));       // $80:9910  LDA $1E15
    kit_and16(cpu, 0x0004);                                              // $80:9913  AND #$0004
    if (kit_branch(cpu, 0x809910, cpu->flag_z)) goto block_991C;         // $80:9916  BEQ $991C

    KIT_BLOCK(0x809918, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_819370, 0x809918);                                 // $80:9918  JSL $81:9370

block_991C:
    KIT_BLOCK(0x80991C, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::OAM_BeginFrameAndDrawHUD, 0x80991C);                    // $80:991C  JSR $A150

    KIT_BLOCK(0x80991F, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80A7BE, 0x80991F);                                 // $80:991F  JSR $A7BE

    KIT_BLOCK(0x809922, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B8B503, 0x809922);                                 // $80:9922  JSL $B8:B503

    KIT_BLOCK(0x809926, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80A203, 0x809926);                                 // $80:9926  JSR $A203

    KIT_BLOCK(0x809929, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_80AFBA, 0x809929);                                 // $80:9929  JMP $AFBA
}
