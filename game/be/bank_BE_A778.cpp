// Script callback: a player-driven hero (bit 15 of $1271,X clear) takes
// the fall-back choice of CODE_BE9C96 (a tail jump, whose RTL ends this
// routine); a hero moved by a state routine starts animation 1, its state
// and HeroFlags untouched.
//
// Bytes reconstructed from the routine's steps; the RTL at $BE:A787 fixes
// their length.
//
// free bytes: none
// stated at: $BE:A77D JMP
// stated at: $BE:A783 JSL Player_SetAnimation
// stated at: $BE:A787 RTL
//
// precision: reconstructed
//
//   $BE:A778  BD 71 12     LDA $1271,X
//   $BE:A77B  30 03        BMI $A780
//   $BE:A77D  4C 96 9C     JMP $9C96
//   $BE:A780  A9 01 00     LDA #$0001
//   $BE:A783  22 A4 80 BE  JSL $BE:80A4
//   $BE:A787  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int bank_BE_A778_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("bank_BE_A778_M0X0", 0xBEA778);

    KIT_BLOCK(0xBEA778, kit_cycles(kW16, kW16, {0xBD, 0x30}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEA778, 0x1271))); // $BE:A778  LDA $1271,X
    if (kit_branch(cpu, 0xBEA778, cpu->flag_n)) goto block_A780;        // $BE:A77B  BMI $A780

    KIT_BLOCK(0xBEA77D, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_BE9C96, 0xBEA77D);                                // $BE:A77D  JMP $9C96

block_A780:
    KIT_BLOCK(0xBEA780, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0001);                                             // $BE:A780  LDA #$0001
    KIT_JSL(lbl::Player_SetAnimation, 0xBEA783);                        // $BE:A783  JSL $BE:80A4

    KIT_BLOCK(0xBEA787, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBEA787);                                                  // $BE:A787  RTL
}
