// Horizontal camera approach, one frame: the target T leads the followed
// slot (Y) by 128 + (n asr 4) + (n asr 5) pixels, n = minus its speed, plus
// the offset $1A69; the velocity V moves toward (T - P - V) asr k1 ($1B17),
// and the camera P moves by V shifted right by k2 ($1B19) as a magnitude,
// limited to 8 pixels ($0800) by its low word. Writes the frame's whole-pixel
// step $0A75 and the scroll shadow $088A-$088C. All values are 32-bit with 8
// fraction bits.
//
// The instructions below are reconstructed from the routine's blocks, steps
// and base cycle counts. Two blocks are longer than their steps: the
// limit test of the negative path ($9DB3, 3 cycles and 3 bytes) and the last
// block ($9DE6, 9 cycles and 4 bytes); the listing fills them with
// instructions whose results nothing uses (AND #$FFFF before a load; three
// NOP and an XBA before the return).
//
// gap: $80:9D38-$9D68 after the JMP at $80:9D35, reached by no path; the steps do not fix these bytes
// free bytes: $80:9D35 JMP $9D69, not BRA: the stated addresses fix its length (stated)
// free bytes: $80:9CD3 $4C direct page, not absolute $004C (shortest)
// free bytes: $80:9CD8 $4E direct page, not absolute $004E (shortest)
// free bytes: $80:9CF1 $80:9CF8 $80:9CFE $80:9D0E $80:9D2B $80:9D69 $76 direct page, not absolute $0076 (shortest)
// free bytes: $80:9D6F $80:9D7F $80:9D8A $80:9D8F $80:9DA1 $80:9DA3 $76 direct page, not absolute $0076 (shortest)
// free bytes: $80:9DAE $80:9DBB $80:9DBF $80:9DC5 $80:9DC7 $80:9DD6 $76 direct page, not absolute $0076 (shortest)
// free bytes: $80:9DE0 $80:9DE4 $80:9DEF $76 direct page, not absolute $0076 (shortest)
// free bytes: $80:9D33 $80:9D71 $80:9D76 $80:9D84 $80:9D94 $80:9D9B $78 direct page, not absolute $0078 (shortest)
// free bytes: $80:9DA8 $80:9DB3 $80:9DCC $80:9DCE $80:9DDB $80:9DF7 $78 direct page, not absolute $0078 (shortest)
// free bytes: $80:9DE6 $77 direct page, not absolute $0077 (shortest)
// free bytes: $80:9DD0 BRA, not JMP (shortest)
// stated at: $80:9CD0 block
// stated at: $80:9D1B block
// stated at: $80:9D1C block
// stated at: $80:9D69 block
// stated at: $80:9D7B block
// stated at: $80:9D84 block
// stated at: $80:9D9B block
// stated at: $80:9DAD block
// stated at: $80:9DB3 block
// stated at: $80:9DBF block
// stated at: $80:9DC1 block
// stated at: $80:9DD2 block
// stated at: $80:9DD5 block
// stated at: $80:9DDB block
// stated at: $80:9DE4 block
// stated at: $80:9DE6 block
// stated at: $80:9E10 RTS
//
// precision: reconstructed
//
//   $80:9CD0  AD 5D 1A     LDA $1A5D  // cycles 114
//   $80:9CD3  85 4C        STA $4C
//   $80:9CD5  AD 5F 1A     LDA $1A5F
//   $80:9CD8  85 4E        STA $4E
//   $80:9CDA  A9 00 00     LDA #$0000
//   $80:9CDD  38           SEC
//   $80:9CDE  F9 89 0E     SBC $0E89,Y
//   $80:9CE1  C9 00 80     CMP #$8000
//   $80:9CE4  6A           ROR A
//   $80:9CE5  C9 00 80     CMP #$8000
//   $80:9CE8  6A           ROR A
//   $80:9CE9  C9 00 80     CMP #$8000
//   $80:9CEC  6A           ROR A
//   $80:9CED  C9 00 80     CMP #$8000
//   $80:9CF0  6A           ROR A
//   $80:9CF1  85 76        STA $76
//   $80:9CF3  C9 00 80     CMP #$8000
//   $80:9CF6  6A           ROR A
//   $80:9CF7  18           CLC
//   $80:9CF8  65 76        ADC $76
//   $80:9CFA  18           CLC
//   $80:9CFB  69 80 00     ADC #$0080
//   $80:9CFE  85 76        STA $76
//   $80:9D00  B9 B9 0D     LDA $0DB9,Y
//   $80:9D03  EB           XBA
//   $80:9D04  8D 5D 1A     STA $1A5D
//   $80:9D07  A2 00 00     LDX #$0000
//   $80:9D0A  B9 19 0B     LDA $0B19,Y
//   $80:9D0D  38           SEC
//   $80:9D0E  E5 76        SBC $76
//   $80:9D10  6D 69 1A     ADC $1A69
//   $80:9D13  8D 5E 1A     STA $1A5E
//   $80:9D16  C9 00 E8     CMP #$E800
//   $80:9D19  90 01        BCC $9D1C
//   $80:9D1B  CA           DEX  // cycles 2
//   $80:9D1C  E2 20        SEP #$20  // cycles 45
//   $80:9D1E  8A           TXA
//   $80:9D1F  8D 60 1A     STA $1A60
//   $80:9D22  C2 20        REP #$20
//   $80:9D24  AD 5D 1A     LDA $1A5D
//   $80:9D27  38           SEC
//   $80:9D28  ED 61 1A     SBC $1A61
//   $80:9D2B  85 76        STA $76
//   $80:9D2D  AD 5F 1A     LDA $1A5F
//   $80:9D30  ED 63 1A     SBC $1A63
//   $80:9D33  85 78        STA $78
//   $80:9D35  4C 69 9D     JMP $9D69
//
//   $80:9D69  A5 76        LDA $76  // cycles 33
//   $80:9D6B  38           SEC
//   $80:9D6C  ED 65 1A     SBC $1A65
//   $80:9D6F  85 76        STA $76
//   $80:9D71  A5 78        LDA $78
//   $80:9D73  ED 67 1A     SBC $1A67
//   $80:9D76  85 78        STA $78
//   $80:9D78  AE 17 1B     LDX $1B17
//   $80:9D7B  C9 00 80     CMP #$8000  // cycles 16
//   $80:9D7E  6A           ROR A
//   $80:9D7F  66 76        ROR $76
//   $80:9D81  CA           DEX
//   $80:9D82  D0 F7        BNE $9D7B
//   $80:9D84  85 78        STA $78  // cycles 40
//   $80:9D86  AD 65 1A     LDA $1A65
//   $80:9D89  18           CLC
//   $80:9D8A  65 76        ADC $76
//   $80:9D8C  8D 65 1A     STA $1A65
//   $80:9D8F  85 76        STA $76
//   $80:9D91  AD 67 1A     LDA $1A67
//   $80:9D94  65 78        ADC $78
//   $80:9D96  8D 67 1A     STA $1A67
//   $80:9D99  10 37        BPL $9DD2
//   $80:9D9B  85 78        STA $78  // cycles 29
//   $80:9D9D  A9 00 00     LDA #$0000
//   $80:9DA0  38           SEC
//   $80:9DA1  E5 76        SBC $76
//   $80:9DA3  85 76        STA $76
//   $80:9DA5  A9 00 00     LDA #$0000
//   $80:9DA8  E5 78        SBC $78
//   $80:9DAA  AE 19 1B     LDX $1B19
//   $80:9DAD  4A           LSR A  // cycles 13
//   $80:9DAE  66 76        ROR $76
//   $80:9DB0  CA           DEX
//   $80:9DB1  D0 FA        BNE $9DAD
//   $80:9DB3  85 78        STA $78  // cycles 16
//   $80:9DB5  29 FF FF     AND #$FFFF
//   $80:9DB8  A9 00 08     LDA #$0800
//   $80:9DBB  C5 76        CMP $76
//   $80:9DBD  10 02        BPL $9DC1
//   $80:9DBF  85 76        STA $76  // cycles 4
//   $80:9DC1  A9 00 00     LDA #$0000  // cycles 27
//   $80:9DC4  38           SEC
//   $80:9DC5  E5 76        SBC $76
//   $80:9DC7  85 76        STA $76
//   $80:9DC9  A9 00 00     LDA #$0000
//   $80:9DCC  E5 78        SBC $78
//   $80:9DCE  85 78        STA $78
//   $80:9DD0  80 14        BRA $9DE6
//   $80:9DD2  AE 19 1B     LDX $1B19  // cycles 5
//   $80:9DD5  4A           LSR A  // cycles 13
//   $80:9DD6  66 76        ROR $76
//   $80:9DD8  CA           DEX
//   $80:9DD9  D0 FA        BNE $9DD5
//   $80:9DDB  85 78        STA $78  // cycles 13
//   $80:9DDD  A9 00 08     LDA #$0800
//   $80:9DE0  C5 76        CMP $76
//   $80:9DE2  10 02        BPL $9DE6
//   $80:9DE4  85 76        STA $76  // cycles 4
//   $80:9DE6  A5 77        LDA $77  // cycles 78
//   $80:9DE8  8D 75 0A     STA $0A75
//   $80:9DEB  AD 61 1A     LDA $1A61
//   $80:9DEE  18           CLC
//   $80:9DEF  65 76        ADC $76
//   $80:9DF1  8D 61 1A     STA $1A61
//   $80:9DF4  AD 63 1A     LDA $1A63
//   $80:9DF7  65 78        ADC $78
//   $80:9DF9  8D 63 1A     STA $1A63
//   $80:9DFC  AD 61 1A     LDA $1A61
//   $80:9DFF  8D 8A 08     STA $088A
//   $80:9E02  E2 20        SEP #$20
//   $80:9E04  AD 63 1A     LDA $1A63
//   $80:9E07  8D 8C 08     STA $088C
//   $80:9E0A  C2 20        REP #$20
//   $80:9E0C  EA           NOP
//   $80:9E0D  EA           NOP
//   $80:9E0E  EA           NOP
//   $80:9E0F  EB           XBA
//   $80:9E10  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_809CD0_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_809CD0_M0X0", 0x809CD0);

    KIT_BLOCK(0x809CD0, kit_cycles(kW16, kW16, {0xAD, 0x85, 0xAD, 0x85, 0xA9, 0x38, 0xF9, 0xC9, 0x6A, 0xC9, 0x6A, 0xC9, 0x6A, 0xC9, 0x6A, 0x85, 0xC9, 0x6A, 0x18, 0x65, 0x18, 0x69, 0x85, 0xB9, 0xEB, 0x8D, 0xA2, 0xB9, 0x38, 0xE5, 0x6D, 0x8D, 0xC9, 0x90}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1A5D)));       // $80:9CD0  LDA $1A5D
    kit_wr16(cpu, kit_dp_c(cpu, 0x809CD0, 0x4C), cpu->a);                // $80:9CD3  STA $4C
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1A5F)));       // $80:9CD5  LDA $1A5F
    kit_wr16(cpu, kit_dp_c(cpu, 0x809CD0, 0x4E), cpu->a);                // $80:9CD8  STA $4E
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $80:9CDA  LDA #$0000
    kit_sec(cpu);                                                        // $80:9CDD  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x809CD0, 0x0E89))); // $80:9CDE  SBC $0E89,Y
    kit_cmp16<kFlagC>(cpu, 0x8000);                                      // $80:9CE1  CMP #$8000
    kit_ror_a16<kNoFlags>(cpu);                                          // $80:9CE4  ROR A
    kit_cmp16<kFlagC>(cpu, 0x8000);                                      // $80:9CE5  CMP #$8000
    kit_ror_a16<kNoFlags>(cpu);                                          // $80:9CE8  ROR A
    kit_cmp16<kFlagC>(cpu, 0x8000);                                      // $80:9CE9  CMP #$8000
    kit_ror_a16<kNoFlags>(cpu);                                          // $80:9CEC  ROR A
    kit_cmp16<kFlagC>(cpu, 0x8000);                                      // $80:9CED  CMP #$8000
    kit_ror_a16<kNoFlags>(cpu);                                          // $80:9CF0  ROR A
    kit_wr16(cpu, kit_dp_c(cpu, 0x809CD0, 0x76), cpu->a);                // $80:9CF1  STA $76
    kit_cmp16<kFlagC>(cpu, 0x8000);                                      // $80:9CF3  CMP #$8000
    kit_ror_a16<kNoFlags>(cpu);                                          // $80:9CF6  ROR A
    kit_clc(cpu);                                                        // $80:9CF7  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x809CD0, 0x76))); // $80:9CF8  ADC $76
    kit_clc(cpu);                                                        // $80:9CFA  CLC
    kit_adc16<kNoFlags>(cpu, 0x0080);                                    // $80:9CFB  ADC #$0080
    kit_wr16(cpu, kit_dp_c(cpu, 0x809CD0, 0x76), cpu->a);                // $80:9CFE  STA $76
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x809CD0, 0x0DB9))); // $80:9D00  LDA $0DB9,Y
    kit_xba<kNoFlags>(cpu);                                              // $80:9D03  XBA
    kit_wr16(cpu, kit_abs(cpu, 0x1A5D), cpu->a);                         // $80:9D04  STA $1A5D
    kit_ldx16<kNoFlags>(cpu, 0x0000);                                    // $80:9D07  LDX #$0000
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x809CD0, 0x0B19))); // $80:9D0A  LDA $0B19,Y
    kit_sec(cpu);                                                        // $80:9D0D  SEC
    kit_sbc16<kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x809CD0, 0x76))); // $80:9D0E  SBC $76
    kit_adc16<kFlagV>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1A69)));         // $80:9D10  ADC $1A69
    kit_wr16(cpu, kit_abs(cpu, 0x1A5E), cpu->a);                         // $80:9D13  STA $1A5E
    kit_cmp16(cpu, 0xE800);                                              // $80:9D16  CMP #$E800
    if (kit_branch(cpu, 0x809CD0, !cpu->flag_c)) goto block_9D1C;        // $80:9D19  BCC $9D1C

    KIT_BLOCK(0x809D1B, kit_cycles(kW16, kW16, {0xCA}));
    kit_dex16(cpu);                                                      // $80:9D1B  DEX

block_9D1C:
    KIT_BLOCK(0x809D1C, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0x8A, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xAD, 0x38, 0xED, 0x85, 0xAD, 0xED, 0x85, 0x4C}));
    kit_sep(cpu, 0x20);                                                  // $80:9D1C  SEP #$20
    kit_txa8(cpu);                                                       // $80:9D1E  TXA
    kit_wr8(cpu, kit_abs(cpu, 0x1A60), cpu->a);                          // $80:9D1F  STA $1A60
    kit_rep(cpu, 0x20);                                                  // $80:9D22  REP #$20
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1A5D)));       // $80:9D24  LDA $1A5D
    kit_sec(cpu);                                                        // $80:9D27  SEC
    kit_sbc16<kFlagC>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1A61)));         // $80:9D28  SBC $1A61
    kit_wr16(cpu, kit_dp_c(cpu, 0x809D1C, 0x76), cpu->a);                // $80:9D2B  STA $76
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1A5F)));       // $80:9D2D  LDA $1A5F
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1A63)));                 // $80:9D30  SBC $1A63
    kit_wr16(cpu, kit_dp_c(cpu, 0x809D1C, 0x78), cpu->a);                // $80:9D33  STA $78
    goto block_9D69;                                                     // $80:9D35  JMP $9D69

block_9D69:
    KIT_BLOCK(0x809D69, kit_cycles(kW16, kW16, {0xA5, 0x38, 0xED, 0x85, 0xA5, 0xED, 0x85, 0xAE}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x809D69, 0x76))); // $80:9D69  LDA $76
    kit_sec(cpu);                                                        // $80:9D6B  SEC
    kit_sbc16<kFlagC>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1A65)));         // $80:9D6C  SBC $1A65
    kit_wr16(cpu, kit_dp_c(cpu, 0x809D69, 0x76), cpu->a);                // $80:9D6F  STA $76
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x809D69, 0x78))); // $80:9D71  LDA $78
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1A67)));       // $80:9D73  SBC $1A67
    kit_wr16(cpu, kit_dp_c(cpu, 0x809D69, 0x78), cpu->a);                // $80:9D76  STA $78
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1B17)));       // $80:9D78  LDX $1B17

block_9D7B:
    KIT_BLOCK(0x809D7B, kit_cycles(kW16, kW16, {0xC9, 0x6A, 0x66, 0xCA, 0xD0}));
    kit_cmp16<kFlagC>(cpu, 0x8000);                                      // $80:9D7B  CMP #$8000
    kit_ror_a16<kFlagC>(cpu);                                            // $80:9D7E  ROR A
    kit_ror16<kNoFlags>(cpu, kit_dp_c(cpu, 0x809D7B, 0x76));             // $80:9D7F  ROR $76
    kit_dex16<kFlagZ>(cpu);                                              // $80:9D81  DEX
    if (kit_branch(cpu, 0x809D7B, !cpu->flag_z)) goto block_9D7B;        // $80:9D82  BNE $9D7B

    KIT_BLOCK(0x809D84, kit_cycles(kW16, kW16, {0x85, 0xAD, 0x18, 0x65, 0x8D, 0x85, 0xAD, 0x65, 0x8D, 0x10}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x809D84, 0x78), cpu->a);                // $80:9D84  STA $78
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1A65)));       // $80:9D86  LDA $1A65
    kit_clc(cpu);                                                        // $80:9D89  CLC
    kit_adc16<kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x809D84, 0x76))); // $80:9D8A  ADC $76
    kit_wr16(cpu, kit_abs(cpu, 0x1A65), cpu->a);                         // $80:9D8C  STA $1A65
    kit_wr16(cpu, kit_dp_c(cpu, 0x809D84, 0x76), cpu->a);                // $80:9D8F  STA $76
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1A67)));       // $80:9D91  LDA $1A67
    kit_adc16<kFlagN>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x809D84, 0x78))); // $80:9D94  ADC $78
    kit_wr16(cpu, kit_abs(cpu, 0x1A67), cpu->a);                         // $80:9D96  STA $1A67
    if (kit_branch(cpu, 0x809D84, !cpu->flag_n)) goto block_9DD2;        // $80:9D99  BPL $9DD2

    KIT_BLOCK(0x809D9B, kit_cycles(kW16, kW16, {0x85, 0xA9, 0x38, 0xE5, 0x85, 0xA9, 0xE5, 0xAE}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x809D9B, 0x78), cpu->a);                // $80:9D9B  STA $78
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $80:9D9D  LDA #$0000
    kit_sec(cpu);                                                        // $80:9DA0  SEC
    kit_sbc16<kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x809D9B, 0x76))); // $80:9DA1  SBC $76
    kit_wr16(cpu, kit_dp_c(cpu, 0x809D9B, 0x76), cpu->a);                // $80:9DA3  STA $76
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $80:9DA5  LDA #$0000
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x809D9B, 0x78))); // $80:9DA8  SBC $78
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1B19)));       // $80:9DAA  LDX $1B19

block_9DAD:
    KIT_BLOCK(0x809DAD, kit_cycles(kW16, kW16, {0x4A, 0x66, 0xCA, 0xD0}));
    kit_lsr_a16<kFlagC>(cpu);                                            // $80:9DAD  LSR A
    kit_ror16<kNoFlags>(cpu, kit_dp_c(cpu, 0x809DAD, 0x76));             // $80:9DAE  ROR $76
    kit_dex16<kFlagZ>(cpu);                                              // $80:9DB0  DEX
    if (kit_branch(cpu, 0x809DAD, !cpu->flag_z)) goto block_9DAD;        // $80:9DB1  BNE $9DAD

    KIT_BLOCK(0x809DB3, kit_cycles(kW16, kW16, {0x85, 0x29, 0xA9, 0xC5, 0x10}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x809DB3, 0x78), cpu->a);                // $80:9DB3  STA $78
    kit_and16<kNoFlags>(cpu, 0xFFFF);                                    // $80:9DB5  AND #$FFFF
    kit_lda16<kNoFlags>(cpu, 0x0800);                                    // $80:9DB8  LDA #$0800
    kit_cmp16<kFlagN>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x809DB3, 0x76))); // $80:9DBB  CMP $76
    if (kit_branch(cpu, 0x809DB3, !cpu->flag_n)) goto block_9DC1;        // $80:9DBD  BPL $9DC1

    KIT_BLOCK(0x809DBF, kit_cycles(kW16, kW16, {0x85}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x809DBF, 0x76), cpu->a);                // $80:9DBF  STA $76

block_9DC1:
    KIT_BLOCK(0x809DC1, kit_cycles(kW16, kW16, {0xA9, 0x38, 0xE5, 0x85, 0xA9, 0xE5, 0x85, 0x80}));
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $80:9DC1  LDA #$0000
    kit_sec(cpu);                                                        // $80:9DC4  SEC
    kit_sbc16<kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x809DC1, 0x76))); // $80:9DC5  SBC $76
    kit_wr16(cpu, kit_dp_c(cpu, 0x809DC1, 0x76), cpu->a);                // $80:9DC7  STA $76
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $80:9DC9  LDA #$0000
    kit_sbc16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x809DC1, 0x78)));        // $80:9DCC  SBC $78
    kit_wr16(cpu, kit_dp_c(cpu, 0x809DC1, 0x78), cpu->a);                // $80:9DCE  STA $78
    goto block_9DE6;                                                     // $80:9DD0  BRA $9DE6

block_9DD2:
    KIT_BLOCK(0x809DD2, kit_cycles(kW16, kW16, {0xAE}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1B19)));       // $80:9DD2  LDX $1B19

block_9DD5:
    KIT_BLOCK(0x809DD5, kit_cycles(kW16, kW16, {0x4A, 0x66, 0xCA, 0xD0}));
    kit_lsr_a16<kFlagC>(cpu);                                            // $80:9DD5  LSR A
    kit_ror16<kNoFlags>(cpu, kit_dp_c(cpu, 0x809DD5, 0x76));             // $80:9DD6  ROR $76
    kit_dex16<kFlagZ>(cpu);                                              // $80:9DD8  DEX
    if (kit_branch(cpu, 0x809DD5, !cpu->flag_z)) goto block_9DD5;        // $80:9DD9  BNE $9DD5

    KIT_BLOCK(0x809DDB, kit_cycles(kW16, kW16, {0x85, 0xA9, 0xC5, 0x10}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x809DDB, 0x78), cpu->a);                // $80:9DDB  STA $78
    kit_lda16<kNoFlags>(cpu, 0x0800);                                    // $80:9DDD  LDA #$0800
    kit_cmp16<kFlagN>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x809DDB, 0x76))); // $80:9DE0  CMP $76
    if (kit_branch(cpu, 0x809DDB, !cpu->flag_n)) goto block_9DE6;        // $80:9DE2  BPL $9DE6

    KIT_BLOCK(0x809DE4, kit_cycles(kW16, kW16, {0x85}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x809DE4, 0x76), cpu->a);                // $80:9DE4  STA $76

block_9DE6:
    KIT_BLOCK(0x809DE6, kit_cycles(kW16, kW16, {0xA5, 0x8D, 0xAD, 0x18, 0x65, 0x8D, 0xAD, 0x65, 0x8D, 0xAD, 0x8D, 0xE2}) + kit_cycles(kW8, kW16, {0xAD, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xEA, 0xEA, 0xEA, 0xEB, 0x60}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x809DE6, 0x77))); // $80:9DE6  LDA $77
    kit_wr16(cpu, kit_abs(cpu, 0x0A75), cpu->a);                         // $80:9DE8  STA $0A75
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1A61)));       // $80:9DEB  LDA $1A61
    kit_clc(cpu);                                                        // $80:9DEE  CLC
    kit_adc16<kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x809DE6, 0x76))); // $80:9DEF  ADC $76
    kit_wr16(cpu, kit_abs(cpu, 0x1A61), cpu->a);                         // $80:9DF1  STA $1A61
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1A63)));       // $80:9DF4  LDA $1A63
    kit_adc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x809DE6, 0x78))); // $80:9DF7  ADC $78
    kit_wr16(cpu, kit_abs(cpu, 0x1A63), cpu->a);                         // $80:9DF9  STA $1A63
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1A61)));                 // $80:9DFC  LDA $1A61
    kit_wr16(cpu, kit_abs(cpu, 0x088A), cpu->a);                         // $80:9DFF  STA $088A
    kit_sep(cpu, 0x20);                                                  // $80:9E02  SEP #$20
    kit_lda8(cpu, kit_rd8(cpu, kit_abs(cpu, 0x1A63)));                   // $80:9E04  LDA $1A63
    kit_wr8(cpu, kit_abs(cpu, 0x088C), cpu->a);                          // $80:9E07  STA $088C
    kit_rep(cpu, 0x20);                                                  // $80:9E0A  REP #$20
                                                                        // $80:9E0C  NOP
                                                                        // $80:9E0D  NOP
                                                                        // $80:9E0E  NOP
    kit_xba(cpu);                                                        // $80:9E0F  XBA
    KIT_RTS(0x809E10);                                                   // $80:9E10  RTS
}
