// World-map type $10, the map hero (slot offset 0, its words addressed
// absolutely). Every frame: the input memory (a new press is kept in
// MapPressMemory for 32 frames, counted by MapPressMemoryTimer), then, when
// the word at $051A is 15 (full brightness, no fade) and both speeds are 0,
// the decision of a new leg: on a waypoint node ($70-$8F) whose route entry
// ($80:D189 + 4 x (node - $70)) names ReturnEntranceNumber the next node
// comes from the entry; otherwise the held directions ORed with the
// remembered press choose one neighbour table (Right, Left, Up, Down, the
// first bit set only), the candidate must be non-zero and in the node's
// open-path list ($7E:FC00 + 4 x node), and the six bends go through their
// waypoints (ReturnEntranceNumber = the candidate). A leg sets
// EntranceNumber, the targets from the node tables (x shifted by $0100
// toward the node's map screen, moved +16/-8 when the second hero is on the
// map), the speeds 32 x the distances, the follow delay $11A1 = 12 and the
// facing bit 14 of $0C69 from the x speed; the hero's script $46 inverts the
// facing and doubles the speeds. Every path ends in the jump at $80:D39D to
// CODE_80D418, which animates and moves the hero.
//
// Bytes reconstructed from the routine's steps, in the order the steps give
// them; the steps fix the final jump at $80:D39D, which every exit reaches
// (the decisions' exits through the jump at $80:D359). The 66 bytes
// $80:D35B-$D39C, which no path runs through, are not fixed by the steps and
// are left unlisted.
// gap: $80:D35B-$D39C reached by no path; the steps do not fix these bytes
// free bytes: $80:D199-$D35A the steps' instructions in their order, compares by CMP and CPX, tests of the direction bits by BIT # with A kept for the next test (shortest)
// free bytes: $80:D359 BRA $D39D for the exits of the decisions, within a BRA's reach (shortest)
// stated at: $80:D39D JMP CODE_80D418
//
// precision: reconstructed
//
//   $80:D199  AD 10 05     LDA $0510
//   $80:D19C  F0 09        BEQ $D1A7
//   $80:D19E  8D F5 1D     STA $1DF5
//   $80:D1A1  A9 20 00     LDA #$0020
//   $80:D1A4  8D F7 1D     STA $1DF7
//   $80:D1A7  AD F7 1D     LDA $1DF7
//   $80:D1AA  F0 08        BEQ $D1B4
//   $80:D1AC  CE F7 1D     DEC $1DF7
//   $80:D1AF  D0 03        BNE $D1B4
//   $80:D1B1  9C F5 1D     STZ $1DF5
//   $80:D1B4  AD 1A 05     LDA $051A
//   $80:D1B7  38           SEC
//   $80:D1B8  E9 0F 00     SBC #$000F
//   $80:D1BB  0D 89 0E     ORA $0E89
//   $80:D1BE  0D F1 0E     ORA $0EF1
//   $80:D1C1  F0 03        BEQ $D1C6
//   $80:D1C3  4C 59 D3     JMP $D359
//   $80:D1C6  A5 3E        LDA $3E
//   $80:D1C8  38           SEC
//   $80:D1C9  E9 70 00     SBC #$0070
//   $80:D1CC  C9 20 00     CMP #$0020
//   $80:D1CF  B0 29        BCS $D1FA
//   $80:D1D1  0A           ASL A
//   $80:D1D2  0A           ASL A
//   $80:D1D3  AA           TAX
//   $80:D1D4  BD 89 D1     LDA $D189,X
//   $80:D1D7  29 FF 00     AND #$00FF
//   $80:D1DA  C5 40        CMP $40
//   $80:D1DC  D0 09        BNE $D1E7
//   $80:D1DE  BD 8A D1     LDA $D18A,X
//   $80:D1E1  29 FF 00     AND #$00FF
//   $80:D1E4  4C B3 D2     JMP $D2B3
//   $80:D1E7  BD 8B D1     LDA $D18B,X
//   $80:D1EA  29 FF 00     AND #$00FF
//   $80:D1ED  C5 40        CMP $40
//   $80:D1EF  D0 09        BNE $D1FA
//   $80:D1F1  BD 8C D1     LDA $D18C,X
//   $80:D1F4  29 FF 00     AND #$00FF
//   $80:D1F7  4C B3 D2     JMP $D2B3
//   $80:D1FA  A5 3E        LDA $3E
//   $80:D1FC  29 FF 00     AND #$00FF
//   $80:D1FF  AA           TAX
//   $80:D200  AD 0E 05     LDA $050E
//   $80:D203  0D F5 1D     ORA $1DF5
//   $80:D206  89 00 01     BIT #$0100
//   $80:D209  D0 12        BNE $D21D
//   $80:D20B  89 00 02     BIT #$0200
//   $80:D20E  D0 13        BNE $D223
//   $80:D210  89 00 08     BIT #$0800
//   $80:D213  D0 14        BNE $D229
//   $80:D215  89 00 04     BIT #$0400
//   $80:D218  D0 15        BNE $D22F
//   $80:D21A  4C 59 D3     JMP $D359
//   $80:D21D  BF 4B F7 BC  LDA $BC:F74B,X
//   $80:D221  80 10        BRA $D233
//   $80:D223  BF 4B F8 BC  LDA $BC:F84B,X
//   $80:D227  80 0A        BRA $D233
//   $80:D229  BF 4B F9 BC  LDA $BC:F94B,X
//   $80:D22D  80 04        BRA $D233
//   $80:D22F  BF 4B FA BC  LDA $BC:FA4B,X
//   $80:D233  29 FF 00     AND #$00FF
//   $80:D236  D0 03        BNE $D23B
//   $80:D238  4C 59 D3     JMP $D359
//   $80:D23B  85 4C        STA $4C
//   $80:D23D  8A           TXA
//   $80:D23E  0A           ASL A
//   $80:D23F  0A           ASL A
//   $80:D240  AA           TAX
//   $80:D241  E2 20        SEP #$20
//   $80:D243  A5 4C        LDA $4C
//   $80:D245  DF 00 FC 7E  CMP $7E:FC00,X
//   $80:D249  F0 17        BEQ $D262
//   $80:D24B  DF 01 FC 7E  CMP $7E:FC01,X
//   $80:D24F  F0 11        BEQ $D262
//   $80:D251  DF 02 FC 7E  CMP $7E:FC02,X
//   $80:D255  F0 0B        BEQ $D262
//   $80:D257  DF 03 FC 7E  CMP $7E:FC03,X
//   $80:D25B  F0 05        BEQ $D262
//   $80:D25D  C2 20        REP #$20
//   $80:D25F  4C 59 D3     JMP $D359
//   $80:D262  C2 20        REP #$20
//   $80:D264  A5 4C        LDA $4C
//   $80:D266  A6 3E        LDX $3E
//   $80:D268  A0 70 00     LDY #$0070
//   $80:D26B  C9 EA 00     CMP #$00EA
//   $80:D26E  D0 05        BNE $D275
//   $80:D270  E0 EE 00     CPX #$00EE
//   $80:D273  F0 3B        BEQ $D2B0
//   $80:D275  A0 72 00     LDY #$0072
//   $80:D278  C9 0C 00     CMP #$000C
//   $80:D27B  D0 05        BNE $D282
//   $80:D27D  E0 16 00     CPX #$0016
//   $80:D280  F0 2E        BEQ $D2B0
//   $80:D282  C9 16 00     CMP #$0016
//   $80:D285  D0 05        BNE $D28C
//   $80:D287  E0 0C 00     CPX #$000C
//   $80:D28A  F0 24        BEQ $D2B0
//   $80:D28C  A0 71 00     LDY #$0071
//   $80:D28F  C9 EE 00     CMP #$00EE
//   $80:D292  D0 05        BNE $D299
//   $80:D294  E0 EA 00     CPX #$00EA
//   $80:D297  F0 17        BEQ $D2B0
//   $80:D299  A0 73 00     LDY #$0073
//   $80:D29C  C9 BF 00     CMP #$00BF
//   $80:D29F  D0 05        BNE $D2A6
//   $80:D2A1  E0 F4 00     CPX #$00F4
//   $80:D2A4  F0 0A        BEQ $D2B0
//   $80:D2A6  C9 F4 00     CMP #$00F4
//   $80:D2A9  D0 08        BNE $D2B3
//   $80:D2AB  E0 BF 00     CPX #$00BF
//   $80:D2AE  D0 03        BNE $D2B3
//   $80:D2B0  85 40        STA $40
//   $80:D2B2  98           TYA
//   $80:D2B3  85 3E        STA $3E
//   $80:D2B5  AA           TAX
//   $80:D2B6  BF 4B F5 BC  LDA $BC:F54B,X
//   $80:D2BA  29 FF 00     AND #$00FF
//   $80:D2BD  8D 25 0F     STA $0F25
//   $80:D2C0  BF 4B F6 BC  LDA $BC:F64B,X
//   $80:D2C4  29 FF 00     AND #$00FF
//   $80:D2C7  09 00 01     ORA #$0100
//   $80:D2CA  8D 8D 0F     STA $0F8D
//   $80:D2CD  BF 4B F4 BC  LDA $BC:F44B,X
//   $80:D2D1  29 FF 00     AND #$00FF
//   $80:D2D4  C5 02        CMP $02
//   $80:D2D6  F0 15        BEQ $D2ED
//   $80:D2D8  90 09        BCC $D2E3
//   $80:D2DA  AD 25 0F     LDA $0F25
//   $80:D2DD  18           CLC
//   $80:D2DE  69 00 01     ADC #$0100
//   $80:D2E1  80 07        BRA $D2EA
//   $80:D2E3  AD 25 0F     LDA $0F25
//   $80:D2E6  38           SEC
//   $80:D2E7  E9 00 01     SBC #$0100
//   $80:D2EA  8D 25 0F     STA $0F25
//   $80:D2ED  AD 47 0D     LDA $0D47
//   $80:D2F0  F0 1C        BEQ $D30E
//   $80:D2F2  AD 25 0F     LDA $0F25
//   $80:D2F5  38           SEC
//   $80:D2F6  ED 19 0B     SBC $0B19
//   $80:D2F9  30 09        BMI $D304
//   $80:D2FB  AD 25 0F     LDA $0F25
//   $80:D2FE  18           CLC
//   $80:D2FF  69 10 00     ADC #$0010
//   $80:D302  80 07        BRA $D30B
//   $80:D304  AD 25 0F     LDA $0F25
//   $80:D307  38           SEC
//   $80:D308  E9 08 00     SBC #$0008
//   $80:D30B  8D 25 0F     STA $0F25
//   $80:D30E  AD 25 0F     LDA $0F25
//   $80:D311  38           SEC
//   $80:D312  ED 19 0B     SBC $0B19
//   $80:D315  0A           ASL A
//   $80:D316  0A           ASL A
//   $80:D317  0A           ASL A
//   $80:D318  0A           ASL A
//   $80:D319  0A           ASL A
//   $80:D31A  8D 89 0E     STA $0E89
//   $80:D31D  AD 8D 0F     LDA $0F8D
//   $80:D320  38           SEC
//   $80:D321  ED C1 0B     SBC $0BC1
//   $80:D324  0A           ASL A
//   $80:D325  0A           ASL A
//   $80:D326  0A           ASL A
//   $80:D327  0A           ASL A
//   $80:D328  0A           ASL A
//   $80:D329  8D F1 0E     STA $0EF1
//   $80:D32C  A9 0C 00     LDA #$000C
//   $80:D32F  8D A1 11     STA $11A1
//   $80:D332  AD 89 0E     LDA $0E89
//   $80:D335  4A           LSR A
//   $80:D336  4D 69 0C     EOR $0C69
//   $80:D339  29 00 40     AND #$4000
//   $80:D33C  4D 69 0C     EOR $0C69
//   $80:D33F  8D 69 0C     STA $0C69
//   $80:D342  AD 05 11     LDA $1105
//   $80:D345  C9 46 00     CMP #$0046
//   $80:D348  D0 0F        BNE $D359
//   $80:D34A  AD 69 0C     LDA $0C69
//   $80:D34D  49 00 40     EOR #$4000
//   $80:D350  8D 69 0C     STA $0C69
//   $80:D353  0E 89 0E     ASL $0E89
//   $80:D356  0E F1 0E     ASL $0EF1
//   $80:D359  80 42        BRA $D39D
//
//   $80:D39D  4C 18 D4     JMP $D418
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int QVR1_OWSpr10_MapQV_Main_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("QVR1_OWSpr10_MapQV_Main_M0X0", 0x80D199);

    KIT_BLOCK(0x80D199, kit_cycles(kW16, kW16, {0xAD, 0xF0}));
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0510)));         // $80:D199  LDA $0510
    if (kit_branch(cpu, 0x80D199, cpu->flag_z)) goto block_D1A7;         // $80:D19C  BEQ $D1A7

    KIT_BLOCK(0x80D19E, kit_cycles(kW16, kW16, {0x8D, 0xA9, 0x8D}));
    kit_wr16(cpu, kit_abs(cpu, 0x1DF5), cpu->a);                         // $80:D19E  STA $1DF5
    kit_lda16<kNoFlags>(cpu, 0x0020);                                    // $80:D1A1  LDA #$0020
    kit_wr16(cpu, kit_abs(cpu, 0x1DF7), cpu->a);                         // $80:D1A4  STA $1DF7

block_D1A7:
    KIT_BLOCK(0x80D1A7, kit_cycles(kW16, kW16, {0xAD, 0xF0}));
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1DF7)));         // $80:D1A7  LDA $1DF7
    if (kit_branch(cpu, 0x80D1A7, cpu->flag_z)) goto block_D1B4;         // $80:D1AA  BEQ $D1B4

    KIT_BLOCK(0x80D1AC, kit_cycles(kW16, kW16, {0xCE, 0xD0}));
    kit_dec16<kFlagZ>(cpu, kit_abs(cpu, 0x1DF7));                        // $80:D1AC  DEC $1DF7
    if (kit_branch(cpu, 0x80D1AC, !cpu->flag_z)) goto block_D1B4;        // $80:D1AF  BNE $D1B4

    KIT_BLOCK(0x80D1B1, kit_cycles(kW16, kW16, {0x9C}));
    kit_wr16(cpu, kit_abs(cpu, 0x1DF5), 0);                              // $80:D1B1  STZ $1DF5

block_D1B4:
    KIT_BLOCK(0x80D1B4, kit_cycles(kW16, kW16, {0xAD, 0x38, 0xE9, 0x0D, 0x0D, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x051A)));       // $80:D1B4  LDA $051A
    kit_sec(cpu);                                                        // $80:D1B7  SEC
    kit_sbc16<kFlagV | kFlagC>(cpu, 0x000F);                             // $80:D1B8  SBC #$000F
    kit_ora16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0E89)));       // $80:D1BB  ORA $0E89
    kit_ora16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0EF1)));                 // $80:D1BE  ORA $0EF1
    if (kit_branch(cpu, 0x80D1B4, cpu->flag_z)) goto block_D1C6;         // $80:D1C1  BEQ $D1C6

    KIT_BLOCK(0x80D1C3, kit_cycles(kW16, kW16, {0x4C}));
    goto block_D359;                                                     // $80:D1C3  JMP $D359

block_D1C6:
    KIT_BLOCK(0x80D1C6, kit_cycles(kW16, kW16, {0xA5, 0x38, 0xE9, 0xC9, 0xB0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80D1C6, 0x3E))); // $80:D1C6  LDA $3E
    kit_sec(cpu);                                                        // $80:D1C8  SEC
    kit_sbc16<kFlagV>(cpu, 0x0070);                                      // $80:D1C9  SBC #$0070
    kit_cmp16<kFlagC>(cpu, 0x0020);                                      // $80:D1CC  CMP #$0020
    if (kit_branch(cpu, 0x80D1C6, cpu->flag_c)) goto block_D1FA;         // $80:D1CF  BCS $D1FA

    KIT_BLOCK(0x80D1D1, kit_cycles(kW16, kW16, {0x0A, 0x0A, 0xAA, 0xBD, 0x29, 0xC5, 0xD0}));
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:D1D1  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:D1D2  ASL A
    kit_tax16<kNoFlags>(cpu);                                            // $80:D1D3  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x80D1D1, 0xD189))); // $80:D1D4  LDA $D189,X
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $80:D1D7  AND #$00FF
    kit_cmp16<kFlagZ | kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80D1D1, 0x40))); // $80:D1DA  CMP $40
    if (kit_branch(cpu, 0x80D1D1, !cpu->flag_z)) goto block_D1E7;        // $80:D1DC  BNE $D1E7

    KIT_BLOCK(0x80D1DE, kit_cycles(kW16, kW16, {0xBD, 0x29, 0x4C}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x80D1DE, 0xD18A))); // $80:D1DE  LDA $D18A,X
    kit_and16(cpu, 0x00FF);                                              // $80:D1E1  AND #$00FF
    goto block_D2B3;                                                     // $80:D1E4  JMP $D2B3

block_D1E7:
    KIT_BLOCK(0x80D1E7, kit_cycles(kW16, kW16, {0xBD, 0x29, 0xC5, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x80D1E7, 0xD18B))); // $80:D1E7  LDA $D18B,X
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $80:D1EA  AND #$00FF
    kit_cmp16<kFlagZ | kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80D1E7, 0x40))); // $80:D1ED  CMP $40
    if (kit_branch(cpu, 0x80D1E7, !cpu->flag_z)) goto block_D1FA;        // $80:D1EF  BNE $D1FA

    KIT_BLOCK(0x80D1F1, kit_cycles(kW16, kW16, {0xBD, 0x29, 0x4C}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x80D1F1, 0xD18C))); // $80:D1F1  LDA $D18C,X
    kit_and16(cpu, 0x00FF);                                              // $80:D1F4  AND #$00FF
    goto block_D2B3;                                                     // $80:D1F7  JMP $D2B3

block_D1FA:
    KIT_BLOCK(0x80D1FA, kit_cycles(kW16, kW16, {0xA5, 0x29, 0xAA, 0xAD, 0x0D, 0x89, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80D1FA, 0x3E))); // $80:D1FA  LDA $3E
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $80:D1FC  AND #$00FF
    kit_tax16<kNoFlags>(cpu);                                            // $80:D1FF  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x050E)));       // $80:D200  LDA $050E
    kit_ora16<kFlagN>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1DF5)));         // $80:D203  ORA $1DF5
    kit_bit_imm16(cpu, 0x0100);                                          // $80:D206  BIT #$0100
    if (kit_branch(cpu, 0x80D1FA, !cpu->flag_z)) goto block_D21D;        // $80:D209  BNE $D21D

    KIT_BLOCK(0x80D20B, kit_cycles(kW16, kW16, {0x89, 0xD0}));
    kit_bit_imm16(cpu, 0x0200);                                          // $80:D20B  BIT #$0200
    if (kit_branch(cpu, 0x80D20B, !cpu->flag_z)) goto block_D223;        // $80:D20E  BNE $D223

    KIT_BLOCK(0x80D210, kit_cycles(kW16, kW16, {0x89, 0xD0}));
    kit_bit_imm16(cpu, 0x0800);                                          // $80:D210  BIT #$0800
    if (kit_branch(cpu, 0x80D210, !cpu->flag_z)) goto block_D229;        // $80:D213  BNE $D229

    KIT_BLOCK(0x80D215, kit_cycles(kW16, kW16, {0x89, 0xD0}));
    kit_bit_imm16(cpu, 0x0400);                                          // $80:D215  BIT #$0400
    if (kit_branch(cpu, 0x80D215, !cpu->flag_z)) goto block_D22F;        // $80:D218  BNE $D22F

    KIT_BLOCK(0x80D21A, kit_cycles(kW16, kW16, {0x4C}));
    goto block_D359;                                                     // $80:D21A  JMP $D359

block_D21D:
    KIT_BLOCK(0x80D21D, kit_cycles(kW16, kW16, {0xBF, 0x80}));
    kit_lda16(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBCF74B)));            // $80:D21D  LDA $BC:F74B,X
    goto block_D233;                                                     // $80:D221  BRA $D233

block_D223:
    KIT_BLOCK(0x80D223, kit_cycles(kW16, kW16, {0xBF, 0x80}));
    kit_lda16(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBCF84B)));            // $80:D223  LDA $BC:F84B,X
    goto block_D233;                                                     // $80:D227  BRA $D233

block_D229:
    KIT_BLOCK(0x80D229, kit_cycles(kW16, kW16, {0xBF, 0x80}));
    kit_lda16(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBCF94B)));            // $80:D229  LDA $BC:F94B,X
    goto block_D233;                                                     // $80:D22D  BRA $D233

block_D22F:
    KIT_BLOCK(0x80D22F, kit_cycles(kW16, kW16, {0xBF}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBCFA4B)));  // $80:D22F  LDA $BC:FA4B,X

block_D233:
    KIT_BLOCK(0x80D233, kit_cycles(kW16, kW16, {0x29, 0xD0}));
    kit_and16(cpu, 0x00FF);                                              // $80:D233  AND #$00FF
    if (kit_branch(cpu, 0x80D233, !cpu->flag_z)) goto block_D23B;        // $80:D236  BNE $D23B

    KIT_BLOCK(0x80D238, kit_cycles(kW16, kW16, {0x4C}));
    goto block_D359;                                                     // $80:D238  JMP $D359

block_D23B:
    KIT_BLOCK(0x80D23B, kit_cycles(kW16, kW16, {0x85, 0x8A, 0x0A, 0x0A, 0xAA, 0xE2}) + kit_cycles(kW8, kW16, {0xA5, 0xDF, 0xF0}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x80D23B, 0x4C), cpu->a);                // $80:D23B  STA $4C
    kit_txa16<kNoFlags>(cpu);                                            // $80:D23D  TXA
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:D23E  ASL A
    kit_asl_a16<kFlagC>(cpu);                                            // $80:D23F  ASL A
    kit_tax16(cpu);                                                      // $80:D240  TAX
    kit_sep(cpu, 0x20);                                                  // $80:D241  SEP #$20
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0x80D23B, 0x4C))); // $80:D243  LDA $4C
    kit_cmp8(cpu, kit_rd8(cpu, kit_long_x(cpu, 0x7EFC00)));              // $80:D245  CMP $7E:FC00,X
    if (kit_branch(cpu, 0x80D23B, cpu->flag_z)) goto block_D262;         // $80:D249  BEQ $D262

    KIT_BLOCK(0x80D24B, kit_cycles(kW8, kW16, {0xDF, 0xF0}));
    kit_cmp8(cpu, kit_rd8(cpu, kit_long_x(cpu, 0x7EFC01)));              // $80:D24B  CMP $7E:FC01,X
    if (kit_branch(cpu, 0x80D24B, cpu->flag_z)) goto block_D262;         // $80:D24F  BEQ $D262

    KIT_BLOCK(0x80D251, kit_cycles(kW8, kW16, {0xDF, 0xF0}));
    kit_cmp8(cpu, kit_rd8(cpu, kit_long_x(cpu, 0x7EFC02)));              // $80:D251  CMP $7E:FC02,X
    if (kit_branch(cpu, 0x80D251, cpu->flag_z)) goto block_D262;         // $80:D255  BEQ $D262

    KIT_BLOCK(0x80D257, kit_cycles(kW8, kW16, {0xDF, 0xF0}));
    kit_cmp8(cpu, kit_rd8(cpu, kit_long_x(cpu, 0x7EFC03)));              // $80:D257  CMP $7E:FC03,X
    if (kit_branch(cpu, 0x80D257, cpu->flag_z)) goto block_D262;         // $80:D25B  BEQ $D262

    KIT_BLOCK(0x80D25D, kit_cycles(kW8, kW16, {0xC2}) + kit_cycles(kW16, kW16, {0x4C}));
    kit_rep(cpu, 0x20);                                                  // $80:D25D  REP #$20
    goto block_D359;                                                     // $80:D25F  JMP $D359

block_D262:
    KIT_BLOCK(0x80D262, kit_cycles(kW8, kW16, {0xC2}) + kit_cycles(kW16, kW16, {0xA5, 0xA6, 0xA0, 0xC9, 0xD0}));
    kit_rep(cpu, 0x20);                                                  // $80:D262  REP #$20
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80D262, 0x4C))); // $80:D264  LDA $4C
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80D262, 0x3E))); // $80:D266  LDX $3E
    kit_ldy16<kNoFlags>(cpu, 0x0070);                                    // $80:D268  LDY #$0070
    kit_cmp16<kFlagZ>(cpu, 0x00EA);                                      // $80:D26B  CMP #$00EA
    if (kit_branch(cpu, 0x80D262, !cpu->flag_z)) goto block_D275;        // $80:D26E  BNE $D275

    KIT_BLOCK(0x80D270, kit_cycles(kW16, kW16, {0xE0, 0xF0}));
    kit_cpx16<kFlagZ>(cpu, 0x00EE);                                      // $80:D270  CPX #$00EE
    if (kit_branch(cpu, 0x80D270, cpu->flag_z)) goto block_D2B0;         // $80:D273  BEQ $D2B0

block_D275:
    KIT_BLOCK(0x80D275, kit_cycles(kW16, kW16, {0xA0, 0xC9, 0xD0}));
    kit_ldy16<kNoFlags>(cpu, 0x0072);                                    // $80:D275  LDY #$0072
    kit_cmp16<kFlagZ>(cpu, 0x000C);                                      // $80:D278  CMP #$000C
    if (kit_branch(cpu, 0x80D275, !cpu->flag_z)) goto block_D282;        // $80:D27B  BNE $D282

    KIT_BLOCK(0x80D27D, kit_cycles(kW16, kW16, {0xE0, 0xF0}));
    kit_cpx16<kFlagZ>(cpu, 0x0016);                                      // $80:D27D  CPX #$0016
    if (kit_branch(cpu, 0x80D27D, cpu->flag_z)) goto block_D2B0;         // $80:D280  BEQ $D2B0

block_D282:
    KIT_BLOCK(0x80D282, kit_cycles(kW16, kW16, {0xC9, 0xD0}));
    kit_cmp16<kFlagZ>(cpu, 0x0016);                                      // $80:D282  CMP #$0016
    if (kit_branch(cpu, 0x80D282, !cpu->flag_z)) goto block_D28C;        // $80:D285  BNE $D28C

    KIT_BLOCK(0x80D287, kit_cycles(kW16, kW16, {0xE0, 0xF0}));
    kit_cpx16<kFlagZ>(cpu, 0x000C);                                      // $80:D287  CPX #$000C
    if (kit_branch(cpu, 0x80D287, cpu->flag_z)) goto block_D2B0;         // $80:D28A  BEQ $D2B0

block_D28C:
    KIT_BLOCK(0x80D28C, kit_cycles(kW16, kW16, {0xA0, 0xC9, 0xD0}));
    kit_ldy16<kNoFlags>(cpu, 0x0071);                                    // $80:D28C  LDY #$0071
    kit_cmp16<kFlagZ>(cpu, 0x00EE);                                      // $80:D28F  CMP #$00EE
    if (kit_branch(cpu, 0x80D28C, !cpu->flag_z)) goto block_D299;        // $80:D292  BNE $D299

    KIT_BLOCK(0x80D294, kit_cycles(kW16, kW16, {0xE0, 0xF0}));
    kit_cpx16<kFlagZ>(cpu, 0x00EA);                                      // $80:D294  CPX #$00EA
    if (kit_branch(cpu, 0x80D294, cpu->flag_z)) goto block_D2B0;         // $80:D297  BEQ $D2B0

block_D299:
    KIT_BLOCK(0x80D299, kit_cycles(kW16, kW16, {0xA0, 0xC9, 0xD0}));
    kit_ldy16<kNoFlags>(cpu, 0x0073);                                    // $80:D299  LDY #$0073
    kit_cmp16<kFlagZ>(cpu, 0x00BF);                                      // $80:D29C  CMP #$00BF
    if (kit_branch(cpu, 0x80D299, !cpu->flag_z)) goto block_D2A6;        // $80:D29F  BNE $D2A6

    KIT_BLOCK(0x80D2A1, kit_cycles(kW16, kW16, {0xE0, 0xF0}));
    kit_cpx16<kFlagZ>(cpu, 0x00F4);                                      // $80:D2A1  CPX #$00F4
    if (kit_branch(cpu, 0x80D2A1, cpu->flag_z)) goto block_D2B0;         // $80:D2A4  BEQ $D2B0

block_D2A6:
    KIT_BLOCK(0x80D2A6, kit_cycles(kW16, kW16, {0xC9, 0xD0}));
    kit_cmp16<kFlagZ>(cpu, 0x00F4);                                      // $80:D2A6  CMP #$00F4
    if (kit_branch(cpu, 0x80D2A6, !cpu->flag_z)) goto block_D2B3;        // $80:D2A9  BNE $D2B3

    KIT_BLOCK(0x80D2AB, kit_cycles(kW16, kW16, {0xE0, 0xD0}));
    kit_cpx16<kFlagZ>(cpu, 0x00BF);                                      // $80:D2AB  CPX #$00BF
    if (kit_branch(cpu, 0x80D2AB, !cpu->flag_z)) goto block_D2B3;        // $80:D2AE  BNE $D2B3

block_D2B0:
    KIT_BLOCK(0x80D2B0, kit_cycles(kW16, kW16, {0x85, 0x98}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x80D2B0, 0x40), cpu->a);                // $80:D2B0  STA $40
    kit_tya16<kNoFlags>(cpu);                                            // $80:D2B2  TYA

block_D2B3:
    KIT_BLOCK(0x80D2B3, kit_cycles(kW16, kW16, {0x85, 0xAA, 0xBF, 0x29, 0x8D, 0xBF, 0x29, 0x09, 0x8D, 0xBF, 0x29, 0xC5, 0xF0}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x80D2B3, 0x3E), cpu->a);                // $80:D2B3  STA $3E
    kit_tax16<kNoFlags>(cpu);                                            // $80:D2B5  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBCF54B)));  // $80:D2B6  LDA $BC:F54B,X
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $80:D2BA  AND #$00FF
    kit_wr16(cpu, kit_abs(cpu, 0x0F25), cpu->a);                         // $80:D2BD  STA $0F25
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBCF64B)));  // $80:D2C0  LDA $BC:F64B,X
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $80:D2C4  AND #$00FF
    kit_ora16<kNoFlags>(cpu, 0x0100);                                    // $80:D2C7  ORA #$0100
    kit_wr16(cpu, kit_abs(cpu, 0x0F8D), cpu->a);                         // $80:D2CA  STA $0F8D
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBCF44B)));  // $80:D2CD  LDA $BC:F44B,X
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $80:D2D1  AND #$00FF
    kit_cmp16<kFlagZ | kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80D2B3, 0x02))); // $80:D2D4  CMP $02
    if (kit_branch(cpu, 0x80D2B3, cpu->flag_z)) goto block_D2ED;         // $80:D2D6  BEQ $D2ED

    KIT_BLOCK(0x80D2D8, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0x80D2D8, !cpu->flag_c)) goto block_D2E3;        // $80:D2D8  BCC $D2E3

    KIT_BLOCK(0x80D2DA, kit_cycles(kW16, kW16, {0xAD, 0x18, 0x69, 0x80}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0F25)));       // $80:D2DA  LDA $0F25
    kit_clc(cpu);                                                        // $80:D2DD  CLC
    kit_adc16(cpu, 0x0100);                                              // $80:D2DE  ADC #$0100
    goto block_D2EA;                                                     // $80:D2E1  BRA $D2EA

block_D2E3:
    KIT_BLOCK(0x80D2E3, kit_cycles(kW16, kW16, {0xAD, 0x38, 0xE9}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0F25)));       // $80:D2E3  LDA $0F25
    kit_sec(cpu);                                                        // $80:D2E6  SEC
    kit_sbc16<kNoFlags>(cpu, 0x0100);                                    // $80:D2E7  SBC #$0100

block_D2EA:
    KIT_BLOCK(0x80D2EA, kit_cycles(kW16, kW16, {0x8D}));
    kit_wr16(cpu, kit_abs(cpu, 0x0F25), cpu->a);                         // $80:D2EA  STA $0F25

block_D2ED:
    KIT_BLOCK(0x80D2ED, kit_cycles(kW16, kW16, {0xAD, 0xF0}));
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0D47)));         // $80:D2ED  LDA $0D47
    if (kit_branch(cpu, 0x80D2ED, cpu->flag_z)) goto block_D30E;         // $80:D2F0  BEQ $D30E

    KIT_BLOCK(0x80D2F2, kit_cycles(kW16, kW16, {0xAD, 0x38, 0xED, 0x30}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0F25)));       // $80:D2F2  LDA $0F25
    kit_sec(cpu);                                                        // $80:D2F5  SEC
    kit_sbc16<kFlagN>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0B19)));         // $80:D2F6  SBC $0B19
    if (kit_branch(cpu, 0x80D2F2, cpu->flag_n)) goto block_D304;         // $80:D2F9  BMI $D304

    KIT_BLOCK(0x80D2FB, kit_cycles(kW16, kW16, {0xAD, 0x18, 0x69, 0x80}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0F25)));       // $80:D2FB  LDA $0F25
    kit_clc(cpu);                                                        // $80:D2FE  CLC
    kit_adc16(cpu, 0x0010);                                              // $80:D2FF  ADC #$0010
    goto block_D30B;                                                     // $80:D302  BRA $D30B

block_D304:
    KIT_BLOCK(0x80D304, kit_cycles(kW16, kW16, {0xAD, 0x38, 0xE9}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0F25)));       // $80:D304  LDA $0F25
    kit_sec(cpu);                                                        // $80:D307  SEC
    kit_sbc16<kNoFlags>(cpu, 0x0008);                                    // $80:D308  SBC #$0008

block_D30B:
    KIT_BLOCK(0x80D30B, kit_cycles(kW16, kW16, {0x8D}));
    kit_wr16(cpu, kit_abs(cpu, 0x0F25), cpu->a);                         // $80:D30B  STA $0F25

block_D30E:
    KIT_BLOCK(0x80D30E, kit_cycles(kW16, kW16, {0xAD, 0x38, 0xED, 0x0A, 0x0A, 0x0A, 0x0A, 0x0A, 0x8D, 0xAD, 0x38, 0xED, 0x0A, 0x0A, 0x0A, 0x0A, 0x0A, 0x8D, 0xA9, 0x8D, 0xAD, 0x4A, 0x4D, 0x29, 0x4D, 0x8D, 0xAD, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0F25)));       // $80:D30E  LDA $0F25
    kit_sec(cpu);                                                        // $80:D311  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0B19)));       // $80:D312  SBC $0B19
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:D315  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:D316  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:D317  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:D318  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:D319  ASL A
    kit_wr16(cpu, kit_abs(cpu, 0x0E89), cpu->a);                         // $80:D31A  STA $0E89
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0F8D)));       // $80:D31D  LDA $0F8D
    kit_sec(cpu);                                                        // $80:D320  SEC
    kit_sbc16<kFlagV>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0BC1)));         // $80:D321  SBC $0BC1
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:D324  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:D325  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:D326  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:D327  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:D328  ASL A
    kit_wr16(cpu, kit_abs(cpu, 0x0EF1), cpu->a);                         // $80:D329  STA $0EF1
    kit_lda16<kNoFlags>(cpu, 0x000C);                                    // $80:D32C  LDA #$000C
    kit_wr16(cpu, kit_abs(cpu, 0x11A1), cpu->a);                         // $80:D32F  STA $11A1
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0E89)));       // $80:D332  LDA $0E89
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:D335  LSR A
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0C69)));       // $80:D336  EOR $0C69
    kit_and16<kNoFlags>(cpu, 0x4000);                                    // $80:D339  AND #$4000
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0C69)));       // $80:D33C  EOR $0C69
    kit_wr16(cpu, kit_abs(cpu, 0x0C69), cpu->a);                         // $80:D33F  STA $0C69
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1105)));       // $80:D342  LDA $1105
    kit_cmp16(cpu, 0x0046);                                              // $80:D345  CMP #$0046
    if (kit_branch(cpu, 0x80D30E, !cpu->flag_z)) goto block_D359;        // $80:D348  BNE $D359

    KIT_BLOCK(0x80D34A, kit_cycles(kW16, kW16, {0xAD, 0x49, 0x8D, 0x0E, 0x0E}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0C69)));       // $80:D34A  LDA $0C69
    kit_eor16<kNoFlags>(cpu, 0x4000);                                    // $80:D34D  EOR #$4000
    kit_wr16(cpu, kit_abs(cpu, 0x0C69), cpu->a);                         // $80:D350  STA $0C69
    kit_asl16<kNoFlags>(cpu, kit_abs(cpu, 0x0E89));                      // $80:D353  ASL $0E89
    kit_asl16(cpu, kit_abs(cpu, 0x0EF1));                                // $80:D356  ASL $0EF1

block_D359:
    KIT_BLOCK(0x80D359, kit_cycles(kW16, kW16, {0x80}));
    goto block_D39D;                                                     // $80:D359  BRA $D39D

block_D39D:
    KIT_BLOCK(0x80D39D, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_80D418, 0x80D39D);                                 // $80:D39D  JMP $D418
}
