// Builds one tilemap row of a row-ordered level map (metatile set in the
// bank held at $D6) into TilemapBuildScratch ($0A2D, 36 words: tile row t of
// nine metatiles from the camera's map column) and continues into
// CODE_818A18, which stores the 33 words of the view's columns in the
// section's row ring.
//
// The gate, the row choice and the flips are those of the column-ordered
// row builder; here the metatile row is not masked, every pass reads its map
// entry with DB = the byte at $D5 and the metatile words with DB = the byte
// at $D6, and the tail runs with DB = $81. The host's camera shift and the
// barrier held while it is under way are as there (the second-layer flag):
// host_ask stream_shift_begin 1 and hold_if stream_shift_active at $81:8CFB.
//
// The both-flips block ($8DD1) returns to the loop by JMP: a branch
// cannot reach back that far, and its 41 bytes fill the space to the next
// routine.
//
// stated at: $81:8CEF block
// stated at: $81:8CFA RTL
// stated at: $81:8CFB LDA
// stated at: $81:8D0F LDA
// stated at: $81:8D14 LDA
// stated at: $81:8D1B TAY
// stated at: $81:8D3E LDA
// stated at: $81:8D46 PLB
// stated at: $81:8D4C block
// stated at: $81:8D66 STA
// stated at: $81:8D77 PLB
// stated at: $81:8D7B block
// stated at: $81:8DA3 PLB
// stated at: $81:8DA9 block
// stated at: $81:8DD1 block
//
// precision: instruction
//
//   $81:8CEF  AD 95 08     LDA $0895  // cycles 15
//   $81:8CF2  29 F8 FF     AND #$FFF8
//   $81:8CF5  CD A7 08     CMP $08A7
//   $81:8CF8  D0 01        BNE $8CFB
//   $81:8CFA  6B           RTL  // cycles 6
//   $81:8CFB  AD 8B 08     LDA $088B  // cycles 33
//                          // host_ask stream_shift_begin 1  // hold_if stream_shift_active
//   $81:8CFE  29 E0 FF     AND #$FFE0
//   $81:8D01  4A           LSR A
//   $81:8D02  4A           LSR A
//   $81:8D03  4A           LSR A
//   $81:8D04  4A           LSR A
//   $81:8D05  18           CLC
//   $81:8D06  65 D3        ADC $D3
//   $81:8D08  85 4C        STA $4C
//   $81:8D0A  AD 5B 1A     LDA $1A5B
//   $81:8D0D  10 05        BPL $8D14
//   $81:8D0F  AD 95 08     LDA $0895  // cycles 8
//   $81:8D12  80 07        BRA $8D1B
//   $81:8D14  AD 95 08     LDA $0895  // cycles 10
//   $81:8D17  18           CLC
//   $81:8D18  69 E0 00     ADC #$00E0
//   $81:8D1B  A8           TAY  // cycles 54
//   $81:8D1C  29 E0 FF     AND #$FFE0
//   $81:8D1F  0A           ASL A
//   $81:8D20  0A           ASL A
//   $81:8D21  65 4C        ADC $4C
//   $81:8D23  85 4C        STA $4C
//   $81:8D25  98           TYA
//   $81:8D26  29 18 00     AND #$0018
//   $81:8D29  6D 11 1B     ADC $1B11
//   $81:8D2C  85 4E        STA $4E
//   $81:8D2E  98           TYA
//   $81:8D2F  29 18 00     AND #$0018
//   $81:8D32  49 18 00     EOR #$0018
//   $81:8D35  6D 11 1B     ADC $1B11
//   $81:8D38  85 50        STA $50
//   $81:8D3A  4B           PHK
//   $81:8D3B  A2 2D 0A     LDX #$0A2D
//   $81:8D3E  A5 D5        LDA $D5  // cycles 20
//   $81:8D40  48           PHA
//   $81:8D41  AB           PLB
//   $81:8D42  B2 4C        LDA ($4C)
//   $81:8D44  30 5D        BMI $8DA3
//   $81:8D46  AB           PLB  // cycles 9
//   $81:8D47  89 00 40     BIT #$4000
//   $81:8D4A  D0 2F        BNE $8D7B
//   $81:8D4C  0A           ASL A  // cycles 51
//   $81:8D4D  0A           ASL A
//   $81:8D4E  0A           ASL A
//   $81:8D4F  0A           ASL A
//   $81:8D50  0A           ASL A
//   $81:8D51  65 4E        ADC $4E
//   $81:8D53  A8           TAY
//   $81:8D54  B9 00 00     LDA $0000,Y
//   $81:8D57  95 00        STA $00,X
//   $81:8D59  B9 02 00     LDA $0002,Y
//   $81:8D5C  95 02        STA $02,X
//   $81:8D5E  B9 04 00     LDA $0004,Y
//   $81:8D61  95 04        STA $04,X
//   $81:8D63  B9 06 00     LDA $0006,Y
//   $81:8D66  95 06        STA $06,X  // cycles 33
//   $81:8D68  E6 4C        INC $4C
//   $81:8D6A  E6 4C        INC $4C
//   $81:8D6C  8A           TXA
//   $81:8D6D  18           CLC
//   $81:8D6E  69 08 00     ADC #$0008
//   $81:8D71  AA           TAX
//   $81:8D72  C9 75 0A     CMP #$0A75
//   $81:8D75  D0 C7        BNE $8D3E
//   $81:8D77  AB           PLB  // cycles 7
//   $81:8D78  4C 18 8A     JMP $8A18
//   $81:8D7B  0A           ASL A  // cycles 66
//   $81:8D7C  0A           ASL A
//   $81:8D7D  0A           ASL A
//   $81:8D7E  0A           ASL A
//   $81:8D7F  0A           ASL A
//   $81:8D80  65 4E        ADC $4E
//   $81:8D82  A8           TAY
//   $81:8D83  B9 06 00     LDA $0006,Y
//   $81:8D86  49 00 40     EOR #$4000
//   $81:8D89  95 00        STA $00,X
//   $81:8D8B  B9 04 00     LDA $0004,Y
//   $81:8D8E  49 00 40     EOR #$4000
//   $81:8D91  95 02        STA $02,X
//   $81:8D93  B9 02 00     LDA $0002,Y
//   $81:8D96  49 00 40     EOR #$4000
//   $81:8D99  95 04        STA $04,X
//   $81:8D9B  B9 00 00     LDA $0000,Y
//   $81:8D9E  49 00 40     EOR #$4000
//   $81:8DA1  80 C3        BRA $8D66
//   $81:8DA3  AB           PLB  // cycles 9
//   $81:8DA4  89 00 40     BIT #$4000
//   $81:8DA7  D0 28        BNE $8DD1
//   $81:8DA9  0A           ASL A  // cycles 66
//   $81:8DAA  0A           ASL A
//   $81:8DAB  0A           ASL A
//   $81:8DAC  0A           ASL A
//   $81:8DAD  0A           ASL A
//   $81:8DAE  65 50        ADC $50
//   $81:8DB0  A8           TAY
//   $81:8DB1  B9 00 00     LDA $0000,Y
//   $81:8DB4  49 00 80     EOR #$8000
//   $81:8DB7  95 00        STA $00,X
//   $81:8DB9  B9 02 00     LDA $0002,Y
//   $81:8DBC  49 00 80     EOR #$8000
//   $81:8DBF  95 02        STA $02,X
//   $81:8DC1  B9 04 00     LDA $0004,Y
//   $81:8DC4  49 00 80     EOR #$8000
//   $81:8DC7  95 04        STA $04,X
//   $81:8DC9  B9 06 00     LDA $0006,Y
//   $81:8DCC  49 00 80     EOR #$8000
//   $81:8DCF  80 95        BRA $8D66
//   $81:8DD1  0A           ASL A  // cycles 66
//   $81:8DD2  0A           ASL A
//   $81:8DD3  0A           ASL A
//   $81:8DD4  0A           ASL A
//   $81:8DD5  0A           ASL A
//   $81:8DD6  65 50        ADC $50
//   $81:8DD8  A8           TAY
//   $81:8DD9  B9 06 00     LDA $0006,Y
//   $81:8DDC  49 00 C0     EOR #$C000
//   $81:8DDF  95 00        STA $00,X
//   $81:8DE1  B9 04 00     LDA $0004,Y
//   $81:8DE4  49 00 C0     EOR #$C000
//   $81:8DE7  95 02        STA $02,X
//   $81:8DE9  B9 02 00     LDA $0002,Y
//   $81:8DEC  49 00 C0     EOR #$C000
//   $81:8DEF  95 04        STA $04,X
//   $81:8DF1  B9 00 00     LDA $0000,Y
//   $81:8DF4  49 00 C0     EOR #$C000
//   $81:8DF7  4C 66 8D     JMP $8D66
#include "host_calls.h"
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_818CEF_M0X0(RecompCpu* cpu) {
    KitBarrierHold routine_hold_;                                        // hold_if: up from its site until the routine returns
    KIT_PROLOGUE("CODE_818CEF_M0X0", 0x818CEF);

    KIT_BLOCK(0x818CEF, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xCD, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0895)));       // $81:8CEF  LDA $0895
    kit_and16<kNoFlags>(cpu, 0xFFF8);                                    // $81:8CF2  AND #$FFF8
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x08A7)));                 // $81:8CF5  CMP $08A7
    if (kit_branch(cpu, 0x818CEF, !cpu->flag_z)) goto block_8CFB;        // $81:8CF8  BNE $8CFB

    KIT_BLOCK(0x818CFA, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0x818CFA);                                                   // $81:8CFA  RTL

block_8CFB:
    kit_host_value(cpu, host_call::stream_shift_begin, 1);               // host_ask stream_shift_begin
    if (kit_host_value(cpu, host_call::stream_shift_active, 0)) routine_hold_.enter(); // hold_if stream_shift_active
    KIT_BLOCK(0x818CFB, kit_cycles(kW16, kW16, {0xAD, 0x29, 0x4A, 0x4A, 0x4A, 0x4A, 0x18, 0x65, 0x85, 0xAD, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));       // $81:8CFB  LDA $088B
    kit_and16<kNoFlags>(cpu, 0xFFE0);                                    // $81:8CFE  AND #$FFE0
    kit_lsr_a16<kNoFlags>(cpu);                                          // $81:8D01  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $81:8D02  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $81:8D03  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $81:8D04  LSR A
    kit_clc(cpu);                                                        // $81:8D05  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x818CFB, 0xD3))); // $81:8D06  ADC $D3
    kit_wr16(cpu, kit_dp_c(cpu, 0x818CFB, 0x4C), cpu->a);                // $81:8D08  STA $4C
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1A5B)));         // $81:8D0A  LDA $1A5B
    if (kit_branch(cpu, 0x818CFB, !cpu->flag_n)) goto block_8D14;        // $81:8D0D  BPL $8D14

    KIT_BLOCK(0x818D0F, kit_cycles(kW16, kW16, {0xAD, 0x80}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0895)));                 // $81:8D0F  LDA $0895
    goto block_8D1B;                                                     // $81:8D12  BRA $8D1B

block_8D14:
    KIT_BLOCK(0x818D14, kit_cycles(kW16, kW16, {0xAD, 0x18, 0x69}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0895)));       // $81:8D14  LDA $0895
    kit_clc(cpu);                                                        // $81:8D17  CLC
    kit_adc16<kNoFlags>(cpu, 0x00E0);                                    // $81:8D18  ADC #$00E0

block_8D1B:
    KIT_BLOCK(0x818D1B, kit_cycles(kW16, kW16, {0xA8, 0x29, 0x0A, 0x0A, 0x65, 0x85, 0x98, 0x29, 0x6D, 0x85, 0x98, 0x29, 0x49, 0x6D, 0x85, 0x4B, 0xA2}));
    kit_tay16<kNoFlags>(cpu);                                            // $81:8D1B  TAY
    kit_and16<kNoFlags>(cpu, 0xFFE0);                                    // $81:8D1C  AND #$FFE0
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:8D1F  ASL A
    kit_asl_a16<kFlagC>(cpu);                                            // $81:8D20  ASL A
    kit_adc16<kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x818D1B, 0x4C))); // $81:8D21  ADC $4C
    kit_wr16(cpu, kit_dp_c(cpu, 0x818D1B, 0x4C), cpu->a);                // $81:8D23  STA $4C
    kit_tya16<kNoFlags>(cpu);                                            // $81:8D25  TYA
    kit_and16<kNoFlags>(cpu, 0x0018);                                    // $81:8D26  AND #$0018
    kit_adc16<kFlagC>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1B11)));         // $81:8D29  ADC $1B11
    kit_wr16(cpu, kit_dp_c(cpu, 0x818D1B, 0x4E), cpu->a);                // $81:8D2C  STA $4E
    kit_tya16<kNoFlags>(cpu);                                            // $81:8D2E  TYA
    kit_and16<kNoFlags>(cpu, 0x0018);                                    // $81:8D2F  AND #$0018
    kit_eor16<kNoFlags>(cpu, 0x0018);                                    // $81:8D32  EOR #$0018
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1B11)));       // $81:8D35  ADC $1B11
    kit_wr16(cpu, kit_dp_c(cpu, 0x818D1B, 0x50), cpu->a);                // $81:8D38  STA $50
    kit_phk(cpu);                                                        // $81:8D3A  PHK
    kit_ldx16<kNoFlags>(cpu, 0x0A2D);                                    // $81:8D3B  LDX #$0A2D

block_8D3E:
    KIT_BLOCK(0x818D3E, kit_cycles(kW16, kW16, {0xA5, 0x48, 0xAB, 0xB2, 0x30}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x818D3E, 0xD5))); // $81:8D3E  LDA $D5
    kit_pha16(cpu);                                                      // $81:8D40  PHA
    kit_plb<kNoFlags>(cpu);                                              // $81:8D41  PLB
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_dp_ind_c(cpu, 0x818D3E, 0x4C))); // $81:8D42  LDA ($4C)
    if (kit_branch(cpu, 0x818D3E, cpu->flag_n)) goto block_8DA3;         // $81:8D44  BMI $8DA3

    KIT_BLOCK(0x818D46, kit_cycles(kW16, kW16, {0xAB, 0x89, 0xD0}));
    kit_plb<kNoFlags>(cpu);                                              // $81:8D46  PLB
    kit_bit_imm16(cpu, 0x4000);                                          // $81:8D47  BIT #$4000
    if (kit_branch(cpu, 0x818D46, !cpu->flag_z)) goto block_8D7B;        // $81:8D4A  BNE $8D7B

    KIT_BLOCK(0x818D4C, kit_cycles(kW16, kW16, {0x0A, 0x0A, 0x0A, 0x0A, 0x0A, 0x65, 0xA8, 0xB9, 0x95, 0xB9, 0x95, 0xB9, 0x95, 0xB9}));
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:8D4C  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:8D4D  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:8D4E  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:8D4F  ASL A
    kit_asl_a16<kFlagC>(cpu);                                            // $81:8D50  ASL A
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x818D4C, 0x4E))); // $81:8D51  ADC $4E
    kit_tay16<kNoFlags>(cpu);                                            // $81:8D53  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x818D4C, 0x0000))); // $81:8D54  LDA $0000,Y
    kit_wr16(cpu, kit_dp_x_c(cpu, 0x818D4C, 0x00), cpu->a);              // $81:8D57  STA $00,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x818D4C, 0x0002))); // $81:8D59  LDA $0002,Y
    kit_wr16(cpu, kit_dp_x_c(cpu, 0x818D4C, 0x02), cpu->a);              // $81:8D5C  STA $02,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x818D4C, 0x0004))); // $81:8D5E  LDA $0004,Y
    kit_wr16(cpu, kit_dp_x_c(cpu, 0x818D4C, 0x04), cpu->a);              // $81:8D61  STA $04,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x818D4C, 0x0006))); // $81:8D63  LDA $0006,Y

block_8D66:
    KIT_BLOCK(0x818D66, kit_cycles(kW16, kW16, {0x95, 0xE6, 0xE6, 0x8A, 0x18, 0x69, 0xAA, 0xC9, 0xD0}));
    kit_wr16(cpu, kit_dp_x_c(cpu, 0x818D66, 0x06), cpu->a);              // $81:8D66  STA $06,X
    kit_inc16<kNoFlags>(cpu, kit_dp_c(cpu, 0x818D66, 0x4C));             // $81:8D68  INC $4C
    kit_inc16<kNoFlags>(cpu, kit_dp_c(cpu, 0x818D66, 0x4C));             // $81:8D6A  INC $4C
    kit_txa16<kNoFlags>(cpu);                                            // $81:8D6C  TXA
    kit_clc(cpu);                                                        // $81:8D6D  CLC
    kit_adc16<kFlagV>(cpu, 0x0008);                                      // $81:8D6E  ADC #$0008
    kit_tax16<kNoFlags>(cpu);                                            // $81:8D71  TAX
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0A75);                             // $81:8D72  CMP #$0A75
    if (kit_branch(cpu, 0x818D66, !cpu->flag_z)) goto block_8D3E;        // $81:8D75  BNE $8D3E

    KIT_BLOCK(0x818D77, kit_cycles(kW16, kW16, {0xAB, 0x4C}));
    kit_plb(cpu);                                                        // $81:8D77  PLB
    KIT_JMP(lbl::CODE_818A18, 0x818D78);                                 // $81:8D78  JMP $8A18

block_8D7B:
    KIT_BLOCK(0x818D7B, kit_cycles(kW16, kW16, {0x0A, 0x0A, 0x0A, 0x0A, 0x0A, 0x65, 0xA8, 0xB9, 0x49, 0x95, 0xB9, 0x49, 0x95, 0xB9, 0x49, 0x95, 0xB9, 0x49, 0x80}));
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:8D7B  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:8D7C  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:8D7D  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:8D7E  ASL A
    kit_asl_a16<kFlagC>(cpu);                                            // $81:8D7F  ASL A
    kit_adc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x818D7B, 0x4E))); // $81:8D80  ADC $4E
    kit_tay16<kNoFlags>(cpu);                                            // $81:8D82  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x818D7B, 0x0006))); // $81:8D83  LDA $0006,Y
    kit_eor16<kNoFlags>(cpu, 0x4000);                                    // $81:8D86  EOR #$4000
    kit_wr16(cpu, kit_dp_x_c(cpu, 0x818D7B, 0x00), cpu->a);              // $81:8D89  STA $00,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x818D7B, 0x0004))); // $81:8D8B  LDA $0004,Y
    kit_eor16<kNoFlags>(cpu, 0x4000);                                    // $81:8D8E  EOR #$4000
    kit_wr16(cpu, kit_dp_x_c(cpu, 0x818D7B, 0x02), cpu->a);              // $81:8D91  STA $02,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x818D7B, 0x0002))); // $81:8D93  LDA $0002,Y
    kit_eor16<kNoFlags>(cpu, 0x4000);                                    // $81:8D96  EOR #$4000
    kit_wr16(cpu, kit_dp_x_c(cpu, 0x818D7B, 0x04), cpu->a);              // $81:8D99  STA $04,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x818D7B, 0x0000))); // $81:8D9B  LDA $0000,Y
    kit_eor16(cpu, 0x4000);                                              // $81:8D9E  EOR #$4000
    goto block_8D66;                                                     // $81:8DA1  BRA $8D66

block_8DA3:
    KIT_BLOCK(0x818DA3, kit_cycles(kW16, kW16, {0xAB, 0x89, 0xD0}));
    kit_plb<kNoFlags>(cpu);                                              // $81:8DA3  PLB
    kit_bit_imm16(cpu, 0x4000);                                          // $81:8DA4  BIT #$4000
    if (kit_branch(cpu, 0x818DA3, !cpu->flag_z)) goto block_8DD1;        // $81:8DA7  BNE $8DD1

    KIT_BLOCK(0x818DA9, kit_cycles(kW16, kW16, {0x0A, 0x0A, 0x0A, 0x0A, 0x0A, 0x65, 0xA8, 0xB9, 0x49, 0x95, 0xB9, 0x49, 0x95, 0xB9, 0x49, 0x95, 0xB9, 0x49, 0x80}));
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:8DA9  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:8DAA  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:8DAB  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:8DAC  ASL A
    kit_asl_a16<kFlagC>(cpu);                                            // $81:8DAD  ASL A
    kit_adc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x818DA9, 0x50))); // $81:8DAE  ADC $50
    kit_tay16<kNoFlags>(cpu);                                            // $81:8DB0  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x818DA9, 0x0000))); // $81:8DB1  LDA $0000,Y
    kit_eor16<kNoFlags>(cpu, 0x8000);                                    // $81:8DB4  EOR #$8000
    kit_wr16(cpu, kit_dp_x_c(cpu, 0x818DA9, 0x00), cpu->a);              // $81:8DB7  STA $00,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x818DA9, 0x0002))); // $81:8DB9  LDA $0002,Y
    kit_eor16<kNoFlags>(cpu, 0x8000);                                    // $81:8DBC  EOR #$8000
    kit_wr16(cpu, kit_dp_x_c(cpu, 0x818DA9, 0x02), cpu->a);              // $81:8DBF  STA $02,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x818DA9, 0x0004))); // $81:8DC1  LDA $0004,Y
    kit_eor16<kNoFlags>(cpu, 0x8000);                                    // $81:8DC4  EOR #$8000
    kit_wr16(cpu, kit_dp_x_c(cpu, 0x818DA9, 0x04), cpu->a);              // $81:8DC7  STA $04,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x818DA9, 0x0006))); // $81:8DC9  LDA $0006,Y
    kit_eor16(cpu, 0x8000);                                              // $81:8DCC  EOR #$8000
    goto block_8D66;                                                     // $81:8DCF  BRA $8D66

block_8DD1:
    KIT_BLOCK(0x818DD1, kit_cycles(kW16, kW16, {0x0A, 0x0A, 0x0A, 0x0A, 0x0A, 0x65, 0xA8, 0xB9, 0x49, 0x95, 0xB9, 0x49, 0x95, 0xB9, 0x49, 0x95, 0xB9, 0x49, 0x4C}));
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:8DD1  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:8DD2  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:8DD3  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:8DD4  ASL A
    kit_asl_a16<kFlagC>(cpu);                                            // $81:8DD5  ASL A
    kit_adc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x818DD1, 0x50))); // $81:8DD6  ADC $50
    kit_tay16<kNoFlags>(cpu);                                            // $81:8DD8  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x818DD1, 0x0006))); // $81:8DD9  LDA $0006,Y
    kit_eor16<kNoFlags>(cpu, 0xC000);                                    // $81:8DDC  EOR #$C000
    kit_wr16(cpu, kit_dp_x_c(cpu, 0x818DD1, 0x00), cpu->a);              // $81:8DDF  STA $00,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x818DD1, 0x0004))); // $81:8DE1  LDA $0004,Y
    kit_eor16<kNoFlags>(cpu, 0xC000);                                    // $81:8DE4  EOR #$C000
    kit_wr16(cpu, kit_dp_x_c(cpu, 0x818DD1, 0x02), cpu->a);              // $81:8DE7  STA $02,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x818DD1, 0x0002))); // $81:8DE9  LDA $0002,Y
    kit_eor16<kNoFlags>(cpu, 0xC000);                                    // $81:8DEC  EOR #$C000
    kit_wr16(cpu, kit_dp_x_c(cpu, 0x818DD1, 0x04), cpu->a);              // $81:8DEF  STA $04,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x818DD1, 0x0000))); // $81:8DF1  LDA $0000,Y
    kit_eor16(cpu, 0xC000);                                              // $81:8DF4  EOR #$C000
    goto block_8D66;                                                     // $81:8DF7  JMP $8D66
}
