// Hero state $0E, a countdown in the slot word $1375 during which nothing
// else runs. When the decremented word is negative the hero starts its blink
// period (CODE_BFA49A), takes state $0A and starts animation $0F in
// SceneMode 3, $14 otherwise, by a long jump into Player_SetAnimation whose
// RTL ends the state.
//
// stated at: $BF:8FC6 LDX
// stated at: $BF:8FCD RTL
// stated at: $BF:8FCE JSL CODE_BFA49A
// stated at: $BF:8FD2 LDX
// stated at: $BF:8FE1 LDA
// stated at: $BF:8FE4 JML Player_SetAnimation
// stated at: $BF:8FE8 LDA
// stated at: $BF:8FEB JML Player_SetAnimation
//
// precision: instruction
//
//   $BF:8FC6  A6 82        LDX $82
//   $BF:8FC8  DE 75 13     DEC $1375,X
//   $BF:8FCB  30 01        BMI $8FCE
//   $BF:8FCD  6B           RTL
//   $BF:8FCE  22 9A A4 BF  JSL $BF:A49A
//   $BF:8FD2  A6 82        LDX $82
//   $BF:8FD4  A9 0A 00     LDA #$000A
//   $BF:8FD7  9D 29 10     STA $1029,X
//   $BF:8FDA  A5 32        LDA $32
//   $BF:8FDC  C9 03 00     CMP #$0003
//   $BF:8FDF  F0 07        BEQ $8FE8
//   $BF:8FE1  A9 14 00     LDA #$0014
//   $BF:8FE4  5C A4 80 BE  JML $BE:80A4
//   $BF:8FE8  A9 0F 00     LDA #$000F
//   $BF:8FEB  5C A4 80 BE  JML $BE:80A4
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF8FC6_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF8FC6_M0X0", 0xBF8FC6);

    KIT_BLOCK(0xBF8FC6, kit_cycles(kW16, kW16, {0xA6, 0xDE, 0x30}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF8FC6, 0x82))); // $BF:8FC6  LDX $82
    kit_dec16(cpu, kit_abs_x(cpu, 0x1375));                              // $BF:8FC8  DEC $1375,X
    if (kit_branch(cpu, 0xBF8FC6, cpu->flag_n)) goto block_8FCE;         // $BF:8FCB  BMI $8FCE

    KIT_BLOCK(0xBF8FCD, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF8FCD);                                                   // $BF:8FCD  RTL

block_8FCE:
    KIT_BLOCK(0xBF8FCE, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFA49A, 0xBF8FCE);                                 // $BF:8FCE  JSL $BF:A49A

    KIT_BLOCK(0xBF8FD2, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0xA5, 0xC9, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF8FD2, 0x82))); // $BF:8FD2  LDX $82
    kit_lda16<kNoFlags>(cpu, 0x000A);                                    // $BF:8FD4  LDA #$000A
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BF:8FD7  STA $1029,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF8FD2, 0x32))); // $BF:8FDA  LDA $32
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0003);                             // $BF:8FDC  CMP #$0003
    if (kit_branch(cpu, 0xBF8FD2, cpu->flag_z)) goto block_8FE8;         // $BF:8FDF  BEQ $8FE8

    KIT_BLOCK(0xBF8FE1, kit_cycles(kW16, kW16, {0xA9, 0x5C}));
    kit_lda16(cpu, 0x0014);                                              // $BF:8FE1  LDA #$0014
    KIT_JML(lbl::Player_SetAnimation, 0xBF8FE4);                         // $BF:8FE4  JML $BE:80A4

block_8FE8:
    KIT_BLOCK(0xBF8FE8, kit_cycles(kW16, kW16, {0xA9, 0x5C}));
    kit_lda16(cpu, 0x000F);                                              // $BF:8FE8  LDA #$000F
    KIT_JML(lbl::Player_SetAnimation, 0xBF8FEB);                         // $BF:8FEB  JML $BE:80A4
}
