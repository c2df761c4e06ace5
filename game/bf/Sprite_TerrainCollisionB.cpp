// Terrain collision B of the sprite in CurrentSpriteSlot: moves it by its X
// speed and resolves the horizontal contact (climb a step of 1 to 8 pixels
// unless the slope class reaches the limit at DP $F3, walk into a surface
// with bit 5, else a wall: x back from DP $2C, x sub-pixel and both X speeds
// 0, flag bit 1), then by its Y speed (falling: land within 4 pixels above
// the surface, flag bit 0, Y speed $FD00; else in the air, Y speed $FFFF
// when it stood on the ground; rising: through a surface with bit 6, flag
// bit 2, else a ceiling puts y back and stops it). In the frame after one
// that set bit 2 (bit 10 now) the horizontal step follows the pass-through
// rules and may lead to the pass-through vertical step. The outcome is left
// in $12A5, $0C35, $1631 and $1209 of the slot.
//
// Bytes reconstructed from the routine's steps; its calls, its extent up to
// the next label and its stated addresses fix the lengths.
// extent: $BF:FB7F-$FCEB, up to the next label QVR1_NorSpr66_PipsStars_Main
// gap: $BF:FCE5-$FCEB before the next label: bytes the steps' forms leave over, not known
// free bytes: none
//
// precision: reconstructed
//
//   $BF:FB7F  A6 82        LDX $82
//   $BF:FB81  BD A5 12     LDA $12A5,X
//   $BF:FB84  29 00 04     AND #$0400
//   $BF:FB87  F0 03        BEQ $FB8C
//   $BF:FB89  4C 84 FC     JMP $FC84
//   $BF:FB8C  BD 19 0B     LDA $0B19,X
//   $BF:FB8F  85 2C        STA $2C
//   $BF:FB91  20 D1 B0     JSR $B0D1
//   $BF:FB94  22 00 80 81  JSL $81:8000
//   $BF:FB98  85 92        STA $92
//   $BF:FB9A  38           SEC
//   $BF:FB9B  FD C1 0B     SBC $0BC1,X
//   $BF:FB9E  30 39        BMI $FBD9
//   $BF:FBA0  F0 37        BEQ $FBD9
//   $BF:FBA2  C9 09 00     CMP #$0009
//   $BF:FBA5  10 11        BPL $FBB8
//   $BF:FBA7  A5 9C        LDA $9C
//   $BF:FBA9  29 07 00     AND #$0007
//   $BF:FBAC  38           SEC
//   $BF:FBAD  E5 F3        SBC $F3
//   $BF:FBAF  10 11        BPL $FBC2
//   $BF:FBB1  A5 92        LDA $92
//   $BF:FBB3  9D C1 0B     STA $0BC1,X
//   $BF:FBB6  80 21        BRA $FBD9
//   $BF:FBB8  A5 9C        LDA $9C
//   $BF:FBBA  29 20 00     AND #$0020
//   $BF:FBBD  F0 03        BEQ $FBC2
//   $BF:FBBF  4C C3 FC     JMP $FCC3
//   $BF:FBC2  9E 25 0F     STZ $0F25,X
//   $BF:FBC5  9E 89 0E     STZ $0E89,X
//   $BF:FBC8  A5 2C        LDA $2C
//   $BF:FBCA  9D 19 0B     STA $0B19,X
//   $BF:FBCD  9E B9 0D     STZ $0DB9,X
//   $BF:FBD0  BD A5 12     LDA $12A5,X
//   $BF:FBD3  09 02 00     ORA #$0002
//   $BF:FBD6  9D A5 12     STA $12A5,X
//   $BF:FBD9  BD F1 0E     LDA $0EF1,X
//   $BF:FBDC  10 4E        BPL $FC2C
//   $BF:FBDE  20 FE B0     JSR $B0FE
//   $BF:FBE1  22 00 80 81  JSL $81:8000
//   $BF:FBE5  A8           TAY
//   $BF:FBE6  38           SEC
//   $BF:FBE7  FD C1 0B     SBC $0BC1,X
//   $BF:FBEA  10 21        BPL $FC0D
//   $BF:FBEC  9D 31 16     STA $1631,X
//   $BF:FBEF  18           CLC
//   $BF:FBF0  69 04 00     ADC #$0004
//   $BF:FBF3  10 18        BPL $FC0D
//   $BF:FBF5  98           TYA
//   $BF:FBF6  9D 35 0C     STA $0C35,X
//   $BF:FBF9  BD A5 12     LDA $12A5,X
//   $BF:FBFC  29 00 01     AND #$0100
//   $BF:FBFF  F0 06        BEQ $FC07
//   $BF:FC01  A9 FF FF     LDA #$FFFF
//   $BF:FC04  9D F1 0E     STA $0EF1,X
//   $BF:FC07  A5 9C        LDA $9C
//   $BF:FC09  9D 09 12     STA $1209,X
//   $BF:FC0C  60           RTS
//   $BF:FC0D  98           TYA
//   $BF:FC0E  9D C1 0B     STA $0BC1,X
//   $BF:FC11  A5 9C        LDA $9C
//   $BF:FC13  9D 09 12     STA $1209,X
//   $BF:FC16  A9 00 FD     LDA #$FD00
//   $BF:FC19  9D F1 0E     STA $0EF1,X
//   $BF:FC1C  9E 21 0E     STZ $0E21,X
//   $BF:FC1F  9E 31 16     STZ $1631,X
//   $BF:FC22  BD A5 12     LDA $12A5,X
//   $BF:FC25  09 01 00     ORA #$0001
//   $BF:FC28  9D A5 12     STA $12A5,X
//   $BF:FC2B  60           RTS
//   $BF:FC2C  BD C1 0B     LDA $0BC1,X
//   $BF:FC2F  85 2C        STA $2C
//   $BF:FC31  20 FE B0     JSR $B0FE
//   $BF:FC34  22 00 80 81  JSL $81:8000
//   $BF:FC38  A8           TAY
//   $BF:FC39  38           SEC
//   $BF:FC3A  FD C1 0B     SBC $0BC1,X
//   $BF:FC3D  9D 31 16     STA $1631,X
//   $BF:FC40  30 1C        BMI $FC5E
//   $BF:FC42  F0 1A        BEQ $FC5E
//   $BF:FC44  A5 9C        LDA $9C
//   $BF:FC46  29 40 00     AND #$0040
//   $BF:FC49  F0 1D        BEQ $FC68
//   $BF:FC4B  98           TYA
//   $BF:FC4C  9D 35 0C     STA $0C35,X
//   $BF:FC4F  A5 9C        LDA $9C
//   $BF:FC51  9D 09 12     STA $1209,X
//   $BF:FC54  BD A5 12     LDA $12A5,X
//   $BF:FC57  09 04 00     ORA #$0004
//   $BF:FC5A  9D A5 12     STA $12A5,X
//   $BF:FC5D  60           RTS
//   $BF:FC5E  98           TYA
//   $BF:FC5F  9D 35 0C     STA $0C35,X
//   $BF:FC62  A5 9C        LDA $9C
//   $BF:FC64  9D 09 12     STA $1209,X
//   $BF:FC67  60           RTS
//   $BF:FC68  A5 2C        LDA $2C
//   $BF:FC6A  9D C1 0B     STA $0BC1,X
//   $BF:FC6D  9E F1 0E     STZ $0EF1,X
//   $BF:FC70  22 00 80 81  JSL $81:8000
//   $BF:FC74  9D 35 0C     STA $0C35,X
//   $BF:FC77  38           SEC
//   $BF:FC78  FD C1 0B     SBC $0BC1,X
//   $BF:FC7B  9D 31 16     STA $1631,X
//   $BF:FC7E  A5 9C        LDA $9C
//   $BF:FC80  9D 09 12     STA $1209,X
//   $BF:FC83  60           RTS
//   $BF:FC84  BD 19 0B     LDA $0B19,X
//   $BF:FC87  85 2C        STA $2C
//   $BF:FC89  20 D1 B0     JSR $B0D1
//   $BF:FC8C  22 00 80 81  JSL $81:8000
//   $BF:FC90  85 92        STA $92
//   $BF:FC92  38           SEC
//   $BF:FC93  FD C1 0B     SBC $0BC1,X
//   $BF:FC96  30 0A        BMI $FCA2
//   $BF:FC98  C9 03 00     CMP #$0003
//   $BF:FC9B  10 08        BPL $FCA5
//   $BF:FC9D  A5 92        LDA $92
//   $BF:FC9F  9D C1 0B     STA $0BC1,X
//   $BF:FCA2  4C D9 FB     JMP $FBD9
//   $BF:FCA5  A5 9C        LDA $9C
//   $BF:FCA7  29 40 00     AND #$0040
//   $BF:FCAA  D0 17        BNE $FCC3
//   $BF:FCAC  A5 2C        LDA $2C
//   $BF:FCAE  9D 19 0B     STA $0B19,X
//   $BF:FCB1  9E B9 0D     STZ $0DB9,X
//   $BF:FCB4  9E 25 0F     STZ $0F25,X
//   $BF:FCB7  9E 89 0E     STZ $0E89,X
//   $BF:FCBA  BD A5 12     LDA $12A5,X
//   $BF:FCBD  09 02 00     ORA #$0002
//   $BF:FCC0  9D A5 12     STA $12A5,X
//   $BF:FCC3  20 FE B0     JSR $B0FE
//   $BF:FCC6  22 00 80 81  JSL $81:8000
//   $BF:FCCA  9D 35 0C     STA $0C35,X
//   $BF:FCCD  38           SEC
//   $BF:FCCE  FD C1 0B     SBC $0BC1,X
//   $BF:FCD1  9D 31 16     STA $1631,X
//   $BF:FCD4  30 09        BMI $FCDF
//   $BF:FCD6  BD A5 12     LDA $12A5,X
//   $BF:FCD9  09 04 00     ORA #$0004
//   $BF:FCDC  9D A5 12     STA $12A5,X
//   $BF:FCDF  A5 9C        LDA $9C
//   $BF:FCE1  9D 09 12     STA $1209,X
//   $BF:FCE4  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int Sprite_TerrainCollisionB_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("Sprite_TerrainCollisionB_M0X0", 0xBFFB7F);

    KIT_BLOCK(0xBFFB7F, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x29, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFFB7F, 0x82))); // $BF:FB7F  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFFB7F, 0x12A5))); // $BF:FB81  LDA $12A5,X
    kit_and16(cpu, 0x0400);                                              // $BF:FB84  AND #$0400
    if (kit_branch(cpu, 0xBFFB7F, cpu->flag_z)) goto block_FB8C;         // $BF:FB87  BEQ $FB8C

    KIT_BLOCK(0xBFFB89, kit_cycles(kW16, kW16, {0x4C}));
    goto block_FC84;                                                     // $BF:FB89  JMP $FC84

block_FB8C:
    KIT_BLOCK(0xBFFB8C, kit_cycles(kW16, kW16, {0xBD, 0x85, 0x20}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFFB8C, 0x0B19)));  // $BF:FB8C  LDA $0B19,X
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFFB8C, 0x2C), cpu->a);                // $BF:FB8F  STA $2C
    KIT_JSR(lbl::CODE_BFB0D1, 0xBFFB91);                                 // $BF:FB91  JSR $B0D1

    KIT_BLOCK(0xBFFB94, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Collision_GetSurfaceYAtPoint, 0xBFFB94);                // $BF:FB94  JSL $81:8000

    KIT_BLOCK(0xBFFB98, kit_cycles(kW16, kW16, {0x85, 0x38, 0xFD, 0x30}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFFB98, 0x92), cpu->a);                // $BF:FB98  STA $92
    kit_sec(cpu);                                                        // $BF:FB9A  SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFFB98, 0x0BC1)));  // $BF:FB9B  SBC $0BC1,X
    if (kit_branch(cpu, 0xBFFB98, cpu->flag_n)) goto block_FBD9;         // $BF:FB9E  BMI $FBD9

    KIT_BLOCK(0xBFFBA0, kit_cycles(kW16, kW16, {0xF0}));
    if (kit_branch(cpu, 0xBFFBA0, cpu->flag_z)) goto block_FBD9;         // $BF:FBA0  BEQ $FBD9

    KIT_BLOCK(0xBFFBA2, kit_cycles(kW16, kW16, {0xC9, 0x10}));
    kit_cmp16<kFlagN | kFlagC>(cpu, 0x0009);                             // $BF:FBA2  CMP #$0009
    if (kit_branch(cpu, 0xBFFBA2, !cpu->flag_n)) goto block_FBB8;        // $BF:FBA5  BPL $FBB8

    KIT_BLOCK(0xBFFBA7, kit_cycles(kW16, kW16, {0xA5, 0x29, 0x38, 0xE5, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFFBA7, 0x9C))); // $BF:FBA7  LDA $9C
    kit_and16<kNoFlags>(cpu, 0x0007);                                    // $BF:FBA9  AND #$0007
    kit_sec(cpu);                                                        // $BF:FBAC  SEC
    kit_sbc16<kFlagN | kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFFBA7, 0xF3))); // $BF:FBAD  SBC $F3
    if (kit_branch(cpu, 0xBFFBA7, !cpu->flag_n)) goto block_FBC2;        // $BF:FBAF  BPL $FBC2

    KIT_BLOCK(0xBFFBB1, kit_cycles(kW16, kW16, {0xA5, 0x9D, 0x80}));
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFFBB1, 0x92)));        // $BF:FBB1  LDA $92
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $BF:FBB3  STA $0BC1,X
    goto block_FBD9;                                                     // $BF:FBB6  BRA $FBD9

block_FBB8:
    KIT_BLOCK(0xBFFBB8, kit_cycles(kW16, kW16, {0xA5, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFFBB8, 0x9C))); // $BF:FBB8  LDA $9C
    kit_and16(cpu, 0x0020);                                              // $BF:FBBA  AND #$0020
    if (kit_branch(cpu, 0xBFFBB8, cpu->flag_z)) goto block_FBC2;         // $BF:FBBD  BEQ $FBC2

    KIT_BLOCK(0xBFFBBF, kit_cycles(kW16, kW16, {0x4C}));
    goto block_FCC3;                                                     // $BF:FBBF  JMP $FCC3

block_FBC2:
    KIT_BLOCK(0xBFFBC2, kit_cycles(kW16, kW16, {0x9E, 0x9E, 0xA5, 0x9D, 0x9E, 0xBD, 0x09, 0x9D}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), 0);                            // $BF:FBC2  STZ $0F25,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), 0);                            // $BF:FBC5  STZ $0E89,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFFBC2, 0x2C))); // $BF:FBC8  LDA $2C
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B19), cpu->a);                       // $BF:FBCA  STA $0B19,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0DB9), 0);                            // $BF:FBCD  STZ $0DB9,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFFBC2, 0x12A5))); // $BF:FBD0  LDA $12A5,X
    kit_ora16<kNoFlags>(cpu, 0x0002);                                    // $BF:FBD3  ORA #$0002
    kit_wr16(cpu, kit_abs_x(cpu, 0x12A5), cpu->a);                       // $BF:FBD6  STA $12A5,X

block_FBD9:
    KIT_BLOCK(0xBFFBD9, kit_cycles(kW16, kW16, {0xBD, 0x10}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFFBD9, 0x0EF1)));  // $BF:FBD9  LDA $0EF1,X
    if (kit_branch(cpu, 0xBFFBD9, !cpu->flag_n)) goto block_FC2C;        // $BF:FBDC  BPL $FC2C

    KIT_BLOCK(0xBFFBDE, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFB0FE, 0xBFFBDE);                                 // $BF:FBDE  JSR $B0FE

    KIT_BLOCK(0xBFFBE1, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Collision_GetSurfaceYAtPoint, 0xBFFBE1);                // $BF:FBE1  JSL $81:8000

    KIT_BLOCK(0xBFFBE5, kit_cycles(kW16, kW16, {0xA8, 0x38, 0xFD, 0x10}));
    kit_tay16<kNoFlags>(cpu);                                            // $BF:FBE5  TAY
    kit_sec(cpu);                                                        // $BF:FBE6  SEC
    kit_sbc16<kFlagN | kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFFBE5, 0x0BC1))); // $BF:FBE7  SBC $0BC1,X
    if (kit_branch(cpu, 0xBFFBE5, !cpu->flag_n)) goto block_FC0D;        // $BF:FBEA  BPL $FC0D

    KIT_BLOCK(0xBFFBEC, kit_cycles(kW16, kW16, {0x9D, 0x18, 0x69, 0x10}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x1631), cpu->a);                       // $BF:FBEC  STA $1631,X
    kit_clc(cpu);                                                        // $BF:FBEF  CLC
    kit_adc16<kFlagN | kFlagV | kFlagC>(cpu, 0x0004);                    // $BF:FBF0  ADC #$0004
    if (kit_branch(cpu, 0xBFFBEC, !cpu->flag_n)) goto block_FC0D;        // $BF:FBF3  BPL $FC0D

    KIT_BLOCK(0xBFFBF5, kit_cycles(kW16, kW16, {0x98, 0x9D, 0xBD, 0x29, 0xF0}));
    kit_tya16<kNoFlags>(cpu);                                            // $BF:FBF5  TYA
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C35), cpu->a);                       // $BF:FBF6  STA $0C35,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFFBF5, 0x12A5))); // $BF:FBF9  LDA $12A5,X
    kit_and16<kFlagZ>(cpu, 0x0100);                                      // $BF:FBFC  AND #$0100
    if (kit_branch(cpu, 0xBFFBF5, cpu->flag_z)) goto block_FC07;         // $BF:FBFF  BEQ $FC07

    KIT_BLOCK(0xBFFC01, kit_cycles(kW16, kW16, {0xA9, 0x9D}));
    kit_lda16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:FC01  LDA #$FFFF
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $BF:FC04  STA $0EF1,X

block_FC07:
    KIT_BLOCK(0xBFFC07, kit_cycles(kW16, kW16, {0xA5, 0x9D, 0x60}));
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFFC07, 0x9C)));        // $BF:FC07  LDA $9C
    kit_wr16(cpu, kit_abs_x(cpu, 0x1209), cpu->a);                       // $BF:FC09  STA $1209,X
    KIT_RTS(0xBFFC0C);                                                   // $BF:FC0C  RTS

block_FC0D:
    KIT_BLOCK(0xBFFC0D, kit_cycles(kW16, kW16, {0x98, 0x9D, 0xA5, 0x9D, 0xA9, 0x9D, 0x9E, 0x9E, 0xBD, 0x09, 0x9D, 0x60}));
    kit_tya16<kNoFlags>(cpu);                                            // $BF:FC0D  TYA
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $BF:FC0E  STA $0BC1,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFFC0D, 0x9C))); // $BF:FC11  LDA $9C
    kit_wr16(cpu, kit_abs_x(cpu, 0x1209), cpu->a);                       // $BF:FC13  STA $1209,X
    kit_lda16<kNoFlags>(cpu, 0xFD00);                                    // $BF:FC16  LDA #$FD00
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $BF:FC19  STA $0EF1,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E21), 0);                            // $BF:FC1C  STZ $0E21,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1631), 0);                            // $BF:FC1F  STZ $1631,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFFC0D, 0x12A5))); // $BF:FC22  LDA $12A5,X
    kit_ora16(cpu, 0x0001);                                              // $BF:FC25  ORA #$0001
    kit_wr16(cpu, kit_abs_x(cpu, 0x12A5), cpu->a);                       // $BF:FC28  STA $12A5,X
    KIT_RTS(0xBFFC2B);                                                   // $BF:FC2B  RTS

block_FC2C:
    KIT_BLOCK(0xBFFC2C, kit_cycles(kW16, kW16, {0xBD, 0x85, 0x20}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFFC2C, 0x0BC1)));  // $BF:FC2C  LDA $0BC1,X
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFFC2C, 0x2C), cpu->a);                // $BF:FC2F  STA $2C
    KIT_JSR(lbl::CODE_BFB0FE, 0xBFFC31);                                 // $BF:FC31  JSR $B0FE

    KIT_BLOCK(0xBFFC34, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Collision_GetSurfaceYAtPoint, 0xBFFC34);                // $BF:FC34  JSL $81:8000

    KIT_BLOCK(0xBFFC38, kit_cycles(kW16, kW16, {0xA8, 0x38, 0xFD, 0x9D, 0x30}));
    kit_tay16<kNoFlags>(cpu);                                            // $BF:FC38  TAY
    kit_sec(cpu);                                                        // $BF:FC39  SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFFC38, 0x0BC1)));  // $BF:FC3A  SBC $0BC1,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1631), cpu->a);                       // $BF:FC3D  STA $1631,X
    if (kit_branch(cpu, 0xBFFC38, cpu->flag_n)) goto block_FC5E;         // $BF:FC40  BMI $FC5E

    KIT_BLOCK(0xBFFC42, kit_cycles(kW16, kW16, {0xF0}));
    if (kit_branch(cpu, 0xBFFC42, cpu->flag_z)) goto block_FC5E;         // $BF:FC42  BEQ $FC5E

    KIT_BLOCK(0xBFFC44, kit_cycles(kW16, kW16, {0xA5, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFFC44, 0x9C))); // $BF:FC44  LDA $9C
    kit_and16<kFlagZ>(cpu, 0x0040);                                      // $BF:FC46  AND #$0040
    if (kit_branch(cpu, 0xBFFC44, cpu->flag_z)) goto block_FC68;         // $BF:FC49  BEQ $FC68

    KIT_BLOCK(0xBFFC4B, kit_cycles(kW16, kW16, {0x98, 0x9D, 0xA5, 0x9D, 0xBD, 0x09, 0x9D, 0x60}));
    kit_tya16<kNoFlags>(cpu);                                            // $BF:FC4B  TYA
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C35), cpu->a);                       // $BF:FC4C  STA $0C35,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFFC4B, 0x9C))); // $BF:FC4F  LDA $9C
    kit_wr16(cpu, kit_abs_x(cpu, 0x1209), cpu->a);                       // $BF:FC51  STA $1209,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFFC4B, 0x12A5))); // $BF:FC54  LDA $12A5,X
    kit_ora16(cpu, 0x0004);                                              // $BF:FC57  ORA #$0004
    kit_wr16(cpu, kit_abs_x(cpu, 0x12A5), cpu->a);                       // $BF:FC5A  STA $12A5,X
    KIT_RTS(0xBFFC5D);                                                   // $BF:FC5D  RTS

block_FC5E:
    KIT_BLOCK(0xBFFC5E, kit_cycles(kW16, kW16, {0x98, 0x9D, 0xA5, 0x9D, 0x60}));
    kit_tya16<kNoFlags>(cpu);                                            // $BF:FC5E  TYA
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C35), cpu->a);                       // $BF:FC5F  STA $0C35,X
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFFC5E, 0x9C)));        // $BF:FC62  LDA $9C
    kit_wr16(cpu, kit_abs_x(cpu, 0x1209), cpu->a);                       // $BF:FC64  STA $1209,X
    KIT_RTS(0xBFFC67);                                                   // $BF:FC67  RTS

block_FC68:
    KIT_BLOCK(0xBFFC68, kit_cycles(kW16, kW16, {0xA5, 0x9D, 0x9E, 0x22}));
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFFC68, 0x2C)));        // $BF:FC68  LDA $2C
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $BF:FC6A  STA $0BC1,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), 0);                            // $BF:FC6D  STZ $0EF1,X
    KIT_JSL(lbl::Collision_GetSurfaceYAtPoint, 0xBFFC70);                // $BF:FC70  JSL $81:8000

    KIT_BLOCK(0xBFFC74, kit_cycles(kW16, kW16, {0x9D, 0x38, 0xFD, 0x9D, 0xA5, 0x9D, 0x60}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C35), cpu->a);                       // $BF:FC74  STA $0C35,X
    kit_sec(cpu);                                                        // $BF:FC77  SEC
    kit_sbc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFFC74, 0x0BC1))); // $BF:FC78  SBC $0BC1,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1631), cpu->a);                       // $BF:FC7B  STA $1631,X
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFFC74, 0x9C)));        // $BF:FC7E  LDA $9C
    kit_wr16(cpu, kit_abs_x(cpu, 0x1209), cpu->a);                       // $BF:FC80  STA $1209,X
    KIT_RTS(0xBFFC83);                                                   // $BF:FC83  RTS

block_FC84:
    KIT_BLOCK(0xBFFC84, kit_cycles(kW16, kW16, {0xBD, 0x85, 0x20}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFFC84, 0x0B19)));  // $BF:FC84  LDA $0B19,X
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFFC84, 0x2C), cpu->a);                // $BF:FC87  STA $2C
    KIT_JSR(lbl::CODE_BFB0D1, 0xBFFC89);                                 // $BF:FC89  JSR $B0D1

    KIT_BLOCK(0xBFFC8C, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Collision_GetSurfaceYAtPoint, 0xBFFC8C);                // $BF:FC8C  JSL $81:8000

    KIT_BLOCK(0xBFFC90, kit_cycles(kW16, kW16, {0x85, 0x38, 0xFD, 0x30}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFFC90, 0x92), cpu->a);                // $BF:FC90  STA $92
    kit_sec(cpu);                                                        // $BF:FC92  SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFFC90, 0x0BC1)));  // $BF:FC93  SBC $0BC1,X
    if (kit_branch(cpu, 0xBFFC90, cpu->flag_n)) goto block_FCA2;         // $BF:FC96  BMI $FCA2

    KIT_BLOCK(0xBFFC98, kit_cycles(kW16, kW16, {0xC9, 0x10}));
    kit_cmp16<kFlagN | kFlagC>(cpu, 0x0003);                             // $BF:FC98  CMP #$0003
    if (kit_branch(cpu, 0xBFFC98, !cpu->flag_n)) goto block_FCA5;        // $BF:FC9B  BPL $FCA5

    KIT_BLOCK(0xBFFC9D, kit_cycles(kW16, kW16, {0xA5, 0x9D}));
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFFC9D, 0x92)));        // $BF:FC9D  LDA $92
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $BF:FC9F  STA $0BC1,X

block_FCA2:
    KIT_BLOCK(0xBFFCA2, kit_cycles(kW16, kW16, {0x4C}));
    goto block_FBD9;                                                     // $BF:FCA2  JMP $FBD9

block_FCA5:
    KIT_BLOCK(0xBFFCA5, kit_cycles(kW16, kW16, {0xA5, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFFCA5, 0x9C))); // $BF:FCA5  LDA $9C
    kit_and16(cpu, 0x0040);                                              // $BF:FCA7  AND #$0040
    if (kit_branch(cpu, 0xBFFCA5, !cpu->flag_z)) goto block_FCC3;        // $BF:FCAA  BNE $FCC3

    KIT_BLOCK(0xBFFCAC, kit_cycles(kW16, kW16, {0xA5, 0x9D, 0x9E, 0x9E, 0x9E, 0xBD, 0x09, 0x9D}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFFCAC, 0x2C))); // $BF:FCAC  LDA $2C
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B19), cpu->a);                       // $BF:FCAE  STA $0B19,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0DB9), 0);                            // $BF:FCB1  STZ $0DB9,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), 0);                            // $BF:FCB4  STZ $0F25,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), 0);                            // $BF:FCB7  STZ $0E89,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFFCAC, 0x12A5))); // $BF:FCBA  LDA $12A5,X
    kit_ora16(cpu, 0x0002);                                              // $BF:FCBD  ORA #$0002
    kit_wr16(cpu, kit_abs_x(cpu, 0x12A5), cpu->a);                       // $BF:FCC0  STA $12A5,X

block_FCC3:
    KIT_BLOCK(0xBFFCC3, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFB0FE, 0xBFFCC3);                                 // $BF:FCC3  JSR $B0FE

    KIT_BLOCK(0xBFFCC6, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Collision_GetSurfaceYAtPoint, 0xBFFCC6);                // $BF:FCC6  JSL $81:8000

    KIT_BLOCK(0xBFFCCA, kit_cycles(kW16, kW16, {0x9D, 0x38, 0xFD, 0x9D, 0x30}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C35), cpu->a);                       // $BF:FCCA  STA $0C35,X
    kit_sec(cpu);                                                        // $BF:FCCD  SEC
    kit_sbc16<kFlagN | kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFFCCA, 0x0BC1))); // $BF:FCCE  SBC $0BC1,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1631), cpu->a);                       // $BF:FCD1  STA $1631,X
    if (kit_branch(cpu, 0xBFFCCA, cpu->flag_n)) goto block_FCDF;         // $BF:FCD4  BMI $FCDF

    KIT_BLOCK(0xBFFCD6, kit_cycles(kW16, kW16, {0xBD, 0x09, 0x9D}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFFCD6, 0x12A5))); // $BF:FCD6  LDA $12A5,X
    kit_ora16<kNoFlags>(cpu, 0x0004);                                    // $BF:FCD9  ORA #$0004
    kit_wr16(cpu, kit_abs_x(cpu, 0x12A5), cpu->a);                       // $BF:FCDC  STA $12A5,X

block_FCDF:
    KIT_BLOCK(0xBFFCDF, kit_cycles(kW16, kW16, {0xA5, 0x9D, 0x60}));
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFFCDF, 0x9C)));        // $BF:FCDF  LDA $9C
    kit_wr16(cpu, kit_abs_x(cpu, 0x1209), cpu->a);                       // $BF:FCE1  STA $1209,X
    KIT_RTS(0xBFFCE4);                                                   // $BF:FCE4  RTS
}
