// Moves the sprite in CurrentSpriteSlot by its speeds, one axis after the
// other, against the level's terrain. Horizontally: from a free position it
// moves (CODE_BFAF9B), probes the new column and climbs a rise of 1 to 3
// pixels; a higher rise is a wall unless bit 5 of DP $9C is set (X position
// back to PreMovePosition, both X speeds 0, collision bit 1). A sprite that
// starts 1 to 3 pixels inside the terrain is lifted out; deeper it moves only
// when bit 6 of DP $9C lets it cross. Vertically: a falling sprite moves
// (CODE_BFAFC9) and lands on the surface (collision bit 0) or, stepping off
// the ground, gets the Y speed $FFFF; a rising or still one moves and bumps
// its head unless bit 6 of DP $9C lets it pass. Bit 5 of DP $9E inverts the
// sense of each height comparison. DP $9C ends in SpriteSurface and in A.
//
// Bytes reconstructed from the routine's steps; the block addresses fix the
// instructions.
//
// gap: $BF:AD98-$AD99 reached by no path; not known
// free bytes: $BF:ACE2 $82 direct page, not absolute $0082 (shortest)
// free bytes: $BF:ACEB $BF:AD6E $9E direct page, not absolute $009E (shortest)
// free bytes: $BF:AD17 $BF:AD52 $BF:AD92 $BF:ADB7 $9C direct page, not absolute $009C (shortest)
// free bytes: $BF:AD24 $BF:ADE4 $2C direct page, not absolute $002C (shortest)
// free bytes: $BF:ADE0 $9B direct page, not absolute $009B (shortest)
// free bytes: $BF:AD04 $BF:AD32 $BF:AD3B $BF:AD4B $BF:ADD1 $BF:ADD6 BRA, not JMP (shortest)
// free bytes: $BF:ADEC BRA, not JMP (shortest)
// stated at: $BF:AD06 block
// stated at: $BF:AD97 RTS
// stated at: $BF:AD9A block
// stated at: $BF:ADBC RTS
// stated at: $BF:ADBD block
//
// precision: reconstructed
//
//   $BF:ACDA  20 B3 AC     JSR $ACB3
//   $BF:ACDD  10 6E        BPL $AD4D
//   $BF:ACDF  20 9B AF     JSR $AF9B
//   $BF:ACE2  A6 82        LDX $82
//   $BF:ACE4  22 00 80 81  JSL $81:8000
//   $BF:ACE8  9D 35 0C     STA $0C35,X
//   $BF:ACEB  A5 9E        LDA $9E
//   $BF:ACED  29 20 00     AND #$0020
//   $BF:ACF0  D0 14        BNE $AD06
//   $BF:ACF2  BD 35 0C     LDA $0C35,X
//   $BF:ACF5  38           SEC
//   $BF:ACF6  FD C1 0B     SBC $0BC1,X
//   $BF:ACF9  9D 31 16     STA $1631,X
//   $BF:ACFC  3A           DEC A
//   $BF:ACFD  30 5D        BMI $AD5C
//   $BF:ACFF  C9 03 00     CMP #$0003
//   $BF:AD02  30 30        BMI $AD34
//   $BF:AD04  80 11        BRA $AD17
//   $BF:AD06  BD C1 0B     LDA $0BC1,X
//   $BF:AD09  38           SEC
//   $BF:AD0A  FD 35 0C     SBC $0C35,X
//   $BF:AD0D  9D 31 16     STA $1631,X
//   $BF:AD10  30 4A        BMI $AD5C
//   $BF:AD12  C9 03 00     CMP #$0003
//   $BF:AD15  30 26        BMI $AD3D
//   $BF:AD17  A5 9C        LDA $9C
//   $BF:AD19  29 20 00     AND #$0020
//   $BF:AD1C  D0 3E        BNE $AD5C
//   $BF:AD1E  9E 25 0F     STZ $0F25,X
//   $BF:AD21  9E 89 0E     STZ $0E89,X
//   $BF:AD24  A5 2C        LDA $2C
//   $BF:AD26  9D 19 0B     STA $0B19,X
//   $BF:AD29  BD A5 12     LDA $12A5,X
//   $BF:AD2C  09 02 00     ORA #$0002
//   $BF:AD2F  9D A5 12     STA $12A5,X
//   $BF:AD32  80 28        BRA $AD5C
//   $BF:AD34  18           CLC
//   $BF:AD35  7D C1 0B     ADC $0BC1,X
//   $BF:AD38  9D C1 0B     STA $0BC1,X
//   $BF:AD3B  80 1F        BRA $AD5C
//   $BF:AD3D  49 FF FF     EOR #$FFFF
//   $BF:AD40  38           SEC
//   $BF:AD41  E9 01 00     SBC #$0001
//   $BF:AD44  18           CLC
//   $BF:AD45  7D C1 0B     ADC $0BC1,X
//   $BF:AD48  9D C1 0B     STA $0BC1,X
//   $BF:AD4B  80 0F        BRA $AD5C
//   $BF:AD4D  C9 03 00     CMP #$0003
//   $BF:AD50  30 E2        BMI $AD34
//   $BF:AD52  A5 9C        LDA $9C
//   $BF:AD54  29 40 00     AND #$0040
//   $BF:AD57  F0 03        BEQ $AD5C
//   $BF:AD59  20 9B AF     JSR $AF9B
//   $BF:AD5C  20 B3 AC     JSR $ACB3
//   $BF:AD5F  10 72        BPL $ADD3
//   $BF:AD61  BD F1 0E     LDA $0EF1,X
//   $BF:AD64  10 72        BPL $ADD8
//   $BF:AD66  20 C9 AF     JSR $AFC9
//   $BF:AD69  22 00 80 81  JSL $81:8000
//   $BF:AD6D  A8           TAY
//   $BF:AD6E  A5 9E        LDA $9E
//   $BF:AD70  29 20 00     AND #$0020
//   $BF:AD73  D0 25        BNE $AD9A
//   $BF:AD75  98           TYA
//   $BF:AD76  38           SEC
//   $BF:AD77  FD C1 0B     SBC $0BC1,X
//   $BF:AD7A  30 41        BMI $ADBD
//   $BF:AD7C  98           TYA
//   $BF:AD7D  9D C1 0B     STA $0BC1,X
//   $BF:AD80  A9 00 00     LDA #$0000
//   $BF:AD83  9D F1 0E     STA $0EF1,X
//   $BF:AD86  9D 31 16     STA $1631,X
//   $BF:AD89  BD A5 12     LDA $12A5,X
//   $BF:AD8C  09 01 00     ORA #$0001
//   $BF:AD8F  9D A5 12     STA $12A5,X
//   $BF:AD92  A5 9C        LDA $9C
//   $BF:AD94  9D 09 12     STA $1209,X
//   $BF:AD97  60           RTS
//
//   $BF:AD9A  98           TYA
//   $BF:AD9B  38           SEC
//   $BF:AD9C  FD C1 0B     SBC $0BC1,X
//   $BF:AD9F  10 1C        BPL $ADBD
//   $BF:ADA1  98           TYA
//   $BF:ADA2  9D C1 0B     STA $0BC1,X
//   $BF:ADA5  A9 00 00     LDA #$0000
//   $BF:ADA8  9D F1 0E     STA $0EF1,X
//   $BF:ADAB  9D 31 16     STA $1631,X
//   $BF:ADAE  BD A5 12     LDA $12A5,X
//   $BF:ADB1  09 01 00     ORA #$0001
//   $BF:ADB4  9D A5 12     STA $12A5,X
//   $BF:ADB7  A5 9C        LDA $9C
//   $BF:ADB9  9D 09 12     STA $1209,X
//   $BF:ADBC  60           RTS
//   $BF:ADBD  9D 31 16     STA $1631,X
//   $BF:ADC0  BD A5 12     LDA $12A5,X
//   $BF:ADC3  29 01 01     AND #$0101
//   $BF:ADC6  C9 00 01     CMP #$0100
//   $BF:ADC9  D0 C7        BNE $AD92
//   $BF:ADCB  A9 FF FF     LDA #$FFFF
//   $BF:ADCE  9D F1 0E     STA $0EF1,X
//   $BF:ADD1  80 BF        BRA $AD92
//   $BF:ADD3  20 C9 AF     JSR $AFC9
//   $BF:ADD6  80 BA        BRA $AD92
//   $BF:ADD8  20 C9 AF     JSR $AFC9
//   $BF:ADDB  20 B3 AC     JSR $ACB3
//   $BF:ADDE  30 B2        BMI $AD92
//   $BF:ADE0  24 9B        BIT $9B
//   $BF:ADE2  70 AE        BVS $AD92
//   $BF:ADE4  A5 2C        LDA $2C
//   $BF:ADE6  9D C1 0B     STA $0BC1,X
//   $BF:ADE9  9E F1 0E     STZ $0EF1,X
//   $BF:ADEC  80 A4        BRA $AD92
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int Sprite_TerrainCollisionA_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("Sprite_TerrainCollisionA_M0X0", 0xBFACDA);

    KIT_BLOCK(0xBFACDA, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFACB3, 0xBFACDA);                                 // $BF:ACDA  JSR $ACB3

    KIT_BLOCK(0xBFACDD, kit_cycles(kW16, kW16, {0x10}));
    if (kit_branch(cpu, 0xBFACDD, !cpu->flag_n)) goto block_AD4D;        // $BF:ACDD  BPL $AD4D

    KIT_BLOCK(0xBFACDF, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFAF9B, 0xBFACDF);                                 // $BF:ACDF  JSR $AF9B

    KIT_BLOCK(0xBFACE2, kit_cycles(kW16, kW16, {0xA6, 0x22}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFACE2, 0x82)));        // $BF:ACE2  LDX $82
    KIT_JSL(lbl::Collision_GetSurfaceYAtPoint, 0xBFACE4);                // $BF:ACE4  JSL $81:8000

    KIT_BLOCK(0xBFACE8, kit_cycles(kW16, kW16, {0x9D, 0xA5, 0x29, 0xD0}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C35), cpu->a);                       // $BF:ACE8  STA $0C35,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFACE8, 0x9E))); // $BF:ACEB  LDA $9E
    kit_and16<kFlagZ>(cpu, 0x0020);                                      // $BF:ACED  AND #$0020
    if (kit_branch(cpu, 0xBFACE8, !cpu->flag_z)) goto block_AD06;        // $BF:ACF0  BNE $AD06

    KIT_BLOCK(0xBFACF2, kit_cycles(kW16, kW16, {0xBD, 0x38, 0xFD, 0x9D, 0x3A, 0x30}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFACF2, 0x0C35))); // $BF:ACF2  LDA $0C35,X
    kit_sec(cpu);                                                        // $BF:ACF5  SEC
    kit_sbc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFACF2, 0x0BC1))); // $BF:ACF6  SBC $0BC1,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1631), cpu->a);                       // $BF:ACF9  STA $1631,X
    kit_dec_a16(cpu);                                                    // $BF:ACFC  DEC A
    if (kit_branch(cpu, 0xBFACF2, cpu->flag_n)) goto block_AD5C;         // $BF:ACFD  BMI $AD5C

    KIT_BLOCK(0xBFACFF, kit_cycles(kW16, kW16, {0xC9, 0x30}));
    kit_cmp16(cpu, 0x0003);                                              // $BF:ACFF  CMP #$0003
    if (kit_branch(cpu, 0xBFACFF, cpu->flag_n)) goto block_AD34;         // $BF:AD02  BMI $AD34

    KIT_BLOCK(0xBFAD04, kit_cycles(kW16, kW16, {0x80}));
    goto block_AD17;                                                     // $BF:AD04  BRA $AD17

block_AD06:
    KIT_BLOCK(0xBFAD06, kit_cycles(kW16, kW16, {0xBD, 0x38, 0xFD, 0x9D, 0x30}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFAD06, 0x0BC1))); // $BF:AD06  LDA $0BC1,X
    kit_sec(cpu);                                                        // $BF:AD09  SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFAD06, 0x0C35)));  // $BF:AD0A  SBC $0C35,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1631), cpu->a);                       // $BF:AD0D  STA $1631,X
    if (kit_branch(cpu, 0xBFAD06, cpu->flag_n)) goto block_AD5C;         // $BF:AD10  BMI $AD5C

    KIT_BLOCK(0xBFAD12, kit_cycles(kW16, kW16, {0xC9, 0x30}));
    kit_cmp16<kFlagN | kFlagC>(cpu, 0x0003);                             // $BF:AD12  CMP #$0003
    if (kit_branch(cpu, 0xBFAD12, cpu->flag_n)) goto block_AD3D;         // $BF:AD15  BMI $AD3D

block_AD17:
    KIT_BLOCK(0xBFAD17, kit_cycles(kW16, kW16, {0xA5, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFAD17, 0x9C))); // $BF:AD17  LDA $9C
    kit_and16(cpu, 0x0020);                                              // $BF:AD19  AND #$0020
    if (kit_branch(cpu, 0xBFAD17, !cpu->flag_z)) goto block_AD5C;        // $BF:AD1C  BNE $AD5C

    KIT_BLOCK(0xBFAD1E, kit_cycles(kW16, kW16, {0x9E, 0x9E, 0xA5, 0x9D, 0xBD, 0x09, 0x9D, 0x80}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), 0);                            // $BF:AD1E  STZ $0F25,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), 0);                            // $BF:AD21  STZ $0E89,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFAD1E, 0x2C))); // $BF:AD24  LDA $2C
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B19), cpu->a);                       // $BF:AD26  STA $0B19,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFAD1E, 0x12A5))); // $BF:AD29  LDA $12A5,X
    kit_ora16(cpu, 0x0002);                                              // $BF:AD2C  ORA #$0002
    kit_wr16(cpu, kit_abs_x(cpu, 0x12A5), cpu->a);                       // $BF:AD2F  STA $12A5,X
    goto block_AD5C;                                                     // $BF:AD32  BRA $AD5C

block_AD34:
    KIT_BLOCK(0xBFAD34, kit_cycles(kW16, kW16, {0x18, 0x7D, 0x9D, 0x80}));
    kit_clc(cpu);                                                        // $BF:AD34  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFAD34, 0x0BC1)));  // $BF:AD35  ADC $0BC1,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $BF:AD38  STA $0BC1,X
    goto block_AD5C;                                                     // $BF:AD3B  BRA $AD5C

block_AD3D:
    KIT_BLOCK(0xBFAD3D, kit_cycles(kW16, kW16, {0x49, 0x38, 0xE9, 0x18, 0x7D, 0x9D, 0x80}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:AD3D  EOR #$FFFF
    kit_sec(cpu);                                                        // $BF:AD40  SEC
    kit_sbc16<kNoFlags>(cpu, 0x0001);                                    // $BF:AD41  SBC #$0001
    kit_clc(cpu);                                                        // $BF:AD44  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFAD3D, 0x0BC1)));  // $BF:AD45  ADC $0BC1,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $BF:AD48  STA $0BC1,X
    goto block_AD5C;                                                     // $BF:AD4B  BRA $AD5C

block_AD4D:
    KIT_BLOCK(0xBFAD4D, kit_cycles(kW16, kW16, {0xC9, 0x30}));
    kit_cmp16<kFlagN | kFlagC>(cpu, 0x0003);                             // $BF:AD4D  CMP #$0003
    if (kit_branch(cpu, 0xBFAD4D, cpu->flag_n)) goto block_AD34;         // $BF:AD50  BMI $AD34

    KIT_BLOCK(0xBFAD52, kit_cycles(kW16, kW16, {0xA5, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFAD52, 0x9C))); // $BF:AD52  LDA $9C
    kit_and16(cpu, 0x0040);                                              // $BF:AD54  AND #$0040
    if (kit_branch(cpu, 0xBFAD52, cpu->flag_z)) goto block_AD5C;         // $BF:AD57  BEQ $AD5C

    KIT_BLOCK(0xBFAD59, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFAF9B, 0xBFAD59);                                 // $BF:AD59  JSR $AF9B

block_AD5C:
    KIT_BLOCK(0xBFAD5C, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFACB3, 0xBFAD5C);                                 // $BF:AD5C  JSR $ACB3

    KIT_BLOCK(0xBFAD5F, kit_cycles(kW16, kW16, {0x10}));
    if (kit_branch(cpu, 0xBFAD5F, !cpu->flag_n)) goto block_ADD3;        // $BF:AD5F  BPL $ADD3

    KIT_BLOCK(0xBFAD61, kit_cycles(kW16, kW16, {0xBD, 0x10}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFAD61, 0x0EF1)));  // $BF:AD61  LDA $0EF1,X
    if (kit_branch(cpu, 0xBFAD61, !cpu->flag_n)) goto block_ADD8;        // $BF:AD64  BPL $ADD8

    KIT_BLOCK(0xBFAD66, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFAFC9, 0xBFAD66);                                 // $BF:AD66  JSR $AFC9

    KIT_BLOCK(0xBFAD69, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Collision_GetSurfaceYAtPoint, 0xBFAD69);                // $BF:AD69  JSL $81:8000

    KIT_BLOCK(0xBFAD6D, kit_cycles(kW16, kW16, {0xA8, 0xA5, 0x29, 0xD0}));
    kit_tay16<kNoFlags>(cpu);                                            // $BF:AD6D  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFAD6D, 0x9E))); // $BF:AD6E  LDA $9E
    kit_and16<kFlagZ>(cpu, 0x0020);                                      // $BF:AD70  AND #$0020
    if (kit_branch(cpu, 0xBFAD6D, !cpu->flag_z)) goto block_AD9A;        // $BF:AD73  BNE $AD9A

    KIT_BLOCK(0xBFAD75, kit_cycles(kW16, kW16, {0x98, 0x38, 0xFD, 0x30}));
    kit_tya16<kNoFlags>(cpu);                                            // $BF:AD75  TYA
    kit_sec(cpu);                                                        // $BF:AD76  SEC
    kit_sbc16<kFlagN | kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFAD75, 0x0BC1))); // $BF:AD77  SBC $0BC1,X
    if (kit_branch(cpu, 0xBFAD75, cpu->flag_n)) goto block_ADBD;         // $BF:AD7A  BMI $ADBD

    KIT_BLOCK(0xBFAD7C, kit_cycles(kW16, kW16, {0x98, 0x9D, 0xA9, 0x9D, 0x9D, 0xBD, 0x09, 0x9D}));
    kit_tya16<kNoFlags>(cpu);                                            // $BF:AD7C  TYA
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $BF:AD7D  STA $0BC1,X
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $BF:AD80  LDA #$0000
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $BF:AD83  STA $0EF1,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1631), cpu->a);                       // $BF:AD86  STA $1631,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFAD7C, 0x12A5))); // $BF:AD89  LDA $12A5,X
    kit_ora16<kNoFlags>(cpu, 0x0001);                                    // $BF:AD8C  ORA #$0001
    kit_wr16(cpu, kit_abs_x(cpu, 0x12A5), cpu->a);                       // $BF:AD8F  STA $12A5,X

block_AD92:
    KIT_BLOCK(0xBFAD92, kit_cycles(kW16, kW16, {0xA5, 0x9D, 0x60}));
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFAD92, 0x9C)));        // $BF:AD92  LDA $9C
    kit_wr16(cpu, kit_abs_x(cpu, 0x1209), cpu->a);                       // $BF:AD94  STA $1209,X
    KIT_RTS(0xBFAD97);                                                   // $BF:AD97  RTS

block_AD9A:
    KIT_BLOCK(0xBFAD9A, kit_cycles(kW16, kW16, {0x98, 0x38, 0xFD, 0x10}));
    kit_tya16<kNoFlags>(cpu);                                            // $BF:AD9A  TYA
    kit_sec(cpu);                                                        // $BF:AD9B  SEC
    kit_sbc16<kFlagN | kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFAD9A, 0x0BC1))); // $BF:AD9C  SBC $0BC1,X
    if (kit_branch(cpu, 0xBFAD9A, !cpu->flag_n)) goto block_ADBD;        // $BF:AD9F  BPL $ADBD

    KIT_BLOCK(0xBFADA1, kit_cycles(kW16, kW16, {0x98, 0x9D, 0xA9, 0x9D, 0x9D, 0xBD, 0x09, 0x9D, 0xA5, 0x9D, 0x60}));
    kit_tya16<kNoFlags>(cpu);                                            // $BF:ADA1  TYA
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $BF:ADA2  STA $0BC1,X
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $BF:ADA5  LDA #$0000
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $BF:ADA8  STA $0EF1,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1631), cpu->a);                       // $BF:ADAB  STA $1631,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFADA1, 0x12A5))); // $BF:ADAE  LDA $12A5,X
    kit_ora16<kNoFlags>(cpu, 0x0001);                                    // $BF:ADB1  ORA #$0001
    kit_wr16(cpu, kit_abs_x(cpu, 0x12A5), cpu->a);                       // $BF:ADB4  STA $12A5,X
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFADA1, 0x9C)));        // $BF:ADB7  LDA $9C
    kit_wr16(cpu, kit_abs_x(cpu, 0x1209), cpu->a);                       // $BF:ADB9  STA $1209,X
    KIT_RTS(0xBFADBC);                                                   // $BF:ADBC  RTS

block_ADBD:
    KIT_BLOCK(0xBFADBD, kit_cycles(kW16, kW16, {0x9D, 0xBD, 0x29, 0xC9, 0xD0}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x1631), cpu->a);                       // $BF:ADBD  STA $1631,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFADBD, 0x12A5))); // $BF:ADC0  LDA $12A5,X
    kit_and16<kNoFlags>(cpu, 0x0101);                                    // $BF:ADC3  AND #$0101
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0100);                             // $BF:ADC6  CMP #$0100
    if (kit_branch(cpu, 0xBFADBD, !cpu->flag_z)) goto block_AD92;        // $BF:ADC9  BNE $AD92

    KIT_BLOCK(0xBFADCB, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0x80}));
    kit_lda16(cpu, 0xFFFF);                                              // $BF:ADCB  LDA #$FFFF
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $BF:ADCE  STA $0EF1,X
    goto block_AD92;                                                     // $BF:ADD1  BRA $AD92

block_ADD3:
    KIT_BLOCK(0xBFADD3, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFAFC9, 0xBFADD3);                                 // $BF:ADD3  JSR $AFC9

    KIT_BLOCK(0xBFADD6, kit_cycles(kW16, kW16, {0x80}));
    goto block_AD92;                                                     // $BF:ADD6  BRA $AD92

block_ADD8:
    KIT_BLOCK(0xBFADD8, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFAFC9, 0xBFADD8);                                 // $BF:ADD8  JSR $AFC9

    KIT_BLOCK(0xBFADDB, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFACB3, 0xBFADDB);                                 // $BF:ADDB  JSR $ACB3

    KIT_BLOCK(0xBFADDE, kit_cycles(kW16, kW16, {0x30}));
    if (kit_branch(cpu, 0xBFADDE, cpu->flag_n)) goto block_AD92;         // $BF:ADDE  BMI $AD92

    KIT_BLOCK(0xBFADE0, kit_cycles(kW16, kW16, {0x24, 0x70}));
    kit_bit16<kFlagV>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFADE0, 0x9B))); // $BF:ADE0  BIT $9B
    if (kit_branch(cpu, 0xBFADE0, cpu->flag_v)) goto block_AD92;         // $BF:ADE2  BVS $AD92

    KIT_BLOCK(0xBFADE4, kit_cycles(kW16, kW16, {0xA5, 0x9D, 0x9E, 0x80}));
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFADE4, 0x2C)));        // $BF:ADE4  LDA $2C
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $BF:ADE6  STA $0BC1,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), 0);                            // $BF:ADE9  STZ $0EF1,X
    goto block_AD92;                                                     // $BF:ADEC  BRA $AD92
}
