// Timer state 4, count-out (Y = the timer): $052F = 60. While $1375 runs
// down from 90 the HUD counter blinks ($052F cleared when bit 3 of the
// value before the decrement is clear), the accumulator $13E9 is preset to
// 2 for a counter of 999 or more, else 0, and the frame ends in the lives
// display CODE_B6A804. Then 2 bananas a frame come off BananaCount (digits
// by CODE_B6F9E9) into the accumulator: sound $21 on multiples of 8, and at
// 100 the accumulator is cleared and the frame ends in CODE_B6A84B (a
// life). Fewer than 2 left: the counter is cleared, $1375 = 60, state 5.
//
// Bytes reconstructed from the routine's steps; its block addresses, call
// sites and its two RTL fix the instruction lengths (the preset is computed
// without a branch, from the carry of the comparison with 999).
//
// extent: $B6:F89B-$F90B, the routine's stated addresses
// free bytes: none
// stated at: $B6:F8A7 block
// stated at: $B6:F8AF block
// stated at: $B6:F8B2 block
// stated at: $B6:F8C4 block
// stated at: $B6:F8CD block
// stated at: $B6:F8D0 JSR CODE_B6F9E9
// stated at: $B6:F8D3 block
// stated at: $B6:F8DF block
// stated at: $B6:F8E7 block
// stated at: $B6:F8EA JSL Sound_QueueSFX_Far
// stated at: $B6:F8EE block
// stated at: $B6:F8EE RTL
// stated at: $B6:F8EF block
// stated at: $B6:F8F9 block
// stated at: $B6:F8FC JSR CODE_B6F9E9
// stated at: $B6:F8FF block
// stated at: $B6:F90B RTL
//
// precision: reconstructed
//
//   $B6:F89B  A9 3C 00     LDA #$003C
//   $B6:F89E  8D 2F 05     STA $052F
//   $B6:F8A1  BB           TYX
//   $B6:F8A2  BD 75 13     LDA $1375,X
//   $B6:F8A5  F0 1D        BEQ $F8C4
//   $B6:F8A7  DE 75 13     DEC $1375,X
//   $B6:F8AA  29 08 00     AND #$0008
//   $B6:F8AD  D0 03        BNE $F8B2
//   $B6:F8AF  9C 2F 05     STZ $052F
//   $B6:F8B2  AD 7B 05     LDA $057B
//   $B6:F8B5  C9 E7 03     CMP #$03E7
//   $B6:F8B8  A9 00 00     LDA #$0000
//   $B6:F8BB  2A           ROL A
//   $B6:F8BC  0A           ASL A
//   $B6:F8BD  9D E9 13     STA $13E9,X
//   $B6:F8C0  5C 04 A8 B6  JML $B6:A804
//   $B6:F8C4  AD 7B 05     LDA $057B
//   $B6:F8C7  38           SEC
//   $B6:F8C8  E9 02 00     SBC #$0002
//   $B6:F8CB  30 2C        BMI $F8F9
//   $B6:F8CD  8D 7B 05     STA $057B
//   $B6:F8D0  20 E9 F9     JSR $F9E9
//   $B6:F8D3  B9 E9 13     LDA $13E9,Y
//   $B6:F8D6  18           CLC
//   $B6:F8D7  69 02 00     ADC #$0002
//   $B6:F8DA  C9 64 00     CMP #$0064
//   $B6:F8DD  B0 10        BCS $F8EF
//   $B6:F8DF  99 E9 13     STA $13E9,Y
//   $B6:F8E2  29 06 00     AND #$0006
//   $B6:F8E5  D0 07        BNE $F8EE
//   $B6:F8E7  A9 21 00     LDA #$0021
//   $B6:F8EA  22 09 FB BF  JSL $BF:FB09
//   $B6:F8EE  6B           RTL
//   $B6:F8EF  A9 00 00     LDA #$0000
//   $B6:F8F2  99 E9 13     STA $13E9,Y
//   $B6:F8F5  5C 4B A8 B6  JML $B6:A84B
//   $B6:F8F9  9C 7B 05     STZ $057B
//   $B6:F8FC  20 E9 F9     JSR $F9E9
//   $B6:F8FF  A9 3C 00     LDA #$003C
//   $B6:F902  99 75 13     STA $1375,Y
//   $B6:F905  A9 05 00     LDA #$0005
//   $B6:F908  99 29 10     STA $1029,Y
//   $B6:F90B  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6F89B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6F89B_M0X0", 0xB6F89B);

    KIT_BLOCK(0xB6F89B, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xBB, 0xBD, 0xF0}));
    kit_lda16<kNoFlags>(cpu, 0x003C);                                    // $B6:F89B  LDA #$003C
    kit_wr16(cpu, kit_abs(cpu, 0x052F), cpu->a);                         // $B6:F89E  STA $052F
    kit_tyx16<kNoFlags>(cpu);                                            // $B6:F8A1  TYX
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6F89B, 0x1375))); // $B6:F8A2  LDA $1375,X
    if (kit_branch(cpu, 0xB6F89B, cpu->flag_z)) goto block_F8C4;         // $B6:F8A5  BEQ $F8C4

    KIT_BLOCK(0xB6F8A7, kit_cycles(kW16, kW16, {0xDE, 0x29, 0xD0}));
    kit_dec16<kNoFlags>(cpu, kit_abs_x(cpu, 0x1375));                    // $B6:F8A7  DEC $1375,X
    kit_and16<kFlagZ>(cpu, 0x0008);                                      // $B6:F8AA  AND #$0008
    if (kit_branch(cpu, 0xB6F8A7, !cpu->flag_z)) goto block_F8B2;        // $B6:F8AD  BNE $F8B2

    KIT_BLOCK(0xB6F8AF, kit_cycles(kW16, kW16, {0x9C}));
    kit_wr16(cpu, kit_abs(cpu, 0x052F), 0);                              // $B6:F8AF  STZ $052F

block_F8B2:
    KIT_BLOCK(0xB6F8B2, kit_cycles(kW16, kW16, {0xAD, 0xC9, 0xA9, 0x2A, 0x0A, 0x9D, 0x5C}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x057B)));       // $B6:F8B2  LDA $057B
    kit_cmp16<kFlagC>(cpu, 0x03E7);                                      // $B6:F8B5  CMP #$03E7
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $B6:F8B8  LDA #$0000
    kit_rol_a16<kNoFlags>(cpu);                                          // $B6:F8BB  ROL A
    kit_asl_a16(cpu);                                                    // $B6:F8BC  ASL A
    kit_wr16(cpu, kit_abs_x(cpu, 0x13E9), cpu->a);                       // $B6:F8BD  STA $13E9,X
    KIT_JML(lbl::CODE_B6A804, 0xB6F8C0);                                 // $B6:F8C0  JML $B6:A804

block_F8C4:
    KIT_BLOCK(0xB6F8C4, kit_cycles(kW16, kW16, {0xAD, 0x38, 0xE9, 0x30}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x057B)));       // $B6:F8C4  LDA $057B
    kit_sec(cpu);                                                        // $B6:F8C7  SEC
    kit_sbc16(cpu, 0x0002);                                              // $B6:F8C8  SBC #$0002
    if (kit_branch(cpu, 0xB6F8C4, cpu->flag_n)) goto block_F8F9;         // $B6:F8CB  BMI $F8F9

    KIT_BLOCK(0xB6F8CD, kit_cycles(kW16, kW16, {0x8D, 0x20}));
    kit_wr16(cpu, kit_abs(cpu, 0x057B), cpu->a);                         // $B6:F8CD  STA $057B
    KIT_JSR(lbl::CODE_B6F9E9, 0xB6F8D0);                                 // $B6:F8D0  JSR $F9E9

    KIT_BLOCK(0xB6F8D3, kit_cycles(kW16, kW16, {0xB9, 0x18, 0x69, 0xC9, 0xB0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6F8D3, 0x13E9))); // $B6:F8D3  LDA $13E9,Y
    kit_clc(cpu);                                                        // $B6:F8D6  CLC
    kit_adc16<kFlagV>(cpu, 0x0002);                                      // $B6:F8D7  ADC #$0002
    kit_cmp16<kFlagC>(cpu, 0x0064);                                      // $B6:F8DA  CMP #$0064
    if (kit_branch(cpu, 0xB6F8D3, cpu->flag_c)) goto block_F8EF;         // $B6:F8DD  BCS $F8EF

    KIT_BLOCK(0xB6F8DF, kit_cycles(kW16, kW16, {0x99, 0x29, 0xD0}));
    kit_wr16(cpu, kit_abs_y(cpu, 0x13E9), cpu->a);                       // $B6:F8DF  STA $13E9,Y
    kit_and16(cpu, 0x0006);                                              // $B6:F8E2  AND #$0006
    if (kit_branch(cpu, 0xB6F8DF, !cpu->flag_z)) goto block_F8EE;        // $B6:F8E5  BNE $F8EE

    KIT_BLOCK(0xB6F8E7, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0021);                                              // $B6:F8E7  LDA #$0021
    KIT_JSL(lbl::Sound_QueueSFX_Far, 0xB6F8EA);                          // $B6:F8EA  JSL $BF:FB09

block_F8EE:
    KIT_BLOCK(0xB6F8EE, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6F8EE);                                                   // $B6:F8EE  RTL

block_F8EF:
    KIT_BLOCK(0xB6F8EF, kit_cycles(kW16, kW16, {0xA9, 0x99, 0x5C}));
    kit_lda16(cpu, 0x0000);                                              // $B6:F8EF  LDA #$0000
    kit_wr16(cpu, kit_abs_y(cpu, 0x13E9), cpu->a);                       // $B6:F8F2  STA $13E9,Y
    KIT_JML(lbl::CODE_B6A84B, 0xB6F8F5);                                 // $B6:F8F5  JML $B6:A84B

block_F8F9:
    KIT_BLOCK(0xB6F8F9, kit_cycles(kW16, kW16, {0x9C, 0x20}));
    kit_wr16(cpu, kit_abs(cpu, 0x057B), 0);                              // $B6:F8F9  STZ $057B
    KIT_JSR(lbl::CODE_B6F9E9, 0xB6F8FC);                                 // $B6:F8FC  JSR $F9E9

    KIT_BLOCK(0xB6F8FF, kit_cycles(kW16, kW16, {0xA9, 0x99, 0xA9, 0x99, 0x6B}));
    kit_lda16<kNoFlags>(cpu, 0x003C);                                    // $B6:F8FF  LDA #$003C
    kit_wr16(cpu, kit_abs_y(cpu, 0x1375), cpu->a);                       // $B6:F902  STA $1375,Y
    kit_lda16(cpu, 0x0005);                                              // $B6:F905  LDA #$0005
    kit_wr16(cpu, kit_abs_y(cpu, 0x1029), cpu->a);                       // $B6:F908  STA $1029,Y
    KIT_RTL(0xB6F90B);                                                   // $B6:F90B  RTL
}
