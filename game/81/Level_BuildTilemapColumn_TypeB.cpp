// Builds one tilemap column of a row-ordered level map (map row R = 128
// bytes of 64 entries; metatile set in the bank held at $D6) into
// TilemapBuildScratch ($0A2D, 36 words: nine metatiles from the camera's
// metatile row down) and continues into CODE_818810, which stores the 32
// words of the view's rows in the section's column buffer.
//
// The gate, the column choice, the metatile address (bit 11 of the entry
// entering as a carry) and the flips are those of the column-ordered builder;
// here every pass reads its map entry with DB = the byte at $D5 and the
// metatile words with DB = the byte at $D6, and the tail runs with DB = $81.
//
// The instructions below are reconstructed from the routine's blocks, work
// and cycle counts.
//
// free bytes: $81:8E57 BIT #$4000 for the bit test: A is read again (mnemonic)
// free bytes: $81:8EB8 BIT #$4000 for the bit test: A is read again (mnemonic)
// free bytes: $81:8E20 $D3 direct page, not absolute $00D3 (shortest)
// free bytes: $81:8E22 $81:8E2D $81:8E2F $81:8E78 $81:8E7E $4C direct page, not absolute $004C (shortest)
// free bytes: $81:8E3A $81:8E61 $81:8EC2 $4E direct page, not absolute $004E (shortest)
// free bytes: $81:8E48 $81:8E94 $81:8EEA $50 direct page, not absolute $0050 (shortest)
// free bytes: $81:8E4E $D5 direct page, not absolute $00D5 (shortest)
// free bytes: $81:8E67 $81:8E9D $81:8ECB $81:8EF3 $00 direct page, not absolute $0000 (shortest)
// free bytes: $81:8E6C $81:8EA5 $81:8ED3 $81:8EFB $02 direct page, not absolute $0002 (shortest)
// free bytes: $81:8E71 $81:8EAD $81:8EDB $81:8F03 $04 direct page, not absolute $0004 (shortest)
// free bytes: $81:8E76 $06 direct page, not absolute $0006 (shortest)
// free bytes: $81:8E0E $81:8EB5 $81:8EE3 BRA, not JMP (shortest)
// stated at: $81:8E05 RTL
// stated at: $81:8E06 block
// stated at: $81:8E0B block
// stated at: $81:8E10 block
// stated at: $81:8E17 block
// stated at: $81:8E4E block
// stated at: $81:8E56 block
// stated at: $81:8E5C block
// stated at: $81:8E76 block
// stated at: $81:8E8B block
// stated at: $81:8E8F block
// stated at: $81:8EB7 block
// stated at: $81:8EBD block
// stated at: $81:8EE5 block
//
// precision: reconstructed
//
//   $81:8DFA  AD 8B 08     LDA $088B  // cycles 15
//   $81:8DFD  29 F8 FF     AND #$FFF8
//   $81:8E00  CD A3 08     CMP $08A3
//   $81:8E03  D0 01        BNE $8E06
//   $81:8E05  6B           RTL
//   $81:8E06  AD 75 0A     LDA $0A75  // cycles 7
//   $81:8E09  10 05        BPL $8E10
//   $81:8E0B  AD 8B 08     LDA $088B  // cycles 8
//   $81:8E0E  80 07        BRA $8E17
//   $81:8E10  AD 8B 08     LDA $088B  // cycles 10
//   $81:8E13  18           CLC
//   $81:8E14  69 00 01     ADC #$0100
//   $81:8E17  A8           TAY  // host stream_column_select  // cycles 90
//   $81:8E18  29 E0 FF     AND #$FFE0
//   $81:8E1B  4A           LSR A
//   $81:8E1C  4A           LSR A
//   $81:8E1D  4A           LSR A
//   $81:8E1E  4A           LSR A
//   $81:8E1F  18           CLC
//   $81:8E20  65 D3        ADC $D3
//   $81:8E22  85 4C        STA $4C
//   $81:8E24  AD 95 08     LDA $0895
//   $81:8E27  29 E0 FF     AND #$FFE0
//   $81:8E2A  0A           ASL A
//   $81:8E2B  0A           ASL A
//   $81:8E2C  18           CLC
//   $81:8E2D  65 4C        ADC $4C
//   $81:8E2F  85 4C        STA $4C
//   $81:8E31  98           TYA
//   $81:8E32  29 18 00     AND #$0018
//   $81:8E35  4A           LSR A
//   $81:8E36  4A           LSR A
//   $81:8E37  6D 11 1B     ADC $1B11
//   $81:8E3A  85 4E        STA $4E
//   $81:8E3C  98           TYA
//   $81:8E3D  29 18 00     AND #$0018
//   $81:8E40  49 18 00     EOR #$0018
//   $81:8E43  4A           LSR A
//   $81:8E44  4A           LSR A
//   $81:8E45  6D 11 1B     ADC $1B11
//   $81:8E48  85 50        STA $50
//   $81:8E4A  4B           PHK
//   $81:8E4B  A2 2D 0A     LDX #$0A2D
//   $81:8E4E  A5 D5        LDA $D5  // cycles 20
//   $81:8E50  48           PHA
//   $81:8E51  AB           PLB
//   $81:8E52  B2 4C        LDA ($4C)
//   $81:8E54  30 61        BMI $8EB7
//   $81:8E56  AB           PLB  // cycles 9
//   $81:8E57  89 00 40     BIT #$4000
//   $81:8E5A  D0 33        BNE $8E8F
//   $81:8E5C  0A           ASL A  // cycles 51
//   $81:8E5D  0A           ASL A
//   $81:8E5E  0A           ASL A
//   $81:8E5F  0A           ASL A
//   $81:8E60  0A           ASL A
//   $81:8E61  65 4E        ADC $4E
//   $81:8E63  A8           TAY
//   $81:8E64  B9 00 00     LDA $0000,Y
//   $81:8E67  95 00        STA $00,X
//   $81:8E69  B9 08 00     LDA $0008,Y
//   $81:8E6C  95 02        STA $02,X
//   $81:8E6E  B9 10 00     LDA $0010,Y
//   $81:8E71  95 04        STA $04,X
//   $81:8E73  B9 18 00     LDA $0018,Y
//   $81:8E76  95 06        STA $06,X  // cycles 32
//   $81:8E78  A5 4C        LDA $4C
//   $81:8E7A  18           CLC
//   $81:8E7B  69 80 00     ADC #$0080
//   $81:8E7E  85 4C        STA $4C
//   $81:8E80  8A           TXA
//   $81:8E81  18           CLC
//   $81:8E82  69 08 00     ADC #$0008
//   $81:8E85  AA           TAX
//   $81:8E86  E0 75 0A     CPX #$0A75
//   $81:8E89  D0 C3        BNE $8E4E
//   $81:8E8B  AB           PLB  // cycles 7
//   $81:8E8C  4C 10 88     JMP $8810
//   $81:8E8F  0A           ASL A  // cycles 66
//   $81:8E90  0A           ASL A
//   $81:8E91  0A           ASL A
//   $81:8E92  0A           ASL A
//   $81:8E93  0A           ASL A
//   $81:8E94  65 50        ADC $50
//   $81:8E96  A8           TAY
//   $81:8E97  B9 00 00     LDA $0000,Y
//   $81:8E9A  49 00 40     EOR #$4000
//   $81:8E9D  95 00        STA $00,X
//   $81:8E9F  B9 08 00     LDA $0008,Y
//   $81:8EA2  49 00 40     EOR #$4000
//   $81:8EA5  95 02        STA $02,X
//   $81:8EA7  B9 10 00     LDA $0010,Y
//   $81:8EAA  49 00 40     EOR #$4000
//   $81:8EAD  95 04        STA $04,X
//   $81:8EAF  B9 18 00     LDA $0018,Y
//   $81:8EB2  49 00 40     EOR #$4000
//   $81:8EB5  80 BF        BRA $8E76
//   $81:8EB7  AB           PLB  // cycles 9
//   $81:8EB8  89 00 40     BIT #$4000
//   $81:8EBB  D0 28        BNE $8EE5
//   $81:8EBD  0A           ASL A  // cycles 66
//   $81:8EBE  0A           ASL A
//   $81:8EBF  0A           ASL A
//   $81:8EC0  0A           ASL A
//   $81:8EC1  0A           ASL A
//   $81:8EC2  65 4E        ADC $4E
//   $81:8EC4  A8           TAY
//   $81:8EC5  B9 18 00     LDA $0018,Y
//   $81:8EC8  49 00 80     EOR #$8000
//   $81:8ECB  95 00        STA $00,X
//   $81:8ECD  B9 10 00     LDA $0010,Y
//   $81:8ED0  49 00 80     EOR #$8000
//   $81:8ED3  95 02        STA $02,X
//   $81:8ED5  B9 08 00     LDA $0008,Y
//   $81:8ED8  49 00 80     EOR #$8000
//   $81:8EDB  95 04        STA $04,X
//   $81:8EDD  B9 00 00     LDA $0000,Y
//   $81:8EE0  49 00 80     EOR #$8000
//   $81:8EE3  80 91        BRA $8E76
//   $81:8EE5  0A           ASL A  // cycles 66
//   $81:8EE6  0A           ASL A
//   $81:8EE7  0A           ASL A
//   $81:8EE8  0A           ASL A
//   $81:8EE9  0A           ASL A
//   $81:8EEA  65 50        ADC $50
//   $81:8EEC  A8           TAY
//   $81:8EED  B9 18 00     LDA $0018,Y
//   $81:8EF0  49 00 C0     EOR #$C000
//   $81:8EF3  95 00        STA $00,X
//   $81:8EF5  B9 10 00     LDA $0010,Y
//   $81:8EF8  49 00 C0     EOR #$C000
//   $81:8EFB  95 02        STA $02,X
//   $81:8EFD  B9 08 00     LDA $0008,Y
//   $81:8F00  49 00 C0     EOR #$C000
//   $81:8F03  95 04        STA $04,X
//   $81:8F05  B9 00 00     LDA $0000,Y
//   $81:8F08  49 00 C0     EOR #$C000
//   $81:8F0B  4C 76 8E     JMP $8E76
#include "host_calls.h"
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int Level_BuildTilemapColumn_TypeB_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("Level_BuildTilemapColumn_TypeB_M0X0", 0x818DFA);

    KIT_BLOCK(0x818DFA, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xCD, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));       // $81:8DFA  LDA $088B
    kit_and16<kNoFlags>(cpu, 0xFFF8);                                    // $81:8DFD  AND #$FFF8
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x08A3)));                 // $81:8E00  CMP $08A3
    if (kit_branch(cpu, 0x818DFA, !cpu->flag_z)) goto block_8E06;        // $81:8E03  BNE $8E06

    KIT_BLOCK(0x818E05, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0x818E05);                                                   // $81:8E05  RTL

block_8E06:
    KIT_BLOCK(0x818E06, kit_cycles(kW16, kW16, {0xAD, 0x10}));
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0A75)));         // $81:8E06  LDA $0A75
    if (kit_branch(cpu, 0x818E06, !cpu->flag_n)) goto block_8E10;        // $81:8E09  BPL $8E10

    KIT_BLOCK(0x818E0B, kit_cycles(kW16, kW16, {0xAD, 0x80}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));                 // $81:8E0B  LDA $088B
    goto block_8E17;                                                     // $81:8E0E  BRA $8E17

block_8E10:
    KIT_BLOCK(0x818E10, kit_cycles(kW16, kW16, {0xAD, 0x18, 0x69}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));       // $81:8E10  LDA $088B
    kit_clc(cpu);                                                        // $81:8E13  CLC
    kit_adc16(cpu, 0x0100);                                              // $81:8E14  ADC #$0100

block_8E17:
    kit_host_hook(cpu, host_call::stream_column_select);
    kit_host_resume_mark(0x818E17);
    KIT_BLOCK(0x818E17, kit_cycles(kW16, kW16, {0xA8, 0x29, 0x4A, 0x4A, 0x4A, 0x4A, 0x18, 0x65, 0x85, 0xAD, 0x29, 0x0A, 0x0A, 0x18, 0x65, 0x85, 0x98, 0x29, 0x4A, 0x4A, 0x6D, 0x85, 0x98, 0x29, 0x49, 0x4A, 0x4A, 0x6D, 0x85, 0x4B, 0xA2}));
    kit_host_resume_mark(0);
    kit_tay16<kNoFlags>(cpu);                                            // $81:8E17  TAY
    kit_and16<kNoFlags>(cpu, 0xFFE0);                                    // $81:8E18  AND #$FFE0
    kit_lsr_a16<kNoFlags>(cpu);                                          // $81:8E1B  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $81:8E1C  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $81:8E1D  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $81:8E1E  LSR A
    kit_clc(cpu);                                                        // $81:8E1F  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x818E17, 0xD3))); // $81:8E20  ADC $D3
    kit_wr16(cpu, kit_dp_c(cpu, 0x818E17, 0x4C), cpu->a);                // $81:8E22  STA $4C
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0895)));       // $81:8E24  LDA $0895
    kit_and16<kNoFlags>(cpu, 0xFFE0);                                    // $81:8E27  AND #$FFE0
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:8E2A  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:8E2B  ASL A
    kit_clc(cpu);                                                        // $81:8E2C  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x818E17, 0x4C))); // $81:8E2D  ADC $4C
    kit_wr16(cpu, kit_dp_c(cpu, 0x818E17, 0x4C), cpu->a);                // $81:8E2F  STA $4C
    kit_tya16<kNoFlags>(cpu);                                            // $81:8E31  TYA
    kit_and16<kNoFlags>(cpu, 0x0018);                                    // $81:8E32  AND #$0018
    kit_lsr_a16<kNoFlags>(cpu);                                          // $81:8E35  LSR A
    kit_lsr_a16<kFlagC>(cpu);                                            // $81:8E36  LSR A
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1B11)));       // $81:8E37  ADC $1B11
    kit_wr16(cpu, kit_dp_c(cpu, 0x818E17, 0x4E), cpu->a);                // $81:8E3A  STA $4E
    kit_tya16<kNoFlags>(cpu);                                            // $81:8E3C  TYA
    kit_and16<kNoFlags>(cpu, 0x0018);                                    // $81:8E3D  AND #$0018
    kit_eor16<kNoFlags>(cpu, 0x0018);                                    // $81:8E40  EOR #$0018
    kit_lsr_a16<kNoFlags>(cpu);                                          // $81:8E43  LSR A
    kit_lsr_a16<kFlagC>(cpu);                                            // $81:8E44  LSR A
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1B11)));       // $81:8E45  ADC $1B11
    kit_wr16(cpu, kit_dp_c(cpu, 0x818E17, 0x50), cpu->a);                // $81:8E48  STA $50
    kit_phk(cpu);                                                        // $81:8E4A  PHK
    kit_ldx16<kNoFlags>(cpu, 0x0A2D);                                    // $81:8E4B  LDX #$0A2D

block_8E4E:
    KIT_BLOCK(0x818E4E, kit_cycles(kW16, kW16, {0xA5, 0x48, 0xAB, 0xB2, 0x30}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x818E4E, 0xD5))); // $81:8E4E  LDA $D5
    kit_pha16(cpu);                                                      // $81:8E50  PHA
    kit_plb<kNoFlags>(cpu);                                              // $81:8E51  PLB
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_dp_ind_c(cpu, 0x818E4E, 0x4C))); // $81:8E52  LDA ($4C)
    if (kit_branch(cpu, 0x818E4E, cpu->flag_n)) goto block_8EB7;         // $81:8E54  BMI $8EB7

    KIT_BLOCK(0x818E56, kit_cycles(kW16, kW16, {0xAB, 0x89, 0xD0}));
    kit_plb<kNoFlags>(cpu);                                              // $81:8E56  PLB
    kit_bit_imm16(cpu, 0x4000);                                          // $81:8E57  BIT #$4000
    if (kit_branch(cpu, 0x818E56, !cpu->flag_z)) goto block_8E8F;        // $81:8E5A  BNE $8E8F

    KIT_BLOCK(0x818E5C, kit_cycles(kW16, kW16, {0x0A, 0x0A, 0x0A, 0x0A, 0x0A, 0x65, 0xA8, 0xB9, 0x95, 0xB9, 0x95, 0xB9, 0x95, 0xB9}));
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:8E5C  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:8E5D  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:8E5E  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:8E5F  ASL A
    kit_asl_a16<kFlagC>(cpu);                                            // $81:8E60  ASL A
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x818E5C, 0x4E))); // $81:8E61  ADC $4E
    kit_tay16<kNoFlags>(cpu);                                            // $81:8E63  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x818E5C, 0x0000))); // $81:8E64  LDA $0000,Y
    kit_wr16(cpu, kit_dp_x_c(cpu, 0x818E5C, 0x00), cpu->a);              // $81:8E67  STA $00,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x818E5C, 0x0008))); // $81:8E69  LDA $0008,Y
    kit_wr16(cpu, kit_dp_x_c(cpu, 0x818E5C, 0x02), cpu->a);              // $81:8E6C  STA $02,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x818E5C, 0x0010))); // $81:8E6E  LDA $0010,Y
    kit_wr16(cpu, kit_dp_x_c(cpu, 0x818E5C, 0x04), cpu->a);              // $81:8E71  STA $04,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x818E5C, 0x0018))); // $81:8E73  LDA $0018,Y

block_8E76:
    KIT_BLOCK(0x818E76, kit_cycles(kW16, kW16, {0x95, 0xA5, 0x18, 0x69, 0x85, 0x8A, 0x18, 0x69, 0xAA, 0xE0, 0xD0}));
    kit_wr16(cpu, kit_dp_x_c(cpu, 0x818E76, 0x06), cpu->a);              // $81:8E76  STA $06,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x818E76, 0x4C))); // $81:8E78  LDA $4C
    kit_clc(cpu);                                                        // $81:8E7A  CLC
    kit_adc16<kNoFlags>(cpu, 0x0080);                                    // $81:8E7B  ADC #$0080
    kit_wr16(cpu, kit_dp_c(cpu, 0x818E76, 0x4C), cpu->a);                // $81:8E7E  STA $4C
    kit_txa16<kNoFlags>(cpu);                                            // $81:8E80  TXA
    kit_clc(cpu);                                                        // $81:8E81  CLC
    kit_adc16<kFlagV>(cpu, 0x0008);                                      // $81:8E82  ADC #$0008
    kit_tax16<kNoFlags>(cpu);                                            // $81:8E85  TAX
    kit_cpx16<kFlagZ | kFlagC>(cpu, 0x0A75);                             // $81:8E86  CPX #$0A75
    if (kit_branch(cpu, 0x818E76, !cpu->flag_z)) goto block_8E4E;        // $81:8E89  BNE $8E4E

    KIT_BLOCK(0x818E8B, kit_cycles(kW16, kW16, {0xAB, 0x4C}));
    kit_plb(cpu);                                                        // $81:8E8B  PLB
    KIT_JMP(lbl::CODE_818810, 0x818E8C);                                 // $81:8E8C  JMP $8810

block_8E8F:
    KIT_BLOCK(0x818E8F, kit_cycles(kW16, kW16, {0x0A, 0x0A, 0x0A, 0x0A, 0x0A, 0x65, 0xA8, 0xB9, 0x49, 0x95, 0xB9, 0x49, 0x95, 0xB9, 0x49, 0x95, 0xB9, 0x49, 0x80}));
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:8E8F  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:8E90  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:8E91  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:8E92  ASL A
    kit_asl_a16<kFlagC>(cpu);                                            // $81:8E93  ASL A
    kit_adc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x818E8F, 0x50))); // $81:8E94  ADC $50
    kit_tay16<kNoFlags>(cpu);                                            // $81:8E96  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x818E8F, 0x0000))); // $81:8E97  LDA $0000,Y
    kit_eor16<kNoFlags>(cpu, 0x4000);                                    // $81:8E9A  EOR #$4000
    kit_wr16(cpu, kit_dp_x_c(cpu, 0x818E8F, 0x00), cpu->a);              // $81:8E9D  STA $00,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x818E8F, 0x0008))); // $81:8E9F  LDA $0008,Y
    kit_eor16<kNoFlags>(cpu, 0x4000);                                    // $81:8EA2  EOR #$4000
    kit_wr16(cpu, kit_dp_x_c(cpu, 0x818E8F, 0x02), cpu->a);              // $81:8EA5  STA $02,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x818E8F, 0x0010))); // $81:8EA7  LDA $0010,Y
    kit_eor16<kNoFlags>(cpu, 0x4000);                                    // $81:8EAA  EOR #$4000
    kit_wr16(cpu, kit_dp_x_c(cpu, 0x818E8F, 0x04), cpu->a);              // $81:8EAD  STA $04,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x818E8F, 0x0018))); // $81:8EAF  LDA $0018,Y
    kit_eor16(cpu, 0x4000);                                              // $81:8EB2  EOR #$4000
    goto block_8E76;                                                     // $81:8EB5  BRA $8E76

block_8EB7:
    KIT_BLOCK(0x818EB7, kit_cycles(kW16, kW16, {0xAB, 0x89, 0xD0}));
    kit_plb<kNoFlags>(cpu);                                              // $81:8EB7  PLB
    kit_bit_imm16(cpu, 0x4000);                                          // $81:8EB8  BIT #$4000
    if (kit_branch(cpu, 0x818EB7, !cpu->flag_z)) goto block_8EE5;        // $81:8EBB  BNE $8EE5

    KIT_BLOCK(0x818EBD, kit_cycles(kW16, kW16, {0x0A, 0x0A, 0x0A, 0x0A, 0x0A, 0x65, 0xA8, 0xB9, 0x49, 0x95, 0xB9, 0x49, 0x95, 0xB9, 0x49, 0x95, 0xB9, 0x49, 0x80}));
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:8EBD  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:8EBE  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:8EBF  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:8EC0  ASL A
    kit_asl_a16<kFlagC>(cpu);                                            // $81:8EC1  ASL A
    kit_adc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x818EBD, 0x4E))); // $81:8EC2  ADC $4E
    kit_tay16<kNoFlags>(cpu);                                            // $81:8EC4  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x818EBD, 0x0018))); // $81:8EC5  LDA $0018,Y
    kit_eor16<kNoFlags>(cpu, 0x8000);                                    // $81:8EC8  EOR #$8000
    kit_wr16(cpu, kit_dp_x_c(cpu, 0x818EBD, 0x00), cpu->a);              // $81:8ECB  STA $00,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x818EBD, 0x0010))); // $81:8ECD  LDA $0010,Y
    kit_eor16<kNoFlags>(cpu, 0x8000);                                    // $81:8ED0  EOR #$8000
    kit_wr16(cpu, kit_dp_x_c(cpu, 0x818EBD, 0x02), cpu->a);              // $81:8ED3  STA $02,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x818EBD, 0x0008))); // $81:8ED5  LDA $0008,Y
    kit_eor16<kNoFlags>(cpu, 0x8000);                                    // $81:8ED8  EOR #$8000
    kit_wr16(cpu, kit_dp_x_c(cpu, 0x818EBD, 0x04), cpu->a);              // $81:8EDB  STA $04,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x818EBD, 0x0000))); // $81:8EDD  LDA $0000,Y
    kit_eor16(cpu, 0x8000);                                              // $81:8EE0  EOR #$8000
    goto block_8E76;                                                     // $81:8EE3  BRA $8E76

block_8EE5:
    KIT_BLOCK(0x818EE5, kit_cycles(kW16, kW16, {0x0A, 0x0A, 0x0A, 0x0A, 0x0A, 0x65, 0xA8, 0xB9, 0x49, 0x95, 0xB9, 0x49, 0x95, 0xB9, 0x49, 0x95, 0xB9, 0x49, 0x4C}));
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:8EE5  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:8EE6  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:8EE7  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:8EE8  ASL A
    kit_asl_a16<kFlagC>(cpu);                                            // $81:8EE9  ASL A
    kit_adc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x818EE5, 0x50))); // $81:8EEA  ADC $50
    kit_tay16<kNoFlags>(cpu);                                            // $81:8EEC  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x818EE5, 0x0018))); // $81:8EED  LDA $0018,Y
    kit_eor16<kNoFlags>(cpu, 0xC000);                                    // $81:8EF0  EOR #$C000
    kit_wr16(cpu, kit_dp_x_c(cpu, 0x818EE5, 0x00), cpu->a);              // $81:8EF3  STA $00,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x818EE5, 0x0010))); // $81:8EF5  LDA $0010,Y
    kit_eor16<kNoFlags>(cpu, 0xC000);                                    // $81:8EF8  EOR #$C000
    kit_wr16(cpu, kit_dp_x_c(cpu, 0x818EE5, 0x02), cpu->a);              // $81:8EFB  STA $02,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x818EE5, 0x0008))); // $81:8EFD  LDA $0008,Y
    kit_eor16<kNoFlags>(cpu, 0xC000);                                    // $81:8F00  EOR #$C000
    kit_wr16(cpu, kit_dp_x_c(cpu, 0x818EE5, 0x04), cpu->a);              // $81:8F03  STA $04,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x818EE5, 0x0000))); // $81:8F05  LDA $0000,Y
    kit_eor16(cpu, 0xC000);                                              // $81:8F08  EOR #$C000
    goto block_8E76;                                                     // $81:8F0B  JMP $8E76
}
