// Line-guided platform: the fuel gauge step. Without fuel use ($14F9,X = 0) it branches to
// CODE_B6AF8C at $B6:AF9F. Else FuelCounter loses the fuel use (0 stays 0, a borrow gives 0); the
// target level is bits 13-15 of FuelCounter + $1FD8 (6 and 7 count as 5). The shown level $116D,X
// falls one step per call toward a lower target (sound $2C through CODE_BFFB3A, blink timer $27,
// rise delay 0) or rises one step toward a higher one while the rise delay $1105,X is 0 (delay
// $10, blink 0, its palette at once through CODE_B6B035). The rise delay then counts down; a
// running blink timer $1139,X counts down, reloading the palette in its last three calls (blink
// bit 0) and else giving bit 2 of its old value as the blink bit. At level 0 a blink bit of 1
// sounds $2C again (flags kept over the call). Display frame $0D11,X := $2184 + 4 x (level + blink
// bit); on return carry = the blink timer is not 0, A = the level with Z and N.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:B035) fixes their length.
// free bytes: $B6:AFBA-$AFBC AND #$0007 for the step's bit test (mnemonic)
// free bytes: $B6:AFDF-$AFE0 BRA $AFF5 over JMP (shortest)
// free bytes: $B6:B00C LSR A for the blink bit in the carry on every path (the bit path's t >> 2, and 0 on the others): the stated calls at $B6:B009 and $B6:B018 leave one byte between the palette call and the alarm test (stated)
// free bytes: $B6:B020-$B022 ADC #$0000 for "+ blink bit", the bit kept in the carry across the alarm's call (stated)
// extent: $B6:AF9C-$B034, the routine's stated addresses, up to the next label CODE_B6B035
// stated at: $B6:AF9F BEQ CODE_B6AF8C
// stated at: $B6:AFD2 JSL CODE_BFFB3A
// stated at: $B6:AFDF BRA
// stated at: $B6:AFF2 JSR CODE_B6B035
// stated at: $B6:B009 JSR CODE_B6B035
// stated at: $B6:B018 JSL CODE_BFFB3A
// stated at: $B6:B034 RTS
//
// precision: reconstructed
//
//   $B6:AF9C  BD F9 14     LDA $14F9,X
//   $B6:AF9F  F0 EB        BEQ $AF8C
//   $B6:AFA1  AD 1B 1E     LDA $1E1B
//   $B6:AFA4  F0 09        BEQ $AFAF
//   $B6:AFA6  38           SEC
//   $B6:AFA7  FD F9 14     SBC $14F9,X
//   $B6:AFAA  B0 03        BCS $AFAF
//   $B6:AFAC  A9 00 00     LDA #$0000
//   $B6:AFAF  8D 1B 1E     STA $1E1B
//   $B6:AFB2  18           CLC
//   $B6:AFB3  69 D8 1F     ADC #$1FD8
//   $B6:AFB6  2A           ROL A
//   $B6:AFB7  2A           ROL A
//   $B6:AFB8  2A           ROL A
//   $B6:AFB9  2A           ROL A
//   $B6:AFBA  29 07 00     AND #$0007
//   $B6:AFBD  C9 06 00     CMP #$0006
//   $B6:AFC0  90 03        BCC $AFC5
//   $B6:AFC2  A9 05 00     LDA #$0005
//   $B6:AFC5  DD 6D 11     CMP $116D,X
//   $B6:AFC8  F0 2B        BEQ $AFF5
//   $B6:AFCA  B0 15        BCS $AFE1
//   $B6:AFCC  DE 6D 11     DEC $116D,X
//   $B6:AFCF  A9 2C 00     LDA #$002C
//   $B6:AFD2  22 3A FB BF  JSL $BF:FB3A
//   $B6:AFD6  A9 27 00     LDA #$0027
//   $B6:AFD9  9D 39 11     STA $1139,X
//   $B6:AFDC  9E 05 11     STZ $1105,X
//   $B6:AFDF  80 14        BRA $AFF5
//   $B6:AFE1  BD 05 11     LDA $1105,X
//   $B6:AFE4  D0 0F        BNE $AFF5
//   $B6:AFE6  FE 6D 11     INC $116D,X
//   $B6:AFE9  A9 10 00     LDA #$0010
//   $B6:AFEC  9D 05 11     STA $1105,X
//   $B6:AFEF  9E 39 11     STZ $1139,X
//   $B6:AFF2  20 35 B0     JSR $B035
//   $B6:AFF5  BD 05 11     LDA $1105,X
//   $B6:AFF8  F0 03        BEQ $AFFD
//   $B6:AFFA  DE 05 11     DEC $1105,X
//   $B6:AFFD  BD 39 11     LDA $1139,X
//   $B6:B000  F0 0A        BEQ $B00C
//   $B6:B002  DE 39 11     DEC $1139,X
//   $B6:B005  4A           LSR A
//   $B6:B006  4A           LSR A
//   $B6:B007  D0 03        BNE $B00C
//   $B6:B009  20 35 B0     JSR $B035
//   $B6:B00C  4A           LSR A
//   $B6:B00D  BD 6D 11     LDA $116D,X
//   $B6:B010  D0 0B        BNE $B01D
//   $B6:B012  90 09        BCC $B01D
//   $B6:B014  08           PHP
//   $B6:B015  A9 2C 00     LDA #$002C
//   $B6:B018  22 3A FB BF  JSL $BF:FB3A
//   $B6:B01C  28           PLP
//   $B6:B01D  BD 6D 11     LDA $116D,X
//   $B6:B020  69 00 00     ADC #$0000
//   $B6:B023  0A           ASL A
//   $B6:B024  0A           ASL A
//   $B6:B025  69 84 21     ADC #$2184
//   $B6:B028  9D 11 0D     STA $0D11,X
//   $B6:B02B  BD 39 11     LDA $1139,X
//   $B6:B02E  C9 01 00     CMP #$0001
//   $B6:B031  BD 6D 11     LDA $116D,X
//   $B6:B034  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6AF9C_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6AF9C_M0X0", 0xB6AF9C);

    KIT_BLOCK(0xB6AF9C, kit_cycles(kW16, kW16, {0xBD, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6AF9C, 0x14F9)));  // $B6:AF9C  LDA $14F9,X
    if (kit_branch(cpu, 0xB6AF9C, cpu->flag_z)) KIT_JMP(lbl::CODE_B6AF8C, 0xB6AF9F); // $B6:AF9F  BEQ $AF8C

    KIT_BLOCK(0xB6AFA1, kit_cycles(kW16, kW16, {0xAD, 0xF0}));
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E1B)));         // $B6:AFA1  LDA $1E1B
    if (kit_branch(cpu, 0xB6AFA1, cpu->flag_z)) goto block_AFAF;         // $B6:AFA4  BEQ $AFAF

    KIT_BLOCK(0xB6AFA6, kit_cycles(kW16, kW16, {0x38, 0xFD, 0xB0}));
    kit_sec(cpu);                                                        // $B6:AFA6  SEC
    kit_sbc16<kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6AFA6, 0x14F9))); // $B6:AFA7  SBC $14F9,X
    if (kit_branch(cpu, 0xB6AFA6, cpu->flag_c)) goto block_AFAF;         // $B6:AFAA  BCS $AFAF

    KIT_BLOCK(0xB6AFAC, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $B6:AFAC  LDA #$0000

block_AFAF:
    KIT_BLOCK(0xB6AFAF, kit_cycles(kW16, kW16, {0x8D, 0x18, 0x69, 0x2A, 0x2A, 0x2A, 0x2A, 0x29, 0xC9, 0x90}));
    kit_wr16(cpu, kit_abs(cpu, 0x1E1B), cpu->a);                         // $B6:AFAF  STA $1E1B
    kit_clc(cpu);                                                        // $B6:AFB2  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, 0x1FD8);                             // $B6:AFB3  ADC #$1FD8
    kit_rol_a16<kFlagC>(cpu);                                            // $B6:AFB6  ROL A
    kit_rol_a16<kFlagC>(cpu);                                            // $B6:AFB7  ROL A
    kit_rol_a16<kFlagC>(cpu);                                            // $B6:AFB8  ROL A
    kit_rol_a16<kNoFlags>(cpu);                                          // $B6:AFB9  ROL A
    kit_and16<kNoFlags>(cpu, 0x0007);                                    // $B6:AFBA  AND #$0007
    kit_cmp16<kFlagC>(cpu, 0x0006);                                      // $B6:AFBD  CMP #$0006
    if (kit_branch(cpu, 0xB6AFAF, !cpu->flag_c)) goto block_AFC5;        // $B6:AFC0  BCC $AFC5

    KIT_BLOCK(0xB6AFC2, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16<kNoFlags>(cpu, 0x0005);                                    // $B6:AFC2  LDA #$0005

block_AFC5:
    KIT_BLOCK(0xB6AFC5, kit_cycles(kW16, kW16, {0xDD, 0xF0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6AFC5, 0x116D))); // $B6:AFC5  CMP $116D,X
    if (kit_branch(cpu, 0xB6AFC5, cpu->flag_z)) goto block_AFF5;         // $B6:AFC8  BEQ $AFF5

    KIT_BLOCK(0xB6AFCA, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xB6AFCA, cpu->flag_c)) goto block_AFE1;         // $B6:AFCA  BCS $AFE1

    KIT_BLOCK(0xB6AFCC, kit_cycles(kW16, kW16, {0xDE, 0xA9, 0x22}));
    kit_dec16<kNoFlags>(cpu, kit_abs_x(cpu, 0x116D));                    // $B6:AFCC  DEC $116D,X
    kit_lda16(cpu, 0x002C);                                              // $B6:AFCF  LDA #$002C
    KIT_JSL(lbl::CODE_BFFB3A, 0xB6AFD2);                                 // $B6:AFD2  JSL $BF:FB3A

    KIT_BLOCK(0xB6AFD6, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0x9E, 0x80}));
    kit_lda16(cpu, 0x0027);                                              // $B6:AFD6  LDA #$0027
    kit_wr16(cpu, kit_abs_x(cpu, 0x1139), cpu->a);                       // $B6:AFD9  STA $1139,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1105), 0);                            // $B6:AFDC  STZ $1105,X
    goto block_AFF5;                                                     // $B6:AFDF  BRA $AFF5

block_AFE1:
    KIT_BLOCK(0xB6AFE1, kit_cycles(kW16, kW16, {0xBD, 0xD0}));
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6AFE1, 0x1105))); // $B6:AFE1  LDA $1105,X
    if (kit_branch(cpu, 0xB6AFE1, !cpu->flag_z)) goto block_AFF5;        // $B6:AFE4  BNE $AFF5

    KIT_BLOCK(0xB6AFE6, kit_cycles(kW16, kW16, {0xFE, 0xA9, 0x9D, 0x9E, 0x20}));
    kit_inc16<kNoFlags>(cpu, kit_abs_x(cpu, 0x116D));                    // $B6:AFE6  INC $116D,X
    kit_lda16(cpu, 0x0010);                                              // $B6:AFE9  LDA #$0010
    kit_wr16(cpu, kit_abs_x(cpu, 0x1105), cpu->a);                       // $B6:AFEC  STA $1105,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1139), 0);                            // $B6:AFEF  STZ $1139,X
    KIT_JSR(lbl::CODE_B6B035, 0xB6AFF2);                                 // $B6:AFF2  JSR $B035

block_AFF5:
    KIT_BLOCK(0xB6AFF5, kit_cycles(kW16, kW16, {0xBD, 0xF0}));
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6AFF5, 0x1105))); // $B6:AFF5  LDA $1105,X
    if (kit_branch(cpu, 0xB6AFF5, cpu->flag_z)) goto block_AFFD;         // $B6:AFF8  BEQ $AFFD

    KIT_BLOCK(0xB6AFFA, kit_cycles(kW16, kW16, {0xDE}));
    kit_dec16<kNoFlags>(cpu, kit_abs_x(cpu, 0x1105));                    // $B6:AFFA  DEC $1105,X

block_AFFD:
    KIT_BLOCK(0xB6AFFD, kit_cycles(kW16, kW16, {0xBD, 0xF0}));
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6AFFD, 0x1139))); // $B6:AFFD  LDA $1139,X
    if (kit_branch(cpu, 0xB6AFFD, cpu->flag_z)) goto block_B00C;         // $B6:B000  BEQ $B00C

    KIT_BLOCK(0xB6B002, kit_cycles(kW16, kW16, {0xDE, 0x4A, 0x4A, 0xD0}));
    kit_dec16<kNoFlags>(cpu, kit_abs_x(cpu, 0x1139));                    // $B6:B002  DEC $1139,X
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:B005  LSR A
    kit_lsr_a16(cpu);                                                    // $B6:B006  LSR A
    if (kit_branch(cpu, 0xB6B002, !cpu->flag_z)) goto block_B00C;        // $B6:B007  BNE $B00C

    KIT_BLOCK(0xB6B009, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6B035, 0xB6B009);                                 // $B6:B009  JSR $B035

block_B00C:
    KIT_BLOCK(0xB6B00C, kit_cycles(kW16, kW16, {0x4A, 0xBD, 0xD0}));
    kit_lsr_a16<kFlagC>(cpu);                                            // $B6:B00C  LSR A
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6B00C, 0x116D)));  // $B6:B00D  LDA $116D,X
    if (kit_branch(cpu, 0xB6B00C, !cpu->flag_z)) goto block_B01D;        // $B6:B010  BNE $B01D

    KIT_BLOCK(0xB6B012, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xB6B012, !cpu->flag_c)) goto block_B01D;        // $B6:B012  BCC $B01D

    KIT_BLOCK(0xB6B014, kit_cycles(kW16, kW16, {0x08, 0xA9, 0x22}));
    kit_php(cpu);                                                        // $B6:B014  PHP
    kit_lda16(cpu, 0x002C);                                              // $B6:B015  LDA #$002C
    KIT_JSL(lbl::CODE_BFFB3A, 0xB6B018);                                 // $B6:B018  JSL $BF:FB3A

    KIT_BLOCK(0xB6B01C, kit_cycles(kW16, kW16, {0x28}));
    kit_plp(cpu);                                                        // $B6:B01C  PLP

block_B01D:
    KIT_BLOCK(0xB6B01D, kit_cycles(kW16, kW16, {0xBD, 0x69, 0x0A, 0x0A, 0x69, 0x9D, 0xBD, 0xC9, 0xBD, 0x60}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6B01D, 0x116D))); // $B6:B01D  LDA $116D,X
    kit_adc16<kNoFlags>(cpu, 0x0000);                                    // $B6:B020  ADC #$0000
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B023  ASL A
    kit_asl_a16<kFlagC>(cpu);                                            // $B6:B024  ASL A
    kit_adc16<kFlagV>(cpu, 0x2184);                                      // $B6:B025  ADC #$2184
    kit_wr16(cpu, kit_abs_x(cpu, 0x0D11), cpu->a);                       // $B6:B028  STA $0D11,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6B01D, 0x1139))); // $B6:B02B  LDA $1139,X
    kit_cmp16<kFlagC>(cpu, 0x0001);                                      // $B6:B02E  CMP #$0001
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6B01D, 0x116D)));  // $B6:B031  LDA $116D,X
    KIT_RTS(0xB6B034);                                                   // $B6:B034  RTS
}
