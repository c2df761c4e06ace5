// Map-screen level name sprites: the name of the level EntranceNumber names
// (text set TextSetOffset), centred near the top, a completion mark after it
// when CODE_B89D41 reports the level complete, and with PlayerModeFlag 1 two
// large markers and the two players' tallies of recorded progress bytes.
// Entries are appended at OamWritePointer, which ends past the last one.
//
// Bytes reconstructed from the routine's steps and block addresses.
//
// free bytes: $B8:9F47 BIT #$0080 as the steps name it (mnemonic)
// free bytes: $B8:9F11 $B8:9F24 $4C direct page, not absolute $004C (shortest)
// free bytes: $B8:9F16 $4E direct page, not absolute $004E (shortest)
// free bytes: $B8:9F18 $B8:9F78 $3E direct page, not absolute $003E (shortest)
// free bytes: $B8:9F3E $B8:9F56 $B8:9F5E $B8:9F6F $B8:9FB0 $50 direct page, not absolute $0050 (shortest)
// free bytes: $B8:9F43 $B8:9FD9 $B8:9FFA $B8:A01B $8E direct page, not absolute $008E (shortest)
// free bytes: $B8:9F54 $B8:9F6D $B8:9FAE $02 direct page, not absolute $0002 (shortest)
// free bytes: $B8:9F58 $B8:9F71 $B8:9FB6 $B8:9FC6 $B8:9FD1 $00 direct page, not absolute $0000 (shortest)
// free bytes: $B8:9FBC $42 direct page, not absolute $0042 (shortest)
// free bytes: $B8:9F30 $B8:9F64 $B8:9F96 $B8:9F9B $B8:9FA0 BRA, not JMP (shortest)
// stated at: $B8:9F08 block
// stated at: $B8:9F2B block
// stated at: $B8:9F2F block
// stated at: $B8:9F32 block
// stated at: $B8:9F32 REP
// stated at: $B8:9F45 block
// stated at: $B8:9F4C block
// stated at: $B8:9F4C INY
// stated at: $B8:9F66 block
// stated at: $B8:9F66 AND
// stated at: $B8:9F7F block
// stated at: $B8:9F84 block
// stated at: $B8:9F89 block
// stated at: $B8:9F8E block
// stated at: $B8:9F93 block
// stated at: $B8:9F98 block
// stated at: $B8:9F9D block
// stated at: $B8:9FA2 block
// stated at: $B8:9FA5 block
// stated at: $B8:9FA5 JSR CODE_B89D41
// stated at: $B8:9FA8 block
// stated at: $B8:9FAB block
// stated at: $B8:9FBC block
// stated at: $B8:9FBC LDA
// stated at: $B8:9FC3 block
// stated at: $B8:9FCB JSR CODE_B8A023
// stated at: $B8:9FCE block
// stated at: $B8:9FD6 JSR CODE_B8A023
// stated at: $B8:9FD9 block
// stated at: $B8:9FD9 STX
// stated at: $B8:9FE1 block
// stated at: $B8:9FEA block
// stated at: $B8:9FEB block
// stated at: $B8:9FF1 block
// stated at: $B8:9FF1 REP
// stated at: $B8:9FF7 JSR CODE_B8A049
// stated at: $B8:9FFA block
// stated at: $B8:A002 block
// stated at: $B8:A00B block
// stated at: $B8:A00C block
// stated at: $B8:A012 block
// stated at: $B8:A012 REP
// stated at: $B8:A018 JSR CODE_B8A049
// stated at: $B8:A01B block
// stated at: $B8:A01B STX
// stated at: $B8:A01E RTL
//
// precision: reconstructed
//
//   $B8:9F08  8B           PHB
//   $B8:9F09  4B           PHK
//   $B8:9F0A  AB           PLB
//   $B8:9F0B  AE 67 05     LDX $0567
//   $B8:9F0E  BD 7A A1     LDA $A17A,X
//   $B8:9F11  85 4C        STA $4C
//   $B8:9F13  A9 B8 00     LDA #$00B8
//   $B8:9F16  85 4E        STA $4E
//   $B8:9F18  A6 3E        LDX $3E
//   $B8:9F1A  BD 7A A0     LDA $A07A,X
//   $B8:9F1D  29 FF 00     AND #$00FF
//   $B8:9F20  0A           ASL A
//   $B8:9F21  A8           TAY
//   $B8:9F22  B7 4C        LDA [$4C],Y
//   $B8:9F24  85 4C        STA $4C
//   $B8:9F26  A0 00 00     LDY #$0000
//   $B8:9F29  E2 20        SEP #$20
//   $B8:9F2B  B7 4C        LDA [$4C],Y
//   $B8:9F2D  30 03        BMI $9F32
//   $B8:9F2F  C8           INY
//   $B8:9F30  80 F9        BRA $9F2B
//   $B8:9F32  C2 20        REP #$20
//   $B8:9F34  98           TYA
//   $B8:9F35  0A           ASL A
//   $B8:9F36  0A           ASL A
//   $B8:9F37  49 7F 00     EOR #$007F
//   $B8:9F3A  18           CLC
//   $B8:9F3B  69 FD 0F     ADC #$0FFD
//   $B8:9F3E  85 50        STA $50
//   $B8:9F40  A0 00 00     LDY #$0000
//   $B8:9F43  A6 8E        LDX $8E
//   $B8:9F45  B7 4C        LDA [$4C],Y
//   $B8:9F47  89 80 00     BIT #$0080
//   $B8:9F4A  D0 1A        BNE $9F66
//   $B8:9F4C  C8           INY
//   $B8:9F4D  29 FF 00     AND #$00FF
//   $B8:9F50  18           CLC
//   $B8:9F51  69 60 34     ADC #$3460
//   $B8:9F54  95 02        STA $02,X
//   $B8:9F56  A5 50        LDA $50
//   $B8:9F58  95 00        STA $00,X
//   $B8:9F5A  18           CLC
//   $B8:9F5B  69 08 00     ADC #$0008
//   $B8:9F5E  85 50        STA $50
//   $B8:9F60  E8           INX
//   $B8:9F61  E8           INX
//   $B8:9F62  E8           INX
//   $B8:9F63  E8           INX
//   $B8:9F64  80 DF        BRA $9F45
//   $B8:9F66  29 7F 00     AND #$007F
//   $B8:9F69  18           CLC
//   $B8:9F6A  69 60 34     ADC #$3460
//   $B8:9F6D  95 02        STA $02,X
//   $B8:9F6F  A5 50        LDA $50
//   $B8:9F71  95 00        STA $00,X
//   $B8:9F73  E8           INX
//   $B8:9F74  E8           INX
//   $B8:9F75  E8           INX
//   $B8:9F76  E8           INX
//   $B8:9F77  DA           PHX
//   $B8:9F78  A5 3E        LDA $3E
//   $B8:9F7A  C9 EA 00     CMP #$00EA
//   $B8:9F7D  F0 23        BEQ $9FA2
//   $B8:9F7F  C9 70 00     CMP #$0070
//   $B8:9F82  F0 19        BEQ $9F9D
//   $B8:9F84  C9 71 00     CMP #$0071
//   $B8:9F87  F0 19        BEQ $9FA2
//   $B8:9F89  C9 72 00     CMP #$0072
//   $B8:9F8C  F0 0A        BEQ $9F98
//   $B8:9F8E  C9 73 00     CMP #$0073
//   $B8:9F91  D0 12        BNE $9FA5
//   $B8:9F93  A9 F4 00     LDA #$00F4
//   $B8:9F96  80 0D        BRA $9FA5
//   $B8:9F98  A9 0C 00     LDA #$000C
//   $B8:9F9B  80 08        BRA $9FA5
//   $B8:9F9D  A9 EE 00     LDA #$00EE
//   $B8:9FA0  80 03        BRA $9FA5
//   $B8:9FA2  A9 01 00     LDA #$0001
//   $B8:9FA5  20 41 9D     JSR $9D41
//   $B8:9FA8  FA           PLX
//   $B8:9FA9  90 11        BCC $9FBC
//   $B8:9FAB  A9 81 34     LDA #$3481
//   $B8:9FAE  95 02        STA $02,X
//   $B8:9FB0  A5 50        LDA $50
//   $B8:9FB2  18           CLC
//   $B8:9FB3  69 08 00     ADC #$0008
//   $B8:9FB6  95 00        STA $00,X
//   $B8:9FB8  E8           INX
//   $B8:9FB9  E8           INX
//   $B8:9FBA  E8           INX
//   $B8:9FBB  E8           INX
//   $B8:9FBC  A5 42        LDA $42
//   $B8:9FBE  C9 01 00     CMP #$0001
//   $B8:9FC1  D0 58        BNE $A01B
//   $B8:9FC3  A9 CA 1C     LDA #$1CCA
//   $B8:9FC6  95 00        STA $00,X
//   $B8:9FC8  A9 40 2C     LDA #$2C40
//   $B8:9FCB  20 23 A0     JSR $A023
//   $B8:9FCE  A9 CC 30     LDA #$30CC
//   $B8:9FD1  95 00        STA $00,X
//   $B8:9FD3  A9 42 2C     LDA #$2C42
//   $B8:9FD6  20 23 A0     JSR $A023
//   $B8:9FD9  86 8E        STX $8E
//   $B8:9FDB  A2 00 00     LDX #$0000
//   $B8:9FDE  9B           TXY
//   $B8:9FDF  E2 20        SEP #$20
//   $B8:9FE1  BD 83 05     LDA $0583,X
//   $B8:9FE4  29 81        AND #$81
//   $B8:9FE6  C9 01        CMP #$01
//   $B8:9FE8  D0 01        BNE $9FEB
//   $B8:9FEA  C8           INY
//   $B8:9FEB  E8           INX
//   $B8:9FEC  E0 E6 00     CPX #$00E6
//   $B8:9FEF  D0 F0        BNE $9FE1
//   $B8:9FF1  C2 20        REP #$20
//   $B8:9FF3  98           TYA
//   $B8:9FF4  A0 DC 20     LDY #$20DC
//   $B8:9FF7  20 49 A0     JSR $A049
//   $B8:9FFA  86 8E        STX $8E
//   $B8:9FFC  A2 00 00     LDX #$0000
//   $B8:9FFF  9B           TXY
//   $B8:A000  E2 20        SEP #$20
//   $B8:A002  BD 83 05     LDA $0583,X
//   $B8:A005  29 81        AND #$81
//   $B8:A007  C9 81        CMP #$81
//   $B8:A009  D0 01        BNE $A00C
//   $B8:A00B  C8           INY
//   $B8:A00C  E8           INX
//   $B8:A00D  E0 E6 00     CPX #$00E6
//   $B8:A010  D0 F0        BNE $A002
//   $B8:A012  C2 20        REP #$20
//   $B8:A014  98           TYA
//   $B8:A015  A0 DC 34     LDY #$34DC
//   $B8:A018  20 49 A0     JSR $A049
//   $B8:A01B  86 8E        STX $8E
//   $B8:A01D  AB           PLB
//   $B8:A01E  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B89F08_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B89F08_M0X0", 0xB89F08);

    KIT_BLOCK(0xB89F08, kit_cycles(kW16, kW16, {0x8B, 0x4B, 0xAB, 0xAE, 0xBD, 0x85, 0xA9, 0x85, 0xA6, 0xBD, 0x29, 0x0A, 0xA8, 0xB7, 0x85, 0xA0, 0xE2}));
    kit_phb(cpu);                                                        // $B8:9F08  PHB
    kit_phk(cpu);                                                        // $B8:9F09  PHK
    kit_plb<kNoFlags>(cpu);                                              // $B8:9F0A  PLB
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0567)));       // $B8:9F0B  LDX $0567
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB89F08, 0xA17A))); // $B8:9F0E  LDA $A17A,X
    kit_wr16(cpu, kit_dp_c(cpu, 0xB89F08, 0x4C), cpu->a);                // $B8:9F11  STA $4C
    kit_lda16<kNoFlags>(cpu, 0x00B8);                                    // $B8:9F13  LDA #$00B8
    kit_wr16(cpu, kit_dp_c(cpu, 0xB89F08, 0x4E), cpu->a);                // $B8:9F16  STA $4E
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB89F08, 0x3E))); // $B8:9F18  LDX $3E
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB89F08, 0xA07A))); // $B8:9F1A  LDA $A07A,X
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $B8:9F1D  AND #$00FF
    kit_asl_a16<kFlagC>(cpu);                                            // $B8:9F20  ASL A
    kit_tay16<kNoFlags>(cpu);                                            // $B8:9F21  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_long_y_c(cpu, 0xB89F08, 0x4C))); // $B8:9F22  LDA [$4C],Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xB89F08, 0x4C), cpu->a);                // $B8:9F24  STA $4C
    kit_ldy16(cpu, 0x0000);                                              // $B8:9F26  LDY #$0000
    kit_sep(cpu, 0x20);                                                  // $B8:9F29  SEP #$20

block_9F2B:
    KIT_BLOCK(0xB89F2B, kit_cycles(kW8, kW16, {0xB7, 0x30}));
    kit_lda8(cpu, kit_rd8(cpu, kit_dp_ind_long_y_c(cpu, 0xB89F2B, 0x4C))); // $B8:9F2B  LDA [$4C],Y
    if (kit_branch(cpu, 0xB89F2B, cpu->flag_n)) goto block_9F32;         // $B8:9F2D  BMI $9F32

    KIT_BLOCK(0xB89F2F, kit_cycles(kW8, kW16, {0xC8, 0x80}));
    kit_iny16(cpu);                                                      // $B8:9F2F  INY
    goto block_9F2B;                                                     // $B8:9F30  BRA $9F2B

block_9F32:
    KIT_BLOCK(0xB89F32, kit_cycles(kW8, kW16, {0xC2}) + kit_cycles(kW16, kW16, {0x98, 0x0A, 0x0A, 0x49, 0x18, 0x69, 0x85, 0xA0, 0xA6}));
    kit_rep(cpu, 0x20);                                                  // $B8:9F32  REP #$20
    kit_tya16<kNoFlags>(cpu);                                            // $B8:9F34  TYA
    kit_asl_a16<kNoFlags>(cpu);                                          // $B8:9F35  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B8:9F36  ASL A
    kit_eor16<kNoFlags>(cpu, 0x007F);                                    // $B8:9F37  EOR #$007F
    kit_clc(cpu);                                                        // $B8:9F3A  CLC
    kit_adc16<kNoFlags>(cpu, 0x0FFD);                                    // $B8:9F3B  ADC #$0FFD
    kit_wr16(cpu, kit_dp_c(cpu, 0xB89F32, 0x50), cpu->a);                // $B8:9F3E  STA $50
    kit_ldy16<kNoFlags>(cpu, 0x0000);                                    // $B8:9F40  LDY #$0000
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB89F32, 0x8E))); // $B8:9F43  LDX $8E

block_9F45:
    KIT_BLOCK(0xB89F45, kit_cycles(kW16, kW16, {0xB7, 0x89, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_long_y_c(cpu, 0xB89F45, 0x4C))); // $B8:9F45  LDA [$4C],Y
    kit_bit_imm16(cpu, 0x0080);                                          // $B8:9F47  BIT #$0080
    if (kit_branch(cpu, 0xB89F45, !cpu->flag_z)) goto block_9F66;        // $B8:9F4A  BNE $9F66

    KIT_BLOCK(0xB89F4C, kit_cycles(kW16, kW16, {0xC8, 0x29, 0x18, 0x69, 0x95, 0xA5, 0x95, 0x18, 0x69, 0x85, 0xE8, 0xE8, 0xE8, 0xE8, 0x80}));
    kit_iny16<kNoFlags>(cpu);                                            // $B8:9F4C  INY
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $B8:9F4D  AND #$00FF
    kit_clc(cpu);                                                        // $B8:9F50  CLC
    kit_adc16<kNoFlags>(cpu, 0x3460);                                    // $B8:9F51  ADC #$3460
    kit_wr16(cpu, kit_dp_x_c(cpu, 0xB89F4C, 0x02), cpu->a);              // $B8:9F54  STA $02,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB89F4C, 0x50))); // $B8:9F56  LDA $50
    kit_wr16(cpu, kit_dp_x_c(cpu, 0xB89F4C, 0x00), cpu->a);              // $B8:9F58  STA $00,X
    kit_clc(cpu);                                                        // $B8:9F5A  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, 0x0008);                             // $B8:9F5B  ADC #$0008
    kit_wr16(cpu, kit_dp_c(cpu, 0xB89F4C, 0x50), cpu->a);                // $B8:9F5E  STA $50
    kit_inx16<kNoFlags>(cpu);                                            // $B8:9F60  INX
    kit_inx16<kNoFlags>(cpu);                                            // $B8:9F61  INX
    kit_inx16<kNoFlags>(cpu);                                            // $B8:9F62  INX
    kit_inx16(cpu);                                                      // $B8:9F63  INX
    goto block_9F45;                                                     // $B8:9F64  BRA $9F45

block_9F66:
    KIT_BLOCK(0xB89F66, kit_cycles(kW16, kW16, {0x29, 0x18, 0x69, 0x95, 0xA5, 0x95, 0xE8, 0xE8, 0xE8, 0xE8, 0xDA, 0xA5, 0xC9, 0xF0}));
    kit_and16<kNoFlags>(cpu, 0x007F);                                    // $B8:9F66  AND #$007F
    kit_clc(cpu);                                                        // $B8:9F69  CLC
    kit_adc16<kFlagV>(cpu, 0x3460);                                      // $B8:9F6A  ADC #$3460
    kit_wr16(cpu, kit_dp_x_c(cpu, 0xB89F66, 0x02), cpu->a);              // $B8:9F6D  STA $02,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB89F66, 0x50))); // $B8:9F6F  LDA $50
    kit_wr16(cpu, kit_dp_x_c(cpu, 0xB89F66, 0x00), cpu->a);              // $B8:9F71  STA $00,X
    kit_inx16<kNoFlags>(cpu);                                            // $B8:9F73  INX
    kit_inx16<kNoFlags>(cpu);                                            // $B8:9F74  INX
    kit_inx16<kNoFlags>(cpu);                                            // $B8:9F75  INX
    kit_inx16<kNoFlags>(cpu);                                            // $B8:9F76  INX
    kit_phx16(cpu);                                                      // $B8:9F77  PHX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB89F66, 0x3E))); // $B8:9F78  LDA $3E
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x00EA);                             // $B8:9F7A  CMP #$00EA
    if (kit_branch(cpu, 0xB89F66, cpu->flag_z)) goto block_9FA2;         // $B8:9F7D  BEQ $9FA2

    KIT_BLOCK(0xB89F7F, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0070);                             // $B8:9F7F  CMP #$0070
    if (kit_branch(cpu, 0xB89F7F, cpu->flag_z)) goto block_9F9D;         // $B8:9F82  BEQ $9F9D

    KIT_BLOCK(0xB89F84, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0071);                             // $B8:9F84  CMP #$0071
    if (kit_branch(cpu, 0xB89F84, cpu->flag_z)) goto block_9FA2;         // $B8:9F87  BEQ $9FA2

    KIT_BLOCK(0xB89F89, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0072);                             // $B8:9F89  CMP #$0072
    if (kit_branch(cpu, 0xB89F89, cpu->flag_z)) goto block_9F98;         // $B8:9F8C  BEQ $9F98

    KIT_BLOCK(0xB89F8E, kit_cycles(kW16, kW16, {0xC9, 0xD0}));
    kit_cmp16(cpu, 0x0073);                                              // $B8:9F8E  CMP #$0073
    if (kit_branch(cpu, 0xB89F8E, !cpu->flag_z)) goto block_9FA5;        // $B8:9F91  BNE $9FA5

    KIT_BLOCK(0xB89F93, kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_lda16(cpu, 0x00F4);                                              // $B8:9F93  LDA #$00F4
    goto block_9FA5;                                                     // $B8:9F96  BRA $9FA5

block_9F98:
    KIT_BLOCK(0xB89F98, kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_lda16(cpu, 0x000C);                                              // $B8:9F98  LDA #$000C
    goto block_9FA5;                                                     // $B8:9F9B  BRA $9FA5

block_9F9D:
    KIT_BLOCK(0xB89F9D, kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_lda16(cpu, 0x00EE);                                              // $B8:9F9D  LDA #$00EE
    goto block_9FA5;                                                     // $B8:9FA0  BRA $9FA5

block_9FA2:
    KIT_BLOCK(0xB89FA2, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0x0001);                                              // $B8:9FA2  LDA #$0001

block_9FA5:
    KIT_BLOCK(0xB89FA5, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B89D41, 0xB89FA5);                                 // $B8:9FA5  JSR $9D41

    KIT_BLOCK(0xB89FA8, kit_cycles(kW16, kW16, {0xFA, 0x90}));
    kit_plx16<kNoFlags>(cpu);                                            // $B8:9FA8  PLX
    if (kit_branch(cpu, 0xB89FA8, !cpu->flag_c)) goto block_9FBC;        // $B8:9FA9  BCC $9FBC

    KIT_BLOCK(0xB89FAB, kit_cycles(kW16, kW16, {0xA9, 0x95, 0xA5, 0x18, 0x69, 0x95, 0xE8, 0xE8, 0xE8, 0xE8}));
    kit_lda16<kNoFlags>(cpu, 0x3481);                                    // $B8:9FAB  LDA #$3481
    kit_wr16(cpu, kit_dp_x_c(cpu, 0xB89FAB, 0x02), cpu->a);              // $B8:9FAE  STA $02,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB89FAB, 0x50))); // $B8:9FB0  LDA $50
    kit_clc(cpu);                                                        // $B8:9FB2  CLC
    kit_adc16<kFlagV>(cpu, 0x0008);                                      // $B8:9FB3  ADC #$0008
    kit_wr16(cpu, kit_dp_x_c(cpu, 0xB89FAB, 0x00), cpu->a);              // $B8:9FB6  STA $00,X
    kit_inx16<kNoFlags>(cpu);                                            // $B8:9FB8  INX
    kit_inx16<kNoFlags>(cpu);                                            // $B8:9FB9  INX
    kit_inx16<kNoFlags>(cpu);                                            // $B8:9FBA  INX
    kit_inx16<kNoFlags>(cpu);                                            // $B8:9FBB  INX

block_9FBC:
    KIT_BLOCK(0xB89FBC, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB89FBC, 0x42))); // $B8:9FBC  LDA $42
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0001);                             // $B8:9FBE  CMP #$0001
    if (kit_branch(cpu, 0xB89FBC, !cpu->flag_z)) goto block_A01B;        // $B8:9FC1  BNE $A01B

    KIT_BLOCK(0xB89FC3, kit_cycles(kW16, kW16, {0xA9, 0x95, 0xA9, 0x20}));
    kit_lda16<kNoFlags>(cpu, 0x1CCA);                                    // $B8:9FC3  LDA #$1CCA
    kit_wr16(cpu, kit_dp_x_c(cpu, 0xB89FC3, 0x00), cpu->a);              // $B8:9FC6  STA $00,X
    kit_lda16(cpu, 0x2C40);                                              // $B8:9FC8  LDA #$2C40
    KIT_JSR(lbl::CODE_B8A023, 0xB89FCB);                                 // $B8:9FCB  JSR $A023

    KIT_BLOCK(0xB89FCE, kit_cycles(kW16, kW16, {0xA9, 0x95, 0xA9, 0x20}));
    kit_lda16<kNoFlags>(cpu, 0x30CC);                                    // $B8:9FCE  LDA #$30CC
    kit_wr16(cpu, kit_dp_x_c(cpu, 0xB89FCE, 0x00), cpu->a);              // $B8:9FD1  STA $00,X
    kit_lda16(cpu, 0x2C42);                                              // $B8:9FD3  LDA #$2C42
    KIT_JSR(lbl::CODE_B8A023, 0xB89FD6);                                 // $B8:9FD6  JSR $A023

    KIT_BLOCK(0xB89FD9, kit_cycles(kW16, kW16, {0x86, 0xA2, 0x9B, 0xE2}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xB89FD9, 0x8E), cpu->x);                // $B8:9FD9  STX $8E
    kit_ldx16<kNoFlags>(cpu, 0x0000);                                    // $B8:9FDB  LDX #$0000
    kit_txy16(cpu);                                                      // $B8:9FDE  TXY
    kit_sep(cpu, 0x20);                                                  // $B8:9FDF  SEP #$20

block_9FE1:
    KIT_BLOCK(0xB89FE1, kit_cycles(kW8, kW16, {0xBD, 0x29, 0xC9, 0xD0}));
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs_x_rd(cpu, 0xB89FE1, 0x0583))); // $B8:9FE1  LDA $0583,X
    kit_and8<kNoFlags>(cpu, 0x81);                                       // $B8:9FE4  AND #$81
    kit_cmp8<kFlagZ>(cpu, 0x01);                                         // $B8:9FE6  CMP #$01
    if (kit_branch(cpu, 0xB89FE1, !cpu->flag_z)) goto block_9FEB;        // $B8:9FE8  BNE $9FEB

    KIT_BLOCK(0xB89FEA, kit_cycles(kW8, kW16, {0xC8}));
    kit_iny16<kNoFlags>(cpu);                                            // $B8:9FEA  INY

block_9FEB:
    KIT_BLOCK(0xB89FEB, kit_cycles(kW8, kW16, {0xE8, 0xE0, 0xD0}));
    kit_inx16<kNoFlags>(cpu);                                            // $B8:9FEB  INX
    kit_cpx16(cpu, 0x00E6);                                              // $B8:9FEC  CPX #$00E6
    if (kit_branch(cpu, 0xB89FEB, !cpu->flag_z)) goto block_9FE1;        // $B8:9FEF  BNE $9FE1

    KIT_BLOCK(0xB89FF1, kit_cycles(kW8, kW16, {0xC2}) + kit_cycles(kW16, kW16, {0x98, 0xA0, 0x20}));
    kit_rep(cpu, 0x20);                                                  // $B8:9FF1  REP #$20
    kit_tya16<kNoFlags>(cpu);                                            // $B8:9FF3  TYA
    kit_ldy16(cpu, 0x20DC);                                              // $B8:9FF4  LDY #$20DC
    KIT_JSR(lbl::CODE_B8A049, 0xB89FF7);                                 // $B8:9FF7  JSR $A049

    KIT_BLOCK(0xB89FFA, kit_cycles(kW16, kW16, {0x86, 0xA2, 0x9B, 0xE2}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xB89FFA, 0x8E), cpu->x);                // $B8:9FFA  STX $8E
    kit_ldx16<kNoFlags>(cpu, 0x0000);                                    // $B8:9FFC  LDX #$0000
    kit_txy16(cpu);                                                      // $B8:9FFF  TXY
    kit_sep(cpu, 0x20);                                                  // $B8:A000  SEP #$20

block_A002:
    KIT_BLOCK(0xB8A002, kit_cycles(kW8, kW16, {0xBD, 0x29, 0xC9, 0xD0}));
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs_x_rd(cpu, 0xB8A002, 0x0583))); // $B8:A002  LDA $0583,X
    kit_and8<kNoFlags>(cpu, 0x81);                                       // $B8:A005  AND #$81
    kit_cmp8<kFlagZ>(cpu, 0x81);                                         // $B8:A007  CMP #$81
    if (kit_branch(cpu, 0xB8A002, !cpu->flag_z)) goto block_A00C;        // $B8:A009  BNE $A00C

    KIT_BLOCK(0xB8A00B, kit_cycles(kW8, kW16, {0xC8}));
    kit_iny16<kNoFlags>(cpu);                                            // $B8:A00B  INY

block_A00C:
    KIT_BLOCK(0xB8A00C, kit_cycles(kW8, kW16, {0xE8, 0xE0, 0xD0}));
    kit_inx16<kNoFlags>(cpu);                                            // $B8:A00C  INX
    kit_cpx16(cpu, 0x00E6);                                              // $B8:A00D  CPX #$00E6
    if (kit_branch(cpu, 0xB8A00C, !cpu->flag_z)) goto block_A002;        // $B8:A010  BNE $A002

    KIT_BLOCK(0xB8A012, kit_cycles(kW8, kW16, {0xC2}) + kit_cycles(kW16, kW16, {0x98, 0xA0, 0x20}));
    kit_rep(cpu, 0x20);                                                  // $B8:A012  REP #$20
    kit_tya16<kNoFlags>(cpu);                                            // $B8:A014  TYA
    kit_ldy16(cpu, 0x34DC);                                              // $B8:A015  LDY #$34DC
    KIT_JSR(lbl::CODE_B8A049, 0xB8A018);                                 // $B8:A018  JSR $A049

block_A01B:
    KIT_BLOCK(0xB8A01B, kit_cycles(kW16, kW16, {0x86, 0xAB, 0x6B}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8A01B, 0x8E), cpu->x);                // $B8:A01B  STX $8E
    kit_plb(cpu);                                                        // $B8:A01D  PLB
    KIT_RTL(0xB8A01E);                                                   // $B8:A01E  RTL
}
