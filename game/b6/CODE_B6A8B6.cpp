// Lives display, state 1 (count): X = Y (the slot). Nothing left to count ($1375,X = 0): with the
// loss mark $13E9,X clear the hold timer $145D,X is 120 and the state moves to 2; with it set the
// display stays. Else, unless the letter hold bit (bit 15 of the word at $057E) keeps the last
// life waiting or a sprite is linked ($14F9,X, a balloon flying in), the timer counts down and,
// once negative, one life goes into LivesShown with sound effect $2F (the timer is 15 again while
// more are left). Ends in a long jump to Anim_Advance, whose RTL returns to the sprite pass.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:A901) fixes their length.
// free bytes: $B6:A8CA-$A8CB BRA $A8FD over JMP (shortest)
//
// precision: reconstructed
//
//   $B6:A8B6  BB           TYX
//   $B6:A8B7  BD E9 13     LDA $13E9,X
//   $B6:A8BA  D0 10        BNE $A8CC
//   $B6:A8BC  BD 75 13     LDA $1375,X
//   $B6:A8BF  D0 10        BNE $A8D1
//   $B6:A8C1  A9 78 00     LDA #$0078
//   $B6:A8C4  9D 5D 14     STA $145D,X
//   $B6:A8C7  FE 29 10     INC $1029,X
//   $B6:A8CA  80 31        BRA $A8FD
//   $B6:A8CC  BD 75 13     LDA $1375,X
//   $B6:A8CF  F0 2C        BEQ $A8FD
//   $B6:A8D1  AD 7E 05     LDA $057E
//   $B6:A8D4  10 08        BPL $A8DE
//   $B6:A8D6  BD 75 13     LDA $1375,X
//   $B6:A8D9  C9 01 00     CMP #$0001
//   $B6:A8DC  F0 1F        BEQ $A8FD
//   $B6:A8DE  BD F9 14     LDA $14F9,X
//   $B6:A8E1  D0 1A        BNE $A8FD
//   $B6:A8E3  DE 5D 14     DEC $145D,X
//   $B6:A8E6  10 15        BPL $A8FD
//   $B6:A8E8  EE 77 05     INC $0577
//   $B6:A8EB  DE 75 13     DEC $1375,X
//   $B6:A8EE  F0 06        BEQ $A8F6
//   $B6:A8F0  A9 0F 00     LDA #$000F
//   $B6:A8F3  9D 5D 14     STA $145D,X
//   $B6:A8F6  A9 2F 00     LDA #$002F
//   $B6:A8F9  22 27 FB BF  JSL $BF:FB27
//   $B6:A8FD  5C E1 80 BE  JML $BE:80E1
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6A8B6_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6A8B6_M0X0", 0xB6A8B6);

    KIT_BLOCK(0xB6A8B6, kit_cycles(kW16, kW16, {0xBB, 0xBD, 0xD0}));
    kit_tyx16<kNoFlags>(cpu);                                            // $B6:A8B6  TYX
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A8B6, 0x13E9))); // $B6:A8B7  LDA $13E9,X
    if (kit_branch(cpu, 0xB6A8B6, !cpu->flag_z)) goto block_A8CC;        // $B6:A8BA  BNE $A8CC

    KIT_BLOCK(0xB6A8BC, kit_cycles(kW16, kW16, {0xBD, 0xD0}));
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A8BC, 0x1375))); // $B6:A8BC  LDA $1375,X
    if (kit_branch(cpu, 0xB6A8BC, !cpu->flag_z)) goto block_A8D1;        // $B6:A8BF  BNE $A8D1

    KIT_BLOCK(0xB6A8C1, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xFE, 0x80}));
    kit_lda16<kNoFlags>(cpu, 0x0078);                                    // $B6:A8C1  LDA #$0078
    kit_wr16(cpu, kit_abs_x(cpu, 0x145D), cpu->a);                       // $B6:A8C4  STA $145D,X
    kit_inc16(cpu, kit_abs_x(cpu, 0x1029));                              // $B6:A8C7  INC $1029,X
    goto block_A8FD;                                                     // $B6:A8CA  BRA $A8FD

block_A8CC:
    KIT_BLOCK(0xB6A8CC, kit_cycles(kW16, kW16, {0xBD, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A8CC, 0x1375)));  // $B6:A8CC  LDA $1375,X
    if (kit_branch(cpu, 0xB6A8CC, cpu->flag_z)) goto block_A8FD;         // $B6:A8CF  BEQ $A8FD

block_A8D1:
    KIT_BLOCK(0xB6A8D1, kit_cycles(kW16, kW16, {0xAD, 0x10}));
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x057E)));         // $B6:A8D1  LDA $057E
    if (kit_branch(cpu, 0xB6A8D1, !cpu->flag_n)) goto block_A8DE;        // $B6:A8D4  BPL $A8DE

    KIT_BLOCK(0xB6A8D6, kit_cycles(kW16, kW16, {0xBD, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A8D6, 0x1375))); // $B6:A8D6  LDA $1375,X
    kit_cmp16(cpu, 0x0001);                                              // $B6:A8D9  CMP #$0001
    if (kit_branch(cpu, 0xB6A8D6, cpu->flag_z)) goto block_A8FD;         // $B6:A8DC  BEQ $A8FD

block_A8DE:
    KIT_BLOCK(0xB6A8DE, kit_cycles(kW16, kW16, {0xBD, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A8DE, 0x14F9)));  // $B6:A8DE  LDA $14F9,X
    if (kit_branch(cpu, 0xB6A8DE, !cpu->flag_z)) goto block_A8FD;        // $B6:A8E1  BNE $A8FD

    KIT_BLOCK(0xB6A8E3, kit_cycles(kW16, kW16, {0xDE, 0x10}));
    kit_dec16(cpu, kit_abs_x(cpu, 0x145D));                              // $B6:A8E3  DEC $145D,X
    if (kit_branch(cpu, 0xB6A8E3, !cpu->flag_n)) goto block_A8FD;        // $B6:A8E6  BPL $A8FD

    KIT_BLOCK(0xB6A8E8, kit_cycles(kW16, kW16, {0xEE, 0xDE, 0xF0}));
    kit_inc16<kNoFlags>(cpu, kit_abs(cpu, 0x0577));                      // $B6:A8E8  INC $0577
    kit_dec16<kFlagZ>(cpu, kit_abs_x(cpu, 0x1375));                      // $B6:A8EB  DEC $1375,X
    if (kit_branch(cpu, 0xB6A8E8, cpu->flag_z)) goto block_A8F6;         // $B6:A8EE  BEQ $A8F6

    KIT_BLOCK(0xB6A8F0, kit_cycles(kW16, kW16, {0xA9, 0x9D}));
    kit_lda16<kNoFlags>(cpu, 0x000F);                                    // $B6:A8F0  LDA #$000F
    kit_wr16(cpu, kit_abs_x(cpu, 0x145D), cpu->a);                       // $B6:A8F3  STA $145D,X

block_A8F6:
    KIT_BLOCK(0xB6A8F6, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x002F);                                              // $B6:A8F6  LDA #$002F
    KIT_JSL(lbl::Sound_QueueSFX_Alt2_Far, 0xB6A8F9);                     // $B6:A8F9  JSL $BF:FB27

block_A8FD:
    KIT_BLOCK(0xB6A8FD, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::Anim_Advance, 0xB6A8FD);                                // $B6:A8FD  JML $BE:80E1
}
