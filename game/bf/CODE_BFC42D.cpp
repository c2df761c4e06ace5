// Follow-trail step of the partner hero (dp $82 slot, dp $84 HeroIndex):
// the placement of CODE_BFC501 (the point under the read index, the
// distance d to the newest point in dp $76, the facing update of
// CODE_BF8C8E when d is not 0), then the terrain probe: the ground distance
// $1631,X = surface y - y. In the air the read index takes one point per
// call (bit 1 of $1917). On the ground, |d| decides with a 28-pixel
// hysteresis in bit 3 of $1917: standing, the partner starts walking at
// |d| >= 28 (no step in that call); walking, it steps one point at
// |d| >= 28 and stops below. A step request (bit 5) is cleared and takes
// one ground step whatever the distance. A ground step sets bit 2 of $1917
// and the counter $1915 = 3. No step moves the read index onto the write
// index.
//
// Bytes reconstructed from the routine's steps; the nineteen block
// addresses, the call sites and the one RTS at $BF:C4FF fix the
// instruction lengths. The layout they fix tests bit 3 before the
// distance, and the walking and standing tests each have their own
// CMP #$001C (BMI on the standing side, BPL on the walking side); every
// early return is a branch to the RTS. The first part is the placement's
// own code ($BF:C501-$BF:C54A) at this address.
//
// gap: $BF:C500 before the next label CODE_BFC501: one byte inside the routine's extent that the steps' forms leave over; the description gives none of them, not known
// free bytes: $BF:C434 $BF:C45C $82 direct page, not absolute $0082 (shortest)
// free bytes: $BF:C44E $84 direct page, not absolute $0084 (shortest)
// free bytes: $BF:C46E $BF:C484 $76 direct page, not absolute $0076 (shortest)
// free bytes: $BF:C472 $BF:C4AC $BF:C4BD $BF:C4E4 BRA, not JMP (shortest)
// stated at: $BF:C472 BRA $C477
// stated at: $BF:C472 block
// stated at: $BF:C474 JSR $BF:8C8E
// stated at: $BF:C474 block
// stated at: $BF:C477 JSL $81:8000
// stated at: $BF:C477 block
// stated at: $BF:C47B block
// stated at: $BF:C484 block
// stated at: $BF:C488 block
// stated at: $BF:C48C block
// stated at: $BF:C495 block
// stated at: $BF:C49D block
// stated at: $BF:C4A3 block
// stated at: $BF:C4AE block
// stated at: $BF:C4B4 block
// stated at: $BF:C4BF block
// stated at: $BF:C4C5 block
// stated at: $BF:C4D2 block
// stated at: $BF:C4E6 block
// stated at: $BF:C4F3 block
// stated at: $BF:C4FF block
// stated at: $BF:C4FF RTS
//
// precision: reconstructed
//
//   $BF:C42D  AD 11 18     LDA $1811
//   $BF:C430  29 3F 00     AND #$003F
//   $BF:C433  A8           TAY
//   $BF:C434  A6 82        LDX $82
//   $BF:C436  BD 19 0B     LDA $0B19,X
//   $BF:C439  9D C1 0F     STA $0FC1,X
//   $BF:C43C  BD C1 0B     LDA $0BC1,X
//   $BF:C43F  9D F5 0F     STA $0FF5,X
//   $BF:C442  B9 15 18     LDA $1815,Y
//   $BF:C445  9D 19 0B     STA $0B19,X
//   $BF:C448  B9 55 18     LDA $1855,Y
//   $BF:C44B  9D C1 0B     STA $0BC1,X
//   $BF:C44E  A6 84        LDX $84
//   $BF:C450  B9 D5 18     LDA $18D5,Y
//   $BF:C453  8D 21 19     STA $1921
//   $BF:C456  B9 95 18     LDA $1895,Y
//   $BF:C459  9D CD 16     STA $16CD,X
//   $BF:C45C  A6 82        LDX $82
//   $BF:C45E  AD 13 18     LDA $1813
//   $BF:C461  3A           DEC A
//   $BF:C462  3A           DEC A
//   $BF:C463  29 3F 00     AND #$003F
//   $BF:C466  A8           TAY
//   $BF:C467  B9 15 18     LDA $1815,Y
//   $BF:C46A  38           SEC
//   $BF:C46B  FD 19 0B     SBC $0B19,X
//   $BF:C46E  85 76        STA $76
//   $BF:C470  D0 02        BNE $C474
//   $BF:C472  80 03        BRA $C477
//   $BF:C474  20 8E 8C     JSR $8C8E
//   $BF:C477  22 00 80 81  JSL $81:8000
//   $BF:C47B  38           SEC
//   $BF:C47C  FD C1 0B     SBC $0BC1,X
//   $BF:C47F  9D 31 16     STA $1631,X
//   $BF:C482  D0 62        BNE $C4E6
//   $BF:C484  A5 76        LDA $76
//   $BF:C486  10 04        BPL $C48C
//   $BF:C488  49 FF FF     EOR #$FFFF
//   $BF:C48B  1A           INC A
//   $BF:C48C  A8           TAY
//   $BF:C48D  AD 17 19     LDA $1917
//   $BF:C490  29 20 00     AND #$0020
//   $BF:C493  D0 2A        BNE $C4BF
//   $BF:C495  AD 17 19     LDA $1917
//   $BF:C498  29 08 00     AND #$0008
//   $BF:C49B  D0 11        BNE $C4AE
//   $BF:C49D  98           TYA
//   $BF:C49E  C9 1C 00     CMP #$001C
//   $BF:C4A1  30 5C        BMI $C4FF
//   $BF:C4A3  AD 17 19     LDA $1917
//   $BF:C4A6  09 08 00     ORA #$0008
//   $BF:C4A9  8D 17 19     STA $1917
//   $BF:C4AC  80 51        BRA $C4FF
//   $BF:C4AE  98           TYA
//   $BF:C4AF  C9 1C 00     CMP #$001C
//   $BF:C4B2  10 11        BPL $C4C5
//   $BF:C4B4  AD 17 19     LDA $1917
//   $BF:C4B7  29 F7 FF     AND #$FFF7
//   $BF:C4BA  8D 17 19     STA $1917
//   $BF:C4BD  80 40        BRA $C4FF
//   $BF:C4BF  4D 17 19     EOR $1917
//   $BF:C4C2  8D 17 19     STA $1917
//   $BF:C4C5  AD 11 18     LDA $1811
//   $BF:C4C8  1A           INC A
//   $BF:C4C9  1A           INC A
//   $BF:C4CA  29 3F 00     AND #$003F
//   $BF:C4CD  CD 13 18     CMP $1813
//   $BF:C4D0  F0 2D        BEQ $C4FF
//   $BF:C4D2  8D 11 18     STA $1811
//   $BF:C4D5  AD 17 19     LDA $1917
//   $BF:C4D8  09 04 00     ORA #$0004
//   $BF:C4DB  8D 17 19     STA $1917
//   $BF:C4DE  A9 03 00     LDA #$0003
//   $BF:C4E1  8D 15 19     STA $1915
//   $BF:C4E4  80 19        BRA $C4FF
//   $BF:C4E6  AD 11 18     LDA $1811
//   $BF:C4E9  1A           INC A
//   $BF:C4EA  1A           INC A
//   $BF:C4EB  29 3F 00     AND #$003F
//   $BF:C4EE  CD 13 18     CMP $1813
//   $BF:C4F1  F0 0C        BEQ $C4FF
//   $BF:C4F3  8D 11 18     STA $1811
//   $BF:C4F6  AD 17 19     LDA $1917
//   $BF:C4F9  09 02 00     ORA #$0002
//   $BF:C4FC  8D 17 19     STA $1917
//   $BF:C4FF  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFC42D_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFC42D_M0X0", 0xBFC42D);

    KIT_BLOCK(0xBFC42D, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xA8, 0xA6, 0xBD, 0x9D, 0xBD, 0x9D, 0xB9, 0x9D, 0xB9, 0x9D, 0xA6, 0xB9, 0x8D, 0xB9, 0x9D, 0xA6, 0xAD, 0x3A, 0x3A, 0x29, 0xA8, 0xB9, 0x38, 0xFD, 0x85, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1811)));       // $BF:C42D  LDA $1811
    kit_and16<kNoFlags>(cpu, 0x003F);                                    // $BF:C430  AND #$003F
    kit_tay16<kNoFlags>(cpu);                                            // $BF:C433  TAY
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFC42D, 0x82))); // $BF:C434  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFC42D, 0x0B19))); // $BF:C436  LDA $0B19,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0FC1), cpu->a);                       // $BF:C439  STA $0FC1,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFC42D, 0x0BC1))); // $BF:C43C  LDA $0BC1,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0FF5), cpu->a);                       // $BF:C43F  STA $0FF5,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFC42D, 0x1815))); // $BF:C442  LDA $1815,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B19), cpu->a);                       // $BF:C445  STA $0B19,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFC42D, 0x1855))); // $BF:C448  LDA $1855,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $BF:C44B  STA $0BC1,X
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFC42D, 0x84))); // $BF:C44E  LDX $84
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFC42D, 0x18D5))); // $BF:C450  LDA $18D5,Y
    kit_wr16(cpu, kit_abs(cpu, 0x1921), cpu->a);                         // $BF:C453  STA $1921
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFC42D, 0x1895))); // $BF:C456  LDA $1895,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x16CD), cpu->a);                       // $BF:C459  STA $16CD,X
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFC42D, 0x82))); // $BF:C45C  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1813)));       // $BF:C45E  LDA $1813
    kit_dec_a16<kNoFlags>(cpu);                                          // $BF:C461  DEC A
    kit_dec_a16<kNoFlags>(cpu);                                          // $BF:C462  DEC A
    kit_and16<kNoFlags>(cpu, 0x003F);                                    // $BF:C463  AND #$003F
    kit_tay16<kNoFlags>(cpu);                                            // $BF:C466  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFC42D, 0x1815))); // $BF:C467  LDA $1815,Y
    kit_sec(cpu);                                                        // $BF:C46A  SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFC42D, 0x0B19)));  // $BF:C46B  SBC $0B19,X
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFC42D, 0x76), cpu->a);                // $BF:C46E  STA $76
    if (kit_branch(cpu, 0xBFC42D, !cpu->flag_z)) goto block_C474;        // $BF:C470  BNE $C474

    KIT_BLOCK(0xBFC472, kit_cycles(kW16, kW16, {0x80}));
    goto block_C477;                                                     // $BF:C472  BRA $C477

block_C474:
    KIT_BLOCK(0xBFC474, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BF8C8E, 0xBFC474);                                 // $BF:C474  JSR $8C8E

block_C477:
    KIT_BLOCK(0xBFC477, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Collision_GetSurfaceYAtPoint, 0xBFC477);                // $BF:C477  JSL $81:8000

    KIT_BLOCK(0xBFC47B, kit_cycles(kW16, kW16, {0x38, 0xFD, 0x9D, 0xD0}));
    kit_sec(cpu);                                                        // $BF:C47B  SEC
    kit_sbc16<kFlagV | kFlagZ>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFC47B, 0x0BC1))); // $BF:C47C  SBC $0BC1,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1631), cpu->a);                       // $BF:C47F  STA $1631,X
    if (kit_branch(cpu, 0xBFC47B, !cpu->flag_z)) goto block_C4E6;        // $BF:C482  BNE $C4E6

    KIT_BLOCK(0xBFC484, kit_cycles(kW16, kW16, {0xA5, 0x10}));
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFC484, 0x76))); // $BF:C484  LDA $76
    if (kit_branch(cpu, 0xBFC484, !cpu->flag_n)) goto block_C48C;        // $BF:C486  BPL $C48C

    KIT_BLOCK(0xBFC488, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:C488  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $BF:C48B  INC A

block_C48C:
    KIT_BLOCK(0xBFC48C, kit_cycles(kW16, kW16, {0xA8, 0xAD, 0x29, 0xD0}));
    kit_tay16<kNoFlags>(cpu);                                            // $BF:C48C  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1917)));       // $BF:C48D  LDA $1917
    kit_and16<kFlagZ>(cpu, 0x0020);                                      // $BF:C490  AND #$0020
    if (kit_branch(cpu, 0xBFC48C, !cpu->flag_z)) goto block_C4BF;        // $BF:C493  BNE $C4BF

    KIT_BLOCK(0xBFC495, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1917)));       // $BF:C495  LDA $1917
    kit_and16<kFlagZ>(cpu, 0x0008);                                      // $BF:C498  AND #$0008
    if (kit_branch(cpu, 0xBFC495, !cpu->flag_z)) goto block_C4AE;        // $BF:C49B  BNE $C4AE

    KIT_BLOCK(0xBFC49D, kit_cycles(kW16, kW16, {0x98, 0xC9, 0x30}));
    kit_tya16<kNoFlags>(cpu);                                            // $BF:C49D  TYA
    kit_cmp16(cpu, 0x001C);                                              // $BF:C49E  CMP #$001C
    if (kit_branch(cpu, 0xBFC49D, cpu->flag_n)) goto block_C4FF;         // $BF:C4A1  BMI $C4FF

    KIT_BLOCK(0xBFC4A3, kit_cycles(kW16, kW16, {0xAD, 0x09, 0x8D, 0x80}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1917)));       // $BF:C4A3  LDA $1917
    kit_ora16(cpu, 0x0008);                                              // $BF:C4A6  ORA #$0008
    kit_wr16(cpu, kit_abs(cpu, 0x1917), cpu->a);                         // $BF:C4A9  STA $1917
    goto block_C4FF;                                                     // $BF:C4AC  BRA $C4FF

block_C4AE:
    KIT_BLOCK(0xBFC4AE, kit_cycles(kW16, kW16, {0x98, 0xC9, 0x10}));
    kit_tya16<kNoFlags>(cpu);                                            // $BF:C4AE  TYA
    kit_cmp16<kFlagN | kFlagC>(cpu, 0x001C);                             // $BF:C4AF  CMP #$001C
    if (kit_branch(cpu, 0xBFC4AE, !cpu->flag_n)) goto block_C4C5;        // $BF:C4B2  BPL $C4C5

    KIT_BLOCK(0xBFC4B4, kit_cycles(kW16, kW16, {0xAD, 0x29, 0x8D, 0x80}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1917)));       // $BF:C4B4  LDA $1917
    kit_and16(cpu, 0xFFF7);                                              // $BF:C4B7  AND #$FFF7
    kit_wr16(cpu, kit_abs(cpu, 0x1917), cpu->a);                         // $BF:C4BA  STA $1917
    goto block_C4FF;                                                     // $BF:C4BD  BRA $C4FF

block_C4BF:
    KIT_BLOCK(0xBFC4BF, kit_cycles(kW16, kW16, {0x4D, 0x8D}));
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1917)));       // $BF:C4BF  EOR $1917
    kit_wr16(cpu, kit_abs(cpu, 0x1917), cpu->a);                         // $BF:C4C2  STA $1917

block_C4C5:
    KIT_BLOCK(0xBFC4C5, kit_cycles(kW16, kW16, {0xAD, 0x1A, 0x1A, 0x29, 0xCD, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1811)));       // $BF:C4C5  LDA $1811
    kit_inc_a16<kNoFlags>(cpu);                                          // $BF:C4C8  INC A
    kit_inc_a16<kNoFlags>(cpu);                                          // $BF:C4C9  INC A
    kit_and16<kNoFlags>(cpu, 0x003F);                                    // $BF:C4CA  AND #$003F
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1813)));                 // $BF:C4CD  CMP $1813
    if (kit_branch(cpu, 0xBFC4C5, cpu->flag_z)) goto block_C4FF;         // $BF:C4D0  BEQ $C4FF

    KIT_BLOCK(0xBFC4D2, kit_cycles(kW16, kW16, {0x8D, 0xAD, 0x09, 0x8D, 0xA9, 0x8D, 0x80}));
    kit_wr16(cpu, kit_abs(cpu, 0x1811), cpu->a);                         // $BF:C4D2  STA $1811
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1917)));       // $BF:C4D5  LDA $1917
    kit_ora16<kNoFlags>(cpu, 0x0004);                                    // $BF:C4D8  ORA #$0004
    kit_wr16(cpu, kit_abs(cpu, 0x1917), cpu->a);                         // $BF:C4DB  STA $1917
    kit_lda16(cpu, 0x0003);                                              // $BF:C4DE  LDA #$0003
    kit_wr16(cpu, kit_abs(cpu, 0x1915), cpu->a);                         // $BF:C4E1  STA $1915
    goto block_C4FF;                                                     // $BF:C4E4  BRA $C4FF

block_C4E6:
    KIT_BLOCK(0xBFC4E6, kit_cycles(kW16, kW16, {0xAD, 0x1A, 0x1A, 0x29, 0xCD, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1811)));       // $BF:C4E6  LDA $1811
    kit_inc_a16<kNoFlags>(cpu);                                          // $BF:C4E9  INC A
    kit_inc_a16<kNoFlags>(cpu);                                          // $BF:C4EA  INC A
    kit_and16<kNoFlags>(cpu, 0x003F);                                    // $BF:C4EB  AND #$003F
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1813)));                 // $BF:C4EE  CMP $1813
    if (kit_branch(cpu, 0xBFC4E6, cpu->flag_z)) goto block_C4FF;         // $BF:C4F1  BEQ $C4FF

    KIT_BLOCK(0xBFC4F3, kit_cycles(kW16, kW16, {0x8D, 0xAD, 0x09, 0x8D}));
    kit_wr16(cpu, kit_abs(cpu, 0x1811), cpu->a);                         // $BF:C4F3  STA $1811
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1917)));       // $BF:C4F6  LDA $1917
    kit_ora16(cpu, 0x0002);                                              // $BF:C4F9  ORA #$0002
    kit_wr16(cpu, kit_abs(cpu, 0x1917), cpu->a);                         // $BF:C4FC  STA $1917

block_C4FF:
    KIT_BLOCK(0xBFC4FF, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFC4FF);                                                   // $BF:C4FF  RTS
}
