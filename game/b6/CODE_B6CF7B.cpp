// Reward state of the item-order game: the message and its argument are withdrawn; on a run that
// found the argument 0, the $B5:F6C9 object is spawned (CODE_B5802F) and the reward word
// MinigameRewardWord decides. 0-$7FFF: the item code is shown (CODE_B6CFDE), MinigameState + 1,
// ChildLink1 = SpawnedSpriteSlot, ChildLink2 = 0. Negative (the init script of a reward sprite):
// MinigameRewardItem is shown, ChildLink1 = SpawnedSpriteSlot, ChildLink3 = the reward word,
// MinigamePhase = 3. RTL. No spawn's carry is tested.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:CFC1) fixes their length; the
// early return as a branch over an RTL is a guess that fills it.
// free bytes: $B6:CF7B-$CF7C LDX $82 direct page (shortest)
// free bytes: $B6:CF90-$CF91 LDX $82 direct page (shortest)
// free bytes: $B6:CF9A-$CF9B LDA $86 direct page (shortest)
// free bytes: $B6:CF9C-$CF9D LDX $82 direct page (shortest)
// free bytes: $B6:CFAF-$CFB0 LDA $86 direct page (shortest)
// free bytes: $B6:CFB1-$CFB2 LDX $82 direct page (shortest)
//
// precision: reconstructed
//
//   $B6:CF7B  A6 82        LDX $82
//   $B6:CF7D  9E C5 14     STZ $14C5,X
//   $B6:CF80  BD F9 14     LDA $14F9,X
//   $B6:CF83  9E F9 14     STZ $14F9,X
//   $B6:CF86  F0 01        BEQ $CF89
//   $B6:CF88  6B           RTL
//   $B6:CF89  A0 C9 F6     LDY #$F6C9
//   $B6:CF8C  22 2F 80 B5  JSL $B5:802F
//   $B6:CF90  A6 82        LDX $82
//   $B6:CF92  BD 0D 13     LDA $130D,X
//   $B6:CF95  30 11        BMI $CFA8
//   $B6:CF97  20 DE CF     JSR $CFDE
//   $B6:CF9A  A5 86        LDA $86
//   $B6:CF9C  A6 82        LDX $82
//   $B6:CF9E  FE 29 10     INC $1029,X
//   $B6:CFA1  9D 75 13     STA $1375,X
//   $B6:CFA4  9E E9 13     STZ $13E9,X
//   $B6:CFA7  6B           RTL
//   $B6:CFA8  48           PHA
//   $B6:CFA9  BD 41 13     LDA $1341,X
//   $B6:CFAC  20 DE CF     JSR $CFDE
//   $B6:CFAF  A5 86        LDA $86
//   $B6:CFB1  A6 82        LDX $82
//   $B6:CFB3  9D 75 13     STA $1375,X
//   $B6:CFB6  68           PLA
//   $B6:CFB7  9D 5D 14     STA $145D,X
//   $B6:CFBA  A9 03 00     LDA #$0003
//   $B6:CFBD  9D 61 15     STA $1561,X
//   $B6:CFC0  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6CF7B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6CF7B_M0X0", 0xB6CF7B);

    KIT_BLOCK(0xB6CF7B, kit_cycles(kW16, kW16, {0xA6, 0x9E, 0xBD, 0x9E, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6CF7B, 0x82))); // $B6:CF7B  LDX $82
    kit_wr16(cpu, kit_abs_x(cpu, 0x14C5), 0);                            // $B6:CF7D  STZ $14C5,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6CF7B, 0x14F9)));  // $B6:CF80  LDA $14F9,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x14F9), 0);                            // $B6:CF83  STZ $14F9,X
    if (kit_branch(cpu, 0xB6CF7B, cpu->flag_z)) goto block_CF89;         // $B6:CF86  BEQ $CF89

    KIT_BLOCK(0xB6CF88, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6CF88);                                                   // $B6:CF88  RTL

block_CF89:
    KIT_BLOCK(0xB6CF89, kit_cycles(kW16, kW16, {0xA0, 0x22}));
    kit_ldy16(cpu, 0xF6C9);                                              // $B6:CF89  LDY #$F6C9
    KIT_JSL(lbl::CODE_B5802F, 0xB6CF8C);                                 // $B6:CF8C  JSL $B5:802F

    KIT_BLOCK(0xB6CF90, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x30}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6CF90, 0x82))); // $B6:CF90  LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6CF90, 0x130D)));  // $B6:CF92  LDA $130D,X
    if (kit_branch(cpu, 0xB6CF90, cpu->flag_n)) goto block_CFA8;         // $B6:CF95  BMI $CFA8

    KIT_BLOCK(0xB6CF97, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6CFDE, 0xB6CF97);                                 // $B6:CF97  JSR $CFDE

    KIT_BLOCK(0xB6CF9A, kit_cycles(kW16, kW16, {0xA5, 0xA6, 0xFE, 0x9D, 0x9E, 0x6B}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6CF9A, 0x86))); // $B6:CF9A  LDA $86
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6CF9A, 0x82))); // $B6:CF9C  LDX $82
    kit_inc16(cpu, kit_abs_x(cpu, 0x1029));                              // $B6:CF9E  INC $1029,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1375), cpu->a);                       // $B6:CFA1  STA $1375,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x13E9), 0);                            // $B6:CFA4  STZ $13E9,X
    KIT_RTL(0xB6CFA7);                                                   // $B6:CFA7  RTL

block_CFA8:
    KIT_BLOCK(0xB6CFA8, kit_cycles(kW16, kW16, {0x48, 0xBD, 0x20}));
    kit_pha16(cpu);                                                      // $B6:CFA8  PHA
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6CFA8, 0x1341)));  // $B6:CFA9  LDA $1341,X
    KIT_JSR(lbl::CODE_B6CFDE, 0xB6CFAC);                                 // $B6:CFAC  JSR $CFDE

    KIT_BLOCK(0xB6CFAF, kit_cycles(kW16, kW16, {0xA5, 0xA6, 0x9D, 0x68, 0x9D, 0xA9, 0x9D, 0x6B}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6CFAF, 0x86))); // $B6:CFAF  LDA $86
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6CFAF, 0x82))); // $B6:CFB1  LDX $82
    kit_wr16(cpu, kit_abs_x(cpu, 0x1375), cpu->a);                       // $B6:CFB3  STA $1375,X
    kit_pla16<kNoFlags>(cpu);                                            // $B6:CFB6  PLA
    kit_wr16(cpu, kit_abs_x(cpu, 0x145D), cpu->a);                       // $B6:CFB7  STA $145D,X
    kit_lda16(cpu, 0x0003);                                              // $B6:CFBA  LDA #$0003
    kit_wr16(cpu, kit_abs_x(cpu, 0x1561), cpu->a);                       // $B6:CFBD  STA $1561,X
    KIT_RTL(0xB6CFC0);                                                   // $B6:CFC0  RTL
}
