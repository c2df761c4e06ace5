// Leaving a level area, entered by JSL or by a continuation inside a JSL
// frame once the screen has faded to black. LevelExitFlags ($057D) bit 0 is
// set and $1A6D, $1A6B cleared; then one of four exits:
//   - LevelFlags bit 5, return from a side area: a negative
//     AreaReturnEntrance is made positive (and kept), ReturnEntranceNumber =
//     the active hero's HeroExitEntrance, the sequence started at $81E5
//     (JSL CODE_8081C5) and RTL; on entrance $61 an exit entrance whose
//     LevelFlagsTable word has bit 5 set is taken as it is; otherwise
//     ReturnEntranceNumber = AreaReturnEntrance, which is cleared;
//   - LevelFlags bit 10: the saved mount words are put back and play returns
//     to AreaReturnEntrance, which is cleared;
//   - the destination (the active hero's HeroExitEntrance) has bit 5, 10 or
//     11 in its LevelFlagsTable word: a side area of the same level; a
//     mount the hero rides is carried (CarriedMountType = $0516) and the
//     placement bits saved (CODE_BCBBBA);
//   - otherwise the level is left: both mount words cleared; by the level's
//     LevelEntranceTable value an exit pair ($E0, $E1, $E5, $E2, $E3, $E4)
//     records both levels and their connection and goes on to a fixed
//     entrance, level $68 goes to the level-entry screen of entrance $16
//     (CODE_80EAA6), any other records the map (CODE_BCB963); then the
//     after-level flow CODE_808159.
// The first three start the sequence at $81E5 through CODE_8081C5, whose RTL
// returns to the caller; the last does not return. LevelFlagsTable
// ($81:D102 + 2 x entrance) is read long-indexed: the doubling loses bit 15
// and the index carries into bank $82. The active hero's words are read at
// the first hero's address + Y - 2 (DEY, DEY after the slot lookup).
//
// Bytes reconstructed from the routine's steps; its stated block addresses
// ($B8:83A2, $83CD, $8408, $8429, $845F, $84B4, $84D7) and call sites
// ($B8:843A, $848E, $84C9) fix the instruction lengths and the places of
// the paths. No path runs through $B8:8403-$8407 or $B8:850F-$8519 (after
// a JML each), which are not listed.
//
// gap: $B8:8403-$8407 after a JML, reached by no path
// free bytes: $B8:83A6-$B8:83A7 $B8:83DD-$B8:83DE $B8:840C-$B8:840D $B8:842D-$B8:842E $B8:8450-$B8:8451 DEY,
// DEY for the hero words at $0512/$1705 + (Y - 2), as the block addresses need (stated)
// free bytes: $B8:83CA JMP to the level exit, out of a BRA's reach (stated)
// free bytes: $B8:83D0 BMI to the negative return at $B8:8445, the one stretch that holds it (stated)
// free bytes: $B8:8448 INC A for "add 1": the stretch before $B8:845F leaves no room for CLC, ADC (stated)
// free bytes: $B8:83F2 $B8:8499 $B8:849E $B8:84A3 $B8:84A8 $B8:84AD $B8:84B2 BRA (shortest)
// free bytes: $B8:84E5 one LDA #$0001 for the flag bit and the hero selector (shortest)
// stated at: $B8:83A2 JSL Player_GetIndexOffset_Far
// stated at: $B8:83CD block
// stated at: $B8:8408 JSL Player_GetIndexOffset_Far
// stated at: $B8:8429 JSL Player_GetIndexOffset_Far
// stated at: $B8:843A JSL CODE_BCBBBA
// stated at: $B8:845F block
// stated at: $B8:848E JSL CODE_BCB963
// stated at: $B8:84B4 JSR CODE_B8851A
// stated at: $B8:84C9 JSL CODE_BCB9C2
// stated at: $B8:84D7 JSR CODE_B8851A
//
// precision: reconstructed
//
//   $B8:8383  AD 7D 05     LDA $057D
//   $B8:8386  09 01 00     ORA #$0001
//   $B8:8389  8D 7D 05     STA $057D
//   $B8:838C  9C 6D 1A     STZ $1A6D
//   $B8:838F  9C 6B 1A     STZ $1A6B
//   $B8:8392  AD 15 1E     LDA $1E15
//   $B8:8395  29 20 00     AND #$0020
//   $B8:8398  D0 33        BNE $83CD
//   $B8:839A  AD 15 1E     LDA $1E15
//   $B8:839D  29 00 04     AND #$0400
//   $B8:83A0  D0 66        BNE $8408
//   $B8:83A2  22 9C 9B 80  JSL $80:9B9C
//   $B8:83A6  88           DEY
//   $B8:83A7  88           DEY
//   $B8:83A8  B9 05 17     LDA $1705,Y
//   $B8:83AB  85 40        STA $40
//   $B8:83AD  0A           ASL A
//   $B8:83AE  AA           TAX
//   $B8:83AF  BF 02 D1 81  LDA $81:D102,X
//   $B8:83B3  29 20 00     AND #$0020
//   $B8:83B6  D0 71        BNE $8429
//   $B8:83B8  BF 02 D1 81  LDA $81:D102,X
//   $B8:83BC  29 00 04     AND #$0400
//   $B8:83BF  D0 68        BNE $8429
//   $B8:83C1  BF 02 D1 81  LDA $81:D102,X
//   $B8:83C5  29 00 08     AND #$0800
//   $B8:83C8  D0 5F        BNE $8429
//   $B8:83CA  4C 5F 84     JMP $845F
//   $B8:83CD  AD 65 05     LDA $0565
//   $B8:83D0  30 73        BMI $8445
//   $B8:83D2  A5 3E        LDA $3E
//   $B8:83D4  C9 61 00     CMP #$0061
//   $B8:83D7  D0 1B        BNE $83F4
//   $B8:83D9  22 9C 9B 80  JSL $80:9B9C
//   $B8:83DD  88           DEY
//   $B8:83DE  88           DEY
//   $B8:83DF  B9 05 17     LDA $1705,Y
//   $B8:83E2  0A           ASL A
//   $B8:83E3  AA           TAX
//   $B8:83E4  BF 02 D1 81  LDA $81:D102,X
//   $B8:83E8  29 20 00     AND #$0020
//   $B8:83EB  F0 07        BEQ $83F4
//   $B8:83ED  B9 05 17     LDA $1705,Y
//   $B8:83F0  85 40        STA $40
//   $B8:83F2  80 08        BRA $83FC
//   $B8:83F4  AD 65 05     LDA $0565
//   $B8:83F7  85 40        STA $40
//   $B8:83F9  9C 65 05     STZ $0565
//   $B8:83FC  A9 E5 81     LDA #$81E5
//   $B8:83FF  5C C5 81 80  JML $80:81C5
//
//   $B8:8408  22 9C 9B 80  JSL $80:9B9C
//   $B8:840C  88           DEY
//   $B8:840D  88           DEY
//   $B8:840E  AD 5F 05     LDA $055F
//   $B8:8411  99 12 05     STA $0512,Y
//   $B8:8414  AD 61 05     LDA $0561
//   $B8:8417  8D 16 05     STA $0516
//   $B8:841A  AD 65 05     LDA $0565
//   $B8:841D  85 40        STA $40
//   $B8:841F  9C 65 05     STZ $0565
//   $B8:8422  A9 E5 81     LDA #$81E5
//   $B8:8425  5C C5 81 80  JML $80:81C5
//   $B8:8429  22 9C 9B 80  JSL $80:9B9C
//   $B8:842D  88           DEY
//   $B8:842E  88           DEY
//   $B8:842F  B9 12 05     LDA $0512,Y
//   $B8:8432  F0 06        BEQ $843A
//   $B8:8434  AD 16 05     LDA $0516
//   $B8:8437  8D 5D 05     STA $055D
//   $B8:843A  22 BA BB BC  JSL $BC:BBBA
//   $B8:843E  A9 E5 81     LDA #$81E5
//   $B8:8441  5C C5 81 80  JML $80:81C5
//   $B8:8445  49 FF FF     EOR #$FFFF
//   $B8:8448  1A           INC A
//   $B8:8449  8D 65 05     STA $0565
//   $B8:844C  22 9C 9B 80  JSL $80:9B9C
//   $B8:8450  88           DEY
//   $B8:8451  88           DEY
//   $B8:8452  B9 05 17     LDA $1705,Y
//   $B8:8455  85 40        STA $40
//   $B8:8457  A9 E5 81     LDA #$81E5
//   $B8:845A  22 C5 81 80  JSL $80:81C5
//   $B8:845E  6B           RTL
//   $B8:845F  9C 12 05     STZ $0512
//   $B8:8462  9C 14 05     STZ $0514
//   $B8:8465  A5 3E        LDA $3E
//   $B8:8467  22 AD BA BC  JSL $BC:BAAD
//   $B8:846B  C9 E0 00     CMP #$00E0
//   $B8:846E  F0 26        BEQ $8496
//   $B8:8470  C9 E1 00     CMP #$00E1
//   $B8:8473  F0 26        BEQ $849B
//   $B8:8475  C9 E5 00     CMP #$00E5
//   $B8:8478  F0 26        BEQ $84A0
//   $B8:847A  C9 E2 00     CMP #$00E2
//   $B8:847D  F0 26        BEQ $84A5
//   $B8:847F  C9 E3 00     CMP #$00E3
//   $B8:8482  F0 26        BEQ $84AA
//   $B8:8484  C9 E4 00     CMP #$00E4
//   $B8:8487  F0 26        BEQ $84AF
//   $B8:8489  C9 68 00     CMP #$0068
//   $B8:848C  F0 49        BEQ $84D7
//   $B8:848E  22 63 B9 BC  JSL $BC:B963
//   $B8:8492  5C 59 81 80  JML $80:8159
//   $B8:8496  A9 ED EC     LDA #$ECED
//   $B8:8499  80 19        BRA $84B4
//   $B8:849B  A9 E9 ED     LDA #$EDE9
//   $B8:849E  80 14        BRA $84B4
//   $B8:84A0  A9 E8 E9     LDA #$E9E8
//   $B8:84A3  80 0F        BRA $84B4
//   $B8:84A5  A9 E7 E8     LDA #$E8E7
//   $B8:84A8  80 0A        BRA $84B4
//   $B8:84AA  A9 E6 E7     LDA #$E7E6
//   $B8:84AD  80 05        BRA $84B4
//   $B8:84AF  A9 68 E6     LDA #$E668
//   $B8:84B2  80 00        BRA $84B4
//   $B8:84B4  20 1A 85     JSR $851A
//   $B8:84B7  A8           TAY
//   $B8:84B8  29 FF 00     AND #$00FF
//   $B8:84BB  85 40        STA $40
//   $B8:84BD  AA           TAX
//   $B8:84BE  98           TYA
//   $B8:84BF  EB           XBA
//   $B8:84C0  29 FF 00     AND #$00FF
//   $B8:84C3  85 3E        STA $3E
//   $B8:84C5  A8           TAY
//   $B8:84C6  20 1A 85     JSR $851A
//   $B8:84C9  22 C2 B9 BC  JSL $BC:B9C2
//   $B8:84CD  A9 10 00     LDA #$0010
//   $B8:84D0  1C 7D 05     TRB $057D
//   $B8:84D3  5C 59 81 80  JML $80:8159
//   $B8:84D7  20 1A 85     JSR $851A
//   $B8:84DA  A9 4C 00     LDA #$004C
//   $B8:84DD  85 40        STA $40
//   $B8:84DF  A9 00 04     LDA #$0400
//   $B8:84E2  0C 7D 05     TSB $057D
//   $B8:84E5  A9 01 00     LDA #$0001
//   $B8:84E8  0C 79 05     TSB $0579
//   $B8:84EB  8D 6F 05     STA $056F
//   $B8:84EE  A9 5E 00     LDA #$005E
//   $B8:84F1  85 3E        STA $3E
//   $B8:84F3  A9 00 00     LDA #$0000
//   $B8:84F6  22 12 B9 BC  JSL $BC:B912
//   $B8:84FA  A9 16 00     LDA #$0016
//   $B8:84FD  85 40        STA $40
//   $B8:84FF  85 3E        STA $3E
//   $B8:8501  8D 65 05     STA $0565
//   $B8:8504  8D 63 05     STA $0563
//   $B8:8507  22 33 96 B8  JSL $B8:9633
//   $B8:850B  5C A6 EA 80  JML $80:EAA6

#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int Level_HandleExit_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("Level_HandleExit_M0X0", 0xB88383);

    KIT_BLOCK(0xB88383, kit_cycles(kW16, kW16, {0xAD, 0x09, 0x8D, 0x9C, 0x9C, 0xAD, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x057D)));       // $B8:8383  LDA $057D
    kit_ora16<kNoFlags>(cpu, 0x0001);                                    // $B8:8386  ORA #$0001
    kit_wr16(cpu, kit_abs(cpu, 0x057D), cpu->a);                         // $B8:8389  STA $057D
    kit_wr16(cpu, kit_abs(cpu, 0x1A6D), 0);                              // $B8:838C  STZ $1A6D
    kit_wr16(cpu, kit_abs(cpu, 0x1A6B), 0);                              // $B8:838F  STZ $1A6B
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E15)));       // $B8:8392  LDA $1E15
    kit_and16<kFlagZ>(cpu, 0x0020);                                      // $B8:8395  AND #$0020
    if (kit_branch(cpu, 0xB88383, !cpu->flag_z)) goto block_83CD;        // $B8:8398  BNE $83CD

    KIT_BLOCK(0xB8839A, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E15)));       // $B8:839A  LDA $1E15
    kit_and16(cpu, 0x0400);                                              // $B8:839D  AND #$0400
    if (kit_branch(cpu, 0xB8839A, !cpu->flag_z)) goto block_8408;        // $B8:83A0  BNE $8408

    KIT_BLOCK(0xB883A2, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Player_GetIndexOffset_Far, 0xB883A2);                   // $B8:83A2  JSL $80:9B9C

    KIT_BLOCK(0xB883A6, kit_cycles(kW16, kW16, {0x88, 0x88, 0xB9, 0x85, 0x0A, 0xAA, 0xBF, 0x29, 0xD0}));
    kit_dey16<kNoFlags>(cpu);                                            // $B8:83A6  DEY
    kit_dey16<kNoFlags>(cpu);                                            // $B8:83A7  DEY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB883A6, 0x1705))); // $B8:83A8  LDA $1705,Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xB883A6, 0x40), cpu->a);                // $B8:83AB  STA $40
    kit_asl_a16<kFlagC>(cpu);                                            // $B8:83AD  ASL A
    kit_tax16<kNoFlags>(cpu);                                            // $B8:83AE  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x81D102)));  // $B8:83AF  LDA $81:D102,X
    kit_and16(cpu, 0x0020);                                              // $B8:83B3  AND #$0020
    if (kit_branch(cpu, 0xB883A6, !cpu->flag_z)) goto block_8429;        // $B8:83B6  BNE $8429

    KIT_BLOCK(0xB883B8, kit_cycles(kW16, kW16, {0xBF, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x81D102)));  // $B8:83B8  LDA $81:D102,X
    kit_and16(cpu, 0x0400);                                              // $B8:83BC  AND #$0400
    if (kit_branch(cpu, 0xB883B8, !cpu->flag_z)) goto block_8429;        // $B8:83BF  BNE $8429

    KIT_BLOCK(0xB883C1, kit_cycles(kW16, kW16, {0xBF, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x81D102)));  // $B8:83C1  LDA $81:D102,X
    kit_and16(cpu, 0x0800);                                              // $B8:83C5  AND #$0800
    if (kit_branch(cpu, 0xB883C1, !cpu->flag_z)) goto block_8429;        // $B8:83C8  BNE $8429

    KIT_BLOCK(0xB883CA, kit_cycles(kW16, kW16, {0x4C}));
    goto block_845F;                                                     // $B8:83CA  JMP $845F

block_83CD:
    KIT_BLOCK(0xB883CD, kit_cycles(kW16, kW16, {0xAD, 0x30}));
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0565)));         // $B8:83CD  LDA $0565
    if (kit_branch(cpu, 0xB883CD, cpu->flag_n)) goto block_8445;         // $B8:83D0  BMI $8445

    KIT_BLOCK(0xB883D2, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB883D2, 0x3E))); // $B8:83D2  LDA $3E
    kit_cmp16(cpu, 0x0061);                                              // $B8:83D4  CMP #$0061
    if (kit_branch(cpu, 0xB883D2, !cpu->flag_z)) goto block_83F4;        // $B8:83D7  BNE $83F4

    KIT_BLOCK(0xB883D9, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Player_GetIndexOffset_Far, 0xB883D9);                   // $B8:83D9  JSL $80:9B9C

    KIT_BLOCK(0xB883DD, kit_cycles(kW16, kW16, {0x88, 0x88, 0xB9, 0x0A, 0xAA, 0xBF, 0x29, 0xF0}));
    kit_dey16<kNoFlags>(cpu);                                            // $B8:83DD  DEY
    kit_dey16<kNoFlags>(cpu);                                            // $B8:83DE  DEY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB883DD, 0x1705))); // $B8:83DF  LDA $1705,Y
    kit_asl_a16<kFlagC>(cpu);                                            // $B8:83E2  ASL A
    kit_tax16<kNoFlags>(cpu);                                            // $B8:83E3  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x81D102)));  // $B8:83E4  LDA $81:D102,X
    kit_and16<kFlagZ>(cpu, 0x0020);                                      // $B8:83E8  AND #$0020
    if (kit_branch(cpu, 0xB883DD, cpu->flag_z)) goto block_83F4;         // $B8:83EB  BEQ $83F4

    KIT_BLOCK(0xB883ED, kit_cycles(kW16, kW16, {0xB9, 0x85, 0x80}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB883ED, 0x1705)));  // $B8:83ED  LDA $1705,Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xB883ED, 0x40), cpu->a);                // $B8:83F0  STA $40
    goto block_83FC;                                                     // $B8:83F2  BRA $83FC

block_83F4:
    KIT_BLOCK(0xB883F4, kit_cycles(kW16, kW16, {0xAD, 0x85, 0x9C}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0565)));       // $B8:83F4  LDA $0565
    kit_wr16(cpu, kit_dp_c(cpu, 0xB883F4, 0x40), cpu->a);                // $B8:83F7  STA $40
    kit_wr16(cpu, kit_abs(cpu, 0x0565), 0);                              // $B8:83F9  STZ $0565

block_83FC:
    KIT_BLOCK(0xB883FC, kit_cycles(kW16, kW16, {0xA9, 0x5C}));
    kit_lda16(cpu, 0x81E5);                                              // $B8:83FC  LDA #$81E5
    KIT_JML(lbl::CODE_8081C5, 0xB883FF);                                 // $B8:83FF  JML $80:81C5

block_8408:
    KIT_BLOCK(0xB88408, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Player_GetIndexOffset_Far, 0xB88408);                   // $B8:8408  JSL $80:9B9C

    KIT_BLOCK(0xB8840C, kit_cycles(kW16, kW16, {0x88, 0x88, 0xAD, 0x99, 0xAD, 0x8D, 0xAD, 0x85, 0x9C, 0xA9, 0x5C}));
    kit_dey16<kNoFlags>(cpu);                                            // $B8:840C  DEY
    kit_dey16<kNoFlags>(cpu);                                            // $B8:840D  DEY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x055F)));       // $B8:840E  LDA $055F
    kit_wr16(cpu, kit_abs_y(cpu, 0x0512), cpu->a);                       // $B8:8411  STA $0512,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0561)));       // $B8:8414  LDA $0561
    kit_wr16(cpu, kit_abs(cpu, 0x0516), cpu->a);                         // $B8:8417  STA $0516
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0565)));       // $B8:841A  LDA $0565
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8840C, 0x40), cpu->a);                // $B8:841D  STA $40
    kit_wr16(cpu, kit_abs(cpu, 0x0565), 0);                              // $B8:841F  STZ $0565
    kit_lda16(cpu, 0x81E5);                                              // $B8:8422  LDA #$81E5
    KIT_JML(lbl::CODE_8081C5, 0xB88425);                                 // $B8:8425  JML $80:81C5

block_8429:
    KIT_BLOCK(0xB88429, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Player_GetIndexOffset_Far, 0xB88429);                   // $B8:8429  JSL $80:9B9C

    KIT_BLOCK(0xB8842D, kit_cycles(kW16, kW16, {0x88, 0x88, 0xB9, 0xF0}));
    kit_dey16<kNoFlags>(cpu);                                            // $B8:842D  DEY
    kit_dey16<kNoFlags>(cpu);                                            // $B8:842E  DEY
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB8842D, 0x0512)));  // $B8:842F  LDA $0512,Y
    if (kit_branch(cpu, 0xB8842D, cpu->flag_z)) goto block_843A;         // $B8:8432  BEQ $843A

    KIT_BLOCK(0xB88434, kit_cycles(kW16, kW16, {0xAD, 0x8D}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0516)));                 // $B8:8434  LDA $0516
    kit_wr16(cpu, kit_abs(cpu, 0x055D), cpu->a);                         // $B8:8437  STA $055D

block_843A:
    KIT_BLOCK(0xB8843A, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BCBBBA, 0xB8843A);                                 // $B8:843A  JSL $BC:BBBA

    KIT_BLOCK(0xB8843E, kit_cycles(kW16, kW16, {0xA9, 0x5C}));
    kit_lda16(cpu, 0x81E5);                                              // $B8:843E  LDA #$81E5
    KIT_JML(lbl::CODE_8081C5, 0xB88441);                                 // $B8:8441  JML $80:81C5

block_8445:
    KIT_BLOCK(0xB88445, kit_cycles(kW16, kW16, {0x49, 0x1A, 0x8D, 0x22}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B8:8445  EOR #$FFFF
    kit_inc_a16(cpu);                                                    // $B8:8448  INC A
    kit_wr16(cpu, kit_abs(cpu, 0x0565), cpu->a);                         // $B8:8449  STA $0565
    KIT_JSL(lbl::Player_GetIndexOffset_Far, 0xB8844C);                   // $B8:844C  JSL $80:9B9C

    KIT_BLOCK(0xB88450, kit_cycles(kW16, kW16, {0x88, 0x88, 0xB9, 0x85, 0xA9, 0x22}));
    kit_dey16<kNoFlags>(cpu);                                            // $B8:8450  DEY
    kit_dey16<kNoFlags>(cpu);                                            // $B8:8451  DEY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB88450, 0x1705))); // $B8:8452  LDA $1705,Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xB88450, 0x40), cpu->a);                // $B8:8455  STA $40
    kit_lda16(cpu, 0x81E5);                                              // $B8:8457  LDA #$81E5
    KIT_JSL(lbl::CODE_8081C5, 0xB8845A);                                 // $B8:845A  JSL $80:81C5

    KIT_BLOCK(0xB8845E, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB8845E);                                                   // $B8:845E  RTL

block_845F:
    KIT_BLOCK(0xB8845F, kit_cycles(kW16, kW16, {0x9C, 0x9C, 0xA5, 0x22}));
    kit_wr16(cpu, kit_abs(cpu, 0x0512), 0);                              // $B8:845F  STZ $0512
    kit_wr16(cpu, kit_abs(cpu, 0x0514), 0);                              // $B8:8462  STZ $0514
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8845F, 0x3E)));        // $B8:8465  LDA $3E
    KIT_JSL(lbl::CODE_BCBAAD, 0xB88467);                                 // $B8:8467  JSL $BC:BAAD

    KIT_BLOCK(0xB8846B, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x00E0);                             // $B8:846B  CMP #$00E0
    if (kit_branch(cpu, 0xB8846B, cpu->flag_z)) goto block_8496;         // $B8:846E  BEQ $8496

    KIT_BLOCK(0xB88470, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x00E1);                             // $B8:8470  CMP #$00E1
    if (kit_branch(cpu, 0xB88470, cpu->flag_z)) goto block_849B;         // $B8:8473  BEQ $849B

    KIT_BLOCK(0xB88475, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x00E5);                             // $B8:8475  CMP #$00E5
    if (kit_branch(cpu, 0xB88475, cpu->flag_z)) goto block_84A0;         // $B8:8478  BEQ $84A0

    KIT_BLOCK(0xB8847A, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x00E2);                             // $B8:847A  CMP #$00E2
    if (kit_branch(cpu, 0xB8847A, cpu->flag_z)) goto block_84A5;         // $B8:847D  BEQ $84A5

    KIT_BLOCK(0xB8847F, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x00E3);                             // $B8:847F  CMP #$00E3
    if (kit_branch(cpu, 0xB8847F, cpu->flag_z)) goto block_84AA;         // $B8:8482  BEQ $84AA

    KIT_BLOCK(0xB88484, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x00E4);                             // $B8:8484  CMP #$00E4
    if (kit_branch(cpu, 0xB88484, cpu->flag_z)) goto block_84AF;         // $B8:8487  BEQ $84AF

    KIT_BLOCK(0xB88489, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16(cpu, 0x0068);                                              // $B8:8489  CMP #$0068
    if (kit_branch(cpu, 0xB88489, cpu->flag_z)) goto block_84D7;         // $B8:848C  BEQ $84D7

    KIT_BLOCK(0xB8848E, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BCB963, 0xB8848E);                                 // $B8:848E  JSL $BC:B963

    KIT_BLOCK(0xB88492, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::CODE_808159, 0xB88492);                                 // $B8:8492  JML $80:8159

block_8496:
    KIT_BLOCK(0xB88496, kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_lda16(cpu, 0xECED);                                              // $B8:8496  LDA #$ECED
    goto block_84B4;                                                     // $B8:8499  BRA $84B4

block_849B:
    KIT_BLOCK(0xB8849B, kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_lda16(cpu, 0xEDE9);                                              // $B8:849B  LDA #$EDE9
    goto block_84B4;                                                     // $B8:849E  BRA $84B4

block_84A0:
    KIT_BLOCK(0xB884A0, kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_lda16(cpu, 0xE9E8);                                              // $B8:84A0  LDA #$E9E8
    goto block_84B4;                                                     // $B8:84A3  BRA $84B4

block_84A5:
    KIT_BLOCK(0xB884A5, kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_lda16(cpu, 0xE8E7);                                              // $B8:84A5  LDA #$E8E7
    goto block_84B4;                                                     // $B8:84A8  BRA $84B4

block_84AA:
    KIT_BLOCK(0xB884AA, kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_lda16(cpu, 0xE7E6);                                              // $B8:84AA  LDA #$E7E6
    goto block_84B4;                                                     // $B8:84AD  BRA $84B4

block_84AF:
    KIT_BLOCK(0xB884AF, kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_lda16(cpu, 0xE668);                                              // $B8:84AF  LDA #$E668
    goto block_84B4;                                                     // $B8:84B2  BRA $84B4

block_84B4:
    KIT_BLOCK(0xB884B4, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B8851A, 0xB884B4);                                 // $B8:84B4  JSR $851A

    KIT_BLOCK(0xB884B7, kit_cycles(kW16, kW16, {0xA8, 0x29, 0x85, 0xAA, 0x98, 0xEB, 0x29, 0x85, 0xA8, 0x20}));
    kit_tay16<kNoFlags>(cpu);                                            // $B8:84B7  TAY
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $B8:84B8  AND #$00FF
    kit_wr16(cpu, kit_dp_c(cpu, 0xB884B7, 0x40), cpu->a);                // $B8:84BB  STA $40
    kit_tax16<kNoFlags>(cpu);                                            // $B8:84BD  TAX
    kit_tya16<kNoFlags>(cpu);                                            // $B8:84BE  TYA
    kit_xba<kNoFlags>(cpu);                                              // $B8:84BF  XBA
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $B8:84C0  AND #$00FF
    kit_wr16(cpu, kit_dp_c(cpu, 0xB884B7, 0x3E), cpu->a);                // $B8:84C3  STA $3E
    kit_tay16(cpu);                                                      // $B8:84C5  TAY
    KIT_JSR(lbl::CODE_B8851A, 0xB884C6);                                 // $B8:84C6  JSR $851A

    KIT_BLOCK(0xB884C9, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BCB9C2, 0xB884C9);                                 // $B8:84C9  JSL $BC:B9C2

    KIT_BLOCK(0xB884CD, kit_cycles(kW16, kW16, {0xA9, 0x1C, 0x5C}));
    kit_lda16<kFlagN>(cpu, 0x0010);                                      // $B8:84CD  LDA #$0010
    kit_trb16(cpu, kit_abs(cpu, 0x057D));                                // $B8:84D0  TRB $057D
    KIT_JML(lbl::CODE_808159, 0xB884D3);                                 // $B8:84D3  JML $80:8159

block_84D7:
    KIT_BLOCK(0xB884D7, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B8851A, 0xB884D7);                                 // $B8:84D7  JSR $851A

    KIT_BLOCK(0xB884DA, kit_cycles(kW16, kW16, {0xA9, 0x85, 0xA9, 0x0C, 0xA9, 0x0C, 0x8D, 0xA9, 0x85, 0xA9, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x004C);                                    // $B8:84DA  LDA #$004C
    kit_wr16(cpu, kit_dp_c(cpu, 0xB884DA, 0x40), cpu->a);                // $B8:84DD  STA $40
    kit_lda16<kNoFlags>(cpu, 0x0400);                                    // $B8:84DF  LDA #$0400
    kit_tsb16<kNoFlags>(cpu, kit_abs(cpu, 0x057D));                      // $B8:84E2  TSB $057D
    kit_lda16<kNoFlags>(cpu, 0x0001);                                    // $B8:84E5  LDA #$0001
    kit_tsb16<kNoFlags>(cpu, kit_abs(cpu, 0x0579));                      // $B8:84E8  TSB $0579
    kit_wr16(cpu, kit_abs(cpu, 0x056F), cpu->a);                         // $B8:84EB  STA $056F
    kit_lda16<kNoFlags>(cpu, 0x005E);                                    // $B8:84EE  LDA #$005E
    kit_wr16(cpu, kit_dp_c(cpu, 0xB884DA, 0x3E), cpu->a);                // $B8:84F1  STA $3E
    kit_lda16(cpu, 0x0000);                                              // $B8:84F3  LDA #$0000
    KIT_JSL(lbl::CODE_BCB912, 0xB884F6);                                 // $B8:84F6  JSL $BC:B912

    KIT_BLOCK(0xB884FA, kit_cycles(kW16, kW16, {0xA9, 0x85, 0x85, 0x8D, 0x8D, 0x22}));
    kit_lda16(cpu, 0x0016);                                              // $B8:84FA  LDA #$0016
    kit_wr16(cpu, kit_dp_c(cpu, 0xB884FA, 0x40), cpu->a);                // $B8:84FD  STA $40
    kit_wr16(cpu, kit_dp_c(cpu, 0xB884FA, 0x3E), cpu->a);                // $B8:84FF  STA $3E
    kit_wr16(cpu, kit_abs(cpu, 0x0565), cpu->a);                         // $B8:8501  STA $0565
    kit_wr16(cpu, kit_abs(cpu, 0x0563), cpu->a);                         // $B8:8504  STA $0563
    KIT_JSL(lbl::CODE_B89633, 0xB88507);                                 // $B8:8507  JSL $B8:9633

    KIT_BLOCK(0xB8850B, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::CODE_80EAA6, 0xB8850B);                                 // $B8:850B  JML $80:EAA6
}
