// The hero's input step, called by JSR from the hero states with their input
// set in A. It stores the set in HeroInputSet and clears the hero-switch
// result $1E19; in the pad-per-hero mode (PlayerModeFlag = 1) it makes the
// active hero's pad the controlling one (dp $44 = bit 1 of
// ActiveHeroSelector) and, when the option word $056B is non-zero, ORs the
// other pad's Select (and A while the hero rides nothing) into the
// controlling pad's held and new words, which stay so for the frame. The
// controlling pad's words go to dp $7E/$80 and to the hero's copies
// $16ED/$16E9, the run flag (bit 2 of HeroFlags) is cleared, and the button
// groups run in their fixed order, each test reading dp $7E afresh (a hero
// switch clears it for the later groups): Up, else Down, else the
// no-vertical handler; Left, else Right, else the no-horizontal handler; A;
// B or its not-held handler; X; Y or its not-held handler; L; R; Select,
// else bit 6 of $1917 is cleared; Start. It returns with the carry = bit 0
// of $1E19 and A = $1E19 >> 1.
//
// Bytes reconstructed from the step's description; its ten stated call
// sites (the handlers of no vertical and no horizontal direction, A, B, B
// not held, Y, L, R, Select and Start) and the RTS at $BF:B389 fix the
// lengths.
// free bytes: $BF:B299-$B2A3 the helping mask by LDA #$2080, LDX $0512,Y and a
// branch over LDA #$2000: the call stated at $BF:B302 leaves two bytes fewer
// than a load and a BRA in each arm (stated)
// free bytes: $BF:B27F STZ $1E19 for the zero store (shortest)
// free bytes: $BF:B282-$B37C dp $42, $44, $76, $7E, $80 and $84 direct page
// (shortest)
// free bytes: $BF:B2F4 $BF:B300 $BF:B30F $BF:B31B $BF:B334 $BF:B34D $BF:B370 BRA
// over the other arm of a button group (shortest)
// stated at: $BF:B302 JSR CODE_BFC1A1
// stated at: $BF:B31D JSR CODE_BFC18A
// stated at: $BF:B327 JSR CODE_BFB830
// stated at: $BF:B331 JSR CODE_BFB8DD
// stated at: $BF:B336 JSR CODE_BFC1B9
// stated at: $BF:B34A JSR CODE_BFBC4B
// stated at: $BF:B359 JSR CODE_BFBEE8
// stated at: $BF:B363 JSR CODE_BFBEEA
// stated at: $BF:B36D JSR CODE_BFBF86
// stated at: $BF:B370 block
// stated at: $BF:B382 JSR CODE_BFBEEC
// stated at: $BF:B389 RTS
//
// precision: reconstructed
//
//   $BF:B27C  8D 0F 18     STA $180F
//   $BF:B27F  9C 19 1E     STZ $1E19
//   $BF:B282  A5 42        LDA $42
//   $BF:B284  C9 01 00     CMP #$0001
//   $BF:B287  D0 3E        BNE $B2C7
//   $BF:B289  AD 6F 05     LDA $056F
//   $BF:B28C  29 02 00     AND #$0002
//   $BF:B28F  4A           LSR A
//   $BF:B290  85 44        STA $44
//   $BF:B292  AD 6B 05     LDA $056B
//   $BF:B295  F0 30        BEQ $B2C7
//   $BF:B297  A4 84        LDY $84
//   $BF:B299  A9 80 20     LDA #$2080
//   $BF:B29C  BE 12 05     LDX $0512,Y
//   $BF:B29F  F0 03        BEQ $B2A4
//   $BF:B2A1  A9 00 20     LDA #$2000
//   $BF:B2A4  85 76        STA $76
//   $BF:B2A6  A5 44        LDA $44
//   $BF:B2A8  0A           ASL A
//   $BF:B2A9  AA           TAX
//   $BF:B2AA  A5 44        LDA $44
//   $BF:B2AC  49 01 00     EOR #$0001
//   $BF:B2AF  0A           ASL A
//   $BF:B2B0  A8           TAY
//   $BF:B2B1  B9 04 05     LDA $0504,Y
//   $BF:B2B4  25 76        AND $76
//   $BF:B2B6  1D 04 05     ORA $0504,X
//   $BF:B2B9  9D 04 05     STA $0504,X
//   $BF:B2BC  B9 00 05     LDA $0500,Y
//   $BF:B2BF  25 76        AND $76
//   $BF:B2C1  1D 00 05     ORA $0500,X
//   $BF:B2C4  9D 00 05     STA $0500,X
//   $BF:B2C7  A5 44        LDA $44
//   $BF:B2C9  0A           ASL A
//   $BF:B2CA  AA           TAX
//   $BF:B2CB  BD 04 05     LDA $0504,X
//   $BF:B2CE  85 80        STA $80
//   $BF:B2D0  BD 00 05     LDA $0500,X
//   $BF:B2D3  85 7E        STA $7E
//   $BF:B2D5  A4 84        LDY $84
//   $BF:B2D7  A5 80        LDA $80
//   $BF:B2D9  99 E9 16     STA $16E9,Y
//   $BF:B2DC  A5 7E        LDA $7E
//   $BF:B2DE  99 ED 16     STA $16ED,Y
//   $BF:B2E1  B9 99 16     LDA $1699,Y
//   $BF:B2E4  29 FB FF     AND #$FFFB
//   $BF:B2E7  99 99 16     STA $1699,Y
//   $BF:B2EA  A5 7E        LDA $7E
//   $BF:B2EC  29 00 08     AND #$0800
//   $BF:B2EF  F0 05        BEQ $B2F6
//   $BF:B2F1  20 8A B3     JSR $B38A
//   $BF:B2F4  80 0F        BRA $B305
//   $BF:B2F6  A5 7E        LDA $7E
//   $BF:B2F8  29 00 04     AND #$0400
//   $BF:B2FB  F0 05        BEQ $B302
//   $BF:B2FD  20 FE B3     JSR $B3FE
//   $BF:B300  80 03        BRA $B305
//   $BF:B302  20 A1 C1     JSR $C1A1
//   $BF:B305  A5 7E        LDA $7E
//   $BF:B307  29 00 02     AND #$0200
//   $BF:B30A  F0 05        BEQ $B311
//   $BF:B30C  20 AE B5     JSR $B5AE
//   $BF:B30F  80 0F        BRA $B320
//   $BF:B311  A5 7E        LDA $7E
//   $BF:B313  29 00 01     AND #$0100
//   $BF:B316  F0 05        BEQ $B31D
//   $BF:B318  20 C5 B6     JSR $B6C5
//   $BF:B31B  80 03        BRA $B320
//   $BF:B31D  20 8A C1     JSR $C18A
//   $BF:B320  A5 7E        LDA $7E
//   $BF:B322  29 80 00     AND #$0080
//   $BF:B325  F0 03        BEQ $B32A
//   $BF:B327  20 30 B8     JSR $B830
//   $BF:B32A  A5 7E        LDA $7E
//   $BF:B32C  29 00 80     AND #$8000
//   $BF:B32F  F0 05        BEQ $B336
//   $BF:B331  20 DD B8     JSR $B8DD
//   $BF:B334  80 03        BRA $B339
//   $BF:B336  20 B9 C1     JSR $C1B9
//   $BF:B339  A5 7E        LDA $7E
//   $BF:B33B  29 40 00     AND #$0040
//   $BF:B33E  F0 03        BEQ $B343
//   $BF:B340  20 F4 BB     JSR $BBF4
//   $BF:B343  A5 7E        LDA $7E
//   $BF:B345  29 00 40     AND #$4000
//   $BF:B348  F0 05        BEQ $B34F
//   $BF:B34A  20 4B BC     JSR $BC4B
//   $BF:B34D  80 03        BRA $B352
//   $BF:B34F  20 06 BC     JSR $BC06
//   $BF:B352  A5 7E        LDA $7E
//   $BF:B354  29 20 00     AND #$0020
//   $BF:B357  F0 03        BEQ $B35C
//   $BF:B359  20 E8 BE     JSR $BEE8
//   $BF:B35C  A5 7E        LDA $7E
//   $BF:B35E  29 10 00     AND #$0010
//   $BF:B361  F0 03        BEQ $B366
//   $BF:B363  20 EA BE     JSR $BEEA
//   $BF:B366  A5 7E        LDA $7E
//   $BF:B368  29 00 20     AND #$2000
//   $BF:B36B  F0 05        BEQ $B372
//   $BF:B36D  20 86 BF     JSR $BF86
//   $BF:B370  80 09        BRA $B37B
//   $BF:B372  AD 17 19     LDA $1917
//   $BF:B375  29 BF FF     AND #$FFBF
//   $BF:B378  8D 17 19     STA $1917
//   $BF:B37B  A5 7E        LDA $7E
//   $BF:B37D  29 00 10     AND #$1000
//   $BF:B380  F0 03        BEQ $B385
//   $BF:B382  20 EC BE     JSR $BEEC
//   $BF:B385  AD 19 1E     LDA $1E19
//   $BF:B388  4A           LSR A
//   $BF:B389  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int Player_ProcessInput_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("Player_ProcessInput_M0X0", 0xBFB27C);

    KIT_BLOCK(0xBFB27C, kit_cycles(kW16, kW16, {0x8D, 0x9C, 0xA5, 0xC9, 0xD0}));
    kit_wr16(cpu, kit_abs(cpu, 0x180F), cpu->a);                         // $BF:B27C  STA $180F
    kit_wr16(cpu, kit_abs(cpu, 0x1E19), 0);                              // $BF:B27F  STZ $1E19
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB27C, 0x42))); // $BF:B282  LDA $42
    kit_cmp16<kFlagZ>(cpu, 0x0001);                                      // $BF:B284  CMP #$0001
    if (kit_branch(cpu, 0xBFB27C, !cpu->flag_z)) goto block_B2C7;        // $BF:B287  BNE $B2C7

    KIT_BLOCK(0xBFB289, kit_cycles(kW16, kW16, {0xAD, 0x29, 0x4A, 0x85, 0xAD, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x056F)));       // $BF:B289  LDA $056F
    kit_and16<kNoFlags>(cpu, 0x0002);                                    // $BF:B28C  AND #$0002
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BF:B28F  LSR A
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFB289, 0x44), cpu->a);                // $BF:B290  STA $44
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x056B)));         // $BF:B292  LDA $056B
    if (kit_branch(cpu, 0xBFB289, cpu->flag_z)) goto block_B2C7;         // $BF:B295  BEQ $B2C7

    KIT_BLOCK(0xBFB297, kit_cycles(kW16, kW16, {0xA4, 0xA9, 0xBE, 0xF0}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB297, 0x84))); // $BF:B297  LDY $84
    kit_lda16<kNoFlags>(cpu, 0x2080);                                    // $BF:B299  LDA #$2080
    kit_ldx16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFB297, 0x0512))); // $BF:B29C  LDX $0512,Y
    if (kit_branch(cpu, 0xBFB297, cpu->flag_z)) goto block_B2A4;         // $BF:B29F  BEQ $B2A4

    KIT_BLOCK(0xBFB2A1, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16<kNoFlags>(cpu, 0x2000);                                    // $BF:B2A1  LDA #$2000

block_B2A4:
    KIT_BLOCK(0xBFB2A4, kit_cycles(kW16, kW16, {0x85, 0xA5, 0x0A, 0xAA, 0xA5, 0x49, 0x0A, 0xA8, 0xB9, 0x25, 0x1D, 0x9D, 0xB9, 0x25, 0x1D, 0x9D}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFB2A4, 0x76), cpu->a);                // $BF:B2A4  STA $76
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB2A4, 0x44))); // $BF:B2A6  LDA $44
    kit_asl_a16<kNoFlags>(cpu);                                          // $BF:B2A8  ASL A
    kit_tax16<kNoFlags>(cpu);                                            // $BF:B2A9  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB2A4, 0x44))); // $BF:B2AA  LDA $44
    kit_eor16<kNoFlags>(cpu, 0x0001);                                    // $BF:B2AC  EOR #$0001
    kit_asl_a16<kNoFlags>(cpu);                                          // $BF:B2AF  ASL A
    kit_tay16<kNoFlags>(cpu);                                            // $BF:B2B0  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFB2A4, 0x0504))); // $BF:B2B1  LDA $0504,Y
    kit_and16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB2A4, 0x76))); // $BF:B2B4  AND $76
    kit_ora16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFB2A4, 0x0504))); // $BF:B2B6  ORA $0504,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0504), cpu->a);                       // $BF:B2B9  STA $0504,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFB2A4, 0x0500))); // $BF:B2BC  LDA $0500,Y
    kit_and16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB2A4, 0x76))); // $BF:B2BF  AND $76
    kit_ora16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFB2A4, 0x0500))); // $BF:B2C1  ORA $0500,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0500), cpu->a);                       // $BF:B2C4  STA $0500,X

block_B2C7:
    KIT_BLOCK(0xBFB2C7, kit_cycles(kW16, kW16, {0xA5, 0x0A, 0xAA, 0xBD, 0x85, 0xBD, 0x85, 0xA4, 0xA5, 0x99, 0xA5, 0x99, 0xB9, 0x29, 0x99, 0xA5, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB2C7, 0x44))); // $BF:B2C7  LDA $44
    kit_asl_a16<kFlagC>(cpu);                                            // $BF:B2C9  ASL A
    kit_tax16<kNoFlags>(cpu);                                            // $BF:B2CA  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFB2C7, 0x0504))); // $BF:B2CB  LDA $0504,X
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFB2C7, 0x80), cpu->a);                // $BF:B2CE  STA $80
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFB2C7, 0x0500))); // $BF:B2D0  LDA $0500,X
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFB2C7, 0x7E), cpu->a);                // $BF:B2D3  STA $7E
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB2C7, 0x84))); // $BF:B2D5  LDY $84
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB2C7, 0x80))); // $BF:B2D7  LDA $80
    kit_wr16(cpu, kit_abs_y(cpu, 0x16E9), cpu->a);                       // $BF:B2D9  STA $16E9,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB2C7, 0x7E))); // $BF:B2DC  LDA $7E
    kit_wr16(cpu, kit_abs_y(cpu, 0x16ED), cpu->a);                       // $BF:B2DE  STA $16ED,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFB2C7, 0x1699))); // $BF:B2E1  LDA $1699,Y
    kit_and16<kNoFlags>(cpu, 0xFFFB);                                    // $BF:B2E4  AND #$FFFB
    kit_wr16(cpu, kit_abs_y(cpu, 0x1699), cpu->a);                       // $BF:B2E7  STA $1699,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB2C7, 0x7E))); // $BF:B2EA  LDA $7E
    kit_and16(cpu, 0x0800);                                              // $BF:B2EC  AND #$0800
    if (kit_branch(cpu, 0xBFB2C7, cpu->flag_z)) goto block_B2F6;         // $BF:B2EF  BEQ $B2F6

    KIT_BLOCK(0xBFB2F1, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFB38A, 0xBFB2F1);                                 // $BF:B2F1  JSR $B38A

    KIT_BLOCK(0xBFB2F4, kit_cycles(kW16, kW16, {0x80}));
    goto block_B305;                                                     // $BF:B2F4  BRA $B305

block_B2F6:
    KIT_BLOCK(0xBFB2F6, kit_cycles(kW16, kW16, {0xA5, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB2F6, 0x7E))); // $BF:B2F6  LDA $7E
    kit_and16(cpu, 0x0400);                                              // $BF:B2F8  AND #$0400
    if (kit_branch(cpu, 0xBFB2F6, cpu->flag_z)) goto block_B302;         // $BF:B2FB  BEQ $B302

    KIT_BLOCK(0xBFB2FD, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFB3FE, 0xBFB2FD);                                 // $BF:B2FD  JSR $B3FE

    KIT_BLOCK(0xBFB300, kit_cycles(kW16, kW16, {0x80}));
    goto block_B305;                                                     // $BF:B300  BRA $B305

block_B302:
    KIT_BLOCK(0xBFB302, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFC1A1, 0xBFB302);                                 // $BF:B302  JSR $C1A1

block_B305:
    KIT_BLOCK(0xBFB305, kit_cycles(kW16, kW16, {0xA5, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB305, 0x7E))); // $BF:B305  LDA $7E
    kit_and16(cpu, 0x0200);                                              // $BF:B307  AND #$0200
    if (kit_branch(cpu, 0xBFB305, cpu->flag_z)) goto block_B311;         // $BF:B30A  BEQ $B311

    KIT_BLOCK(0xBFB30C, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFB5AE, 0xBFB30C);                                 // $BF:B30C  JSR $B5AE

    KIT_BLOCK(0xBFB30F, kit_cycles(kW16, kW16, {0x80}));
    goto block_B320;                                                     // $BF:B30F  BRA $B320

block_B311:
    KIT_BLOCK(0xBFB311, kit_cycles(kW16, kW16, {0xA5, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB311, 0x7E))); // $BF:B311  LDA $7E
    kit_and16(cpu, 0x0100);                                              // $BF:B313  AND #$0100
    if (kit_branch(cpu, 0xBFB311, cpu->flag_z)) goto block_B31D;         // $BF:B316  BEQ $B31D

    KIT_BLOCK(0xBFB318, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFB6C5, 0xBFB318);                                 // $BF:B318  JSR $B6C5

    KIT_BLOCK(0xBFB31B, kit_cycles(kW16, kW16, {0x80}));
    goto block_B320;                                                     // $BF:B31B  BRA $B320

block_B31D:
    KIT_BLOCK(0xBFB31D, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFC18A, 0xBFB31D);                                 // $BF:B31D  JSR $C18A

block_B320:
    KIT_BLOCK(0xBFB320, kit_cycles(kW16, kW16, {0xA5, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB320, 0x7E))); // $BF:B320  LDA $7E
    kit_and16(cpu, 0x0080);                                              // $BF:B322  AND #$0080
    if (kit_branch(cpu, 0xBFB320, cpu->flag_z)) goto block_B32A;         // $BF:B325  BEQ $B32A

    KIT_BLOCK(0xBFB327, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFB830, 0xBFB327);                                 // $BF:B327  JSR $B830

block_B32A:
    KIT_BLOCK(0xBFB32A, kit_cycles(kW16, kW16, {0xA5, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB32A, 0x7E))); // $BF:B32A  LDA $7E
    kit_and16(cpu, 0x8000);                                              // $BF:B32C  AND #$8000
    if (kit_branch(cpu, 0xBFB32A, cpu->flag_z)) goto block_B336;         // $BF:B32F  BEQ $B336

    KIT_BLOCK(0xBFB331, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFB8DD, 0xBFB331);                                 // $BF:B331  JSR $B8DD

    KIT_BLOCK(0xBFB334, kit_cycles(kW16, kW16, {0x80}));
    goto block_B339;                                                     // $BF:B334  BRA $B339

block_B336:
    KIT_BLOCK(0xBFB336, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFC1B9, 0xBFB336);                                 // $BF:B336  JSR $C1B9

block_B339:
    KIT_BLOCK(0xBFB339, kit_cycles(kW16, kW16, {0xA5, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB339, 0x7E))); // $BF:B339  LDA $7E
    kit_and16(cpu, 0x0040);                                              // $BF:B33B  AND #$0040
    if (kit_branch(cpu, 0xBFB339, cpu->flag_z)) goto block_B343;         // $BF:B33E  BEQ $B343

    KIT_BLOCK(0xBFB340, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFBBF4, 0xBFB340);                                 // $BF:B340  JSR $BBF4

block_B343:
    KIT_BLOCK(0xBFB343, kit_cycles(kW16, kW16, {0xA5, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB343, 0x7E))); // $BF:B343  LDA $7E
    kit_and16(cpu, 0x4000);                                              // $BF:B345  AND #$4000
    if (kit_branch(cpu, 0xBFB343, cpu->flag_z)) goto block_B34F;         // $BF:B348  BEQ $B34F

    KIT_BLOCK(0xBFB34A, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFBC4B, 0xBFB34A);                                 // $BF:B34A  JSR $BC4B

    KIT_BLOCK(0xBFB34D, kit_cycles(kW16, kW16, {0x80}));
    goto block_B352;                                                     // $BF:B34D  BRA $B352

block_B34F:
    KIT_BLOCK(0xBFB34F, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFBC06, 0xBFB34F);                                 // $BF:B34F  JSR $BC06

block_B352:
    KIT_BLOCK(0xBFB352, kit_cycles(kW16, kW16, {0xA5, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB352, 0x7E))); // $BF:B352  LDA $7E
    kit_and16(cpu, 0x0020);                                              // $BF:B354  AND #$0020
    if (kit_branch(cpu, 0xBFB352, cpu->flag_z)) goto block_B35C;         // $BF:B357  BEQ $B35C

    KIT_BLOCK(0xBFB359, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFBEE8, 0xBFB359);                                 // $BF:B359  JSR $BEE8

block_B35C:
    KIT_BLOCK(0xBFB35C, kit_cycles(kW16, kW16, {0xA5, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB35C, 0x7E))); // $BF:B35C  LDA $7E
    kit_and16(cpu, 0x0010);                                              // $BF:B35E  AND #$0010
    if (kit_branch(cpu, 0xBFB35C, cpu->flag_z)) goto block_B366;         // $BF:B361  BEQ $B366

    KIT_BLOCK(0xBFB363, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFBEEA, 0xBFB363);                                 // $BF:B363  JSR $BEEA

block_B366:
    KIT_BLOCK(0xBFB366, kit_cycles(kW16, kW16, {0xA5, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB366, 0x7E))); // $BF:B366  LDA $7E
    kit_and16(cpu, 0x2000);                                              // $BF:B368  AND #$2000
    if (kit_branch(cpu, 0xBFB366, cpu->flag_z)) goto block_B372;         // $BF:B36B  BEQ $B372

    KIT_BLOCK(0xBFB36D, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFBF86, 0xBFB36D);                                 // $BF:B36D  JSR $BF86

    KIT_BLOCK(0xBFB370, kit_cycles(kW16, kW16, {0x80}));
    goto block_B37B;                                                     // $BF:B370  BRA $B37B

block_B372:
    KIT_BLOCK(0xBFB372, kit_cycles(kW16, kW16, {0xAD, 0x29, 0x8D}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1917)));       // $BF:B372  LDA $1917
    kit_and16<kNoFlags>(cpu, 0xFFBF);                                    // $BF:B375  AND #$FFBF
    kit_wr16(cpu, kit_abs(cpu, 0x1917), cpu->a);                         // $BF:B378  STA $1917

block_B37B:
    KIT_BLOCK(0xBFB37B, kit_cycles(kW16, kW16, {0xA5, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB37B, 0x7E))); // $BF:B37B  LDA $7E
    kit_and16(cpu, 0x1000);                                              // $BF:B37D  AND #$1000
    if (kit_branch(cpu, 0xBFB37B, cpu->flag_z)) goto block_B385;         // $BF:B380  BEQ $B385

    KIT_BLOCK(0xBFB382, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFBEEC, 0xBFB382);                                 // $BF:B382  JSR $BEEC

block_B385:
    KIT_BLOCK(0xBFB385, kit_cycles(kW16, kW16, {0xAD, 0x4A, 0x60}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E19)));       // $BF:B385  LDA $1E19
    kit_lsr_a16(cpu);                                                    // $BF:B388  LSR A
    KIT_RTS(0xBFB389);                                                   // $BF:B389  RTS
}
