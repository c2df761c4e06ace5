// Builds one tilemap column of a column-ordered level map (map column C =
// 32 bytes of 16 entries, metatile set in the map's bank) into
// TilemapBuildScratch ($0A2D, 36 words: nine metatiles from the camera's
// metatile row down) and continues into CODE_818810, which stores the 32
// words of the view's rows in the section's column buffer.
//
// Returns at once (A = camera x & $FFF8) while the camera's 8-pixel column
// equals $08A3, the column the last upload recorded. Otherwise the column is
// the camera x when $0A75 says the camera moves left, else camera x + $0100;
// the host's column choice may replace it. Each map entry names a metatile
// (bits 0-10, bit 11 entering the address sum as a carry) and its flips (bit
// 14 horizontal: the mirrored tile column, tile words XOR $4000; bit 15
// vertical: rows reversed, XOR $8000). The loop runs with DB = the map bank;
// the tail with DB = the byte at $D6.
//
// The instructions below are reconstructed from the routine's blocks, work
// and cycle counts.
//
// free bytes: $81:875E BIT #$4000 for the bit test: A is read again (mnemonic)
// free bytes: $81:87BA BIT #$4000 for the bit test: A is read again (mnemonic)
// free bytes: $81:8727 $D3 direct page, not absolute $00D3 (shortest)
// free bytes: $81:8729 $81:8735 $81:8737 $81:877F $81:8781 $4C direct page, not absolute $004C (shortest)
// free bytes: $81:8743 $81:8768 $81:87C4 $4E direct page, not absolute $004E (shortest)
// free bytes: $81:8752 $81:8797 $81:87EC $50 direct page, not absolute $0050 (shortest)
// free bytes: $81:876E $81:87A0 $81:87CD $81:87F5 $00 direct page, not absolute $0000 (shortest)
// free bytes: $81:8773 $81:87A8 $81:87D5 $81:87FD $02 direct page, not absolute $0002 (shortest)
// free bytes: $81:8778 $81:87B0 $81:87DD $81:8805 $04 direct page, not absolute $0004 (shortest)
// free bytes: $81:877D $06 direct page, not absolute $0006 (shortest)
// free bytes: $81:8719 $81:87B8 $81:87E5 BRA, not JMP (shortest)
// stated at: $81:8705 block
// stated at: $81:8710 block
// stated at: $81:8711 block
// stated at: $81:8716 block
// stated at: $81:871B block
// stated at: $81:8722 block
// stated at: $81:875A block
// stated at: $81:875E block
// stated at: $81:8763 block
// stated at: $81:877D block
// stated at: $81:878E block
// stated at: $81:8792 block
// stated at: $81:87BA block
// stated at: $81:87BF block
// stated at: $81:87E7 block
//
// precision: reconstructed
//
//   $81:8705  AD 8B 08     LDA $088B  // cycles 15
//   $81:8708  29 F8 FF     AND #$FFF8
//   $81:870B  CD A3 08     CMP $08A3
//   $81:870E  D0 01        BNE $8711
//   $81:8710  6B           RTL
//   $81:8711  AD 75 0A     LDA $0A75  // cycles 7
//   $81:8714  10 05        BPL $871B
//   $81:8716  AD 8B 08     LDA $088B  // cycles 8
//   $81:8719  80 07        BRA $8722
//   $81:871B  AD 8B 08     LDA $088B  // cycles 10
//   $81:871E  18           CLC
//   $81:871F  69 00 01     ADC #$0100
//   $81:8722  A8           TAY  // host stream_column_select  // cycles 95
//   $81:8723  29 E0 FF     AND #$FFE0
//   $81:8726  18           CLC
//   $81:8727  65 D3        ADC $D3
//   $81:8729  85 4C        STA $4C
//   $81:872B  AD 95 08     LDA $0895
//   $81:872E  29 E0 01     AND #$01E0
//   $81:8731  4A           LSR A
//   $81:8732  4A           LSR A
//   $81:8733  4A           LSR A
//   $81:8734  4A           LSR A
//   $81:8735  65 4C        ADC $4C
//   $81:8737  85 4C        STA $4C
//   $81:8739  98           TYA
//   $81:873A  4A           LSR A
//   $81:873B  4A           LSR A
//   $81:873C  29 06 00     AND #$0006
//   $81:873F  18           CLC
//   $81:8740  6D 11 1B     ADC $1B11
//   $81:8743  85 4E        STA $4E
//   $81:8745  98           TYA
//   $81:8746  29 18 00     AND #$0018
//   $81:8749  49 18 00     EOR #$0018
//   $81:874C  4A           LSR A
//   $81:874D  4A           LSR A
//   $81:874E  18           CLC
//   $81:874F  6D 11 1B     ADC $1B11
//   $81:8752  85 50        STA $50
//   $81:8754  D4 D5        PEI ($D5)
//   $81:8756  AB           PLB
//   $81:8757  A2 2D 0A     LDX #$0A2D
//   $81:875A  B2 4C        LDA ($4C)  // cycles 8
//   $81:875C  30 5C        BMI $87BA
//   $81:875E  89 00 40     BIT #$4000  // cycles 5
//   $81:8761  D0 2F        BNE $8792
//   $81:8763  0A           ASL A  // cycles 51
//   $81:8764  0A           ASL A
//   $81:8765  0A           ASL A
//   $81:8766  0A           ASL A
//   $81:8767  0A           ASL A
//   $81:8768  65 4E        ADC $4E
//   $81:876A  A8           TAY
//   $81:876B  B9 00 00     LDA $0000,Y
//   $81:876E  95 00        STA $00,X
//   $81:8770  B9 08 00     LDA $0008,Y
//   $81:8773  95 02        STA $02,X
//   $81:8775  B9 10 00     LDA $0010,Y
//   $81:8778  95 04        STA $04,X
//   $81:877A  B9 18 00     LDA $0018,Y
//   $81:877D  95 06        STA $06,X  // cycles 33
//   $81:877F  E6 4C        INC $4C
//   $81:8781  E6 4C        INC $4C
//   $81:8783  8A           TXA
//   $81:8784  18           CLC
//   $81:8785  69 08 00     ADC #$0008
//   $81:8788  AA           TAX
//   $81:8789  E0 75 0A     CPX #$0A75
//   $81:878C  D0 CC        BNE $875A
//   $81:878E  AB           PLB  // cycles 7
//   $81:878F  4C 10 88     JMP $8810
//   $81:8792  0A           ASL A  // cycles 66
//   $81:8793  0A           ASL A
//   $81:8794  0A           ASL A
//   $81:8795  0A           ASL A
//   $81:8796  0A           ASL A
//   $81:8797  65 50        ADC $50
//   $81:8799  A8           TAY
//   $81:879A  B9 00 00     LDA $0000,Y
//   $81:879D  49 00 40     EOR #$4000
//   $81:87A0  95 00        STA $00,X
//   $81:87A2  B9 08 00     LDA $0008,Y
//   $81:87A5  49 00 40     EOR #$4000
//   $81:87A8  95 02        STA $02,X
//   $81:87AA  B9 10 00     LDA $0010,Y
//   $81:87AD  49 00 40     EOR #$4000
//   $81:87B0  95 04        STA $04,X
//   $81:87B2  B9 18 00     LDA $0018,Y
//   $81:87B5  49 00 40     EOR #$4000
//   $81:87B8  80 C3        BRA $877D
//   $81:87BA  89 00 40     BIT #$4000  // cycles 5
//   $81:87BD  D0 28        BNE $87E7
//   $81:87BF  0A           ASL A  // cycles 66
//   $81:87C0  0A           ASL A
//   $81:87C1  0A           ASL A
//   $81:87C2  0A           ASL A
//   $81:87C3  0A           ASL A
//   $81:87C4  65 4E        ADC $4E
//   $81:87C6  A8           TAY
//   $81:87C7  B9 18 00     LDA $0018,Y
//   $81:87CA  49 00 80     EOR #$8000
//   $81:87CD  95 00        STA $00,X
//   $81:87CF  B9 10 00     LDA $0010,Y
//   $81:87D2  49 00 80     EOR #$8000
//   $81:87D5  95 02        STA $02,X
//   $81:87D7  B9 08 00     LDA $0008,Y
//   $81:87DA  49 00 80     EOR #$8000
//   $81:87DD  95 04        STA $04,X
//   $81:87DF  B9 00 00     LDA $0000,Y
//   $81:87E2  49 00 80     EOR #$8000
//   $81:87E5  80 96        BRA $877D
//   $81:87E7  0A           ASL A  // cycles 66
//   $81:87E8  0A           ASL A
//   $81:87E9  0A           ASL A
//   $81:87EA  0A           ASL A
//   $81:87EB  0A           ASL A
//   $81:87EC  65 50        ADC $50
//   $81:87EE  A8           TAY
//   $81:87EF  B9 18 00     LDA $0018,Y
//   $81:87F2  49 00 C0     EOR #$C000
//   $81:87F5  95 00        STA $00,X
//   $81:87F7  B9 10 00     LDA $0010,Y
//   $81:87FA  49 00 C0     EOR #$C000
//   $81:87FD  95 02        STA $02,X
//   $81:87FF  B9 08 00     LDA $0008,Y
//   $81:8802  49 00 C0     EOR #$C000
//   $81:8805  95 04        STA $04,X
//   $81:8807  B9 00 00     LDA $0000,Y
//   $81:880A  49 00 C0     EOR #$C000
//   $81:880D  4C 7D 87     JMP $877D
#include "host_calls.h"
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int Level_BuildTilemapColumn_TypeA_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("Level_BuildTilemapColumn_TypeA_M0X0", 0x818705);

    KIT_BLOCK(0x818705, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xCD, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));       // $81:8705  LDA $088B
    kit_and16<kNoFlags>(cpu, 0xFFF8);                                    // $81:8708  AND #$FFF8
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x08A3)));                 // $81:870B  CMP $08A3
    if (kit_branch(cpu, 0x818705, !cpu->flag_z)) goto block_8711;        // $81:870E  BNE $8711

    KIT_BLOCK(0x818710, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0x818710);                                                   // $81:8710  RTL

block_8711:
    KIT_BLOCK(0x818711, kit_cycles(kW16, kW16, {0xAD, 0x10}));
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0A75)));         // $81:8711  LDA $0A75
    if (kit_branch(cpu, 0x818711, !cpu->flag_n)) goto block_871B;        // $81:8714  BPL $871B

    KIT_BLOCK(0x818716, kit_cycles(kW16, kW16, {0xAD, 0x80}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));                 // $81:8716  LDA $088B
    goto block_8722;                                                     // $81:8719  BRA $8722

block_871B:
    KIT_BLOCK(0x81871B, kit_cycles(kW16, kW16, {0xAD, 0x18, 0x69}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));       // $81:871B  LDA $088B
    kit_clc(cpu);                                                        // $81:871E  CLC
    kit_adc16(cpu, 0x0100);                                              // $81:871F  ADC #$0100

block_8722:
    kit_host_hook(cpu, host_call::stream_column_select);
    kit_host_resume_mark(0x818722);
    KIT_BLOCK(0x818722, kit_cycles(kW16, kW16, {0xA8, 0x29, 0x18, 0x65, 0x85, 0xAD, 0x29, 0x4A, 0x4A, 0x4A, 0x4A, 0x65, 0x85, 0x98, 0x4A, 0x4A, 0x29, 0x18, 0x6D, 0x85, 0x98, 0x29, 0x49, 0x4A, 0x4A, 0x18, 0x6D, 0x85, 0xD4, 0xAB, 0xA2}));
    kit_host_resume_mark(0);
    kit_tay16<kNoFlags>(cpu);                                            // $81:8722  TAY
    kit_and16<kNoFlags>(cpu, 0xFFE0);                                    // $81:8723  AND #$FFE0
    kit_clc(cpu);                                                        // $81:8726  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x818722, 0xD3))); // $81:8727  ADC $D3
    kit_wr16(cpu, kit_dp_c(cpu, 0x818722, 0x4C), cpu->a);                // $81:8729  STA $4C
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0895)));       // $81:872B  LDA $0895
    kit_and16<kNoFlags>(cpu, 0x01E0);                                    // $81:872E  AND #$01E0
    kit_lsr_a16<kNoFlags>(cpu);                                          // $81:8731  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $81:8732  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $81:8733  LSR A
    kit_lsr_a16<kFlagC>(cpu);                                            // $81:8734  LSR A
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x818722, 0x4C))); // $81:8735  ADC $4C
    kit_wr16(cpu, kit_dp_c(cpu, 0x818722, 0x4C), cpu->a);                // $81:8737  STA $4C
    kit_tya16<kNoFlags>(cpu);                                            // $81:8739  TYA
    kit_lsr_a16<kNoFlags>(cpu);                                          // $81:873A  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $81:873B  LSR A
    kit_and16<kNoFlags>(cpu, 0x0006);                                    // $81:873C  AND #$0006
    kit_clc(cpu);                                                        // $81:873F  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1B11)));       // $81:8740  ADC $1B11
    kit_wr16(cpu, kit_dp_c(cpu, 0x818722, 0x4E), cpu->a);                // $81:8743  STA $4E
    kit_tya16<kNoFlags>(cpu);                                            // $81:8745  TYA
    kit_and16<kNoFlags>(cpu, 0x0018);                                    // $81:8746  AND #$0018
    kit_eor16<kNoFlags>(cpu, 0x0018);                                    // $81:8749  EOR #$0018
    kit_lsr_a16<kNoFlags>(cpu);                                          // $81:874C  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $81:874D  LSR A
    kit_clc(cpu);                                                        // $81:874E  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1B11)));       // $81:874F  ADC $1B11
    kit_wr16(cpu, kit_dp_c(cpu, 0x818722, 0x50), cpu->a);                // $81:8752  STA $50
    kit_pei_c(cpu, 0x818722, 0xD5);                                      // $81:8754  PEI ($D5)
    kit_plb<kNoFlags>(cpu);                                              // $81:8756  PLB
    kit_ldx16<kNoFlags>(cpu, 0x0A2D);                                    // $81:8757  LDX #$0A2D

block_875A:
    KIT_BLOCK(0x81875A, kit_cycles(kW16, kW16, {0xB2, 0x30}));
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_dp_ind_c(cpu, 0x81875A, 0x4C))); // $81:875A  LDA ($4C)
    if (kit_branch(cpu, 0x81875A, cpu->flag_n)) goto block_87BA;         // $81:875C  BMI $87BA

    KIT_BLOCK(0x81875E, kit_cycles(kW16, kW16, {0x89, 0xD0}));
    kit_bit_imm16(cpu, 0x4000);                                          // $81:875E  BIT #$4000
    if (kit_branch(cpu, 0x81875E, !cpu->flag_z)) goto block_8792;        // $81:8761  BNE $8792

    KIT_BLOCK(0x818763, kit_cycles(kW16, kW16, {0x0A, 0x0A, 0x0A, 0x0A, 0x0A, 0x65, 0xA8, 0xB9, 0x95, 0xB9, 0x95, 0xB9, 0x95, 0xB9}));
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:8763  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:8764  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:8765  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:8766  ASL A
    kit_asl_a16<kFlagC>(cpu);                                            // $81:8767  ASL A
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x818763, 0x4E))); // $81:8768  ADC $4E
    kit_tay16<kNoFlags>(cpu);                                            // $81:876A  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x818763, 0x0000))); // $81:876B  LDA $0000,Y
    kit_wr16(cpu, kit_dp_x_c(cpu, 0x818763, 0x00), cpu->a);              // $81:876E  STA $00,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x818763, 0x0008))); // $81:8770  LDA $0008,Y
    kit_wr16(cpu, kit_dp_x_c(cpu, 0x818763, 0x02), cpu->a);              // $81:8773  STA $02,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x818763, 0x0010))); // $81:8775  LDA $0010,Y
    kit_wr16(cpu, kit_dp_x_c(cpu, 0x818763, 0x04), cpu->a);              // $81:8778  STA $04,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x818763, 0x0018))); // $81:877A  LDA $0018,Y

block_877D:
    KIT_BLOCK(0x81877D, kit_cycles(kW16, kW16, {0x95, 0xE6, 0xE6, 0x8A, 0x18, 0x69, 0xAA, 0xE0, 0xD0}));
    kit_wr16(cpu, kit_dp_x_c(cpu, 0x81877D, 0x06), cpu->a);              // $81:877D  STA $06,X
    kit_inc16<kNoFlags>(cpu, kit_dp_c(cpu, 0x81877D, 0x4C));             // $81:877F  INC $4C
    kit_inc16<kNoFlags>(cpu, kit_dp_c(cpu, 0x81877D, 0x4C));             // $81:8781  INC $4C
    kit_txa16<kNoFlags>(cpu);                                            // $81:8783  TXA
    kit_clc(cpu);                                                        // $81:8784  CLC
    kit_adc16<kFlagV>(cpu, 0x0008);                                      // $81:8785  ADC #$0008
    kit_tax16<kNoFlags>(cpu);                                            // $81:8788  TAX
    kit_cpx16<kFlagZ | kFlagC>(cpu, 0x0A75);                             // $81:8789  CPX #$0A75
    if (kit_branch(cpu, 0x81877D, !cpu->flag_z)) goto block_875A;        // $81:878C  BNE $875A

    KIT_BLOCK(0x81878E, kit_cycles(kW16, kW16, {0xAB, 0x4C}));
    kit_plb(cpu);                                                        // $81:878E  PLB
    KIT_JMP(lbl::CODE_818810, 0x81878F);                                 // $81:878F  JMP $8810

block_8792:
    KIT_BLOCK(0x818792, kit_cycles(kW16, kW16, {0x0A, 0x0A, 0x0A, 0x0A, 0x0A, 0x65, 0xA8, 0xB9, 0x49, 0x95, 0xB9, 0x49, 0x95, 0xB9, 0x49, 0x95, 0xB9, 0x49, 0x80}));
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:8792  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:8793  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:8794  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:8795  ASL A
    kit_asl_a16<kFlagC>(cpu);                                            // $81:8796  ASL A
    kit_adc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x818792, 0x50))); // $81:8797  ADC $50
    kit_tay16<kNoFlags>(cpu);                                            // $81:8799  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x818792, 0x0000))); // $81:879A  LDA $0000,Y
    kit_eor16<kNoFlags>(cpu, 0x4000);                                    // $81:879D  EOR #$4000
    kit_wr16(cpu, kit_dp_x_c(cpu, 0x818792, 0x00), cpu->a);              // $81:87A0  STA $00,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x818792, 0x0008))); // $81:87A2  LDA $0008,Y
    kit_eor16<kNoFlags>(cpu, 0x4000);                                    // $81:87A5  EOR #$4000
    kit_wr16(cpu, kit_dp_x_c(cpu, 0x818792, 0x02), cpu->a);              // $81:87A8  STA $02,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x818792, 0x0010))); // $81:87AA  LDA $0010,Y
    kit_eor16<kNoFlags>(cpu, 0x4000);                                    // $81:87AD  EOR #$4000
    kit_wr16(cpu, kit_dp_x_c(cpu, 0x818792, 0x04), cpu->a);              // $81:87B0  STA $04,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x818792, 0x0018))); // $81:87B2  LDA $0018,Y
    kit_eor16(cpu, 0x4000);                                              // $81:87B5  EOR #$4000
    goto block_877D;                                                     // $81:87B8  BRA $877D

block_87BA:
    KIT_BLOCK(0x8187BA, kit_cycles(kW16, kW16, {0x89, 0xD0}));
    kit_bit_imm16(cpu, 0x4000);                                          // $81:87BA  BIT #$4000
    if (kit_branch(cpu, 0x8187BA, !cpu->flag_z)) goto block_87E7;        // $81:87BD  BNE $87E7

    KIT_BLOCK(0x8187BF, kit_cycles(kW16, kW16, {0x0A, 0x0A, 0x0A, 0x0A, 0x0A, 0x65, 0xA8, 0xB9, 0x49, 0x95, 0xB9, 0x49, 0x95, 0xB9, 0x49, 0x95, 0xB9, 0x49, 0x80}));
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:87BF  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:87C0  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:87C1  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:87C2  ASL A
    kit_asl_a16<kFlagC>(cpu);                                            // $81:87C3  ASL A
    kit_adc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x8187BF, 0x4E))); // $81:87C4  ADC $4E
    kit_tay16<kNoFlags>(cpu);                                            // $81:87C6  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x8187BF, 0x0018))); // $81:87C7  LDA $0018,Y
    kit_eor16<kNoFlags>(cpu, 0x8000);                                    // $81:87CA  EOR #$8000
    kit_wr16(cpu, kit_dp_x_c(cpu, 0x8187BF, 0x00), cpu->a);              // $81:87CD  STA $00,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x8187BF, 0x0010))); // $81:87CF  LDA $0010,Y
    kit_eor16<kNoFlags>(cpu, 0x8000);                                    // $81:87D2  EOR #$8000
    kit_wr16(cpu, kit_dp_x_c(cpu, 0x8187BF, 0x02), cpu->a);              // $81:87D5  STA $02,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x8187BF, 0x0008))); // $81:87D7  LDA $0008,Y
    kit_eor16<kNoFlags>(cpu, 0x8000);                                    // $81:87DA  EOR #$8000
    kit_wr16(cpu, kit_dp_x_c(cpu, 0x8187BF, 0x04), cpu->a);              // $81:87DD  STA $04,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x8187BF, 0x0000))); // $81:87DF  LDA $0000,Y
    kit_eor16(cpu, 0x8000);                                              // $81:87E2  EOR #$8000
    goto block_877D;                                                     // $81:87E5  BRA $877D

block_87E7:
    KIT_BLOCK(0x8187E7, kit_cycles(kW16, kW16, {0x0A, 0x0A, 0x0A, 0x0A, 0x0A, 0x65, 0xA8, 0xB9, 0x49, 0x95, 0xB9, 0x49, 0x95, 0xB9, 0x49, 0x95, 0xB9, 0x49, 0x4C}));
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:87E7  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:87E8  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:87E9  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:87EA  ASL A
    kit_asl_a16<kFlagC>(cpu);                                            // $81:87EB  ASL A
    kit_adc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x8187E7, 0x50))); // $81:87EC  ADC $50
    kit_tay16<kNoFlags>(cpu);                                            // $81:87EE  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x8187E7, 0x0018))); // $81:87EF  LDA $0018,Y
    kit_eor16<kNoFlags>(cpu, 0xC000);                                    // $81:87F2  EOR #$C000
    kit_wr16(cpu, kit_dp_x_c(cpu, 0x8187E7, 0x00), cpu->a);              // $81:87F5  STA $00,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x8187E7, 0x0010))); // $81:87F7  LDA $0010,Y
    kit_eor16<kNoFlags>(cpu, 0xC000);                                    // $81:87FA  EOR #$C000
    kit_wr16(cpu, kit_dp_x_c(cpu, 0x8187E7, 0x02), cpu->a);              // $81:87FD  STA $02,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x8187E7, 0x0008))); // $81:87FF  LDA $0008,Y
    kit_eor16<kNoFlags>(cpu, 0xC000);                                    // $81:8802  EOR #$C000
    kit_wr16(cpu, kit_dp_x_c(cpu, 0x8187E7, 0x04), cpu->a);              // $81:8805  STA $04,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x8187E7, 0x0000))); // $81:8807  LDA $0000,Y
    kit_eor16(cpu, 0xC000);                                              // $81:880A  EOR #$C000
    goto block_877D;                                                     // $81:880D  JMP $877D
}
