// Rest and turn check of a hero animation (script callback). Player-driven
// hero (bit 15 of $1271,X clear): animation 6 when the target speed
// $0F25,X is not 0 and its sign differs from the facing bit (bit 14 of
// $0C69,X); otherwise, with bit 2 of HeroFlags clear, no target speed and
// a speed magnitude below $0080, the state is reset (CODE_BE9F2D) and
// animation 1 starts. Automatic hero (bit 15 set): the trail countdown
// $1915 is counted down while not 0; at 0, with the active hero on the
// ground ($191D = 0) and its recorded animation one of CODE_BE9E95's ten,
// animation 1 starts (state left alone).
//
// The code lies at $BE:9ED1-$BE:9F2C; the entry is $BE:9EEA and the
// automatic case, before it, is reached only by the entry block's branch.
// Bytes reconstructed from the routine's steps; its block, call and return
// addresses fix the instruction lengths. Not fixed by them: which RTL the
// return of the HeroFlags test takes (here the one at $BE:9F24). The
// listing gives the entry's run first, then the run before it.
//
// extent: $BE:9ED1-$9F2C, the routine's stated addresses (its entry at $BE:9EEA)
// free bytes: $BE:9EFD $84 direct page, not absolute $0084 (shortest)
// stated at: $BE:9ED1 block
// stated at: $BE:9ED6 block
// stated at: $BE:9EDB JSR CODE_BE9E95
// stated at: $BE:9EDE block
// stated at: $BE:9EE0 RTL
// stated at: $BE:9EE1 JSL Player_SetAnimation
// stated at: $BE:9EE5 RTL
// stated at: $BE:9EE6 block
// stated at: $BE:9EE9 RTL
// stated at: $BE:9EEF block
// stated at: $BE:9EF4 block
// stated at: $BE:9EFD block
// stated at: $BE:9F07 block
// stated at: $BE:9F0C block
// stated at: $BE:9F11 block
// stated at: $BE:9F15 block
// stated at: $BE:9F1A JSR CODE_BE9F2D
// stated at: $BE:9F1D block
// stated at: $BE:9F20 JSL Player_SetAnimation
// stated at: $BE:9F24 RTL
// stated at: $BE:9F25 block
// stated at: $BE:9F2C RTL
//
// precision: reconstructed
//
//   $BE:9EEA  BD 71 12     LDA $1271,X
//   $BE:9EED  30 E2        BMI $9ED1
//   $BE:9EEF  BD 25 0F     LDA $0F25,X
//   $BE:9EF2  F0 09        BEQ $9EFD
//   $BE:9EF4  BD 69 0C     LDA $0C69,X
//   $BE:9EF7  0A           ASL A
//   $BE:9EF8  5D 25 0F     EOR $0F25,X
//   $BE:9EFB  30 28        BMI $9F25
//   $BE:9EFD  A4 84        LDY $84
//   $BE:9EFF  B9 99 16     LDA $1699,Y
//   $BE:9F02  29 04 00     AND #$0004
//   $BE:9F05  D0 1D        BNE $9F24
//   $BE:9F07  BD 25 0F     LDA $0F25,X
//   $BE:9F0A  D0 18        BNE $9F24
//   $BE:9F0C  BD 89 0E     LDA $0E89,X
//   $BE:9F0F  10 04        BPL $9F15
//   $BE:9F11  49 FF FF     EOR #$FFFF
//   $BE:9F14  1A           INC A
//   $BE:9F15  C9 80 00     CMP #$0080
//   $BE:9F18  B0 0A        BCS $9F24
//   $BE:9F1A  20 2D 9F     JSR $9F2D
//   $BE:9F1D  A9 01 00     LDA #$0001
//   $BE:9F20  22 A4 80 BE  JSL $BE:80A4
//   $BE:9F24  6B           RTL
//   $BE:9F25  A9 06 00     LDA #$0006
//   $BE:9F28  22 A4 80 BE  JSL $BE:80A4
//   $BE:9F2C  6B           RTL
//
//   $BE:9ED1  AD 15 19     LDA $1915
//   $BE:9ED4  D0 10        BNE $9EE6
//   $BE:9ED6  AD 1D 19     LDA $191D
//   $BE:9ED9  D0 0A        BNE $9EE5
//   $BE:9EDB  20 95 9E     JSR $9E95
//   $BE:9EDE  B0 01        BCS $9EE1
//   $BE:9EE0  6B           RTL
//   $BE:9EE1  22 A4 80 BE  JSL $BE:80A4
//   $BE:9EE5  6B           RTL
//   $BE:9EE6  CE 15 19     DEC $1915
//   $BE:9EE9  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int bank_BE_9EEA_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("bank_BE_9EEA_M0X0", 0xBE9EEA);

    KIT_BLOCK(0xBE9EEA, kit_cycles(kW16, kW16, {0xBD, 0x30}));
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBE9EEA, 0x1271))); // $BE:9EEA  LDA $1271,X
    if (kit_branch(cpu, 0xBE9EEA, cpu->flag_n)) goto block_9ED1;         // $BE:9EED  BMI $9ED1

    KIT_BLOCK(0xBE9EEF, kit_cycles(kW16, kW16, {0xBD, 0xF0}));
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBE9EEF, 0x0F25))); // $BE:9EEF  LDA $0F25,X
    if (kit_branch(cpu, 0xBE9EEF, cpu->flag_z)) goto block_9EFD;         // $BE:9EF2  BEQ $9EFD

    KIT_BLOCK(0xBE9EF4, kit_cycles(kW16, kW16, {0xBD, 0x0A, 0x5D, 0x30}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBE9EF4, 0x0C69))); // $BE:9EF4  LDA $0C69,X
    kit_asl_a16<kFlagC>(cpu);                                            // $BE:9EF7  ASL A
    kit_eor16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBE9EF4, 0x0F25))); // $BE:9EF8  EOR $0F25,X
    if (kit_branch(cpu, 0xBE9EF4, cpu->flag_n)) goto block_9F25;         // $BE:9EFB  BMI $9F25

block_9EFD:
    KIT_BLOCK(0xBE9EFD, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0x29, 0xD0}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBE9EFD, 0x84))); // $BE:9EFD  LDY $84
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBE9EFD, 0x1699))); // $BE:9EFF  LDA $1699,Y
    kit_and16(cpu, 0x0004);                                              // $BE:9F02  AND #$0004
    if (kit_branch(cpu, 0xBE9EFD, !cpu->flag_z)) goto block_9F24;        // $BE:9F05  BNE $9F24

    KIT_BLOCK(0xBE9F07, kit_cycles(kW16, kW16, {0xBD, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBE9F07, 0x0F25)));  // $BE:9F07  LDA $0F25,X
    if (kit_branch(cpu, 0xBE9F07, !cpu->flag_z)) goto block_9F24;        // $BE:9F0A  BNE $9F24

    KIT_BLOCK(0xBE9F0C, kit_cycles(kW16, kW16, {0xBD, 0x10}));
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBE9F0C, 0x0E89))); // $BE:9F0C  LDA $0E89,X
    if (kit_branch(cpu, 0xBE9F0C, !cpu->flag_n)) goto block_9F15;        // $BE:9F0F  BPL $9F15

    KIT_BLOCK(0xBE9F11, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BE:9F11  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $BE:9F14  INC A

block_9F15:
    KIT_BLOCK(0xBE9F15, kit_cycles(kW16, kW16, {0xC9, 0xB0}));
    kit_cmp16(cpu, 0x0080);                                              // $BE:9F15  CMP #$0080
    if (kit_branch(cpu, 0xBE9F15, cpu->flag_c)) goto block_9F24;         // $BE:9F18  BCS $9F24

    KIT_BLOCK(0xBE9F1A, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BE9F2D, 0xBE9F1A);                                 // $BE:9F1A  JSR $9F2D

    KIT_BLOCK(0xBE9F1D, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0001);                                              // $BE:9F1D  LDA #$0001
    KIT_JSL(lbl::Player_SetAnimation, 0xBE9F20);                         // $BE:9F20  JSL $BE:80A4

block_9F24:
    KIT_BLOCK(0xBE9F24, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBE9F24);                                                   // $BE:9F24  RTL

block_9F25:
    KIT_BLOCK(0xBE9F25, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0006);                                              // $BE:9F25  LDA #$0006
    KIT_JSL(lbl::Player_SetAnimation, 0xBE9F28);                         // $BE:9F28  JSL $BE:80A4

    KIT_BLOCK(0xBE9F2C, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBE9F2C);                                                   // $BE:9F2C  RTL

block_9ED1:
    KIT_BLOCK(0xBE9ED1, kit_cycles(kW16, kW16, {0xAD, 0xD0}));
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1915)));         // $BE:9ED1  LDA $1915
    if (kit_branch(cpu, 0xBE9ED1, !cpu->flag_z)) goto block_9EE6;        // $BE:9ED4  BNE $9EE6

    KIT_BLOCK(0xBE9ED6, kit_cycles(kW16, kW16, {0xAD, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x191D)));                 // $BE:9ED6  LDA $191D
    if (kit_branch(cpu, 0xBE9ED6, !cpu->flag_z)) goto block_9EE5;        // $BE:9ED9  BNE $9EE5

    KIT_BLOCK(0xBE9EDB, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BE9E95, 0xBE9EDB);                                 // $BE:9EDB  JSR $9E95

    KIT_BLOCK(0xBE9EDE, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBE9EDE, cpu->flag_c)) goto block_9EE1;         // $BE:9EDE  BCS $9EE1

    KIT_BLOCK(0xBE9EE0, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBE9EE0);                                                   // $BE:9EE0  RTL

block_9EE1:
    KIT_BLOCK(0xBE9EE1, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Player_SetAnimation, 0xBE9EE1);                         // $BE:9EE1  JSL $BE:80A4

block_9EE5:
    KIT_BLOCK(0xBE9EE5, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBE9EE5);                                                   // $BE:9EE5  RTL

block_9EE6:
    KIT_BLOCK(0xBE9EE6, kit_cycles(kW16, kW16, {0xCE, 0x6B}));
    kit_dec16(cpu, kit_abs(cpu, 0x1915));                                // $BE:9EE6  DEC $1915
    KIT_RTL(0xBE9EE9);                                                   // $BE:9EE9  RTL
}
