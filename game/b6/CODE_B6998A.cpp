// Snowflake spawner: counts its start delay $13E9 down; then, on every frame whose FrameCounter
// AND $3F is 0, spends one of its count $1375 (a spent count, bit 15 set, frees its slot through
// CODE_BDF488) and spawns a flake (script $B5:8CAB, slots 30 to 50). The flake gets the remaining
// count, y on the top line of the view, a random x in the 256-pixel view, a random X speed
// $FC00-$FDFF and the Y speed $FA80 + 16 x its slot offset; the last flake (count 0) gets display
// frame $0048 and $FE00 more Y speed. A tick that finds no free slot loses its flake (the count is
// already spent).
//
// Bytes reconstructed from the routine's steps; the next label ($B6:9A04) fixes their length.
// free bytes: $B6:998A-$998B LDX $82 direct page (shortest)
// free bytes: $B6:9995-$9996 LDA $28 direct page (shortest)
// free bytes: $B6:9997-$9999 AND #$003F for the step's bit test (mnemonic)
// free bytes: $B6:999C-$999D LDX $82 direct page (shortest)
// free bytes: $B6:99B1-$99B2 LDY $86 direct page (shortest)
// free bytes: $B6:99B3-$99B4 LDX $82 direct page (shortest)
// free bytes: $B6:99C3-$99C4 LDA $4A direct page (shortest)
// free bytes: $B6:99D0-$99D2 AND #$00FF for the step's bit test (mnemonic)
// free bytes: $B6:99DE-$99E0 AND #$01FF for the step's bit test (mnemonic)
// free bytes: $B6:999A-$999B BNE $9994 to the RTL of the start delay for "AND $3F not 0: return": an RTL of its own would run past the next label (shortest)
//
// precision: reconstructed
//
//   $B6:998A  A6 82        LDX $82
//   $B6:998C  BD E9 13     LDA $13E9,X
//   $B6:998F  F0 04        BEQ $9995
//   $B6:9991  DE E9 13     DEC $13E9,X
//   $B6:9994  6B           RTL
//   $B6:9995  A5 28        LDA $28
//   $B6:9997  29 3F 00     AND #$003F
//   $B6:999A  D0 F8        BNE $9994
//   $B6:999C  A6 82        LDX $82
//   $B6:999E  DE 75 13     DEC $1375,X
//   $B6:99A1  10 04        BPL $99A7
//   $B6:99A3  5C 88 F4 BD  JML $BD:F488
//   $B6:99A7  A0 AB 8C     LDY #$8CAB
//   $B6:99AA  22 1C 80 B5  JSL $B5:801C
//   $B6:99AE  90 01        BCC $99B1
//   $B6:99B0  6B           RTL
//   $B6:99B1  A4 86        LDY $86
//   $B6:99B3  A6 82        LDX $82
//   $B6:99B5  BD 75 13     LDA $1375,X
//   $B6:99B8  99 75 13     STA $1375,Y
//   $B6:99BB  D0 06        BNE $99C3
//   $B6:99BD  A9 48 00     LDA #$0048
//   $B6:99C0  99 11 0D     STA $0D11,Y
//   $B6:99C3  A5 4A        LDA $4A
//   $B6:99C5  38           SEC
//   $B6:99C6  ED 95 08     SBC $0895
//   $B6:99C9  99 C1 0B     STA $0BC1,Y
//   $B6:99CC  22 4D FA BF  JSL $BF:FA4D
//   $B6:99D0  29 FF 00     AND #$00FF
//   $B6:99D3  18           CLC
//   $B6:99D4  6D 8B 08     ADC $088B
//   $B6:99D7  99 19 0B     STA $0B19,Y
//   $B6:99DA  22 4D FA BF  JSL $BF:FA4D
//   $B6:99DE  29 FF 01     AND #$01FF
//   $B6:99E1  18           CLC
//   $B6:99E2  69 00 FC     ADC #$FC00
//   $B6:99E5  99 89 0E     STA $0E89,Y
//   $B6:99E8  98           TYA
//   $B6:99E9  0A           ASL A
//   $B6:99EA  0A           ASL A
//   $B6:99EB  0A           ASL A
//   $B6:99EC  0A           ASL A
//   $B6:99ED  18           CLC
//   $B6:99EE  69 80 FA     ADC #$FA80
//   $B6:99F1  99 F1 0E     STA $0EF1,Y
//   $B6:99F4  BD 75 13     LDA $1375,X
//   $B6:99F7  D0 0A        BNE $9A03
//   $B6:99F9  B9 F1 0E     LDA $0EF1,Y
//   $B6:99FC  18           CLC
//   $B6:99FD  69 00 FE     ADC #$FE00
//   $B6:9A00  99 F1 0E     STA $0EF1,Y
//   $B6:9A03  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6998A_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6998A_M0X0", 0xB6998A);

    KIT_BLOCK(0xB6998A, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6998A, 0x82))); // $B6:998A  LDX $82
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6998A, 0x13E9))); // $B6:998C  LDA $13E9,X
    if (kit_branch(cpu, 0xB6998A, cpu->flag_z)) goto block_9995;         // $B6:998F  BEQ $9995

    KIT_BLOCK(0xB69991, kit_cycles(kW16, kW16, {0xDE}));
    kit_dec16(cpu, kit_abs_x(cpu, 0x13E9));                              // $B6:9991  DEC $13E9,X

block_9994:
    KIT_BLOCK(0xB69994, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB69994);                                                   // $B6:9994  RTL

block_9995:
    KIT_BLOCK(0xB69995, kit_cycles(kW16, kW16, {0xA5, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB69995, 0x28))); // $B6:9995  LDA $28
    kit_and16(cpu, 0x003F);                                              // $B6:9997  AND #$003F
    if (kit_branch(cpu, 0xB69995, !cpu->flag_z)) goto block_9994;        // $B6:999A  BNE $9994

    KIT_BLOCK(0xB6999C, kit_cycles(kW16, kW16, {0xA6, 0xDE, 0x10}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6999C, 0x82))); // $B6:999C  LDX $82
    kit_dec16(cpu, kit_abs_x(cpu, 0x1375));                              // $B6:999E  DEC $1375,X
    if (kit_branch(cpu, 0xB6999C, !cpu->flag_n)) goto block_99A7;        // $B6:99A1  BPL $99A7

    KIT_BLOCK(0xB699A3, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::CODE_BDF488, 0xB699A3);                                 // $B6:99A3  JML $BD:F488

block_99A7:
    KIT_BLOCK(0xB699A7, kit_cycles(kW16, kW16, {0xA0, 0x22}));
    kit_ldy16(cpu, 0x8CAB);                                              // $B6:99A7  LDY #$8CAB
    KIT_JSL(lbl::CODE_B5801C, 0xB699AA);                                 // $B6:99AA  JSL $B5:801C

    KIT_BLOCK(0xB699AE, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xB699AE, !cpu->flag_c)) goto block_99B1;        // $B6:99AE  BCC $99B1

    KIT_BLOCK(0xB699B0, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB699B0);                                                   // $B6:99B0  RTL

block_99B1:
    KIT_BLOCK(0xB699B1, kit_cycles(kW16, kW16, {0xA4, 0xA6, 0xBD, 0x99, 0xD0}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB699B1, 0x86))); // $B6:99B1  LDY $86
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB699B1, 0x82))); // $B6:99B3  LDX $82
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB699B1, 0x1375))); // $B6:99B5  LDA $1375,X
    kit_wr16(cpu, kit_abs_y(cpu, 0x1375), cpu->a);                       // $B6:99B8  STA $1375,Y
    if (kit_branch(cpu, 0xB699B1, !cpu->flag_z)) goto block_99C3;        // $B6:99BB  BNE $99C3

    KIT_BLOCK(0xB699BD, kit_cycles(kW16, kW16, {0xA9, 0x99}));
    kit_lda16<kNoFlags>(cpu, 0x0048);                                    // $B6:99BD  LDA #$0048
    kit_wr16(cpu, kit_abs_y(cpu, 0x0D11), cpu->a);                       // $B6:99C0  STA $0D11,Y

block_99C3:
    KIT_BLOCK(0xB699C3, kit_cycles(kW16, kW16, {0xA5, 0x38, 0xED, 0x99, 0x22}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB699C3, 0x4A))); // $B6:99C3  LDA $4A
    kit_sec(cpu);                                                        // $B6:99C5  SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0895)));                 // $B6:99C6  SBC $0895
    kit_wr16(cpu, kit_abs_y(cpu, 0x0BC1), cpu->a);                       // $B6:99C9  STA $0BC1,Y
    KIT_JSL(lbl::CODE_BFFA4D, 0xB699CC);                                 // $B6:99CC  JSL $BF:FA4D

    KIT_BLOCK(0xB699D0, kit_cycles(kW16, kW16, {0x29, 0x18, 0x6D, 0x99, 0x22}));
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $B6:99D0  AND #$00FF
    kit_clc(cpu);                                                        // $B6:99D3  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));                 // $B6:99D4  ADC $088B
    kit_wr16(cpu, kit_abs_y(cpu, 0x0B19), cpu->a);                       // $B6:99D7  STA $0B19,Y
    KIT_JSL(lbl::CODE_BFFA4D, 0xB699DA);                                 // $B6:99DA  JSL $BF:FA4D

    KIT_BLOCK(0xB699DE, kit_cycles(kW16, kW16, {0x29, 0x18, 0x69, 0x99, 0x98, 0x0A, 0x0A, 0x0A, 0x0A, 0x18, 0x69, 0x99, 0xBD, 0xD0}));
    kit_and16<kNoFlags>(cpu, 0x01FF);                                    // $B6:99DE  AND #$01FF
    kit_clc(cpu);                                                        // $B6:99E1  CLC
    kit_adc16<kNoFlags>(cpu, 0xFC00);                                    // $B6:99E2  ADC #$FC00
    kit_wr16(cpu, kit_abs_y(cpu, 0x0E89), cpu->a);                       // $B6:99E5  STA $0E89,Y
    kit_tya16<kNoFlags>(cpu);                                            // $B6:99E8  TYA
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:99E9  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:99EA  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:99EB  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:99EC  ASL A
    kit_clc(cpu);                                                        // $B6:99ED  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, 0xFA80);                             // $B6:99EE  ADC #$FA80
    kit_wr16(cpu, kit_abs_y(cpu, 0x0EF1), cpu->a);                       // $B6:99F1  STA $0EF1,Y
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB699DE, 0x1375)));  // $B6:99F4  LDA $1375,X
    if (kit_branch(cpu, 0xB699DE, !cpu->flag_z)) goto block_9A03;        // $B6:99F7  BNE $9A03

    KIT_BLOCK(0xB699F9, kit_cycles(kW16, kW16, {0xB9, 0x18, 0x69, 0x99}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB699F9, 0x0EF1))); // $B6:99F9  LDA $0EF1,Y
    kit_clc(cpu);                                                        // $B6:99FC  CLC
    kit_adc16(cpu, 0xFE00);                                              // $B6:99FD  ADC #$FE00
    kit_wr16(cpu, kit_abs_y(cpu, 0x0EF1), cpu->a);                       // $B6:9A00  STA $0EF1,Y

block_9A03:
    KIT_BLOCK(0xB69A03, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB69A03);                                                   // $B6:9A03  RTL
}
