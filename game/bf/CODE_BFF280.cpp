// Every later frame of the patrol state: while the target x speed heads
// left (bit 15 set) the sprite reverses once x - left limit has bit 15 set,
// the left limit being home $1375 - the high byte of $13E9 (kept at DP
// $76, which first holds the extent); heading right (or at 0) it reverses
// once right limit - x has bit 15 set, the right limit being home + the low
// byte of $13E9. Only the target x speed is negated (EOR #$FFFF, INC); x on
// a limit does not reverse. Then gravity, the x-speed approach and the
// ageing of the collision flags, and a jump into terrain collision B, whose
// RTS returns to the dispatcher's caller (X = the slot).
//
// Bytes reconstructed from the routine's steps; its calls, its extent up to
// the next label and its stated addresses fix the lengths.
// extent: $BF:F280-$F2C4, up to the next label CODE_BFF2C5
// free bytes: $BF:F285-$F2C4 the rightward test first with the negation after it, the leftward test after the tail, ending in a BRA to the tail; by the extent (stated)
//
// precision: reconstructed
//
//   $BF:F280  B9 25 0F     LDA $0F25,Y
//   $BF:F283  30 26        BMI $F2AB
//   $BF:F285  B9 E9 13     LDA $13E9,Y
//   $BF:F288  29 FF 00     AND #$00FF
//   $BF:F28B  18           CLC
//   $BF:F28C  79 75 13     ADC $1375,Y
//   $BF:F28F  D9 19 0B     CMP $0B19,Y
//   $BF:F292  10 0A        BPL $F29E
//   $BF:F294  B9 25 0F     LDA $0F25,Y
//   $BF:F297  49 FF FF     EOR #$FFFF
//   $BF:F29A  1A           INC A
//   $BF:F29B  99 25 0F     STA $0F25,Y
//   $BF:F29E  20 2B B1     JSR $B12B
//   $BF:F2A1  22 8C B1 BF  JSL $BF:B18C
//   $BF:F2A5  20 9A A8     JSR $A89A
//   $BF:F2A8  4C 7F FB     JMP $FB7F
//   $BF:F2AB  B9 E9 13     LDA $13E9,Y
//   $BF:F2AE  EB           XBA
//   $BF:F2AF  29 FF 00     AND #$00FF
//   $BF:F2B2  85 76        STA $76
//   $BF:F2B4  B9 75 13     LDA $1375,Y
//   $BF:F2B7  38           SEC
//   $BF:F2B8  E5 76        SBC $76
//   $BF:F2BA  85 76        STA $76
//   $BF:F2BC  B9 19 0B     LDA $0B19,Y
//   $BF:F2BF  C5 76        CMP $76
//   $BF:F2C1  30 D1        BMI $F294
//   $BF:F2C3  80 D9        BRA $F29E
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFF280_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFF280_M0X0", 0xBFF280);

    KIT_BLOCK(0xBFF280, kit_cycles(kW16, kW16, {0xB9, 0x30}));
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFF280, 0x0F25))); // $BF:F280  LDA $0F25,Y
    if (kit_branch(cpu, 0xBFF280, cpu->flag_n)) goto block_F2AB;         // $BF:F283  BMI $F2AB

    KIT_BLOCK(0xBFF285, kit_cycles(kW16, kW16, {0xB9, 0x29, 0x18, 0x79, 0xD9, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFF285, 0x13E9))); // $BF:F285  LDA $13E9,Y
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $BF:F288  AND #$00FF
    kit_clc(cpu);                                                        // $BF:F28B  CLC
    kit_adc16<kFlagV>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFF285, 0x1375))); // $BF:F28C  ADC $1375,Y
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFF285, 0x0B19)));  // $BF:F28F  CMP $0B19,Y
    if (kit_branch(cpu, 0xBFF285, !cpu->flag_n)) goto block_F29E;        // $BF:F292  BPL $F29E

block_F294:
    KIT_BLOCK(0xBFF294, kit_cycles(kW16, kW16, {0xB9, 0x49, 0x1A, 0x99}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFF294, 0x0F25))); // $BF:F294  LDA $0F25,Y
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:F297  EOR #$FFFF
    kit_inc_a16(cpu);                                                    // $BF:F29A  INC A
    kit_wr16(cpu, kit_abs_y(cpu, 0x0F25), cpu->a);                       // $BF:F29B  STA $0F25,Y

block_F29E:
    KIT_BLOCK(0xBFF29E, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFB12B, 0xBFF29E);                                 // $BF:F29E  JSR $B12B

    KIT_BLOCK(0xBFF2A1, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFB18C, 0xBFF2A1);                                 // $BF:F2A1  JSL $BF:B18C

    KIT_BLOCK(0xBFF2A5, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Sprite_CycleCollisionFlags, 0xBFF2A5);                  // $BF:F2A5  JSR $A89A

    KIT_BLOCK(0xBFF2A8, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::Sprite_TerrainCollisionB, 0xBFF2A8);                    // $BF:F2A8  JMP $FB7F

block_F2AB:
    KIT_BLOCK(0xBFF2AB, kit_cycles(kW16, kW16, {0xB9, 0xEB, 0x29, 0x85, 0xB9, 0x38, 0xE5, 0x85, 0xB9, 0xC5, 0x30}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFF2AB, 0x13E9))); // $BF:F2AB  LDA $13E9,Y
    kit_xba<kNoFlags>(cpu);                                              // $BF:F2AE  XBA
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $BF:F2AF  AND #$00FF
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFF2AB, 0x76), cpu->a);                // $BF:F2B2  STA $76
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFF2AB, 0x1375))); // $BF:F2B4  LDA $1375,Y
    kit_sec(cpu);                                                        // $BF:F2B7  SEC
    kit_sbc16<kFlagV>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFF2AB, 0x76))); // $BF:F2B8  SBC $76
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFF2AB, 0x76), cpu->a);                // $BF:F2BA  STA $76
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFF2AB, 0x0B19))); // $BF:F2BC  LDA $0B19,Y
    kit_cmp16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFF2AB, 0x76)));        // $BF:F2BF  CMP $76
    if (kit_branch(cpu, 0xBFF2AB, cpu->flag_n)) goto block_F294;         // $BF:F2C1  BMI $F294

    KIT_BLOCK(0xBFF2C3, kit_cycles(kW16, kW16, {0x80}));
    goto block_F29E;                                                     // $BF:F2C3  BRA $F29E
}
