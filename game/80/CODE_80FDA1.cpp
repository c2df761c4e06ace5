// Draws the two number fields of the record in RecordCopyBuffer with the
// hardware divider, in 2 x 2 glyphs from the VRAM cursor (dp $6C): the first
// value u as minutes and seconds ((u / 60) / 10, (u / 60) mod 10, the left
// column of the separator glyph 10, then (u mod 60) / 10 and mod 10), a
// skipped column, then the second value w: a 1 in the hundreds position when
// w / 10 is 10 or more (else that position is skipped), the tens and units,
// and the suffix glyph 11 (w >= 101) or 12. The cursor ends $12 columns on.
//
// Bytes reconstructed from the routine's steps; its block addresses and the
// next routine's address fix the instruction lengths.
//
// free bytes: $80:FDAE $80:FDCA $6E direct page, not absolute $006E (shortest)
// free bytes: $80:FDC8 $80:FDF8 $80:FE1C $80:FE1E $6C direct page, not absolute $006C (shortest)
// free bytes: $80:FDCE $80:FDD7 $4C direct page, not absolute $004C (shortest)
// free bytes: $80:FDD1 $80:FDD9 $4E direct page, not absolute $004E (shortest)
// free bytes: $80:FDD4 $80:FDDB $50 direct page, not absolute $0050 (shortest)
// free bytes: $80:FE1A BRA, not JMP (shortest)
// stated at: $80:FDAB block
// stated at: $80:FDB6 block
// stated at: $80:FDBC block
// stated at: $80:FDC2 block
// stated at: $80:FDC8 block
// stated at: $80:FDEC block
// stated at: $80:FDF2 block
// stated at: $80:FDF8 block
// stated at: $80:FE04 block
// stated at: $80:FE0C block
// stated at: $80:FE12 block
// stated at: $80:FE1C block
// stated at: $80:FE20 JSR CODE_80FE49
// stated at: $80:FE23 block
// stated at: $80:FE29 block
// stated at: $80:FE35 block
// stated at: $80:FE38 JSR CODE_80FE49
// stated at: $80:FE3B RTS
//
// precision: reconstructed
//
//   $80:FDA1  AF 94 20 7F  LDA $7F:2094
//   $80:FDA5  A2 3C 00     LDX #$003C
//   $80:FDA8  20 3C FE     JSR $FE3C
//   $80:FDAB  AD 14 42     LDA $4214
//   $80:FDAE  85 6E        STA $6E
//   $80:FDB0  A2 0A 00     LDX #$000A
//   $80:FDB3  20 3C FE     JSR $FE3C
//   $80:FDB6  AC 14 42     LDY $4214
//   $80:FDB9  20 49 FE     JSR $FE49
//   $80:FDBC  AC 16 42     LDY $4216
//   $80:FDBF  20 49 FE     JSR $FE49
//   $80:FDC2  A0 0A 00     LDY #$000A
//   $80:FDC5  20 49 FE     JSR $FE49
//   $80:FDC8  C6 6C        DEC $6C
//   $80:FDCA  A5 6E        LDA $6E
//   $80:FDCC  0A           ASL A
//   $80:FDCD  0A           ASL A
//   $80:FDCE  85 4C        STA $4C
//   $80:FDD0  0A           ASL A
//   $80:FDD1  85 4E        STA $4E
//   $80:FDD3  0A           ASL A
//   $80:FDD4  85 50        STA $50
//   $80:FDD6  0A           ASL A
//   $80:FDD7  65 4C        ADC $4C
//   $80:FDD9  65 4E        ADC $4E
//   $80:FDDB  65 50        ADC $50
//   $80:FDDD  49 FF FF     EOR #$FFFF
//   $80:FDE0  1A           INC A
//   $80:FDE1  18           CLC
//   $80:FDE2  6F 94 20 7F  ADC $7F:2094
//   $80:FDE6  A2 0A 00     LDX #$000A
//   $80:FDE9  20 3C FE     JSR $FE3C
//   $80:FDEC  AC 14 42     LDY $4214
//   $80:FDEF  20 49 FE     JSR $FE49
//   $80:FDF2  AC 16 42     LDY $4216
//   $80:FDF5  20 49 FE     JSR $FE49
//   $80:FDF8  E6 6C        INC $6C
//   $80:FDFA  AF 97 20 7F  LDA $7F:2097
//   $80:FDFE  A2 0A 00     LDX #$000A
//   $80:FE01  20 3C FE     JSR $FE3C
//   $80:FE04  AC 14 42     LDY $4214
//   $80:FE07  C0 0A 00     CPY #$000A
//   $80:FE0A  90 10        BCC $FE1C
//   $80:FE0C  A0 01 00     LDY #$0001
//   $80:FE0F  20 49 FE     JSR $FE49
//   $80:FE12  AD 14 42     LDA $4214
//   $80:FE15  38           SEC
//   $80:FE16  E9 0A 00     SBC #$000A
//   $80:FE19  A8           TAY
//   $80:FE1A  80 04        BRA $FE20
//   $80:FE1C  E6 6C        INC $6C
//   $80:FE1E  E6 6C        INC $6C
//   $80:FE20  20 49 FE     JSR $FE49
//   $80:FE23  AC 16 42     LDY $4216
//   $80:FE26  20 49 FE     JSR $FE49
//   $80:FE29  A0 0B 00     LDY #$000B
//   $80:FE2C  AF 97 20 7F  LDA $7F:2097
//   $80:FE30  C9 65 00     CMP #$0065
//   $80:FE33  B0 03        BCS $FE38
//   $80:FE35  A0 0C 00     LDY #$000C
//   $80:FE38  20 49 FE     JSR $FE49
//   $80:FE3B  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80FDA1_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80FDA1_M0X0", 0x80FDA1);

    KIT_BLOCK(0x80FDA1, kit_cycles(kW16, kW16, {0xAF, 0xA2, 0x20}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long(cpu, 0x7F2094)));    // $80:FDA1  LDA $7F:2094
    kit_ldx16(cpu, 0x003C);                                              // $80:FDA5  LDX #$003C
    KIT_JSR(lbl::CODE_80FE3C, 0x80FDA8);                                 // $80:FDA8  JSR $FE3C

    KIT_BLOCK(0x80FDAB, kit_cycles(kW16, kW16, {0xAD, 0x85, 0xA2, 0x20}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x4214)));       // $80:FDAB  LDA $4214
    kit_wr16(cpu, kit_dp_c(cpu, 0x80FDAB, 0x6E), cpu->a);                // $80:FDAE  STA $6E
    kit_ldx16(cpu, 0x000A);                                              // $80:FDB0  LDX #$000A
    KIT_JSR(lbl::CODE_80FE3C, 0x80FDB3);                                 // $80:FDB3  JSR $FE3C

    KIT_BLOCK(0x80FDB6, kit_cycles(kW16, kW16, {0xAC, 0x20}));
    kit_ldy16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x4214)));                 // $80:FDB6  LDY $4214
    KIT_JSR(lbl::CODE_80FE49, 0x80FDB9);                                 // $80:FDB9  JSR $FE49

    KIT_BLOCK(0x80FDBC, kit_cycles(kW16, kW16, {0xAC, 0x20}));
    kit_ldy16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x4216)));                 // $80:FDBC  LDY $4216
    KIT_JSR(lbl::CODE_80FE49, 0x80FDBF);                                 // $80:FDBF  JSR $FE49

    KIT_BLOCK(0x80FDC2, kit_cycles(kW16, kW16, {0xA0, 0x20}));
    kit_ldy16(cpu, 0x000A);                                              // $80:FDC2  LDY #$000A
    KIT_JSR(lbl::CODE_80FE49, 0x80FDC5);                                 // $80:FDC5  JSR $FE49

    KIT_BLOCK(0x80FDC8, kit_cycles(kW16, kW16, {0xC6, 0xA5, 0x0A, 0x0A, 0x85, 0x0A, 0x85, 0x0A, 0x85, 0x0A, 0x65, 0x65, 0x65, 0x49, 0x1A, 0x18, 0x6F, 0xA2, 0x20}));
    kit_dec16<kNoFlags>(cpu, kit_dp_c(cpu, 0x80FDC8, 0x6C));             // $80:FDC8  DEC $6C
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80FDC8, 0x6E))); // $80:FDCA  LDA $6E
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:FDCC  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:FDCD  ASL A
    kit_wr16(cpu, kit_dp_c(cpu, 0x80FDC8, 0x4C), cpu->a);                // $80:FDCE  STA $4C
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:FDD0  ASL A
    kit_wr16(cpu, kit_dp_c(cpu, 0x80FDC8, 0x4E), cpu->a);                // $80:FDD1  STA $4E
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:FDD3  ASL A
    kit_wr16(cpu, kit_dp_c(cpu, 0x80FDC8, 0x50), cpu->a);                // $80:FDD4  STA $50
    kit_asl_a16<kFlagC>(cpu);                                            // $80:FDD6  ASL A
    kit_adc16<kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80FDC8, 0x4C))); // $80:FDD7  ADC $4C
    kit_adc16<kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80FDC8, 0x4E))); // $80:FDD9  ADC $4E
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80FDC8, 0x50))); // $80:FDDB  ADC $50
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $80:FDDD  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $80:FDE0  INC A
    kit_clc(cpu);                                                        // $80:FDE1  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_long(cpu, 0x7F2094))); // $80:FDE2  ADC $7F:2094
    kit_ldx16(cpu, 0x000A);                                              // $80:FDE6  LDX #$000A
    KIT_JSR(lbl::CODE_80FE3C, 0x80FDE9);                                 // $80:FDE9  JSR $FE3C

    KIT_BLOCK(0x80FDEC, kit_cycles(kW16, kW16, {0xAC, 0x20}));
    kit_ldy16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x4214)));                 // $80:FDEC  LDY $4214
    KIT_JSR(lbl::CODE_80FE49, 0x80FDEF);                                 // $80:FDEF  JSR $FE49

    KIT_BLOCK(0x80FDF2, kit_cycles(kW16, kW16, {0xAC, 0x20}));
    kit_ldy16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x4216)));                 // $80:FDF2  LDY $4216
    KIT_JSR(lbl::CODE_80FE49, 0x80FDF5);                                 // $80:FDF5  JSR $FE49

    KIT_BLOCK(0x80FDF8, kit_cycles(kW16, kW16, {0xE6, 0xAF, 0xA2, 0x20}));
    kit_inc16<kNoFlags>(cpu, kit_dp_c(cpu, 0x80FDF8, 0x6C));             // $80:FDF8  INC $6C
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long(cpu, 0x7F2097)));    // $80:FDFA  LDA $7F:2097
    kit_ldx16(cpu, 0x000A);                                              // $80:FDFE  LDX #$000A
    KIT_JSR(lbl::CODE_80FE3C, 0x80FE01);                                 // $80:FE01  JSR $FE3C

    KIT_BLOCK(0x80FE04, kit_cycles(kW16, kW16, {0xAC, 0xC0, 0x90}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x4214)));       // $80:FE04  LDY $4214
    kit_cpy16<kFlagC>(cpu, 0x000A);                                      // $80:FE07  CPY #$000A
    if (kit_branch(cpu, 0x80FE04, !cpu->flag_c)) goto block_FE1C;        // $80:FE0A  BCC $FE1C

    KIT_BLOCK(0x80FE0C, kit_cycles(kW16, kW16, {0xA0, 0x20}));
    kit_ldy16(cpu, 0x0001);                                              // $80:FE0C  LDY #$0001
    KIT_JSR(lbl::CODE_80FE49, 0x80FE0F);                                 // $80:FE0F  JSR $FE49

    KIT_BLOCK(0x80FE12, kit_cycles(kW16, kW16, {0xAD, 0x38, 0xE9, 0xA8, 0x80}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x4214)));       // $80:FE12  LDA $4214
    kit_sec(cpu);                                                        // $80:FE15  SEC
    kit_sbc16<kFlagV | kFlagC>(cpu, 0x000A);                             // $80:FE16  SBC #$000A
    kit_tay16(cpu);                                                      // $80:FE19  TAY
    goto block_FE20;                                                     // $80:FE1A  BRA $FE20

block_FE1C:
    KIT_BLOCK(0x80FE1C, kit_cycles(kW16, kW16, {0xE6, 0xE6}));
    kit_inc16<kNoFlags>(cpu, kit_dp_c(cpu, 0x80FE1C, 0x6C));             // $80:FE1C  INC $6C
    kit_inc16(cpu, kit_dp_c(cpu, 0x80FE1C, 0x6C));                       // $80:FE1E  INC $6C

block_FE20:
    KIT_BLOCK(0x80FE20, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80FE49, 0x80FE20);                                 // $80:FE20  JSR $FE49

    KIT_BLOCK(0x80FE23, kit_cycles(kW16, kW16, {0xAC, 0x20}));
    kit_ldy16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x4216)));                 // $80:FE23  LDY $4216
    KIT_JSR(lbl::CODE_80FE49, 0x80FE26);                                 // $80:FE26  JSR $FE49

    KIT_BLOCK(0x80FE29, kit_cycles(kW16, kW16, {0xA0, 0xAF, 0xC9, 0xB0}));
    kit_ldy16<kNoFlags>(cpu, 0x000B);                                    // $80:FE29  LDY #$000B
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long(cpu, 0x7F2097)));    // $80:FE2C  LDA $7F:2097
    kit_cmp16(cpu, 0x0065);                                              // $80:FE30  CMP #$0065
    if (kit_branch(cpu, 0x80FE29, cpu->flag_c)) goto block_FE38;         // $80:FE33  BCS $FE38

    KIT_BLOCK(0x80FE35, kit_cycles(kW16, kW16, {0xA0}));
    kit_ldy16(cpu, 0x000C);                                              // $80:FE35  LDY #$000C

block_FE38:
    KIT_BLOCK(0x80FE38, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80FE49, 0x80FE38);                                 // $80:FE38  JSR $FE49

    KIT_BLOCK(0x80FE3B, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x80FE3B);                                                   // $80:FE3B  RTS
}
