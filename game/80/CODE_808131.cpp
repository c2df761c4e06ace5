// End of a life. With LivesCounter negative the game is over: on into the
// game-over screen CODE_80812B. Otherwise EntranceNumber becomes the
// entrance of its level (LevelEntranceTable through CODE_BCBAAD), in the
// two-player mode that shares one game (PlayerModeFlag 1) a non-zero
// ActiveHeroSelector is XORed with 3 (the other hero plays), bit 3 of
// LevelExitFlags ($057D) is set, and it runs on into CODE_808159. Neither
// path returns: each ends in a screen change whose wait yields.
//
// Bytes reconstructed from the routine's steps (the BMI at $80:8134 and the
// call at $80:8138 are stated); they fill the space up to CODE_808159
// exactly, into which the routine runs on.
// free bytes: $80:8140-$8149 CMP #$0001, BNE, LDA $056F, BEQ to the flag word (shortest)
// stated at: $80:8134 BMI
// stated at: $80:8138 JSL CODE_BCBAAD
//
// precision: reconstructed
//
//   $80:8131  AD 75 05     LDA $0575
//   $80:8134  30 F5        BMI $812B
//   $80:8136  A5 3E        LDA $3E
//   $80:8138  22 AD BA BC  JSL $BC:BAAD
//   $80:813C  85 3E        STA $3E
//   $80:813E  A5 42        LDA $42
//   $80:8140  C9 01 00     CMP #$0001
//   $80:8143  D0 0B        BNE $8150
//   $80:8145  AD 6F 05     LDA $056F
//   $80:8148  F0 06        BEQ $8150
//   $80:814A  49 03 00     EOR #$0003
//   $80:814D  8D 6F 05     STA $056F
//   $80:8150  AD 7D 05     LDA $057D
//   $80:8153  09 08 00     ORA #$0008
//   $80:8156  8D 7D 05     STA $057D
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_808131_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_808131_M0X0", 0x808131);

    KIT_BLOCK(0x808131, kit_cycles(kW16, kW16, {0xAD, 0x30}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0575)));                 // $80:8131  LDA $0575
    if (kit_branch(cpu, 0x808131, cpu->flag_n)) KIT_JMP(lbl::CODE_80812B, 0x808134); // $80:8134  BMI $812B

    KIT_BLOCK(0x808136, kit_cycles(kW16, kW16, {0xA5, 0x22}));
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x808136, 0x3E)));        // $80:8136  LDA $3E
    KIT_JSL(lbl::CODE_BCBAAD, 0x808138);                                 // $80:8138  JSL $BC:BAAD

    KIT_BLOCK(0x80813C, kit_cycles(kW16, kW16, {0x85, 0xA5, 0xC9, 0xD0}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x80813C, 0x3E), cpu->a);                // $80:813C  STA $3E
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80813C, 0x42))); // $80:813E  LDA $42
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0001);                             // $80:8140  CMP #$0001
    if (kit_branch(cpu, 0x80813C, !cpu->flag_z)) goto block_8150;        // $80:8143  BNE $8150

    KIT_BLOCK(0x808145, kit_cycles(kW16, kW16, {0xAD, 0xF0}));
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x056F)));         // $80:8145  LDA $056F
    if (kit_branch(cpu, 0x808145, cpu->flag_z)) goto block_8150;         // $80:8148  BEQ $8150

    KIT_BLOCK(0x80814A, kit_cycles(kW16, kW16, {0x49, 0x8D}));
    kit_eor16<kNoFlags>(cpu, 0x0003);                                    // $80:814A  EOR #$0003
    kit_wr16(cpu, kit_abs(cpu, 0x056F), cpu->a);                         // $80:814D  STA $056F

block_8150:
    KIT_BLOCK(0x808150, kit_cycles(kW16, kW16, {0xAD, 0x09, 0x8D}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x057D)));       // $80:8150  LDA $057D
    kit_ora16(cpu, 0x0008);                                              // $80:8153  ORA #$0008
    kit_wr16(cpu, kit_abs(cpu, 0x057D), cpu->a);                         // $80:8156  STA $057D
    KIT_JMP(lbl::CODE_808159, 0x808156);                                 // falls into $80:8159
}
