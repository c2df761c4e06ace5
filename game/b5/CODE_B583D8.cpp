// Init-script command: animation with a start value. $14F9 of the new sprite
// = ((FrameCounter + W1) AND $7F) x 256, animation $13F starts on it through
// CODE_BE802F, then its animation rate $1139 = $0100; DB is set back to $B5.
//
// Bytes assembled from the command's steps; they fit its block addresses.
//
// free bytes: $B5:83DD $28 direct page, not absolute $0028 (shortest)
// free bytes: $B5:83E7 $B5:83F4 $86 direct page, not absolute $0086 (shortest)
// stated at: $B5:83D8 block
// stated at: $B5:83EF JSL CODE_BE802F
// stated at: $B5:83F3 block
//
// precision: reconstructed
//
//   $B5:83D8  A9 00 00     LDA #$0000
//   $B5:83DB  5B           TCD
//   $B5:83DC  5A           PHY
//   $B5:83DD  A5 28        LDA $28
//   $B5:83DF  18           CLC
//   $B5:83E0  79 02 00     ADC $0002,Y
//   $B5:83E3  29 7F 00     AND #$007F
//   $B5:83E6  EB           XBA
//   $B5:83E7  A6 86        LDX $86
//   $B5:83E9  9D F9 14     STA $14F9,X
//   $B5:83EC  A9 3F 01     LDA #$013F
//   $B5:83EF  22 2F 80 BE  JSL $BE:802F
//   $B5:83F3  7A           PLY
//   $B5:83F4  A6 86        LDX $86
//   $B5:83F6  A9 00 01     LDA #$0100
//   $B5:83F9  9D 39 11     STA $1139,X
//   $B5:83FC  4B           PHK
//   $B5:83FD  AB           PLB
//   $B5:83FE  4C 6A 80     JMP $806A
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B583D8_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B583D8_M0X0", 0xB583D8);

    KIT_BLOCK(0xB583D8, kit_cycles(kW16, kW16, {0xA9, 0x5B, 0x5A, 0xA5, 0x18, 0x79, 0x29, 0xEB, 0xA6, 0x9D, 0xA9, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $B5:83D8  LDA #$0000
    kit_tcd<kNoFlags>(cpu);                                              // $B5:83DB  TCD
    kit_phy16(cpu);                                                      // $B5:83DC  PHY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB583D8, 0x28))); // $B5:83DD  LDA $28
    kit_clc(cpu);                                                        // $B5:83DF  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB583D8, 0x0002))); // $B5:83E0  ADC $0002,Y
    kit_and16<kNoFlags>(cpu, 0x007F);                                    // $B5:83E3  AND #$007F
    kit_xba<kNoFlags>(cpu);                                              // $B5:83E6  XBA
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB583D8, 0x86))); // $B5:83E7  LDX $86
    kit_wr16(cpu, kit_abs_x(cpu, 0x14F9), cpu->a);                       // $B5:83E9  STA $14F9,X
    kit_lda16(cpu, 0x013F);                                              // $B5:83EC  LDA #$013F
    KIT_JSL(lbl::CODE_BE802F, 0xB583EF);                                 // $B5:83EF  JSL $BE:802F

    KIT_BLOCK(0xB583F3, kit_cycles(kW16, kW16, {0x7A, 0xA6, 0xA9, 0x9D, 0x4B, 0xAB, 0x4C}));
    kit_ply16<kNoFlags>(cpu);                                            // $B5:83F3  PLY
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB583F3, 0x86))); // $B5:83F4  LDX $86
    kit_lda16<kNoFlags>(cpu, 0x0100);                                    // $B5:83F6  LDA #$0100
    kit_wr16(cpu, kit_abs_x(cpu, 0x1139), cpu->a);                       // $B5:83F9  STA $1139,X
    kit_phk(cpu);                                                        // $B5:83FC  PHK
    kit_plb(cpu);                                                        // $B5:83FD  PLB
    KIT_JMP(lbl::CODE_B5806A, 0xB583FE);                                 // $B5:83FE  JMP $806A
}
