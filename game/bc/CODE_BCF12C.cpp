// Map path dots, once per map frame: walks the path list of the map screen
// shown (table $BC:F32A by MapScreenNumber, words n + 256 m ended by 0) and
// has CODE_BCF206 draw each path whose far node m is among node n's four
// bytes of MapOpenPathLists ($7E:FC00 + 4n); the paths $EAEE, $0C16 and
// $F4BF are drawn as chains through the waypoints $70-$73. DP $6C keeps the
// list offset, DP $5A/$56 the path's n and m; DB = $BC inside, $80 after
// (the byte pushed with PEA $80BC).
//
// Bytes reconstructed from the routine's steps; its block and
// call addresses and the next routine's address fix their lengths.
//
// Not fixed by those addresses: the open test steps X with INX between its
// four compares, and n and m are taken as 16-bit words masked with $00FF.
//
// free bytes: $BC:F130 $BC:F132 $BC:F134 $BC:F136 $6C direct page, not absolute $006C (shortest)
// free bytes: $BC:F138 $02 direct page, not absolute $0002 (shortest)
// free bytes: $BC:F13F $4C direct page, not absolute $004C (shortest)
// free bytes: $BC:F144 $4E direct page, not absolute $004E (shortest)
// free bytes: $BC:F185 $5A direct page, not absolute $005A (shortest)
// free bytes: $BC:F18E $56 direct page, not absolute $0056 (shortest)
// free bytes: $BC:F17B BRA, not JMP (shortest)
// stated at: $BC:F132 block
// stated at: $BC:F14D AND
// stated at: $BC:F15E block
// stated at: $BC:F167 block
// stated at: $BC:F170 block
// stated at: $BC:F179 block
// stated at: $BC:F17D block
// stated at: $BC:F19D block
// stated at: $BC:F1A6 block
// stated at: $BC:F1B2 block
// stated at: $BC:F1BE block
// stated at: $BC:F1C1 block
// stated at: $BC:F1C6 block
// stated at: $BC:F1CF block
// stated at: $BC:F1DB block
// stated at: $BC:F1DE block
// stated at: $BC:F1E3 block
// stated at: $BC:F1EC block
// stated at: $BC:F1F8 block
// stated at: $BC:F1FB block
// stated at: $BC:F201 block
//
// precision: reconstructed
//
//   $BC:F12C  F4 BC 80     PEA $80BC
//   $BC:F12F  AB           PLB
//   $BC:F130  64 6C        STZ $6C
//   $BC:F132  A4 6C        LDY $6C
//   $BC:F134  E6 6C        INC $6C
//   $BC:F136  E6 6C        INC $6C
//   $BC:F138  A5 02        LDA $02
//   $BC:F13A  0A           ASL A
//   $BC:F13B  AA           TAX
//   $BC:F13C  BD 2A F3     LDA $F32A,X
//   $BC:F13F  85 4C        STA $4C
//   $BC:F141  A9 BC 00     LDA #$00BC
//   $BC:F144  85 4E        STA $4E
//   $BC:F146  B7 4C        LDA [$4C],Y
//   $BC:F148  D0 03        BNE $F14D
//   $BC:F14A  4C 04 F2     JMP $F204
//   $BC:F14D  29 FF 00     AND #$00FF
//   $BC:F150  0A           ASL A
//   $BC:F151  0A           ASL A
//   $BC:F152  AA           TAX
//   $BC:F153  E2 20        SEP #$20
//   $BC:F155  C8           INY
//   $BC:F156  BF 00 FC 7E  LDA $7E:FC00,X
//   $BC:F15A  D7 4C        CMP [$4C],Y
//   $BC:F15C  F0 1F        BEQ $F17D
//   $BC:F15E  E8           INX
//   $BC:F15F  BF 00 FC 7E  LDA $7E:FC00,X
//   $BC:F163  D7 4C        CMP [$4C],Y
//   $BC:F165  F0 16        BEQ $F17D
//   $BC:F167  E8           INX
//   $BC:F168  BF 00 FC 7E  LDA $7E:FC00,X
//   $BC:F16C  D7 4C        CMP [$4C],Y
//   $BC:F16E  F0 0D        BEQ $F17D
//   $BC:F170  E8           INX
//   $BC:F171  BF 00 FC 7E  LDA $7E:FC00,X
//   $BC:F175  D7 4C        CMP [$4C],Y
//   $BC:F177  F0 04        BEQ $F17D
//   $BC:F179  C2 20        REP #$20
//   $BC:F17B  80 B5        BRA $F132
//   $BC:F17D  C2 20        REP #$20
//   $BC:F17F  88           DEY
//   $BC:F180  B7 4C        LDA [$4C],Y
//   $BC:F182  29 FF 00     AND #$00FF
//   $BC:F185  85 5A        STA $5A
//   $BC:F187  AA           TAX
//   $BC:F188  C8           INY
//   $BC:F189  B7 4C        LDA [$4C],Y
//   $BC:F18B  29 FF 00     AND #$00FF
//   $BC:F18E  85 56        STA $56
//   $BC:F190  A8           TAY
//   $BC:F191  E2 20        SEP #$20
//   $BC:F193  98           TYA
//   $BC:F194  EB           XBA
//   $BC:F195  8A           TXA
//   $BC:F196  C2 20        REP #$20
//   $BC:F198  C9 EE EA     CMP #$EAEE
//   $BC:F19B  D0 24        BNE $F1C1
//   $BC:F19D  A0 70 00     LDY #$0070
//   $BC:F1A0  A9 0A 00     LDA #$000A
//   $BC:F1A3  20 06 F2     JSR $F206
//   $BC:F1A6  A2 70 00     LDX #$0070
//   $BC:F1A9  A0 71 00     LDY #$0071
//   $BC:F1AC  A9 0E 00     LDA #$000E
//   $BC:F1AF  20 06 F2     JSR $F206
//   $BC:F1B2  A2 71 00     LDX #$0071
//   $BC:F1B5  A0 EA 00     LDY #$00EA
//   $BC:F1B8  A9 12 00     LDA #$0012
//   $BC:F1BB  20 06 F2     JSR $F206
//   $BC:F1BE  4C 32 F1     JMP $F132
//   $BC:F1C1  C9 16 0C     CMP #$0C16
//   $BC:F1C4  D0 18        BNE $F1DE
//   $BC:F1C6  A0 72 00     LDY #$0072
//   $BC:F1C9  A9 02 00     LDA #$0002
//   $BC:F1CC  20 06 F2     JSR $F206
//   $BC:F1CF  A2 72 00     LDX #$0072
//   $BC:F1D2  A0 0C 00     LDY #$000C
//   $BC:F1D5  A9 06 00     LDA #$0006
//   $BC:F1D8  20 06 F2     JSR $F206
//   $BC:F1DB  4C 32 F1     JMP $F132
//   $BC:F1DE  C9 BF F4     CMP #$F4BF
//   $BC:F1E1  D0 18        BNE $F1FB
//   $BC:F1E3  A0 73 00     LDY #$0073
//   $BC:F1E6  A9 02 00     LDA #$0002
//   $BC:F1E9  20 06 F2     JSR $F206
//   $BC:F1EC  A2 73 00     LDX #$0073
//   $BC:F1EF  A0 F4 00     LDY #$00F4
//   $BC:F1F2  A9 06 00     LDA #$0006
//   $BC:F1F5  20 06 F2     JSR $F206
//   $BC:F1F8  4C 32 F1     JMP $F132
//   $BC:F1FB  A9 02 00     LDA #$0002
//   $BC:F1FE  20 06 F2     JSR $F206
//   $BC:F201  4C 32 F1     JMP $F132
//   $BC:F204  AB           PLB
//   $BC:F205  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCF12C_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCF12C_M0X0", 0xBCF12C);

    KIT_BLOCK(0xBCF12C, kit_cycles(kW16, kW16, {0xF4, 0xAB, 0x64}));
    kit_pea(cpu, 0x80BC);                                                // $BC:F12C  PEA $80BC
    kit_plb<kNoFlags>(cpu);                                              // $BC:F12F  PLB
    kit_wr16(cpu, kit_dp_c(cpu, 0xBCF12C, 0x6C), 0);                     // $BC:F130  STZ $6C

block_F132:
    KIT_BLOCK(0xBCF132, kit_cycles(kW16, kW16, {0xA4, 0xE6, 0xE6, 0xA5, 0x0A, 0xAA, 0xBD, 0x85, 0xA9, 0x85, 0xB7, 0xD0}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBCF132, 0x6C))); // $BC:F132  LDY $6C
    kit_inc16<kNoFlags>(cpu, kit_dp_c(cpu, 0xBCF132, 0x6C));             // $BC:F134  INC $6C
    kit_inc16<kNoFlags>(cpu, kit_dp_c(cpu, 0xBCF132, 0x6C));             // $BC:F136  INC $6C
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBCF132, 0x02))); // $BC:F138  LDA $02
    kit_asl_a16<kFlagC>(cpu);                                            // $BC:F13A  ASL A
    kit_tax16<kNoFlags>(cpu);                                            // $BC:F13B  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBCF132, 0xF32A))); // $BC:F13C  LDA $F32A,X
    kit_wr16(cpu, kit_dp_c(cpu, 0xBCF132, 0x4C), cpu->a);                // $BC:F13F  STA $4C
    kit_lda16<kNoFlags>(cpu, 0x00BC);                                    // $BC:F141  LDA #$00BC
    kit_wr16(cpu, kit_dp_c(cpu, 0xBCF132, 0x4E), cpu->a);                // $BC:F144  STA $4E
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_ind_long_y_c(cpu, 0xBCF132, 0x4C))); // $BC:F146  LDA [$4C],Y
    if (kit_branch(cpu, 0xBCF132, !cpu->flag_z)) goto block_F14D;        // $BC:F148  BNE $F14D

    KIT_BLOCK(0xBCF14A, kit_cycles(kW16, kW16, {0x4C}));
    goto block_F204;                                                     // $BC:F14A  JMP $F204

block_F14D:
    KIT_BLOCK(0xBCF14D, kit_cycles(kW16, kW16, {0x29, 0x0A, 0x0A, 0xAA, 0xE2}) + kit_cycles(kW8, kW16, {0xC8, 0xBF, 0xD7, 0xF0}));
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $BC:F14D  AND #$00FF
    kit_asl_a16<kNoFlags>(cpu);                                          // $BC:F150  ASL A
    kit_asl_a16<kFlagC>(cpu);                                            // $BC:F151  ASL A
    kit_tax16(cpu);                                                      // $BC:F152  TAX
    kit_sep(cpu, 0x20);                                                  // $BC:F153  SEP #$20
    kit_iny16<kNoFlags>(cpu);                                            // $BC:F155  INY
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_long_x(cpu, 0x7EFC00)));    // $BC:F156  LDA $7E:FC00,X
    kit_cmp8(cpu, kit_rd8(cpu, kit_dp_ind_long_y_c(cpu, 0xBCF14D, 0x4C))); // $BC:F15A  CMP [$4C],Y
    if (kit_branch(cpu, 0xBCF14D, cpu->flag_z)) goto block_F17D;         // $BC:F15C  BEQ $F17D

    KIT_BLOCK(0xBCF15E, kit_cycles(kW8, kW16, {0xE8, 0xBF, 0xD7, 0xF0}));
    kit_inx16<kNoFlags>(cpu);                                            // $BC:F15E  INX
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_long_x(cpu, 0x7EFC00)));    // $BC:F15F  LDA $7E:FC00,X
    kit_cmp8(cpu, kit_rd8(cpu, kit_dp_ind_long_y_c(cpu, 0xBCF15E, 0x4C))); // $BC:F163  CMP [$4C],Y
    if (kit_branch(cpu, 0xBCF15E, cpu->flag_z)) goto block_F17D;         // $BC:F165  BEQ $F17D

    KIT_BLOCK(0xBCF167, kit_cycles(kW8, kW16, {0xE8, 0xBF, 0xD7, 0xF0}));
    kit_inx16<kNoFlags>(cpu);                                            // $BC:F167  INX
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_long_x(cpu, 0x7EFC00)));    // $BC:F168  LDA $7E:FC00,X
    kit_cmp8(cpu, kit_rd8(cpu, kit_dp_ind_long_y_c(cpu, 0xBCF167, 0x4C))); // $BC:F16C  CMP [$4C],Y
    if (kit_branch(cpu, 0xBCF167, cpu->flag_z)) goto block_F17D;         // $BC:F16E  BEQ $F17D

    KIT_BLOCK(0xBCF170, kit_cycles(kW8, kW16, {0xE8, 0xBF, 0xD7, 0xF0}));
    kit_inx16<kNoFlags>(cpu);                                            // $BC:F170  INX
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_long_x(cpu, 0x7EFC00)));    // $BC:F171  LDA $7E:FC00,X
    kit_cmp8(cpu, kit_rd8(cpu, kit_dp_ind_long_y_c(cpu, 0xBCF170, 0x4C))); // $BC:F175  CMP [$4C],Y
    if (kit_branch(cpu, 0xBCF170, cpu->flag_z)) goto block_F17D;         // $BC:F177  BEQ $F17D

    KIT_BLOCK(0xBCF179, kit_cycles(kW8, kW16, {0xC2}) + kit_cycles(kW16, kW16, {0x80}));
    kit_rep(cpu, 0x20);                                                  // $BC:F179  REP #$20
    goto block_F132;                                                     // $BC:F17B  BRA $F132

block_F17D:
    KIT_BLOCK(0xBCF17D, kit_cycles(kW8, kW16, {0xC2}) + kit_cycles(kW16, kW16, {0x88, 0xB7, 0x29, 0x85, 0xAA, 0xC8, 0xB7, 0x29, 0x85, 0xA8, 0xE2}) + kit_cycles(kW8, kW16, {0x98, 0xEB, 0x8A, 0xC2}) + kit_cycles(kW16, kW16, {0xC9, 0xD0}));
    kit_rep(cpu, 0x20);                                                  // $BC:F17D  REP #$20
    kit_dey16<kNoFlags>(cpu);                                            // $BC:F17F  DEY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_long_y_c(cpu, 0xBCF17D, 0x4C))); // $BC:F180  LDA [$4C],Y
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $BC:F182  AND #$00FF
    kit_wr16(cpu, kit_dp_c(cpu, 0xBCF17D, 0x5A), cpu->a);                // $BC:F185  STA $5A
    kit_tax16<kNoFlags>(cpu);                                            // $BC:F187  TAX
    kit_iny16<kNoFlags>(cpu);                                            // $BC:F188  INY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_long_y_c(cpu, 0xBCF17D, 0x4C))); // $BC:F189  LDA [$4C],Y
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $BC:F18B  AND #$00FF
    kit_wr16(cpu, kit_dp_c(cpu, 0xBCF17D, 0x56), cpu->a);                // $BC:F18E  STA $56
    kit_tay16(cpu);                                                      // $BC:F190  TAY
    kit_sep(cpu, 0x20);                                                  // $BC:F191  SEP #$20
    kit_tya8<kNoFlags>(cpu);                                             // $BC:F193  TYA
    kit_xba<kNoFlags>(cpu);                                              // $BC:F194  XBA
    kit_txa8(cpu);                                                       // $BC:F195  TXA
    kit_rep(cpu, 0x20);                                                  // $BC:F196  REP #$20
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0xEAEE);                             // $BC:F198  CMP #$EAEE
    if (kit_branch(cpu, 0xBCF17D, !cpu->flag_z)) goto block_F1C1;        // $BC:F19B  BNE $F1C1

    KIT_BLOCK(0xBCF19D, kit_cycles(kW16, kW16, {0xA0, 0xA9, 0x20}));
    kit_ldy16<kNoFlags>(cpu, 0x0070);                                    // $BC:F19D  LDY #$0070
    kit_lda16(cpu, 0x000A);                                              // $BC:F1A0  LDA #$000A
    KIT_JSR(lbl::CODE_BCF206, 0xBCF1A3);                                 // $BC:F1A3  JSR $F206

    KIT_BLOCK(0xBCF1A6, kit_cycles(kW16, kW16, {0xA2, 0xA0, 0xA9, 0x20}));
    kit_ldx16<kNoFlags>(cpu, 0x0070);                                    // $BC:F1A6  LDX #$0070
    kit_ldy16<kNoFlags>(cpu, 0x0071);                                    // $BC:F1A9  LDY #$0071
    kit_lda16(cpu, 0x000E);                                              // $BC:F1AC  LDA #$000E
    KIT_JSR(lbl::CODE_BCF206, 0xBCF1AF);                                 // $BC:F1AF  JSR $F206

    KIT_BLOCK(0xBCF1B2, kit_cycles(kW16, kW16, {0xA2, 0xA0, 0xA9, 0x20}));
    kit_ldx16<kNoFlags>(cpu, 0x0071);                                    // $BC:F1B2  LDX #$0071
    kit_ldy16<kNoFlags>(cpu, 0x00EA);                                    // $BC:F1B5  LDY #$00EA
    kit_lda16(cpu, 0x0012);                                              // $BC:F1B8  LDA #$0012
    KIT_JSR(lbl::CODE_BCF206, 0xBCF1BB);                                 // $BC:F1BB  JSR $F206

    KIT_BLOCK(0xBCF1BE, kit_cycles(kW16, kW16, {0x4C}));
    goto block_F132;                                                     // $BC:F1BE  JMP $F132

block_F1C1:
    KIT_BLOCK(0xBCF1C1, kit_cycles(kW16, kW16, {0xC9, 0xD0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0C16);                             // $BC:F1C1  CMP #$0C16
    if (kit_branch(cpu, 0xBCF1C1, !cpu->flag_z)) goto block_F1DE;        // $BC:F1C4  BNE $F1DE

    KIT_BLOCK(0xBCF1C6, kit_cycles(kW16, kW16, {0xA0, 0xA9, 0x20}));
    kit_ldy16<kNoFlags>(cpu, 0x0072);                                    // $BC:F1C6  LDY #$0072
    kit_lda16(cpu, 0x0002);                                              // $BC:F1C9  LDA #$0002
    KIT_JSR(lbl::CODE_BCF206, 0xBCF1CC);                                 // $BC:F1CC  JSR $F206

    KIT_BLOCK(0xBCF1CF, kit_cycles(kW16, kW16, {0xA2, 0xA0, 0xA9, 0x20}));
    kit_ldx16<kNoFlags>(cpu, 0x0072);                                    // $BC:F1CF  LDX #$0072
    kit_ldy16<kNoFlags>(cpu, 0x000C);                                    // $BC:F1D2  LDY #$000C
    kit_lda16(cpu, 0x0006);                                              // $BC:F1D5  LDA #$0006
    KIT_JSR(lbl::CODE_BCF206, 0xBCF1D8);                                 // $BC:F1D8  JSR $F206

    KIT_BLOCK(0xBCF1DB, kit_cycles(kW16, kW16, {0x4C}));
    goto block_F132;                                                     // $BC:F1DB  JMP $F132

block_F1DE:
    KIT_BLOCK(0xBCF1DE, kit_cycles(kW16, kW16, {0xC9, 0xD0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0xF4BF);                             // $BC:F1DE  CMP #$F4BF
    if (kit_branch(cpu, 0xBCF1DE, !cpu->flag_z)) goto block_F1FB;        // $BC:F1E1  BNE $F1FB

    KIT_BLOCK(0xBCF1E3, kit_cycles(kW16, kW16, {0xA0, 0xA9, 0x20}));
    kit_ldy16<kNoFlags>(cpu, 0x0073);                                    // $BC:F1E3  LDY #$0073
    kit_lda16(cpu, 0x0002);                                              // $BC:F1E6  LDA #$0002
    KIT_JSR(lbl::CODE_BCF206, 0xBCF1E9);                                 // $BC:F1E9  JSR $F206

    KIT_BLOCK(0xBCF1EC, kit_cycles(kW16, kW16, {0xA2, 0xA0, 0xA9, 0x20}));
    kit_ldx16<kNoFlags>(cpu, 0x0073);                                    // $BC:F1EC  LDX #$0073
    kit_ldy16<kNoFlags>(cpu, 0x00F4);                                    // $BC:F1EF  LDY #$00F4
    kit_lda16(cpu, 0x0006);                                              // $BC:F1F2  LDA #$0006
    KIT_JSR(lbl::CODE_BCF206, 0xBCF1F5);                                 // $BC:F1F5  JSR $F206

    KIT_BLOCK(0xBCF1F8, kit_cycles(kW16, kW16, {0x4C}));
    goto block_F132;                                                     // $BC:F1F8  JMP $F132

block_F1FB:
    KIT_BLOCK(0xBCF1FB, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x0002);                                              // $BC:F1FB  LDA #$0002
    KIT_JSR(lbl::CODE_BCF206, 0xBCF1FE);                                 // $BC:F1FE  JSR $F206

    KIT_BLOCK(0xBCF201, kit_cycles(kW16, kW16, {0x4C}));
    goto block_F132;                                                     // $BC:F201  JMP $F132

block_F204:
    KIT_BLOCK(0xBCF204, kit_cycles(kW16, kW16, {0xAB, 0x6B}));
    kit_plb(cpu);                                                        // $BC:F204  PLB
    KIT_RTL(0xBCF205);                                                   // $BC:F205  RTL
}
