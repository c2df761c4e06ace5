// The banana counter of the level HUD, once per frame: the letter display
// step (CODE_80A743) first; then, while the shown count is below BananaCount,
// one counting step: in ordinary levels the hundredth banana is taken off
// BananaCount for a life (at once through CODE_B6A84B when a lives display
// exists, else left pending in LivesDisplaySlot) and the shown count wraps
// to 0; levels with LevelFlags bit 10 go on in CODE_80A332; otherwise one up
// (CODE_80A38A). A caught-up count is drawn while HudCounterTimer runs
// (CODE_80A3BD). Every path into another label is a tail call; the chain
// returns to this routine's caller.
//
// Bytes reconstructed from the routine's steps; its block addresses and the
// next routine's address fix the instruction lengths.
//
// free bytes: $80:A379 $80:A388 BRA, not JMP (shortest)
// stated at: $80:A345 block
// stated at: $80:A348 block
// stated at: $80:A350 block
// stated at: $80:A355 RTS
// stated at: $80:A356 block
// stated at: $80:A35E block
// stated at: $80:A366 block
// stated at: $80:A376 block
// stated at: $80:A37B block
// stated at: $80:A37F block
//
// precision: reconstructed
//
//   $80:A345  20 43 A7     JSR $A743
//   $80:A348  AD 29 05     LDA $0529
//   $80:A34B  CD 7B 05     CMP $057B
//   $80:A34E  30 06        BMI $A356
//   $80:A350  AD 2F 05     LDA $052F
//   $80:A353  D0 68        BNE $A3BD
//   $80:A355  60           RTS
//   $80:A356  AD 15 1E     LDA $1E15
//   $80:A359  29 00 04     AND #$0400
//   $80:A35C  D0 D4        BNE $A332
//   $80:A35E  AD 29 05     LDA $0529
//   $80:A361  C9 63 00     CMP #$0063
//   $80:A364  30 24        BMI $A38A
//   $80:A366  AD 7B 05     LDA $057B
//   $80:A369  38           SEC
//   $80:A36A  E9 64 00     SBC #$0064
//   $80:A36D  8D 7B 05     STA $057B
//   $80:A370  AD 25 1E     LDA $1E25
//   $80:A373  3A           DEC A
//   $80:A374  10 05        BPL $A37B
//   $80:A376  8D 25 1E     STA $1E25
//   $80:A379  80 04        BRA $A37F
//   $80:A37B  22 4B A8 B6  JSL $B6:A84B
//   $80:A37F  9C 29 05     STZ $0529
//   $80:A382  9C 2B 05     STZ $052B
//   $80:A385  9C 2D 05     STZ $052D
//   $80:A388  80 2D        BRA $A3B7
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int HUD_UpdateBananaCounter_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("HUD_UpdateBananaCounter_M0X0", 0x80A345);

    KIT_BLOCK(0x80A345, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80A743, 0x80A345);                                 // $80:A345  JSR $A743

    KIT_BLOCK(0x80A348, kit_cycles(kW16, kW16, {0xAD, 0xCD, 0x30}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0529)));       // $80:A348  LDA $0529
    kit_cmp16<kFlagN | kFlagC>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x057B))); // $80:A34B  CMP $057B
    if (kit_branch(cpu, 0x80A348, cpu->flag_n)) goto block_A356;         // $80:A34E  BMI $A356

    KIT_BLOCK(0x80A350, kit_cycles(kW16, kW16, {0xAD, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x052F)));                 // $80:A350  LDA $052F
    if (kit_branch(cpu, 0x80A350, !cpu->flag_z)) KIT_JMP(lbl::CODE_80A3BD, 0x80A353); // $80:A353  BNE $A3BD

    KIT_BLOCK(0x80A355, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x80A355);                                                   // $80:A355  RTS

block_A356:
    KIT_BLOCK(0x80A356, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E15)));       // $80:A356  LDA $1E15
    kit_and16(cpu, 0x0400);                                              // $80:A359  AND #$0400
    if (kit_branch(cpu, 0x80A356, !cpu->flag_z)) KIT_JMP(lbl::CODE_80A332, 0x80A35C); // $80:A35C  BNE $A332

    KIT_BLOCK(0x80A35E, kit_cycles(kW16, kW16, {0xAD, 0xC9, 0x30}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0529)));       // $80:A35E  LDA $0529
    kit_cmp16(cpu, 0x0063);                                              // $80:A361  CMP #$0063
    if (kit_branch(cpu, 0x80A35E, cpu->flag_n)) KIT_JMP(lbl::CODE_80A38A, 0x80A364); // $80:A364  BMI $A38A

    KIT_BLOCK(0x80A366, kit_cycles(kW16, kW16, {0xAD, 0x38, 0xE9, 0x8D, 0xAD, 0x3A, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x057B)));       // $80:A366  LDA $057B
    kit_sec(cpu);                                                        // $80:A369  SEC
    kit_sbc16<kFlagV | kFlagC>(cpu, 0x0064);                             // $80:A36A  SBC #$0064
    kit_wr16(cpu, kit_abs(cpu, 0x057B), cpu->a);                         // $80:A36D  STA $057B
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E25)));       // $80:A370  LDA $1E25
    kit_dec_a16(cpu);                                                    // $80:A373  DEC A
    if (kit_branch(cpu, 0x80A366, !cpu->flag_n)) goto block_A37B;        // $80:A374  BPL $A37B

    KIT_BLOCK(0x80A376, kit_cycles(kW16, kW16, {0x8D, 0x80}));
    kit_wr16(cpu, kit_abs(cpu, 0x1E25), cpu->a);                         // $80:A376  STA $1E25
    goto block_A37F;                                                     // $80:A379  BRA $A37F

block_A37B:
    KIT_BLOCK(0x80A37B, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B6A84B, 0x80A37B);                                 // $80:A37B  JSL $B6:A84B

block_A37F:
    KIT_BLOCK(0x80A37F, kit_cycles(kW16, kW16, {0x9C, 0x9C, 0x9C, 0x80}));
    kit_wr16(cpu, kit_abs(cpu, 0x0529), 0);                              // $80:A37F  STZ $0529
    kit_wr16(cpu, kit_abs(cpu, 0x052B), 0);                              // $80:A382  STZ $052B
    kit_wr16(cpu, kit_abs(cpu, 0x052D), 0);                              // $80:A385  STZ $052D
    KIT_JMP(lbl::CODE_80A3B7, 0x80A388);                                 // $80:A388  BRA $A3B7
}
