// Level frame routine with a sequencer step: joypads and the pause branch
// (neither for entrance $5E), scanner, sprite pass, camera, OAM and HUD,
// sequencer operation 4 and hidden OAM entries; palette effects end the
// frame.
// extent: $80:9AA8-$9ACB, the routine's stated addresses, up to the next label CODE_809ACC
// stated at: $80:9AB2 BNE CODE_809AA5
// stated at: $80:9AC9 JMP
//
// precision: instruction
//
//   $80:9AA8  A5 3E        LDA $3E
//   $80:9AAA  C9 5E 00     CMP #$005E
//   $80:9AAD  F0 05        BEQ $9AB4
//   $80:9AAF  20 57 A2     JSR $A257
//   $80:9AB2  D0 F1        BNE $9AA5
//   $80:9AB4  22 A2 F8 BD  JSL $BD:F8A2
//   $80:9AB8  22 00 80 BF  JSL $BF:8000
//   $80:9ABC  20 EC 9B     JSR $9BEC
//   $80:9ABF  20 50 A1     JSR $A150
//   $80:9AC2  22 0C D3 81  JSL $81:D30C
//   $80:9AC6  20 03 A2     JSR $A203
//   $80:9AC9  4C BA AF     JMP $AFBA
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_809AA8_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_809AA8_M0X0", 0x809AA8);

    KIT_BLOCK(0x809AA8, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x809AA8, 0x3E))); // $80:9AA8  LDA $3E
    kit_cmp16(cpu, 0x005E);                                              // $80:9AAA  CMP #$005E
    if (kit_branch(cpu, 0x809AA8, cpu->flag_z)) goto block_9AB4;         // $80:9AAD  BEQ $9AB4

    KIT_BLOCK(0x809AAF, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80A257, 0x809AAF);                                 // $80:9AAF  JSR $A257

    KIT_BLOCK(0x809AB2, kit_cycles(kW16, kW16, {0xD0}));
    if (kit_branch(cpu, 0x809AB2, !cpu->flag_z)) KIT_JMP(lbl::CODE_809AA5, 0x809AB2); // $80:9AB2  BNE $9AA5

block_9AB4:
    KIT_BLOCK(0x809AB4, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF8A2, 0x809AB4);                                 // $80:9AB4  JSL $BD:F8A2

    KIT_BLOCK(0x809AB8, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BF8000, 0x809AB8);                                 // $80:9AB8  JSL $BF:8000

    KIT_BLOCK(0x809ABC, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_809BEC, 0x809ABC);                                 // $80:9ABC  JSR $9BEC

    KIT_BLOCK(0x809ABF, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::OAM_BeginFrameAndDrawHUD, 0x809ABF);                    // $80:9ABF  JSR $A150

    KIT_BLOCK(0x809AC2, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_81D30C, 0x809AC2);                                 // $80:9AC2  JSL $81:D30C

    KIT_BLOCK(0x809AC6, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80A203, 0x809AC6);                                 // $80:9AC6  JSR $A203

    KIT_BLOCK(0x809AC9, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_80AFBA, 0x809AC9);                                 // $80:9AC9  JMP $AFBA
}
