// Letter display state: blink (Y = the slot). The counter $13E9 counts
// down: hidden at row $F000 while bit 3 of it is set, shown at the home
// word otherwise. When it goes negative: target $0CC0, state 7 and the
// start delay 12 x (tile - $28); a delay of 0 (tile $28) also sets the
// lives display's countdown $145D to 120, at the offset $1E25 holds
// whatever it is. RTL.
//
// free bytes: none
// stated at: $BF:D57B block
// stated at: $BF:D581 block
// stated at: $BF:D589 block
// stated at: $BF:D58F RTL
// stated at: $BF:D590 block
// stated at: $BF:D596 RTL
// stated at: $BF:D597 block
// stated at: $BF:D5BC block
// stated at: $BF:D5C5 block
// stated at: $BF:D5C5 RTL
//
// precision: reconstructed
//
// Bytes reconstructed from the routine's steps; its blocks and returns
// ($D58F, $D596, $D5C5) fix every instruction length.
//
//   $BF:D57B  BB           TYX
//   $BF:D57C  DE E9 13     DEC $13E9,X
//   $BF:D57F  30 16        BMI $D597
//   $BF:D581  BD E9 13     LDA $13E9,X
//   $BF:D584  29 08 00     AND #$0008
//   $BF:D587  F0 07        BEQ $D590
//   $BF:D589  A9 00 F0     LDA #$F000
//   $BF:D58C  9D C1 0B     STA $0BC1,X
//   $BF:D58F  6B           RTL
//   $BF:D590  BD 75 13     LDA $1375,X
//   $BF:D593  9D C1 0B     STA $0BC1,X
//   $BF:D596  6B           RTL
//   $BF:D597  A9 C0 0C     LDA #$0CC0
//   $BF:D59A  9D 75 13     STA $1375,X
//   $BF:D59D  A9 07 00     LDA #$0007
//   $BF:D5A0  9D 29 10     STA $1029,X
//   $BF:D5A3  BD 69 0C     LDA $0C69,X
//   $BF:D5A6  29 FF 01     AND #$01FF
//   $BF:D5A9  38           SEC
//   $BF:D5AA  E9 28 00     SBC #$0028
//   $BF:D5AD  0A           ASL A
//   $BF:D5AE  0A           ASL A
//   $BF:D5AF  0A           ASL A
//   $BF:D5B0  9D E9 13     STA $13E9,X
//   $BF:D5B3  4A           LSR A
//   $BF:D5B4  7D E9 13     ADC $13E9,X
//   $BF:D5B7  9D E9 13     STA $13E9,X
//   $BF:D5BA  D0 09        BNE $D5C5
//   $BF:D5BC  AC 25 1E     LDY $1E25
//   $BF:D5BF  A9 78 00     LDA #$0078
//   $BF:D5C2  99 5D 14     STA $145D,Y
//   $BF:D5C5  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFD57B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFD57B_M0X0", 0xBFD57B);

    KIT_BLOCK(0xBFD57B, kit_cycles(kW16, kW16, {0xBB, 0xDE, 0x30}));
    kit_tyx16<kNoFlags>(cpu);                                            // $BF:D57B  TYX
    kit_dec16<kFlagN>(cpu, kit_abs_x(cpu, 0x13E9));                      // $BF:D57C  DEC $13E9,X
    if (kit_branch(cpu, 0xBFD57B, cpu->flag_n)) goto block_D597;         // $BF:D57F  BMI $D597

    KIT_BLOCK(0xBFD581, kit_cycles(kW16, kW16, {0xBD, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFD581, 0x13E9))); // $BF:D581  LDA $13E9,X
    kit_and16<kFlagZ>(cpu, 0x0008);                                      // $BF:D584  AND #$0008
    if (kit_branch(cpu, 0xBFD581, cpu->flag_z)) goto block_D590;         // $BF:D587  BEQ $D590

    KIT_BLOCK(0xBFD589, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0x6B}));
    kit_lda16(cpu, 0xF000);                                              // $BF:D589  LDA #$F000
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $BF:D58C  STA $0BC1,X
    KIT_RTL(0xBFD58F);                                                   // $BF:D58F  RTL

block_D590:
    KIT_BLOCK(0xBFD590, kit_cycles(kW16, kW16, {0xBD, 0x9D, 0x6B}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFD590, 0x1375)));  // $BF:D590  LDA $1375,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $BF:D593  STA $0BC1,X
    KIT_RTL(0xBFD596);                                                   // $BF:D596  RTL

block_D597:
    KIT_BLOCK(0xBFD597, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xA9, 0x9D, 0xBD, 0x29, 0x38, 0xE9, 0x0A, 0x0A, 0x0A, 0x9D, 0x4A, 0x7D, 0x9D, 0xD0}));
    kit_lda16<kNoFlags>(cpu, 0x0CC0);                                    // $BF:D597  LDA #$0CC0
    kit_wr16(cpu, kit_abs_x(cpu, 0x1375), cpu->a);                       // $BF:D59A  STA $1375,X
    kit_lda16<kNoFlags>(cpu, 0x0007);                                    // $BF:D59D  LDA #$0007
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BF:D5A0  STA $1029,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFD597, 0x0C69))); // $BF:D5A3  LDA $0C69,X
    kit_and16<kNoFlags>(cpu, 0x01FF);                                    // $BF:D5A6  AND #$01FF
    kit_sec(cpu);                                                        // $BF:D5A9  SEC
    kit_sbc16<kNoFlags>(cpu, 0x0028);                                    // $BF:D5AA  SBC #$0028
    kit_asl_a16<kNoFlags>(cpu);                                          // $BF:D5AD  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $BF:D5AE  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $BF:D5AF  ASL A
    kit_wr16(cpu, kit_abs_x(cpu, 0x13E9), cpu->a);                       // $BF:D5B0  STA $13E9,X
    kit_lsr_a16<kFlagC>(cpu);                                            // $BF:D5B3  LSR A
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFD597, 0x13E9)));  // $BF:D5B4  ADC $13E9,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x13E9), cpu->a);                       // $BF:D5B7  STA $13E9,X
    if (kit_branch(cpu, 0xBFD597, !cpu->flag_z)) goto block_D5C5;        // $BF:D5BA  BNE $D5C5

    KIT_BLOCK(0xBFD5BC, kit_cycles(kW16, kW16, {0xAC, 0xA9, 0x99}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E25)));       // $BF:D5BC  LDY $1E25
    kit_lda16(cpu, 0x0078);                                              // $BF:D5BF  LDA #$0078
    kit_wr16(cpu, kit_abs_y(cpu, 0x145D), cpu->a);                       // $BF:D5C2  STA $145D,Y

block_D5C5:
    KIT_BLOCK(0xBFD5C5, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFD5C5);                                                   // $BF:D5C5  RTL
}
