// Level frame routine: the common frame steps, with the per-line window
// built when bit 2 of LevelFlags is set; palette effects end the frame.
// extent: $80:98CC-$98FB, the routine's stated addresses, up to the next label CODE_8098FC
// stated at: $80:98CC JSR CODE_80A257
// stated at: $80:98CF BNE
// stated at: $80:98D1 JSL CODE_BDF8A2
// stated at: $80:98D5 JSL CODE_BF8000
// stated at: $80:98D9 JSR CODE_809BEC
// stated at: $80:98DC JSL CODE_818B60
// stated at: $80:98E0 block
// stated at: $80:98E8 JSL CODE_819370
// stated at: $80:98EC JSR OAM_BeginFrameAndDrawHUD
// stated at: $80:98EF JSR CODE_80A7BE
// stated at: $80:98F2 JSL CODE_B8B503
// stated at: $80:98F6 JSR CODE_80A203
// stated at: $80:98F9 JMP
//
// precision: instruction
//
//   $80:98CC  20 57 A2     JSR $A257
//   $80:98CF  D0 F8        BNE $98C9
//   $80:98D1  22 A2 F8 BD  JSL $BD:F8A2
//   $80:98D5  22 00 80 BF  JSL $BF:8000
//   $80:98D9  20 EC 9B     JSR $9BEC
//   $80:98DC  22 60 8B 81  JSL $81:8B60
//   $80:98E0  AD 15 1E     LDA $1E15
//   $80:98E3  29 04 00     AND #$0004
//   $80:98E6  F0 04        BEQ $98EC
//   $80:98E8  22 70 93 81  JSL $81:9370
//   $80:98EC  20 50 A1     JSR $A150
//   $80:98EF  20 BE A7     JSR $A7BE
//   $80:98F2  22 03 B5 B8  JSL $B8:B503
//   $80:98F6  20 03 A2     JSR $A203
//   $80:98F9  4C BA AF     JMP $AFBA
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_8098CC_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_8098CC_M0X0", 0x8098CC);

    KIT_BLOCK(0x8098CC, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80A257, 0x8098CC);                                 // $80:98CC  JSR $A257

    KIT_BLOCK(0x8098CF, kit_cycles(kW16, kW16, {0xD0}));
    if (kit_branch(cpu, 0x8098CF, !cpu->flag_z)) KIT_JMP(lbl::CODE_8098C9, 0x8098CF); // $80:98CF  BNE $98C9

    KIT_BLOCK(0x8098D1, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF8A2, 0x8098D1);                                 // $80:98D1  JSL $BD:F8A2

    KIT_BLOCK(0x8098D5, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BF8000, 0x8098D5);                                 // $80:98D5  JSL $BF:8000

    KIT_BLOCK(0x8098D9, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_809BEC, 0x8098D9);                                 // $80:98D9  JSR $9BEC

    KIT_BLOCK(0x8098DC, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_818B60, 0x8098DC);                                 // $80:98DC  JSL $81:8B60

    KIT_BLOCK(0x8098E0, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E15)));       // $80:98E0  LDA $1E15
    kit_and16(cpu, 0x0004);                                              // $80:98E3  AND #$0004
    if (kit_branch(cpu, 0x8098E0, cpu->flag_z)) goto block_98EC;         // $80:98E6  BEQ $98EC

    KIT_BLOCK(0x8098E8, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_819370, 0x8098E8);                                 // $80:98E8  JSL $81:9370

block_98EC:
    KIT_BLOCK(0x8098EC, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::OAM_BeginFrameAndDrawHUD, 0x8098EC);                    // $80:98EC  JSR $A150

    KIT_BLOCK(0x8098EF, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80A7BE, 0x8098EF);                                 // $80:98EF  JSR $A7BE

    KIT_BLOCK(0x8098F2, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B8B503, 0x8098F2);                                 // $80:98F2  JSL $B8:B503

    KIT_BLOCK(0x8098F6, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80A203, 0x8098F6);                                 // $80:98F6  JSR $A203

    KIT_BLOCK(0x8098F9, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_80AFBA, 0x8098F9);                                 // $80:98F9  JMP $AFBA
}
