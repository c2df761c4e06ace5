// Per-frame ground patrol: the left limit is home x $1375 minus the high
// byte of $13E9 (kept in dp $76), the right limit home x plus its low byte;
// moving left (target x speed bit 15 set) the target is negated when bit 15
// of x - left limit is set, otherwise (moving right or standing) when bit 15
// of right limit - x is set. When any bit of $0457 is set in $12A5 and bit
// 12 of GameStateFlags is set, the y speed takes the hop speed $14C5. Then
// gravity (CODE_BFB12B), the x-speed approach (CODE_BFB18C), the ageing of
// the collision flags and a jump to the terrain collision
// (Sprite_TerrainCollisionB), whose RTS returns to the dispatcher's caller
// and which may leave the data bank $81.
//
// Bytes reconstructed from the routine's steps. It has no table jump: its
// stated extent, the stated right-limit test $BF:FA0F-$FA1F, its three
// stated call sites ($BF:FA02, $FA05, $FA09) and its stated jump to the
// terrain collision at $BF:FA0C fix the lengths.
// extent: $BF:F9C5-$FA1F, the routine's stated addresses
// free bytes: none
//
// precision: reconstructed
//
//   $BF:F9C5  B9 25 0F     LDA $0F25,Y
//   $BF:F9C8  10 45        BPL $FA0F
//   $BF:F9CA  B9 E9 13     LDA $13E9,Y
//   $BF:F9CD  EB           XBA
//   $BF:F9CE  29 FF 00     AND #$00FF
//   $BF:F9D1  85 76        STA $76
//   $BF:F9D3  B9 75 13     LDA $1375,Y
//   $BF:F9D6  38           SEC
//   $BF:F9D7  E5 76        SBC $76
//   $BF:F9D9  85 76        STA $76
//   $BF:F9DB  B9 19 0B     LDA $0B19,Y
//   $BF:F9DE  C5 76        CMP $76
//   $BF:F9E0  10 0A        BPL $F9EC
//   $BF:F9E2  B9 25 0F     LDA $0F25,Y
//   $BF:F9E5  49 FF FF     EOR #$FFFF
//   $BF:F9E8  1A           INC A
//   $BF:F9E9  99 25 0F     STA $0F25,Y
//   $BF:F9EC  B9 A5 12     LDA $12A5,Y
//   $BF:F9EF  29 57 04     AND #$0457
//   $BF:F9F2  F0 0E        BEQ $FA02
//   $BF:F9F4  AD 79 05     LDA $0579
//   $BF:F9F7  29 00 10     AND #$1000
//   $BF:F9FA  F0 06        BEQ $FA02
//   $BF:F9FC  B9 C5 14     LDA $14C5,Y
//   $BF:F9FF  99 F1 0E     STA $0EF1,Y
//   $BF:FA02  20 2B B1     JSR $B12B
//   $BF:FA05  22 8C B1 BF  JSL $BF:B18C
//   $BF:FA09  20 9A A8     JSR $A89A
//   $BF:FA0C  4C 7F FB     JMP $FB7F
//   $BF:FA0F  B9 E9 13     LDA $13E9,Y
//   $BF:FA12  29 FF 00     AND #$00FF
//   $BF:FA15  18           CLC
//   $BF:FA16  79 75 13     ADC $1375,Y
//   $BF:FA19  D9 19 0B     CMP $0B19,Y
//   $BF:FA1C  10 CE        BPL $F9EC
//   $BF:FA1E  80 C2        BRA $F9E2
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFF9C5_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFF9C5_M0X0", 0xBFF9C5);

    KIT_BLOCK(0xBFF9C5, kit_cycles(kW16, kW16, {0xB9, 0x10}));
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFF9C5, 0x0F25))); // $BF:F9C5  LDA $0F25,Y
    if (kit_branch(cpu, 0xBFF9C5, !cpu->flag_n)) goto block_FA0F;        // $BF:F9C8  BPL $FA0F

    KIT_BLOCK(0xBFF9CA, kit_cycles(kW16, kW16, {0xB9, 0xEB, 0x29, 0x85, 0xB9, 0x38, 0xE5, 0x85, 0xB9, 0xC5, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFF9CA, 0x13E9))); // $BF:F9CA  LDA $13E9,Y
    kit_xba<kNoFlags>(cpu);                                              // $BF:F9CD  XBA
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $BF:F9CE  AND #$00FF
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFF9CA, 0x76), cpu->a);                // $BF:F9D1  STA $76
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFF9CA, 0x1375))); // $BF:F9D3  LDA $1375,Y
    kit_sec(cpu);                                                        // $BF:F9D6  SEC
    kit_sbc16<kFlagV>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFF9CA, 0x76))); // $BF:F9D7  SBC $76
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFF9CA, 0x76), cpu->a);                // $BF:F9D9  STA $76
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFF9CA, 0x0B19))); // $BF:F9DB  LDA $0B19,Y
    kit_cmp16<kFlagN | kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFF9CA, 0x76))); // $BF:F9DE  CMP $76
    if (kit_branch(cpu, 0xBFF9CA, !cpu->flag_n)) goto block_F9EC;        // $BF:F9E0  BPL $F9EC

block_F9E2:
    KIT_BLOCK(0xBFF9E2, kit_cycles(kW16, kW16, {0xB9, 0x49, 0x1A, 0x99}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFF9E2, 0x0F25))); // $BF:F9E2  LDA $0F25,Y
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:F9E5  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $BF:F9E8  INC A
    kit_wr16(cpu, kit_abs_y(cpu, 0x0F25), cpu->a);                       // $BF:F9E9  STA $0F25,Y

block_F9EC:
    KIT_BLOCK(0xBFF9EC, kit_cycles(kW16, kW16, {0xB9, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFF9EC, 0x12A5))); // $BF:F9EC  LDA $12A5,Y
    kit_and16(cpu, 0x0457);                                              // $BF:F9EF  AND #$0457
    if (kit_branch(cpu, 0xBFF9EC, cpu->flag_z)) goto block_FA02;         // $BF:F9F2  BEQ $FA02

    KIT_BLOCK(0xBFF9F4, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579)));       // $BF:F9F4  LDA $0579
    kit_and16(cpu, 0x1000);                                              // $BF:F9F7  AND #$1000
    if (kit_branch(cpu, 0xBFF9F4, cpu->flag_z)) goto block_FA02;         // $BF:F9FA  BEQ $FA02

    KIT_BLOCK(0xBFF9FC, kit_cycles(kW16, kW16, {0xB9, 0x99}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFF9FC, 0x14C5)));  // $BF:F9FC  LDA $14C5,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x0EF1), cpu->a);                       // $BF:F9FF  STA $0EF1,Y

block_FA02:
    KIT_BLOCK(0xBFFA02, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFB12B, 0xBFFA02);                                 // $BF:FA02  JSR $B12B

    KIT_BLOCK(0xBFFA05, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFB18C, 0xBFFA05);                                 // $BF:FA05  JSL $BF:B18C

    KIT_BLOCK(0xBFFA09, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Sprite_CycleCollisionFlags, 0xBFFA09);                  // $BF:FA09  JSR $A89A

    KIT_BLOCK(0xBFFA0C, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::Sprite_TerrainCollisionB, 0xBFFA0C);                    // $BF:FA0C  JMP $FB7F

block_FA0F:
    KIT_BLOCK(0xBFFA0F, kit_cycles(kW16, kW16, {0xB9, 0x29, 0x18, 0x79, 0xD9, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFFA0F, 0x13E9))); // $BF:FA0F  LDA $13E9,Y
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $BF:FA12  AND #$00FF
    kit_clc(cpu);                                                        // $BF:FA15  CLC
    kit_adc16<kFlagV>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFFA0F, 0x1375))); // $BF:FA16  ADC $1375,Y
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFFA0F, 0x0B19)));  // $BF:FA19  CMP $0B19,Y
    if (kit_branch(cpu, 0xBFFA0F, !cpu->flag_n)) goto block_F9EC;        // $BF:FA1C  BPL $F9EC

    KIT_BLOCK(0xBFFA1E, kit_cycles(kW16, kW16, {0x80}));
    goto block_F9E2;                                                     // $BF:FA1E  BRA $F9E2
}
