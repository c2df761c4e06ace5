// Animal-buddy token collection (X = CurrentSpriteSlot): the placement entry is marked used
// (CODE_BCBC37), BuddyTokenDisplaySlot = the token, its position becomes screen space
// (CODE_B6C0F8); the kind index (0 for animation $014C, 1 for $014B, 2 for $014A, else 3) replaces
// $10D1; the kind's byte of TokenKindCounters goes up by one in 8 bits (4 or more becomes 1: $FF
// wraps to count 0) and is the count in $14F9; sound count + $5F (CODE_BFFB3A); from count 3
// SpritePassFlags = $0011 and the active hero's state $0051. DB = $B6 (left so); with Y = 2 x
// (count - 1) the flight words are the words at $B6:8466 + Y ($1375), $B6:8464 + Y ($13E9 and
// $0E89) and $B6:8462 + Y ($145D and $0F25), read through DB (an index past $FFFF carries into
// bank $B7); the slides start at $0800 and end at $0B00; the state goes up by one. For count 1 the
// second and third words are this routine's own last instructions, listed below.
//
// Bytes reconstructed from the routine's steps; the stated addresses of its last two instructions
// ($B6:8462, $B6:8465) fix their length, and the three-word table $B6:8466-$846B follows up to the
// next label.
// free bytes: $B6:83D6-$83D7 LDX $82 direct page (shortest)
// free bytes: $B6:83E9 INY for the step's +1/-1 within the extent (shortest)
// free bytes: $B6:83EF INY for the step's +1/-1 within the extent (shortest)
// free bytes: $B6:83F5 INY for the step's +1/-1 within the extent (shortest)
// free bytes: $B6:83FF INC A for the step's +1/-1 within the extent (shortest)
// free bytes: $B6:840B-$840D AND #$00FF for the step's bit test (mnemonic)
// free bytes: $B6:8438 DEC A for the step's +1/-1 within the extent (shortest)
// stated at: $B6:8465 RTL
//
// precision: reconstructed
//
//   $B6:83D2  22 37 BC BC  JSL $BC:BC37
//   $B6:83D6  A6 82        LDX $82
//   $B6:83D8  8E 27 1E     STX $1E27
//   $B6:83DB  20 F8 C0     JSR $C0F8
//   $B6:83DE  A0 00 00     LDY #$0000
//   $B6:83E1  BD D1 10     LDA $10D1,X
//   $B6:83E4  C9 4C 01     CMP #$014C
//   $B6:83E7  F0 0D        BEQ $83F6
//   $B6:83E9  C8           INY
//   $B6:83EA  C9 4B 01     CMP #$014B
//   $B6:83ED  F0 07        BEQ $83F6
//   $B6:83EF  C8           INY
//   $B6:83F0  C9 4A 01     CMP #$014A
//   $B6:83F3  F0 01        BEQ $83F6
//   $B6:83F5  C8           INY
//   $B6:83F6  98           TYA
//   $B6:83F7  9D D1 10     STA $10D1,X
//   $B6:83FA  E2 20        SEP #$20
//   $B6:83FC  B9 71 05     LDA $0571,Y
//   $B6:83FF  1A           INC A
//   $B6:8400  C9 04        CMP #$04
//   $B6:8402  90 02        BCC $8406
//   $B6:8404  A9 01        LDA #$01
//   $B6:8406  99 71 05     STA $0571,Y
//   $B6:8409  C2 20        REP #$20
//   $B6:840B  29 FF 00     AND #$00FF
//   $B6:840E  9D F9 14     STA $14F9,X
//   $B6:8411  18           CLC
//   $B6:8412  69 5F 00     ADC #$005F
//   $B6:8415  22 3A FB BF  JSL $BF:FB3A
//   $B6:8419  BD F9 14     LDA $14F9,X
//   $B6:841C  C9 03 00     CMP #$0003
//   $B6:841F  90 12        BCC $8433
//   $B6:8421  A9 11 00     LDA #$0011
//   $B6:8424  8D 29 19     STA $1929
//   $B6:8427  5A           PHY
//   $B6:8428  22 9C 9B 80  JSL $80:9B9C
//   $B6:842C  A9 51 00     LDA #$0051
//   $B6:842F  99 29 10     STA $1029,Y
//   $B6:8432  7A           PLY
//   $B6:8433  BD F9 14     LDA $14F9,X
//   $B6:8436  4B           PHK
//   $B6:8437  AB           PLB
//   $B6:8438  3A           DEC A
//   $B6:8439  0A           ASL A
//   $B6:843A  A8           TAY
//   $B6:843B  B9 66 84     LDA $8466,Y
//   $B6:843E  9D 75 13     STA $1375,X
//   $B6:8441  A9 00 0B     LDA #$0B00
//   $B6:8444  9D C5 14     STA $14C5,X
//   $B6:8447  B9 64 84     LDA $8464,Y
//   $B6:844A  9D E9 13     STA $13E9,X
//   $B6:844D  9D 89 0E     STA $0E89,X
//   $B6:8450  A9 00 08     LDA #$0800
//   $B6:8453  9D BD 0E     STA $0EBD,X
//   $B6:8456  9D 59 0F     STA $0F59,X
//   $B6:8459  B9 62 84     LDA $8462,Y
//   $B6:845C  9D 5D 14     STA $145D,X
//   $B6:845F  9D 25 0F     STA $0F25,X
//   $B6:8462  FE 29 10     INC $1029,X
//   $B6:8465  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B683D2_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B683D2_M0X0", 0xB683D2);

    KIT_BLOCK(0xB683D2, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BCBC37, 0xB683D2);                                 // $B6:83D2  JSL $BC:BC37

    KIT_BLOCK(0xB683D6, kit_cycles(kW16, kW16, {0xA6, 0x8E, 0x20}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB683D6, 0x82)));        // $B6:83D6  LDX $82
    kit_wr16(cpu, kit_abs(cpu, 0x1E27), cpu->x);                         // $B6:83D8  STX $1E27
    KIT_JSR(lbl::CODE_B6C0F8, 0xB683DB);                                 // $B6:83DB  JSR $C0F8

    KIT_BLOCK(0xB683DE, kit_cycles(kW16, kW16, {0xA0, 0xBD, 0xC9, 0xF0}));
    kit_ldy16<kNoFlags>(cpu, 0x0000);                                    // $B6:83DE  LDY #$0000
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB683DE, 0x10D1))); // $B6:83E1  LDA $10D1,X
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x014C);                             // $B6:83E4  CMP #$014C
    if (kit_branch(cpu, 0xB683DE, cpu->flag_z)) goto block_83F6;         // $B6:83E7  BEQ $83F6

    KIT_BLOCK(0xB683E9, kit_cycles(kW16, kW16, {0xC8, 0xC9, 0xF0}));
    kit_iny16<kNoFlags>(cpu);                                            // $B6:83E9  INY
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x014B);                             // $B6:83EA  CMP #$014B
    if (kit_branch(cpu, 0xB683E9, cpu->flag_z)) goto block_83F6;         // $B6:83ED  BEQ $83F6

    KIT_BLOCK(0xB683EF, kit_cycles(kW16, kW16, {0xC8, 0xC9, 0xF0}));
    kit_iny16<kNoFlags>(cpu);                                            // $B6:83EF  INY
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x014A);                             // $B6:83F0  CMP #$014A
    if (kit_branch(cpu, 0xB683EF, cpu->flag_z)) goto block_83F6;         // $B6:83F3  BEQ $83F6

    KIT_BLOCK(0xB683F5, kit_cycles(kW16, kW16, {0xC8}));
    kit_iny16<kNoFlags>(cpu);                                            // $B6:83F5  INY

block_83F6:
    KIT_BLOCK(0xB683F6, kit_cycles(kW16, kW16, {0x98, 0x9D, 0xE2}) + kit_cycles(kW8, kW16, {0xB9, 0x1A, 0xC9, 0x90}));
    kit_tya16(cpu);                                                      // $B6:83F6  TYA
    kit_wr16(cpu, kit_abs_x(cpu, 0x10D1), cpu->a);                       // $B6:83F7  STA $10D1,X
    kit_sep(cpu, 0x20);                                                  // $B6:83FA  SEP #$20
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs_y_rd(cpu, 0xB683F6, 0x0571))); // $B6:83FC  LDA $0571,Y
    kit_inc_a8<kNoFlags>(cpu);                                           // $B6:83FF  INC A
    kit_cmp8(cpu, 0x04);                                                 // $B6:8400  CMP #$04
    if (kit_branch(cpu, 0xB683F6, !cpu->flag_c)) goto block_8406;        // $B6:8402  BCC $8406

    KIT_BLOCK(0xB68404, kit_cycles(kW8, kW16, {0xA9}));
    kit_lda8(cpu, 0x01);                                                 // $B6:8404  LDA #$01

block_8406:
    KIT_BLOCK(0xB68406, kit_cycles(kW8, kW16, {0x99, 0xC2}) + kit_cycles(kW16, kW16, {0x29, 0x9D, 0x18, 0x69, 0x22}));
    kit_wr8(cpu, kit_abs_y(cpu, 0x0571), cpu->a);                        // $B6:8406  STA $0571,Y
    kit_rep(cpu, 0x20);                                                  // $B6:8409  REP #$20
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $B6:840B  AND #$00FF
    kit_wr16(cpu, kit_abs_x(cpu, 0x14F9), cpu->a);                       // $B6:840E  STA $14F9,X
    kit_clc(cpu);                                                        // $B6:8411  CLC
    kit_adc16(cpu, 0x005F);                                              // $B6:8412  ADC #$005F
    KIT_JSL(lbl::CODE_BFFB3A, 0xB68415);                                 // $B6:8415  JSL $BF:FB3A

    KIT_BLOCK(0xB68419, kit_cycles(kW16, kW16, {0xBD, 0xC9, 0x90}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB68419, 0x14F9))); // $B6:8419  LDA $14F9,X
    kit_cmp16<kFlagC>(cpu, 0x0003);                                      // $B6:841C  CMP #$0003
    if (kit_branch(cpu, 0xB68419, !cpu->flag_c)) goto block_8433;        // $B6:841F  BCC $8433

    KIT_BLOCK(0xB68421, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0x5A, 0x22}));
    kit_lda16(cpu, 0x0011);                                              // $B6:8421  LDA #$0011
    kit_wr16(cpu, kit_abs(cpu, 0x1929), cpu->a);                         // $B6:8424  STA $1929
    kit_phy16(cpu);                                                      // $B6:8427  PHY
    KIT_JSL(lbl::Player_GetIndexOffset_Far, 0xB68428);                   // $B6:8428  JSL $80:9B9C

    KIT_BLOCK(0xB6842C, kit_cycles(kW16, kW16, {0xA9, 0x99, 0x7A}));
    kit_lda16<kNoFlags>(cpu, 0x0051);                                    // $B6:842C  LDA #$0051
    kit_wr16(cpu, kit_abs_y(cpu, 0x1029), cpu->a);                       // $B6:842F  STA $1029,Y
    kit_ply16<kNoFlags>(cpu);                                            // $B6:8432  PLY

block_8433:
    KIT_BLOCK(0xB68433, kit_cycles(kW16, kW16, {0xBD, 0x4B, 0xAB, 0x3A, 0x0A, 0xA8, 0xB9, 0x9D, 0xA9, 0x9D, 0xB9, 0x9D, 0x9D, 0xA9, 0x9D, 0x9D, 0xB9, 0x9D, 0x9D, 0xFE, 0x6B}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB68433, 0x14F9))); // $B6:8433  LDA $14F9,X
    kit_phk(cpu);                                                        // $B6:8436  PHK
    kit_plb<kNoFlags>(cpu);                                              // $B6:8437  PLB
    kit_dec_a16<kNoFlags>(cpu);                                          // $B6:8438  DEC A
    kit_asl_a16<kFlagC>(cpu);                                            // $B6:8439  ASL A
    kit_tay16<kNoFlags>(cpu);                                            // $B6:843A  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB68433, 0x8466))); // $B6:843B  LDA $8466,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x1375), cpu->a);                       // $B6:843E  STA $1375,X
    kit_lda16<kNoFlags>(cpu, 0x0B00);                                    // $B6:8441  LDA #$0B00
    kit_wr16(cpu, kit_abs_x(cpu, 0x14C5), cpu->a);                       // $B6:8444  STA $14C5,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB68433, 0x8464))); // $B6:8447  LDA $8464,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x13E9), cpu->a);                       // $B6:844A  STA $13E9,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), cpu->a);                       // $B6:844D  STA $0E89,X
    kit_lda16<kNoFlags>(cpu, 0x0800);                                    // $B6:8450  LDA #$0800
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EBD), cpu->a);                       // $B6:8453  STA $0EBD,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F59), cpu->a);                       // $B6:8456  STA $0F59,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB68433, 0x8462))); // $B6:8459  LDA $8462,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x145D), cpu->a);                       // $B6:845C  STA $145D,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), cpu->a);                       // $B6:845F  STA $0F25,X
    kit_inc16(cpu, kit_abs_x(cpu, 0x1029));                              // $B6:8462  INC $1029,X
    KIT_RTL(0xB68465);                                                   // $B6:8465  RTL
}
