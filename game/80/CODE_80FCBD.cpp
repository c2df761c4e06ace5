// Draws the panel of menu entry n (A) into a BG1 tilemap from the VRAM
// word address in dp $6C: when record 2n passes the loader's test
// (CODE_B8946F), its kind byte selects a block of 8 x 5 tile numbers in bank
// $F1 ($F1:EADF table) for the low bytes of the panel's five rows; then the
// number fields (CODE_80FDA1) of record 2n, or for kind 2 those of records
// 2n and 2n + 1, and with bit 5 of $057D the palette attribute $18 over the
// number rows of the record the active player does not own. VMAIN ends $80.
//
// Bytes reconstructed from the routine's steps; its block addresses and the
// next routine's address fix the instruction lengths.
//
// free bytes: $80:FD44 BIT #$0020 for the bit test: A is read again (mnemonic)
// free bytes: $80:FCD4 $4C direct page, not absolute $004C (shortest)
// free bytes: $80:FCD9 $4E direct page, not absolute $004E (shortest)
// free bytes: $80:FCE5 $80:FCEB $80:FD12 $80:FD18 $80:FD1D $80:FD23 $6C direct page, not absolute $006C (shortest)
// free bytes: $80:FD4D $80:FD53 $80:FD55 $80:FD5B $80:FD6F $80:FD75 $6C direct page, not absolute $006C (shortest)
// free bytes: $80:FD8C $80:FD92 $6C direct page, not absolute $006C (shortest)
// free bytes: $80:FD49 $44 direct page, not absolute $0044 (shortest)
// free bytes: $80:FD02 BRA, not JMP (shortest)
// stated at: $80:FCC0 JSL CODE_B8946F
// stated at: $80:FCC4 block
// stated at: $80:FCC6 RTS
// stated at: $80:FCC7 block
// stated at: $80:FCFD block
// stated at: $80:FD04 block
// stated at: $80:FD1D block
// stated at: $80:FD2E JSR CODE_80FDA1
// stated at: $80:FD31 block
// stated at: $80:FD38 block
// stated at: $80:FD49 block
// stated at: $80:FD55 block
// stated at: $80:FD89 block
// stated at: $80:FD8A REP
// stated at: $80:FD97 SEP
// stated at: $80:FDA0 RTS
//
// precision: reconstructed
//
//   $80:FCBD  8D 89 0E     STA $0E89
//   $80:FCC0  22 6F 94 B8  JSL $B8:946F
//   $80:FCC4  B0 01        BCS $FCC7
//   $80:FCC6  60           RTS
//   $80:FCC7  AF 91 20 7F  LDA $7F:2091
//   $80:FCCB  29 FF 00     AND #$00FF
//   $80:FCCE  0A           ASL A
//   $80:FCCF  AA           TAX
//   $80:FCD0  BF DF EA F1  LDA $F1:EADF,X
//   $80:FCD4  85 4C        STA $4C
//   $80:FCD6  A9 F1 00     LDA #$00F1
//   $80:FCD9  85 4E        STA $4E
//   $80:FCDB  E2 20        SEP #$20
//   $80:FCDD  9C 15 21     STZ $2115
//   $80:FCE0  A0 00 00     LDY #$0000
//   $80:FCE3  C2 20        REP #$20
//   $80:FCE5  A5 6C        LDA $6C
//   $80:FCE7  18           CLC
//   $80:FCE8  69 20 00     ADC #$0020
//   $80:FCEB  85 6C        STA $6C
//   $80:FCED  8D 16 21     STA $2116
//   $80:FCF0  E2 20        SEP #$20
//   $80:FCF2  B7 4C        LDA [$4C],Y
//   $80:FCF4  8D 18 21     STA $2118
//   $80:FCF7  C8           INY
//   $80:FCF8  C0 28 00     CPY #$0028
//   $80:FCFB  F0 07        BEQ $FD04
//   $80:FCFD  98           TYA
//   $80:FCFE  29 07        AND #$07
//   $80:FD00  D0 F0        BNE $FCF2
//   $80:FD02  80 DF        BRA $FCE3
//   $80:FD04  C2 20        REP #$20
//   $80:FD06  AF 91 20 7F  LDA $7F:2091
//   $80:FD0A  29 FF 00     AND #$00FF
//   $80:FD0D  C9 02 00     CMP #$0002
//   $80:FD10  D0 78        BNE $FD8A
//   $80:FD12  A5 6C        LDA $6C
//   $80:FD14  38           SEC
//   $80:FD15  E9 75 00     SBC #$0075
//   $80:FD18  85 6C        STA $6C
//   $80:FD1A  20 A1 FD     JSR $FDA1
//   $80:FD1D  A5 6C        LDA $6C
//   $80:FD1F  18           CLC
//   $80:FD20  69 2E 00     ADC #$002E
//   $80:FD23  85 6C        STA $6C
//   $80:FD25  AD 89 0E     LDA $0E89
//   $80:FD28  0A           ASL A
//   $80:FD29  1A           INC A
//   $80:FD2A  22 70 94 B8  JSL $B8:9470
//   $80:FD2E  20 A1 FD     JSR $FDA1
//   $80:FD31  AD 89 0E     LDA $0E89
//   $80:FD34  22 6F 94 B8  JSL $B8:946F
//   $80:FD38  E2 20        SEP #$20
//   $80:FD3A  A9 80        LDA #$80
//   $80:FD3C  8D 15 21     STA $2115
//   $80:FD3F  C2 20        REP #$20
//   $80:FD41  AD 7D 05     LDA $057D
//   $80:FD44  89 20 00     BIT #$0020
//   $80:FD47  F0 40        BEQ $FD89
//   $80:FD49  A5 44        LDA $44
//   $80:FD4B  D0 08        BNE $FD55
//   $80:FD4D  A5 6C        LDA $6C
//   $80:FD4F  18           CLC
//   $80:FD50  69 40 00     ADC #$0040
//   $80:FD53  85 6C        STA $6C
//   $80:FD55  A5 6C        LDA $6C
//   $80:FD57  38           SEC
//   $80:FD58  E9 52 00     SBC #$0052
//   $80:FD5B  85 6C        STA $6C
//   $80:FD5D  8D 16 21     STA $2116
//   $80:FD60  E2 20        SEP #$20
//   $80:FD62  A9 18        LDA #$18
//   $80:FD64  A2 12 00     LDX #$0012
//   $80:FD67  8D 19 21     STA $2119
//   $80:FD6A  CA           DEX
//   $80:FD6B  D0 FA        BNE $FD67
//   $80:FD6D  C2 20        REP #$20
//   $80:FD6F  A5 6C        LDA $6C
//   $80:FD71  18           CLC
//   $80:FD72  69 20 00     ADC #$0020
//   $80:FD75  85 6C        STA $6C
//   $80:FD77  8D 16 21     STA $2116
//   $80:FD7A  E2 20        SEP #$20
//   $80:FD7C  A9 18        LDA #$18
//   $80:FD7E  A2 12 00     LDX #$0012
//   $80:FD81  8D 19 21     STA $2119
//   $80:FD84  CA           DEX
//   $80:FD85  D0 FA        BNE $FD81
//   $80:FD87  C2 20        REP #$20
//   $80:FD89  60           RTS
//   $80:FD8A  C2 20        REP #$20
//   $80:FD8C  A5 6C        LDA $6C
//   $80:FD8E  38           SEC
//   $80:FD8F  E9 55 00     SBC #$0055
//   $80:FD92  85 6C        STA $6C
//   $80:FD94  20 A1 FD     JSR $FDA1
//   $80:FD97  E2 20        SEP #$20
//   $80:FD99  A9 80        LDA #$80
//   $80:FD9B  8D 15 21     STA $2115
//   $80:FD9E  C2 20        REP #$20
//   $80:FDA0  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80FCBD_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80FCBD_M0X0", 0x80FCBD);

    KIT_BLOCK(0x80FCBD, kit_cycles(kW16, kW16, {0x8D, 0x22}));
    kit_wr16(cpu, kit_abs(cpu, 0x0E89), cpu->a);                         // $80:FCBD  STA $0E89
    KIT_JSL(lbl::CODE_B8946F, 0x80FCC0);                                 // $80:FCC0  JSL $B8:946F

    KIT_BLOCK(0x80FCC4, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0x80FCC4, cpu->flag_c)) goto block_FCC7;         // $80:FCC4  BCS $FCC7

    KIT_BLOCK(0x80FCC6, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x80FCC6);                                                   // $80:FCC6  RTS

block_FCC7:
    KIT_BLOCK(0x80FCC7, kit_cycles(kW16, kW16, {0xAF, 0x29, 0x0A, 0xAA, 0xBF, 0x85, 0xA9, 0x85, 0xE2}) + kit_cycles(kW8, kW16, {0x9C, 0xA0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long(cpu, 0x7F2091)));    // $80:FCC7  LDA $7F:2091
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $80:FCCB  AND #$00FF
    kit_asl_a16<kFlagC>(cpu);                                            // $80:FCCE  ASL A
    kit_tax16<kNoFlags>(cpu);                                            // $80:FCCF  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xF1EADF)));  // $80:FCD0  LDA $F1:EADF,X
    kit_wr16(cpu, kit_dp_c(cpu, 0x80FCC7, 0x4C), cpu->a);                // $80:FCD4  STA $4C
    kit_lda16(cpu, 0x00F1);                                              // $80:FCD6  LDA #$00F1
    kit_wr16(cpu, kit_dp_c(cpu, 0x80FCC7, 0x4E), cpu->a);                // $80:FCD9  STA $4E
    kit_sep(cpu, 0x20);                                                  // $80:FCDB  SEP #$20
    kit_wr8(cpu, kit_abs(cpu, 0x2115), 0);                               // $80:FCDD  STZ $2115
    kit_ldy16(cpu, 0x0000);                                              // $80:FCE0  LDY #$0000

block_FCE3:
    KIT_BLOCK(0x80FCE3, kit_cycles(kW8, kW16, {0xC2}) + kit_cycles(kW16, kW16, {0xA5, 0x18, 0x69, 0x85, 0x8D, 0xE2}));
    kit_rep(cpu, 0x20);                                                  // $80:FCE3  REP #$20
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80FCE3, 0x6C))); // $80:FCE5  LDA $6C
    kit_clc(cpu);                                                        // $80:FCE7  CLC
    kit_adc16(cpu, 0x0020);                                              // $80:FCE8  ADC #$0020
    kit_wr16(cpu, kit_dp_c(cpu, 0x80FCE3, 0x6C), cpu->a);                // $80:FCEB  STA $6C
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);                         // $80:FCED  STA $2116
    kit_sep(cpu, 0x20);                                                  // $80:FCF0  SEP #$20

block_FCF2:
    KIT_BLOCK(0x80FCF2, kit_cycles(kW8, kW16, {0xB7, 0x8D, 0xC8, 0xC0, 0xF0}));
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_dp_ind_long_y_c(cpu, 0x80FCF2, 0x4C))); // $80:FCF2  LDA [$4C],Y
    kit_wr8(cpu, kit_abs(cpu, 0x2118), cpu->a);                          // $80:FCF4  STA $2118
    kit_iny16<kNoFlags>(cpu);                                            // $80:FCF7  INY
    kit_cpy16(cpu, 0x0028);                                              // $80:FCF8  CPY #$0028
    if (kit_branch(cpu, 0x80FCF2, cpu->flag_z)) goto block_FD04;         // $80:FCFB  BEQ $FD04

    KIT_BLOCK(0x80FCFD, kit_cycles(kW8, kW16, {0x98, 0x29, 0xD0}));
    kit_tya8<kNoFlags>(cpu);                                             // $80:FCFD  TYA
    kit_and8(cpu, 0x07);                                                 // $80:FCFE  AND #$07
    if (kit_branch(cpu, 0x80FCFD, !cpu->flag_z)) goto block_FCF2;        // $80:FD00  BNE $FCF2

    KIT_BLOCK(0x80FD02, kit_cycles(kW8, kW16, {0x80}));
    goto block_FCE3;                                                     // $80:FD02  BRA $FCE3

block_FD04:
    KIT_BLOCK(0x80FD04, kit_cycles(kW8, kW16, {0xC2}) + kit_cycles(kW16, kW16, {0xAF, 0x29, 0xC9, 0xD0}));
    kit_rep(cpu, 0x20);                                                  // $80:FD04  REP #$20
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long(cpu, 0x7F2091)));    // $80:FD06  LDA $7F:2091
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $80:FD0A  AND #$00FF
    kit_cmp16(cpu, 0x0002);                                              // $80:FD0D  CMP #$0002
    if (kit_branch(cpu, 0x80FD04, !cpu->flag_z)) goto block_FD8A;        // $80:FD10  BNE $FD8A

    KIT_BLOCK(0x80FD12, kit_cycles(kW16, kW16, {0xA5, 0x38, 0xE9, 0x85, 0x20}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80FD12, 0x6C))); // $80:FD12  LDA $6C
    kit_sec(cpu);                                                        // $80:FD14  SEC
    kit_sbc16(cpu, 0x0075);                                              // $80:FD15  SBC #$0075
    kit_wr16(cpu, kit_dp_c(cpu, 0x80FD12, 0x6C), cpu->a);                // $80:FD18  STA $6C
    KIT_JSR(lbl::CODE_80FDA1, 0x80FD1A);                                 // $80:FD1A  JSR $FDA1

    KIT_BLOCK(0x80FD1D, kit_cycles(kW16, kW16, {0xA5, 0x18, 0x69, 0x85, 0xAD, 0x0A, 0x1A, 0x22}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80FD1D, 0x6C))); // $80:FD1D  LDA $6C
    kit_clc(cpu);                                                        // $80:FD1F  CLC
    kit_adc16<kFlagV>(cpu, 0x002E);                                      // $80:FD20  ADC #$002E
    kit_wr16(cpu, kit_dp_c(cpu, 0x80FD1D, 0x6C), cpu->a);                // $80:FD23  STA $6C
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0E89)));       // $80:FD25  LDA $0E89
    kit_asl_a16<kFlagC>(cpu);                                            // $80:FD28  ASL A
    kit_inc_a16(cpu);                                                    // $80:FD29  INC A
    KIT_JSL(lbl::CODE_B89470, 0x80FD2A);                                 // $80:FD2A  JSL $B8:9470

    KIT_BLOCK(0x80FD2E, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80FDA1, 0x80FD2E);                                 // $80:FD2E  JSR $FDA1

    KIT_BLOCK(0x80FD31, kit_cycles(kW16, kW16, {0xAD, 0x22}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0E89)));                 // $80:FD31  LDA $0E89
    KIT_JSL(lbl::CODE_B8946F, 0x80FD34);                                 // $80:FD34  JSL $B8:946F

    KIT_BLOCK(0x80FD38, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xA9, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xAD, 0x89, 0xF0}));
    kit_sep(cpu, 0x20);                                                  // $80:FD38  SEP #$20
    kit_lda8(cpu, 0x80);                                                 // $80:FD3A  LDA #$80
    kit_wr8(cpu, kit_abs(cpu, 0x2115), cpu->a);                          // $80:FD3C  STA $2115
    kit_rep(cpu, 0x20);                                                  // $80:FD3F  REP #$20
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x057D)));         // $80:FD41  LDA $057D
    kit_bit_imm16(cpu, 0x0020);                                          // $80:FD44  BIT #$0020
    if (kit_branch(cpu, 0x80FD38, cpu->flag_z)) goto block_FD89;         // $80:FD47  BEQ $FD89

    KIT_BLOCK(0x80FD49, kit_cycles(kW16, kW16, {0xA5, 0xD0}));
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80FD49, 0x44))); // $80:FD49  LDA $44
    if (kit_branch(cpu, 0x80FD49, !cpu->flag_z)) goto block_FD55;        // $80:FD4B  BNE $FD55

    KIT_BLOCK(0x80FD4D, kit_cycles(kW16, kW16, {0xA5, 0x18, 0x69, 0x85}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80FD4D, 0x6C))); // $80:FD4D  LDA $6C
    kit_clc(cpu);                                                        // $80:FD4F  CLC
    kit_adc16<kNoFlags>(cpu, 0x0040);                                    // $80:FD50  ADC #$0040
    kit_wr16(cpu, kit_dp_c(cpu, 0x80FD4D, 0x6C), cpu->a);                // $80:FD53  STA $6C

block_FD55:
    KIT_BLOCK(0x80FD55, kit_cycles(kW16, kW16, {0xA5, 0x38, 0xE9, 0x85, 0x8D, 0xE2}) + kit_cycles(kW8, kW16, {0xA9, 0xA2}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80FD55, 0x6C))); // $80:FD55  LDA $6C
    kit_sec(cpu);                                                        // $80:FD57  SEC
    kit_sbc16(cpu, 0x0052);                                              // $80:FD58  SBC #$0052
    kit_wr16(cpu, kit_dp_c(cpu, 0x80FD55, 0x6C), cpu->a);                // $80:FD5B  STA $6C
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);                         // $80:FD5D  STA $2116
    kit_sep(cpu, 0x20);                                                  // $80:FD60  SEP #$20
    kit_lda8<kNoFlags>(cpu, 0x18);                                       // $80:FD62  LDA #$18
    kit_ldx16<kNoFlags>(cpu, 0x0012);                                    // $80:FD64  LDX #$0012

block_FD67:
    KIT_BLOCK(0x80FD67, kit_cycles(kW8, kW16, {0x8D, 0xCA, 0xD0}));
    kit_wr8(cpu, kit_abs(cpu, 0x2119), cpu->a);                          // $80:FD67  STA $2119
    kit_dex16(cpu);                                                      // $80:FD6A  DEX
    if (kit_branch(cpu, 0x80FD67, !cpu->flag_z)) goto block_FD67;        // $80:FD6B  BNE $FD67

    KIT_BLOCK(0x80FD6D, kit_cycles(kW8, kW16, {0xC2}) + kit_cycles(kW16, kW16, {0xA5, 0x18, 0x69, 0x85, 0x8D, 0xE2}) + kit_cycles(kW8, kW16, {0xA9, 0xA2}));
    kit_rep(cpu, 0x20);                                                  // $80:FD6D  REP #$20
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80FD6D, 0x6C))); // $80:FD6F  LDA $6C
    kit_clc(cpu);                                                        // $80:FD71  CLC
    kit_adc16(cpu, 0x0020);                                              // $80:FD72  ADC #$0020
    kit_wr16(cpu, kit_dp_c(cpu, 0x80FD6D, 0x6C), cpu->a);                // $80:FD75  STA $6C
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);                         // $80:FD77  STA $2116
    kit_sep(cpu, 0x20);                                                  // $80:FD7A  SEP #$20
    kit_lda8<kNoFlags>(cpu, 0x18);                                       // $80:FD7C  LDA #$18
    kit_ldx16<kNoFlags>(cpu, 0x0012);                                    // $80:FD7E  LDX #$0012

block_FD81:
    KIT_BLOCK(0x80FD81, kit_cycles(kW8, kW16, {0x8D, 0xCA, 0xD0}));
    kit_wr8(cpu, kit_abs(cpu, 0x2119), cpu->a);                          // $80:FD81  STA $2119
    kit_dex16(cpu);                                                      // $80:FD84  DEX
    if (kit_branch(cpu, 0x80FD81, !cpu->flag_z)) goto block_FD81;        // $80:FD85  BNE $FD81

    KIT_BLOCK(0x80FD87, kit_cycles(kW8, kW16, {0xC2}));
    kit_rep(cpu, 0x20);                                                  // $80:FD87  REP #$20

block_FD89:
    KIT_BLOCK(0x80FD89, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x80FD89);                                                   // $80:FD89  RTS

block_FD8A:
    KIT_BLOCK(0x80FD8A, kit_cycles(kW16, kW16, {0xC2, 0xA5, 0x38, 0xE9, 0x85, 0x20}));
    kit_rep(cpu, 0x20);                                                  // $80:FD8A  REP #$20
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80FD8A, 0x6C))); // $80:FD8C  LDA $6C
    kit_sec(cpu);                                                        // $80:FD8E  SEC
    kit_sbc16(cpu, 0x0055);                                              // $80:FD8F  SBC #$0055
    kit_wr16(cpu, kit_dp_c(cpu, 0x80FD8A, 0x6C), cpu->a);                // $80:FD92  STA $6C
    KIT_JSR(lbl::CODE_80FDA1, 0x80FD94);                                 // $80:FD94  JSR $FDA1

    KIT_BLOCK(0x80FD97, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xA9, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0x60}));
    kit_sep(cpu, 0x20);                                                  // $80:FD97  SEP #$20
    kit_lda8(cpu, 0x80);                                                 // $80:FD99  LDA #$80
    kit_wr8(cpu, kit_abs(cpu, 0x2115), cpu->a);                          // $80:FD9B  STA $2115
    kit_rep(cpu, 0x20);                                                  // $80:FD9E  REP #$20
    KIT_RTS(0x80FDA0);                                                   // $80:FDA0  RTS
}
