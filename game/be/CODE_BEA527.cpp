// Follower animation choice for a hero moved automatically this frame
// (reached by the branch of CODE_BEA592, whose frame it takes over): with
// the active hero above the ground ($191D not 0) animation 3 at once;
// otherwise nothing while bit 13 of GameStateFlags or bit 3 of HeroFlags is
// set, or while the active hero's recorded animation is one of
// CODE_BE9E95's ten; else the animation of the trail point the partner took
// last ($1921) decides: 3 or $49 give animation 3; 2, $26, $27, $28 or $18
// give animation 2; any other value nothing.
//
// Bytes reconstructed from the routine's steps; its block, call and return
// addresses fix the instruction lengths.
//
// free bytes: $BE:A534 $84 direct page, not absolute $0084 (shortest)
// free bytes: $BE:A58F BRA, not JMP (shortest)
// stated at: $BE:A527 block
// stated at: $BE:A52C block
// stated at: $BE:A534 block
// stated at: $BE:A53E block
// stated at: $BE:A541 block
// stated at: $BE:A543 block
// stated at: $BE:A55B block
// stated at: $BE:A57B block
// stated at: $BE:A57C block
// stated at: $BE:A57F JSL Player_SetAnimation
// stated at: $BE:A583 block
// stated at: $BE:A584 block
// stated at: $BE:A587 JSL Player_SetAnimation
// stated at: $BE:A58B block
// stated at: $BE:A58C block
// stated at: $BE:A591 block
//
// precision: reconstructed
//
//   $BE:A527  AD 1D 19     LDA $191D
//   $BE:A52A  D0 60        BNE $A58C
//   $BE:A52C  AD 79 05     LDA $0579
//   $BE:A52F  29 00 20     AND #$2000
//   $BE:A532  D0 47        BNE $A57B
//   $BE:A534  A4 84        LDY $84
//   $BE:A536  B9 99 16     LDA $1699,Y
//   $BE:A539  29 08 00     AND #$0008
//   $BE:A53C  D0 53        BNE $A591
//   $BE:A53E  20 95 9E     JSR $9E95
//   $BE:A541  B0 48        BCS $A58B
//   $BE:A543  A9 03 00     LDA #$0003
//   $BE:A546  CD 21 19     CMP $1921
//   $BE:A549  F0 3C        BEQ $A587
//   $BE:A54B  A9 02 00     LDA #$0002
//   $BE:A54E  CD 21 19     CMP $1921
//   $BE:A551  F0 34        BEQ $A587
//   $BE:A553  A9 49 00     LDA #$0049
//   $BE:A556  CD 21 19     CMP $1921
//   $BE:A559  F0 29        BEQ $A584
//   $BE:A55B  A9 26 00     LDA #$0026
//   $BE:A55E  CD 21 19     CMP $1921
//   $BE:A561  F0 19        BEQ $A57C
//   $BE:A563  A9 27 00     LDA #$0027
//   $BE:A566  CD 21 19     CMP $1921
//   $BE:A569  F0 11        BEQ $A57C
//   $BE:A56B  A9 28 00     LDA #$0028
//   $BE:A56E  CD 21 19     CMP $1921
//   $BE:A571  F0 09        BEQ $A57C
//   $BE:A573  A9 18 00     LDA #$0018
//   $BE:A576  CD 21 19     CMP $1921
//   $BE:A579  F0 01        BEQ $A57C
//   $BE:A57B  6B           RTL
//   $BE:A57C  A9 02 00     LDA #$0002
//   $BE:A57F  22 A4 80 BE  JSL $BE:80A4
//   $BE:A583  6B           RTL
//   $BE:A584  A9 03 00     LDA #$0003
//   $BE:A587  22 A4 80 BE  JSL $BE:80A4
//   $BE:A58B  6B           RTL
//   $BE:A58C  A9 03 00     LDA #$0003
//   $BE:A58F  80 F6        BRA $A587
//   $BE:A591  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BEA527_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BEA527_M0X0", 0xBEA527);

    KIT_BLOCK(0xBEA527, kit_cycles(kW16, kW16, {0xAD, 0xD0}));
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x191D)));         // $BE:A527  LDA $191D
    if (kit_branch(cpu, 0xBEA527, !cpu->flag_z)) goto block_A58C;        // $BE:A52A  BNE $A58C

    KIT_BLOCK(0xBEA52C, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579)));       // $BE:A52C  LDA $0579
    kit_and16(cpu, 0x2000);                                              // $BE:A52F  AND #$2000
    if (kit_branch(cpu, 0xBEA52C, !cpu->flag_z)) goto block_A57B;        // $BE:A532  BNE $A57B

    KIT_BLOCK(0xBEA534, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0x29, 0xD0}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBEA534, 0x84))); // $BE:A534  LDY $84
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBEA534, 0x1699))); // $BE:A536  LDA $1699,Y
    kit_and16(cpu, 0x0008);                                              // $BE:A539  AND #$0008
    if (kit_branch(cpu, 0xBEA534, !cpu->flag_z)) goto block_A591;        // $BE:A53C  BNE $A591

    KIT_BLOCK(0xBEA53E, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BE9E95, 0xBEA53E);                                 // $BE:A53E  JSR $9E95

    KIT_BLOCK(0xBEA541, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBEA541, cpu->flag_c)) goto block_A58B;         // $BE:A541  BCS $A58B

    KIT_BLOCK(0xBEA543, kit_cycles(kW16, kW16, {0xA9, 0xCD, 0xF0}));
    kit_lda16<kNoFlags>(cpu, 0x0003);                                    // $BE:A543  LDA #$0003
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1921)));                 // $BE:A546  CMP $1921
    if (kit_branch(cpu, 0xBEA543, cpu->flag_z)) goto block_A587;         // $BE:A549  BEQ $A587

    KIT_BLOCK(0xBEA54B, kit_cycles(kW16, kW16, {0xA9, 0xCD, 0xF0}));
    kit_lda16<kNoFlags>(cpu, 0x0002);                                    // $BE:A54B  LDA #$0002
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1921)));                 // $BE:A54E  CMP $1921
    if (kit_branch(cpu, 0xBEA54B, cpu->flag_z)) goto block_A587;         // $BE:A551  BEQ $A587

    KIT_BLOCK(0xBEA553, kit_cycles(kW16, kW16, {0xA9, 0xCD, 0xF0}));
    kit_lda16<kNoFlags>(cpu, 0x0049);                                    // $BE:A553  LDA #$0049
    kit_cmp16<kFlagZ | kFlagC>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1921))); // $BE:A556  CMP $1921
    if (kit_branch(cpu, 0xBEA553, cpu->flag_z)) goto block_A584;         // $BE:A559  BEQ $A584

    KIT_BLOCK(0xBEA55B, kit_cycles(kW16, kW16, {0xA9, 0xCD, 0xF0}));
    kit_lda16<kNoFlags>(cpu, 0x0026);                                    // $BE:A55B  LDA #$0026
    kit_cmp16<kFlagZ | kFlagC>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1921))); // $BE:A55E  CMP $1921
    if (kit_branch(cpu, 0xBEA55B, cpu->flag_z)) goto block_A57C;         // $BE:A561  BEQ $A57C

    KIT_BLOCK(0xBEA563, kit_cycles(kW16, kW16, {0xA9, 0xCD, 0xF0}));
    kit_lda16<kNoFlags>(cpu, 0x0027);                                    // $BE:A563  LDA #$0027
    kit_cmp16<kFlagZ | kFlagC>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1921))); // $BE:A566  CMP $1921
    if (kit_branch(cpu, 0xBEA563, cpu->flag_z)) goto block_A57C;         // $BE:A569  BEQ $A57C

    KIT_BLOCK(0xBEA56B, kit_cycles(kW16, kW16, {0xA9, 0xCD, 0xF0}));
    kit_lda16<kNoFlags>(cpu, 0x0028);                                    // $BE:A56B  LDA #$0028
    kit_cmp16<kFlagZ | kFlagC>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1921))); // $BE:A56E  CMP $1921
    if (kit_branch(cpu, 0xBEA56B, cpu->flag_z)) goto block_A57C;         // $BE:A571  BEQ $A57C

    KIT_BLOCK(0xBEA573, kit_cycles(kW16, kW16, {0xA9, 0xCD, 0xF0}));
    kit_lda16<kNoFlags>(cpu, 0x0018);                                    // $BE:A573  LDA #$0018
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1921)));                 // $BE:A576  CMP $1921
    if (kit_branch(cpu, 0xBEA573, cpu->flag_z)) goto block_A57C;         // $BE:A579  BEQ $A57C

block_A57B:
    KIT_BLOCK(0xBEA57B, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBEA57B);                                                   // $BE:A57B  RTL

block_A57C:
    KIT_BLOCK(0xBEA57C, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0002);                                              // $BE:A57C  LDA #$0002
    KIT_JSL(lbl::Player_SetAnimation, 0xBEA57F);                         // $BE:A57F  JSL $BE:80A4

    KIT_BLOCK(0xBEA583, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBEA583);                                                   // $BE:A583  RTL

block_A584:
    KIT_BLOCK(0xBEA584, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0x0003);                                              // $BE:A584  LDA #$0003

block_A587:
    KIT_BLOCK(0xBEA587, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Player_SetAnimation, 0xBEA587);                         // $BE:A587  JSL $BE:80A4

block_A58B:
    KIT_BLOCK(0xBEA58B, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBEA58B);                                                   // $BE:A58B  RTL

block_A58C:
    KIT_BLOCK(0xBEA58C, kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_lda16(cpu, 0x0003);                                              // $BE:A58C  LDA #$0003
    goto block_A587;                                                     // $BE:A58F  BRA $A587

block_A591:
    KIT_BLOCK(0xBEA591, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBEA591);                                                   // $BE:A591  RTL
}
