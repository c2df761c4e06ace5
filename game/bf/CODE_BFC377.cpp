// Follow-trail recorder for the hero in dp $82 (slot) / dp $84 (HeroIndex).
// A pending skip request (bit 1 of GameStateFlags) is cleared and nothing
// else happens. Otherwise the snapshot words $1919-$191F are refreshed;
// when the hero's x or y differs from its last recorded point
// ($0FC1/$0FF5) a point (x, y, flag word, animation) is written at the
// write index $1813 (used unmasked), bit 0 of $16CD is consumed, the write
// index advances modulo $40, a ring running onto the read index pushes it
// on ($1917 bit 0, $1915 = 3), and a reached mark $1925 becomes $FFFF.
//
// Bytes reconstructed from the routine's steps; the block and call-site
// addresses fix them, except the first block from $BF:C386, three bytes
// longer than the plainest form of its steps: the direct-page loads of the
// indices are written in their absolute forms and the x test subtracts;
// the order and length are fixed, those forms are not.
//
// free bytes: $BF:C386 LDY $0084 absolute, not direct page: the stated addresses fix its length (stated)
// free bytes: $BF:C38F LDX $0082 absolute, not direct page: the stated addresses fix its length (stated)
// free bytes: $BF:C3D2 $BF:C3E8 $4C direct page, not absolute $004C (shortest)
// free bytes: $BF:C3D4 $84 direct page, not absolute $0084 (shortest)
// free bytes: $BF:C3F3 $82 direct page, not absolute $0082 (shortest)
// stated at: $BF:C37F block
// stated at: $BF:C385 RTS
// stated at: $BF:C386 block
// stated at: $BF:C3AD block
// stated at: $BF:C3B5 block
// stated at: $BF:C3B5 RTS
// stated at: $BF:C3B6 block
// stated at: $BF:C403 block
// stated at: $BF:C41D block
// stated at: $BF:C425 block
// stated at: $BF:C425 RTS
// stated at: $BF:C426 block
// stated at: $BF:C42C RTS
//
// precision: reconstructed
//
//   $BF:C377  AD 79 05     LDA $0579
//   $BF:C37A  29 02 00     AND #$0002
//   $BF:C37D  F0 07        BEQ $C386
//   $BF:C37F  4D 79 05     EOR $0579
//   $BF:C382  8D 79 05     STA $0579
//   $BF:C385  60           RTS
//   $BF:C386  AC 84 00     LDY $0084
//   $BF:C389  B9 AD 16     LDA $16AD,Y
//   $BF:C38C  8D 1F 19     STA $191F
//   $BF:C38F  AE 82 00     LDX $0082
//   $BF:C392  BD 89 0E     LDA $0E89,X
//   $BF:C395  8D 1B 19     STA $191B
//   $BF:C398  BD 25 0F     LDA $0F25,X
//   $BF:C39B  8D 19 19     STA $1919
//   $BF:C39E  BD 31 16     LDA $1631,X
//   $BF:C3A1  8D 1D 19     STA $191D
//   $BF:C3A4  BD 19 0B     LDA $0B19,X
//   $BF:C3A7  38           SEC
//   $BF:C3A8  FD C1 0F     SBC $0FC1,X
//   $BF:C3AB  D0 09        BNE $C3B6
//   $BF:C3AD  BD F5 0F     LDA $0FF5,X
//   $BF:C3B0  DD C1 0B     CMP $0BC1,X
//   $BF:C3B3  D0 01        BNE $C3B6
//   $BF:C3B5  60           RTS
//   $BF:C3B6  AC 13 18     LDY $1813
//   $BF:C3B9  BD 19 0B     LDA $0B19,X
//   $BF:C3BC  9D C1 0F     STA $0FC1,X
//   $BF:C3BF  99 15 18     STA $1815,Y
//   $BF:C3C2  BD C1 0B     LDA $0BC1,X
//   $BF:C3C5  9D F5 0F     STA $0FF5,X
//   $BF:C3C8  99 55 18     STA $1855,Y
//   $BF:C3CB  BD A5 12     LDA $12A5,X
//   $BF:C3CE  EB           XBA
//   $BF:C3CF  29 00 FF     AND #$FF00
//   $BF:C3D2  85 4C        STA $4C
//   $BF:C3D4  A6 84        LDX $84
//   $BF:C3D6  BD AD 16     LDA $16AD,X
//   $BF:C3D9  99 D5 18     STA $18D5,Y
//   $BF:C3DC  BD 99 16     LDA $1699,X
//   $BF:C3DF  29 04 00     AND #$0004
//   $BF:C3E2  1D CD 16     ORA $16CD,X
//   $BF:C3E5  29 FF 00     AND #$00FF
//   $BF:C3E8  05 4C        ORA $4C
//   $BF:C3EA  99 95 18     STA $1895,Y
//   $BF:C3ED  29 FE FF     AND #$FFFE
//   $BF:C3F0  9D CD 16     STA $16CD,X
//   $BF:C3F3  A6 82        LDX $82
//   $BF:C3F5  C8           INY
//   $BF:C3F6  C8           INY
//   $BF:C3F7  98           TYA
//   $BF:C3F8  29 3F 00     AND #$003F
//   $BF:C3FB  8D 13 18     STA $1813
//   $BF:C3FE  CD 11 18     CMP $1811
//   $BF:C401  D0 1A        BNE $C41D
//   $BF:C403  AD 11 18     LDA $1811
//   $BF:C406  1A           INC A
//   $BF:C407  1A           INC A
//   $BF:C408  29 3F 00     AND #$003F
//   $BF:C40B  8D 11 18     STA $1811
//   $BF:C40E  AD 17 19     LDA $1917
//   $BF:C411  09 01 00     ORA #$0001
//   $BF:C414  8D 17 19     STA $1917
//   $BF:C417  A9 03 00     LDA #$0003
//   $BF:C41A  8D 15 19     STA $1915
//   $BF:C41D  AD 13 18     LDA $1813
//   $BF:C420  CD 25 19     CMP $1925
//   $BF:C423  F0 01        BEQ $C426
//   $BF:C425  60           RTS
//   $BF:C426  A9 FF FF     LDA #$FFFF
//   $BF:C429  8D 25 19     STA $1925
//   $BF:C42C  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFC377_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFC377_M0X0", 0xBFC377);

    KIT_BLOCK(0xBFC377, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579)));       // $BF:C377  LDA $0579
    kit_and16<kFlagZ>(cpu, 0x0002);                                      // $BF:C37A  AND #$0002
    if (kit_branch(cpu, 0xBFC377, cpu->flag_z)) goto block_C386;         // $BF:C37D  BEQ $C386

    KIT_BLOCK(0xBFC37F, kit_cycles(kW16, kW16, {0x4D, 0x8D, 0x60}));
    kit_eor16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579)));                 // $BF:C37F  EOR $0579
    kit_wr16(cpu, kit_abs(cpu, 0x0579), cpu->a);                         // $BF:C382  STA $0579
    KIT_RTS(0xBFC385);                                                   // $BF:C385  RTS

block_C386:
    KIT_BLOCK(0xBFC386, kit_cycles(kW16, kW16, {0xAC, 0xB9, 0x8D, 0xAE, 0xBD, 0x8D, 0xBD, 0x8D, 0xBD, 0x8D, 0xBD, 0x38, 0xFD, 0xD0}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0084)));       // $BF:C386  LDY $0084
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFC386, 0x16AD))); // $BF:C389  LDA $16AD,Y
    kit_wr16(cpu, kit_abs(cpu, 0x191F), cpu->a);                         // $BF:C38C  STA $191F
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0082)));       // $BF:C38F  LDX $0082
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFC386, 0x0E89))); // $BF:C392  LDA $0E89,X
    kit_wr16(cpu, kit_abs(cpu, 0x191B), cpu->a);                         // $BF:C395  STA $191B
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFC386, 0x0F25))); // $BF:C398  LDA $0F25,X
    kit_wr16(cpu, kit_abs(cpu, 0x1919), cpu->a);                         // $BF:C39B  STA $1919
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFC386, 0x1631))); // $BF:C39E  LDA $1631,X
    kit_wr16(cpu, kit_abs(cpu, 0x191D), cpu->a);                         // $BF:C3A1  STA $191D
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFC386, 0x0B19))); // $BF:C3A4  LDA $0B19,X
    kit_sec(cpu);                                                        // $BF:C3A7  SEC
    kit_sbc16<kFlagV | kFlagZ>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFC386, 0x0FC1))); // $BF:C3A8  SBC $0FC1,X
    if (kit_branch(cpu, 0xBFC386, !cpu->flag_z)) goto block_C3B6;        // $BF:C3AB  BNE $C3B6

    KIT_BLOCK(0xBFC3AD, kit_cycles(kW16, kW16, {0xBD, 0xDD, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFC3AD, 0x0FF5))); // $BF:C3AD  LDA $0FF5,X
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFC3AD, 0x0BC1)));  // $BF:C3B0  CMP $0BC1,X
    if (kit_branch(cpu, 0xBFC3AD, !cpu->flag_z)) goto block_C3B6;        // $BF:C3B3  BNE $C3B6

    KIT_BLOCK(0xBFC3B5, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFC3B5);                                                   // $BF:C3B5  RTS

block_C3B6:
    KIT_BLOCK(0xBFC3B6, kit_cycles(kW16, kW16, {0xAC, 0xBD, 0x9D, 0x99, 0xBD, 0x9D, 0x99, 0xBD, 0xEB, 0x29, 0x85, 0xA6, 0xBD, 0x99, 0xBD, 0x29, 0x1D, 0x29, 0x05, 0x99, 0x29, 0x9D, 0xA6, 0xC8, 0xC8, 0x98, 0x29, 0x8D, 0xCD, 0xD0}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1813)));       // $BF:C3B6  LDY $1813
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFC3B6, 0x0B19))); // $BF:C3B9  LDA $0B19,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0FC1), cpu->a);                       // $BF:C3BC  STA $0FC1,X
    kit_wr16(cpu, kit_abs_y(cpu, 0x1815), cpu->a);                       // $BF:C3BF  STA $1815,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFC3B6, 0x0BC1))); // $BF:C3C2  LDA $0BC1,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0FF5), cpu->a);                       // $BF:C3C5  STA $0FF5,X
    kit_wr16(cpu, kit_abs_y(cpu, 0x1855), cpu->a);                       // $BF:C3C8  STA $1855,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFC3B6, 0x12A5))); // $BF:C3CB  LDA $12A5,X
    kit_xba<kNoFlags>(cpu);                                              // $BF:C3CE  XBA
    kit_and16<kNoFlags>(cpu, 0xFF00);                                    // $BF:C3CF  AND #$FF00
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFC3B6, 0x4C), cpu->a);                // $BF:C3D2  STA $4C
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFC3B6, 0x84))); // $BF:C3D4  LDX $84
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFC3B6, 0x16AD))); // $BF:C3D6  LDA $16AD,X
    kit_wr16(cpu, kit_abs_y(cpu, 0x18D5), cpu->a);                       // $BF:C3D9  STA $18D5,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFC3B6, 0x1699))); // $BF:C3DC  LDA $1699,X
    kit_and16<kNoFlags>(cpu, 0x0004);                                    // $BF:C3DF  AND #$0004
    kit_ora16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFC3B6, 0x16CD))); // $BF:C3E2  ORA $16CD,X
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $BF:C3E5  AND #$00FF
    kit_ora16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFC3B6, 0x4C))); // $BF:C3E8  ORA $4C
    kit_wr16(cpu, kit_abs_y(cpu, 0x1895), cpu->a);                       // $BF:C3EA  STA $1895,Y
    kit_and16<kNoFlags>(cpu, 0xFFFE);                                    // $BF:C3ED  AND #$FFFE
    kit_wr16(cpu, kit_abs_x(cpu, 0x16CD), cpu->a);                       // $BF:C3F0  STA $16CD,X
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFC3B6, 0x82))); // $BF:C3F3  LDX $82
    kit_iny16<kNoFlags>(cpu);                                            // $BF:C3F5  INY
    kit_iny16<kNoFlags>(cpu);                                            // $BF:C3F6  INY
    kit_tya16<kNoFlags>(cpu);                                            // $BF:C3F7  TYA
    kit_and16<kNoFlags>(cpu, 0x003F);                                    // $BF:C3F8  AND #$003F
    kit_wr16(cpu, kit_abs(cpu, 0x1813), cpu->a);                         // $BF:C3FB  STA $1813
    kit_cmp16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1811)));         // $BF:C3FE  CMP $1811
    if (kit_branch(cpu, 0xBFC3B6, !cpu->flag_z)) goto block_C41D;        // $BF:C401  BNE $C41D

    KIT_BLOCK(0xBFC403, kit_cycles(kW16, kW16, {0xAD, 0x1A, 0x1A, 0x29, 0x8D, 0xAD, 0x09, 0x8D, 0xA9, 0x8D}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1811)));       // $BF:C403  LDA $1811
    kit_inc_a16<kNoFlags>(cpu);                                          // $BF:C406  INC A
    kit_inc_a16<kNoFlags>(cpu);                                          // $BF:C407  INC A
    kit_and16<kNoFlags>(cpu, 0x003F);                                    // $BF:C408  AND #$003F
    kit_wr16(cpu, kit_abs(cpu, 0x1811), cpu->a);                         // $BF:C40B  STA $1811
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1917)));       // $BF:C40E  LDA $1917
    kit_ora16<kNoFlags>(cpu, 0x0001);                                    // $BF:C411  ORA #$0001
    kit_wr16(cpu, kit_abs(cpu, 0x1917), cpu->a);                         // $BF:C414  STA $1917
    kit_lda16<kNoFlags>(cpu, 0x0003);                                    // $BF:C417  LDA #$0003
    kit_wr16(cpu, kit_abs(cpu, 0x1915), cpu->a);                         // $BF:C41A  STA $1915

block_C41D:
    KIT_BLOCK(0xBFC41D, kit_cycles(kW16, kW16, {0xAD, 0xCD, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1813)));       // $BF:C41D  LDA $1813
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1925)));                 // $BF:C420  CMP $1925
    if (kit_branch(cpu, 0xBFC41D, cpu->flag_z)) goto block_C426;         // $BF:C423  BEQ $C426

    KIT_BLOCK(0xBFC425, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFC425);                                                   // $BF:C425  RTS

block_C426:
    KIT_BLOCK(0xBFC426, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0x60}));
    kit_lda16(cpu, 0xFFFF);                                              // $BF:C426  LDA #$FFFF
    kit_wr16(cpu, kit_abs(cpu, 0x1925), cpu->a);                         // $BF:C429  STA $1925
    KIT_RTS(0xBFC42C);                                                   // $BF:C42C  RTS
}
