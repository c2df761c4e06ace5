// Swaying skew line tables of the frame side: with the raster anchor in
// the window (screen x -64..319), a slope h = floor(s / 2) comes from
// RasterWaveTable (byte p = phase of FrameCounter, halved; s = v, or -v - 1
// while bit 6 of FrameCounter is set), entry 0's data word of both buffers
// becomes floor(s / 32) + $83 - (RasterAnchorX - camera x), and entries 1
// to 201 of the buffer HDMA is not reading (the one at $7F:0200 on odd
// frames, the one at $7F:0500 on even ones) grow from it by h / 256 a line in 16.16 fixed
// point, the fraction's low byte being the byte at dp $4C that
// CODE_80B788 leaves. The fill is 25 passes of eight lines and one last
// line, with DB = $7F (PEA $807F / PLB / PLB: DB is $80 at exit).
//
// stated at: $80:B891 block
// stated at: $80:B8A0 block
// stated at: $80:B8A1 block
// stated at: $80:B8AC block
// stated at: $80:B8AF block
// stated at: $80:B8C2 block
// stated at: $80:B8C9 block
// stated at: $80:B8D0 block
// stated at: $80:B8D1 block
// stated at: $80:B913 block
// stated at: $80:B916 block
// stated at: $80:B991 block
// stated at: $80:B9A0 RTS
// stated at: $80:B9A1 block
// stated at: $80:BA1C block
// stated at: $80:BA2B RTS
//
// precision: instruction
//
//   $80:B891  A5 DD        LDA $DD  // cycles 21
//   $80:B893  38           SEC
//   $80:B894  ED 8B 08     SBC $088B
//   $80:B897  18           CLC
//   $80:B898  69 40 00     ADC #$0040
//   $80:B89B  C9 80 01     CMP #$0180
//   $80:B89E  90 01        BCC $B8A1
//   $80:B8A0  60           RTS  // cycles 6
//   $80:B8A1  A5 28        LDA $28  // cycles 14
//   $80:B8A3  0A           ASL A
//   $80:B8A4  29 7F 00     AND #$007F
//   $80:B8A7  89 40 00     BIT #$0040
//   $80:B8AA  F0 03        BEQ $B8AF
//   $80:B8AC  49 7F 00     EOR #$007F  // cycles 3
//   $80:B8AF  AA           TAX  // cycles 28
//   $80:B8B0  BF A8 8B 80  LDA $80:8BA8,X
//   $80:B8B4  29 FF 00     AND #$00FF
//   $80:B8B7  4A           LSR A
//   $80:B8B8  85 4D        STA $4D
//   $80:B8BA  A5 28        LDA $28
//   $80:B8BC  0A           ASL A
//   $80:B8BD  89 80 00     BIT #$0080
//   $80:B8C0  F0 07        BEQ $B8C9
//   $80:B8C2  A5 4D        LDA $4D  // cycles 11
//   $80:B8C4  49 FF FF     EOR #$FFFF
//   $80:B8C7  85 4D        STA $4D
//   $80:B8C9  A9 00 00     LDA #$0000  // cycles 9
//   $80:B8CC  24 4D        BIT $4D
//   $80:B8CE  10 01        BPL $B8D1
//   $80:B8D0  3A           DEC A  // cycles 2
//   $80:B8D1  85 4F        STA $4F  // cycles 105
//   $80:B8D3  A5 4F        LDA $4F
//   $80:B8D5  C9 00 80     CMP #$8000
//   $80:B8D8  6A           ROR A
//   $80:B8D9  85 4F        STA $4F
//   $80:B8DB  66 4D        ROR $4D
//   $80:B8DD  A5 4D        LDA $4D
//   $80:B8DF  C9 00 80     CMP #$8000
//   $80:B8E2  6A           ROR A
//   $80:B8E3  C9 00 80     CMP #$8000
//   $80:B8E6  6A           ROR A
//   $80:B8E7  C9 00 80     CMP #$8000
//   $80:B8EA  6A           ROR A
//   $80:B8EB  C9 00 80     CMP #$8000
//   $80:B8EE  6A           ROR A
//   $80:B8EF  18           CLC
//   $80:B8F0  69 83 00     ADC #$0083
//   $80:B8F3  38           SEC
//   $80:B8F4  E5 DD        SBC $DD
//   $80:B8F6  18           CLC
//   $80:B8F7  6D 8B 08     ADC $088B
//   $80:B8FA  8F 01 02 7F  STA $7F:0201
//   $80:B8FE  8F 01 05 7F  STA $7F:0501
//   $80:B902  64 51        STZ $51
//   $80:B904  F4 7F 80     PEA $807F
//   $80:B907  AB           PLB
//   $80:B908  A2 04 00     LDX #$0004
//   $80:B90B  A5 28        LDA $28
//   $80:B90D  89 01 00     BIT #$0001
//   $80:B910  18           CLC
//   $80:B911  D0 03        BNE $B916
//   $80:B913  4C A1 B9     JMP $B9A1  // cycles 3
//   $80:B916  A5 4C        LDA $4C  // cycles 230
//   $80:B918  65 51        ADC $51
//   $80:B91A  85 51        STA $51
//   $80:B91C  A5 4E        LDA $4E
//   $80:B91E  7D FD 01     ADC $01FD,X
//   $80:B921  9D 00 02     STA $0200,X
//   $80:B924  A5 4C        LDA $4C
//   $80:B926  65 51        ADC $51
//   $80:B928  85 51        STA $51
//   $80:B92A  A5 4E        LDA $4E
//   $80:B92C  7D 00 02     ADC $0200,X
//   $80:B92F  9D 03 02     STA $0203,X
//   $80:B932  A5 4C        LDA $4C
//   $80:B934  65 51        ADC $51
//   $80:B936  85 51        STA $51
//   $80:B938  A5 4E        LDA $4E
//   $80:B93A  7D 03 02     ADC $0203,X
//   $80:B93D  9D 06 02     STA $0206,X
//   $80:B940  A5 4C        LDA $4C
//   $80:B942  65 51        ADC $51
//   $80:B944  85 51        STA $51
//   $80:B946  A5 4E        LDA $4E
//   $80:B948  7D 06 02     ADC $0206,X
//   $80:B94B  9D 09 02     STA $0209,X
//   $80:B94E  A5 4C        LDA $4C
//   $80:B950  65 51        ADC $51
//   $80:B952  85 51        STA $51
//   $80:B954  A5 4E        LDA $4E
//   $80:B956  7D 09 02     ADC $0209,X
//   $80:B959  9D 0C 02     STA $020C,X
//   $80:B95C  A5 4C        LDA $4C
//   $80:B95E  65 51        ADC $51
//   $80:B960  85 51        STA $51
//   $80:B962  A5 4E        LDA $4E
//   $80:B964  7D 0C 02     ADC $020C,X
//   $80:B967  9D 0F 02     STA $020F,X
//   $80:B96A  A5 4C        LDA $4C
//   $80:B96C  65 51        ADC $51
//   $80:B96E  85 51        STA $51
//   $80:B970  A5 4E        LDA $4E
//   $80:B972  7D 0F 02     ADC $020F,X
//   $80:B975  9D 12 02     STA $0212,X
//   $80:B978  A5 4C        LDA $4C
//   $80:B97A  65 51        ADC $51
//   $80:B97C  85 51        STA $51
//   $80:B97E  A5 4E        LDA $4E
//   $80:B980  7D 12 02     ADC $0212,X
//   $80:B983  9D 15 02     STA $0215,X
//   $80:B986  8A           TXA
//   $80:B987  18           CLC
//   $80:B988  69 18 00     ADC #$0018
//   $80:B98B  AA           TAX
//   $80:B98C  E0 5C 02     CPX #$025C
//   $80:B98F  D0 85        BNE $B916
//   $80:B991  A5 4C        LDA $4C  // cycles 37
//   $80:B993  65 51        ADC $51
//   $80:B995  85 51        STA $51
//   $80:B997  A5 4E        LDA $4E
//   $80:B999  7D FD 01     ADC $01FD,X
//   $80:B99C  9D 00 02     STA $0200,X
//   $80:B99F  AB           PLB
//   $80:B9A0  60           RTS
//   $80:B9A1  A5 4C        LDA $4C  // cycles 230
//   $80:B9A3  65 51        ADC $51
//   $80:B9A5  85 51        STA $51
//   $80:B9A7  A5 4E        LDA $4E
//   $80:B9A9  7D FD 04     ADC $04FD,X
//   $80:B9AC  9D 00 05     STA $0500,X
//   $80:B9AF  A5 4C        LDA $4C
//   $80:B9B1  65 51        ADC $51
//   $80:B9B3  85 51        STA $51
//   $80:B9B5  A5 4E        LDA $4E
//   $80:B9B7  7D 00 05     ADC $0500,X
//   $80:B9BA  9D 03 05     STA $0503,X
//   $80:B9BD  A5 4C        LDA $4C
//   $80:B9BF  65 51        ADC $51
//   $80:B9C1  85 51        STA $51
//   $80:B9C3  A5 4E        LDA $4E
//   $80:B9C5  7D 03 05     ADC $0503,X
//   $80:B9C8  9D 06 05     STA $0506,X
//   $80:B9CB  A5 4C        LDA $4C
//   $80:B9CD  65 51        ADC $51
//   $80:B9CF  85 51        STA $51
//   $80:B9D1  A5 4E        LDA $4E
//   $80:B9D3  7D 06 05     ADC $0506,X
//   $80:B9D6  9D 09 05     STA $0509,X
//   $80:B9D9  A5 4C        LDA $4C
//   $80:B9DB  65 51        ADC $51
//   $80:B9DD  85 51        STA $51
//   $80:B9DF  A5 4E        LDA $4E
//   $80:B9E1  7D 09 05     ADC $0509,X
//   $80:B9E4  9D 0C 05     STA $050C,X
//   $80:B9E7  A5 4C        LDA $4C
//   $80:B9E9  65 51        ADC $51
//   $80:B9EB  85 51        STA $51
//   $80:B9ED  A5 4E        LDA $4E
//   $80:B9EF  7D 0C 05     ADC $050C,X
//   $80:B9F2  9D 0F 05     STA $050F,X
//   $80:B9F5  A5 4C        LDA $4C
//   $80:B9F7  65 51        ADC $51
//   $80:B9F9  85 51        STA $51
//   $80:B9FB  A5 4E        LDA $4E
//   $80:B9FD  7D 0F 05     ADC $050F,X
//   $80:BA00  9D 12 05     STA $0512,X
//   $80:BA03  A5 4C        LDA $4C
//   $80:BA05  65 51        ADC $51
//   $80:BA07  85 51        STA $51
//   $80:BA09  A5 4E        LDA $4E
//   $80:BA0B  7D 12 05     ADC $0512,X
//   $80:BA0E  9D 15 05     STA $0515,X
//   $80:BA11  8A           TXA
//   $80:BA12  18           CLC
//   $80:BA13  69 18 00     ADC #$0018
//   $80:BA16  AA           TAX
//   $80:BA17  E0 5C 02     CPX #$025C
//   $80:BA1A  D0 85        BNE $B9A1
//   $80:BA1C  A5 4C        LDA $4C  // cycles 37
//   $80:BA1E  65 51        ADC $51
//   $80:BA20  85 51        STA $51
//   $80:BA22  A5 4E        LDA $4E
//   $80:BA24  7D FD 04     ADC $04FD,X
//   $80:BA27  9D 00 05     STA $0500,X
//   $80:BA2A  AB           PLB
//   $80:BA2B  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80B891_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80B891_M0X0", 0x80B891);

    KIT_BLOCK(0x80B891, kit_cycles(kW16, kW16, {0xA5, 0x38, 0xED, 0x18, 0x69, 0xC9, 0x90}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B891, 0xDD))); // $80:B891  LDA $DD
    kit_sec(cpu);                                                        // $80:B893  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));       // $80:B894  SBC $088B
    kit_clc(cpu);                                                        // $80:B897  CLC
    kit_adc16<kFlagV>(cpu, 0x0040);                                      // $80:B898  ADC #$0040
    kit_cmp16(cpu, 0x0180);                                              // $80:B89B  CMP #$0180
    if (kit_branch(cpu, 0x80B891, !cpu->flag_c)) goto block_B8A1;        // $80:B89E  BCC $B8A1

    KIT_BLOCK(0x80B8A0, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x80B8A0);                                                   // $80:B8A0  RTS

block_B8A1:
    KIT_BLOCK(0x80B8A1, kit_cycles(kW16, kW16, {0xA5, 0x0A, 0x29, 0x89, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B8A1, 0x28))); // $80:B8A1  LDA $28
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:B8A3  ASL A
    kit_and16<kNoFlags>(cpu, 0x007F);                                    // $80:B8A4  AND #$007F
    kit_bit_imm16(cpu, 0x0040);                                          // $80:B8A7  BIT #$0040
    if (kit_branch(cpu, 0x80B8A1, cpu->flag_z)) goto block_B8AF;         // $80:B8AA  BEQ $B8AF

    KIT_BLOCK(0x80B8AC, kit_cycles(kW16, kW16, {0x49}));
    kit_eor16<kNoFlags>(cpu, 0x007F);                                    // $80:B8AC  EOR #$007F

block_B8AF:
    KIT_BLOCK(0x80B8AF, kit_cycles(kW16, kW16, {0xAA, 0xBF, 0x29, 0x4A, 0x85, 0xA5, 0x0A, 0x89, 0xF0}));
    kit_tax16<kNoFlags>(cpu);                                            // $80:B8AF  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x808BA8)));  // $80:B8B0  LDA $80:8BA8,X
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $80:B8B4  AND #$00FF
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:B8B7  LSR A
    kit_wr16(cpu, kit_dp_c(cpu, 0x80B8AF, 0x4D), cpu->a);                // $80:B8B8  STA $4D
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B8AF, 0x28))); // $80:B8BA  LDA $28
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:B8BC  ASL A
    kit_bit_imm16(cpu, 0x0080);                                          // $80:B8BD  BIT #$0080
    if (kit_branch(cpu, 0x80B8AF, cpu->flag_z)) goto block_B8C9;         // $80:B8C0  BEQ $B8C9

    KIT_BLOCK(0x80B8C2, kit_cycles(kW16, kW16, {0xA5, 0x49, 0x85}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B8C2, 0x4D))); // $80:B8C2  LDA $4D
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $80:B8C4  EOR #$FFFF
    kit_wr16(cpu, kit_dp_c(cpu, 0x80B8C2, 0x4D), cpu->a);                // $80:B8C7  STA $4D

block_B8C9:
    KIT_BLOCK(0x80B8C9, kit_cycles(kW16, kW16, {0xA9, 0x24, 0x10}));
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $80:B8C9  LDA #$0000
    kit_bit16<kFlagN>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B8C9, 0x4D))); // $80:B8CC  BIT $4D
    if (kit_branch(cpu, 0x80B8C9, !cpu->flag_n)) goto block_B8D1;        // $80:B8CE  BPL $B8D1

    KIT_BLOCK(0x80B8D0, kit_cycles(kW16, kW16, {0x3A}));
    kit_dec_a16<kNoFlags>(cpu);                                          // $80:B8D0  DEC A

block_B8D1:
    KIT_BLOCK(0x80B8D1, kit_cycles(kW16, kW16, {0x85, 0xA5, 0xC9, 0x6A, 0x85, 0x66, 0xA5, 0xC9, 0x6A, 0xC9, 0x6A, 0xC9, 0x6A, 0xC9, 0x6A, 0x18, 0x69, 0x38, 0xE5, 0x18, 0x6D, 0x8F, 0x8F, 0x64, 0xF4, 0xAB, 0xA2, 0xA5, 0x89, 0x18, 0xD0}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x80B8D1, 0x4F), cpu->a);                // $80:B8D1  STA $4F
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B8D1, 0x4F))); // $80:B8D3  LDA $4F
    kit_cmp16<kFlagC>(cpu, 0x8000);                                      // $80:B8D5  CMP #$8000
    kit_ror_a16<kFlagC>(cpu);                                            // $80:B8D8  ROR A
    kit_wr16(cpu, kit_dp_c(cpu, 0x80B8D1, 0x4F), cpu->a);                // $80:B8D9  STA $4F
    kit_ror16<kNoFlags>(cpu, kit_dp_c(cpu, 0x80B8D1, 0x4D));             // $80:B8DB  ROR $4D
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B8D1, 0x4D))); // $80:B8DD  LDA $4D
    kit_cmp16<kFlagC>(cpu, 0x8000);                                      // $80:B8DF  CMP #$8000
    kit_ror_a16<kNoFlags>(cpu);                                          // $80:B8E2  ROR A
    kit_cmp16<kFlagC>(cpu, 0x8000);                                      // $80:B8E3  CMP #$8000
    kit_ror_a16<kNoFlags>(cpu);                                          // $80:B8E6  ROR A
    kit_cmp16<kFlagC>(cpu, 0x8000);                                      // $80:B8E7  CMP #$8000
    kit_ror_a16<kNoFlags>(cpu);                                          // $80:B8EA  ROR A
    kit_cmp16<kFlagC>(cpu, 0x8000);                                      // $80:B8EB  CMP #$8000
    kit_ror_a16<kNoFlags>(cpu);                                          // $80:B8EE  ROR A
    kit_clc(cpu);                                                        // $80:B8EF  CLC
    kit_adc16<kNoFlags>(cpu, 0x0083);                                    // $80:B8F0  ADC #$0083
    kit_sec(cpu);                                                        // $80:B8F3  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B8D1, 0xDD))); // $80:B8F4  SBC $DD
    kit_clc(cpu);                                                        // $80:B8F6  CLC
    kit_adc16<kFlagV>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));         // $80:B8F7  ADC $088B
    kit_wr16(cpu, kit_long(cpu, 0x7F0201), cpu->a);                      // $80:B8FA  STA $7F:0201
    kit_wr16(cpu, kit_long(cpu, 0x7F0501), cpu->a);                      // $80:B8FE  STA $7F:0501
    kit_wr16(cpu, kit_dp_c(cpu, 0x80B8D1, 0x51), 0);                     // $80:B902  STZ $51
    kit_pea(cpu, 0x807F);                                                // $80:B904  PEA $807F
    kit_plb<kNoFlags>(cpu);                                              // $80:B907  PLB
    kit_ldx16<kNoFlags>(cpu, 0x0004);                                    // $80:B908  LDX #$0004
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B8D1, 0x28))); // $80:B90B  LDA $28
    kit_bit_imm16(cpu, 0x0001);                                          // $80:B90D  BIT #$0001
    kit_clc(cpu);                                                        // $80:B910  CLC
    if (kit_branch(cpu, 0x80B8D1, !cpu->flag_z)) goto block_B916;        // $80:B911  BNE $B916

    KIT_BLOCK(0x80B913, kit_cycles(kW16, kW16, {0x4C}));
    goto block_B9A1;                                                     // $80:B913  JMP $B9A1

block_B916:
    KIT_BLOCK(0x80B916, kit_cycles(kW16, kW16, {0xA5, 0x65, 0x85, 0xA5, 0x7D, 0x9D, 0xA5, 0x65, 0x85, 0xA5, 0x7D, 0x9D, 0xA5, 0x65, 0x85, 0xA5, 0x7D, 0x9D, 0xA5, 0x65, 0x85, 0xA5, 0x7D, 0x9D, 0xA5, 0x65, 0x85, 0xA5, 0x7D, 0x9D, 0xA5, 0x65, 0x85, 0xA5, 0x7D, 0x9D, 0xA5, 0x65, 0x85, 0xA5, 0x7D, 0x9D, 0xA5, 0x65, 0x85, 0xA5, 0x7D, 0x9D, 0x8A, 0x18, 0x69, 0xAA, 0xE0, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B916, 0x4C))); // $80:B916  LDA $4C
    kit_adc16<kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B916, 0x51))); // $80:B918  ADC $51
    kit_wr16(cpu, kit_dp_c(cpu, 0x80B916, 0x51), cpu->a);                // $80:B91A  STA $51
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B916, 0x4E))); // $80:B91C  LDA $4E
    kit_adc16<kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x80B916, 0x01FD))); // $80:B91E  ADC $01FD,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0200), cpu->a);                       // $80:B921  STA $0200,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B916, 0x4C))); // $80:B924  LDA $4C
    kit_adc16<kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B916, 0x51))); // $80:B926  ADC $51
    kit_wr16(cpu, kit_dp_c(cpu, 0x80B916, 0x51), cpu->a);                // $80:B928  STA $51
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B916, 0x4E))); // $80:B92A  LDA $4E
    kit_adc16<kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x80B916, 0x0200))); // $80:B92C  ADC $0200,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0203), cpu->a);                       // $80:B92F  STA $0203,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B916, 0x4C))); // $80:B932  LDA $4C
    kit_adc16<kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B916, 0x51))); // $80:B934  ADC $51
    kit_wr16(cpu, kit_dp_c(cpu, 0x80B916, 0x51), cpu->a);                // $80:B936  STA $51
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B916, 0x4E))); // $80:B938  LDA $4E
    kit_adc16<kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x80B916, 0x0203))); // $80:B93A  ADC $0203,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0206), cpu->a);                       // $80:B93D  STA $0206,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B916, 0x4C))); // $80:B940  LDA $4C
    kit_adc16<kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B916, 0x51))); // $80:B942  ADC $51
    kit_wr16(cpu, kit_dp_c(cpu, 0x80B916, 0x51), cpu->a);                // $80:B944  STA $51
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B916, 0x4E))); // $80:B946  LDA $4E
    kit_adc16<kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x80B916, 0x0206))); // $80:B948  ADC $0206,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0209), cpu->a);                       // $80:B94B  STA $0209,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B916, 0x4C))); // $80:B94E  LDA $4C
    kit_adc16<kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B916, 0x51))); // $80:B950  ADC $51
    kit_wr16(cpu, kit_dp_c(cpu, 0x80B916, 0x51), cpu->a);                // $80:B952  STA $51
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B916, 0x4E))); // $80:B954  LDA $4E
    kit_adc16<kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x80B916, 0x0209))); // $80:B956  ADC $0209,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x020C), cpu->a);                       // $80:B959  STA $020C,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B916, 0x4C))); // $80:B95C  LDA $4C
    kit_adc16<kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B916, 0x51))); // $80:B95E  ADC $51
    kit_wr16(cpu, kit_dp_c(cpu, 0x80B916, 0x51), cpu->a);                // $80:B960  STA $51
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B916, 0x4E))); // $80:B962  LDA $4E
    kit_adc16<kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x80B916, 0x020C))); // $80:B964  ADC $020C,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x020F), cpu->a);                       // $80:B967  STA $020F,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B916, 0x4C))); // $80:B96A  LDA $4C
    kit_adc16<kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B916, 0x51))); // $80:B96C  ADC $51
    kit_wr16(cpu, kit_dp_c(cpu, 0x80B916, 0x51), cpu->a);                // $80:B96E  STA $51
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B916, 0x4E))); // $80:B970  LDA $4E
    kit_adc16<kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x80B916, 0x020F))); // $80:B972  ADC $020F,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0212), cpu->a);                       // $80:B975  STA $0212,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B916, 0x4C))); // $80:B978  LDA $4C
    kit_adc16<kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B916, 0x51))); // $80:B97A  ADC $51
    kit_wr16(cpu, kit_dp_c(cpu, 0x80B916, 0x51), cpu->a);                // $80:B97C  STA $51
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B916, 0x4E))); // $80:B97E  LDA $4E
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x80B916, 0x0212))); // $80:B980  ADC $0212,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0215), cpu->a);                       // $80:B983  STA $0215,X
    kit_txa16<kNoFlags>(cpu);                                            // $80:B986  TXA
    kit_clc(cpu);                                                        // $80:B987  CLC
    kit_adc16<kNoFlags>(cpu, 0x0018);                                    // $80:B988  ADC #$0018
    kit_tax16<kNoFlags>(cpu);                                            // $80:B98B  TAX
    kit_cpx16<kFlagZ | kFlagC>(cpu, 0x025C);                             // $80:B98C  CPX #$025C
    if (kit_branch(cpu, 0x80B916, !cpu->flag_z)) goto block_B916;        // $80:B98F  BNE $B916

    KIT_BLOCK(0x80B991, kit_cycles(kW16, kW16, {0xA5, 0x65, 0x85, 0xA5, 0x7D, 0x9D, 0xAB, 0x60}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B991, 0x4C))); // $80:B991  LDA $4C
    kit_adc16<kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B991, 0x51))); // $80:B993  ADC $51
    kit_wr16(cpu, kit_dp_c(cpu, 0x80B991, 0x51), cpu->a);                // $80:B995  STA $51
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B991, 0x4E))); // $80:B997  LDA $4E
    kit_adc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x80B991, 0x01FD))); // $80:B999  ADC $01FD,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0200), cpu->a);                       // $80:B99C  STA $0200,X
    kit_plb(cpu);                                                        // $80:B99F  PLB
    KIT_RTS(0x80B9A0);                                                   // $80:B9A0  RTS

block_B9A1:
    KIT_BLOCK(0x80B9A1, kit_cycles(kW16, kW16, {0xA5, 0x65, 0x85, 0xA5, 0x7D, 0x9D, 0xA5, 0x65, 0x85, 0xA5, 0x7D, 0x9D, 0xA5, 0x65, 0x85, 0xA5, 0x7D, 0x9D, 0xA5, 0x65, 0x85, 0xA5, 0x7D, 0x9D, 0xA5, 0x65, 0x85, 0xA5, 0x7D, 0x9D, 0xA5, 0x65, 0x85, 0xA5, 0x7D, 0x9D, 0xA5, 0x65, 0x85, 0xA5, 0x7D, 0x9D, 0xA5, 0x65, 0x85, 0xA5, 0x7D, 0x9D, 0x8A, 0x18, 0x69, 0xAA, 0xE0, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B9A1, 0x4C))); // $80:B9A1  LDA $4C
    kit_adc16<kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B9A1, 0x51))); // $80:B9A3  ADC $51
    kit_wr16(cpu, kit_dp_c(cpu, 0x80B9A1, 0x51), cpu->a);                // $80:B9A5  STA $51
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B9A1, 0x4E))); // $80:B9A7  LDA $4E
    kit_adc16<kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x80B9A1, 0x04FD))); // $80:B9A9  ADC $04FD,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0500), cpu->a);                       // $80:B9AC  STA $0500,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B9A1, 0x4C))); // $80:B9AF  LDA $4C
    kit_adc16<kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B9A1, 0x51))); // $80:B9B1  ADC $51
    kit_wr16(cpu, kit_dp_c(cpu, 0x80B9A1, 0x51), cpu->a);                // $80:B9B3  STA $51
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B9A1, 0x4E))); // $80:B9B5  LDA $4E
    kit_adc16<kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x80B9A1, 0x0500))); // $80:B9B7  ADC $0500,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0503), cpu->a);                       // $80:B9BA  STA $0503,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B9A1, 0x4C))); // $80:B9BD  LDA $4C
    kit_adc16<kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B9A1, 0x51))); // $80:B9BF  ADC $51
    kit_wr16(cpu, kit_dp_c(cpu, 0x80B9A1, 0x51), cpu->a);                // $80:B9C1  STA $51
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B9A1, 0x4E))); // $80:B9C3  LDA $4E
    kit_adc16<kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x80B9A1, 0x0503))); // $80:B9C5  ADC $0503,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0506), cpu->a);                       // $80:B9C8  STA $0506,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B9A1, 0x4C))); // $80:B9CB  LDA $4C
    kit_adc16<kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B9A1, 0x51))); // $80:B9CD  ADC $51
    kit_wr16(cpu, kit_dp_c(cpu, 0x80B9A1, 0x51), cpu->a);                // $80:B9CF  STA $51
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B9A1, 0x4E))); // $80:B9D1  LDA $4E
    kit_adc16<kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x80B9A1, 0x0506))); // $80:B9D3  ADC $0506,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0509), cpu->a);                       // $80:B9D6  STA $0509,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B9A1, 0x4C))); // $80:B9D9  LDA $4C
    kit_adc16<kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B9A1, 0x51))); // $80:B9DB  ADC $51
    kit_wr16(cpu, kit_dp_c(cpu, 0x80B9A1, 0x51), cpu->a);                // $80:B9DD  STA $51
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B9A1, 0x4E))); // $80:B9DF  LDA $4E
    kit_adc16<kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x80B9A1, 0x0509))); // $80:B9E1  ADC $0509,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x050C), cpu->a);                       // $80:B9E4  STA $050C,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B9A1, 0x4C))); // $80:B9E7  LDA $4C
    kit_adc16<kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B9A1, 0x51))); // $80:B9E9  ADC $51
    kit_wr16(cpu, kit_dp_c(cpu, 0x80B9A1, 0x51), cpu->a);                // $80:B9EB  STA $51
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B9A1, 0x4E))); // $80:B9ED  LDA $4E
    kit_adc16<kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x80B9A1, 0x050C))); // $80:B9EF  ADC $050C,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x050F), cpu->a);                       // $80:B9F2  STA $050F,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B9A1, 0x4C))); // $80:B9F5  LDA $4C
    kit_adc16<kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B9A1, 0x51))); // $80:B9F7  ADC $51
    kit_wr16(cpu, kit_dp_c(cpu, 0x80B9A1, 0x51), cpu->a);                // $80:B9F9  STA $51
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B9A1, 0x4E))); // $80:B9FB  LDA $4E
    kit_adc16<kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x80B9A1, 0x050F))); // $80:B9FD  ADC $050F,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0512), cpu->a);                       // $80:BA00  STA $0512,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B9A1, 0x4C))); // $80:BA03  LDA $4C
    kit_adc16<kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B9A1, 0x51))); // $80:BA05  ADC $51
    kit_wr16(cpu, kit_dp_c(cpu, 0x80B9A1, 0x51), cpu->a);                // $80:BA07  STA $51
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B9A1, 0x4E))); // $80:BA09  LDA $4E
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x80B9A1, 0x0512))); // $80:BA0B  ADC $0512,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0515), cpu->a);                       // $80:BA0E  STA $0515,X
    kit_txa16<kNoFlags>(cpu);                                            // $80:BA11  TXA
    kit_clc(cpu);                                                        // $80:BA12  CLC
    kit_adc16<kNoFlags>(cpu, 0x0018);                                    // $80:BA13  ADC #$0018
    kit_tax16<kNoFlags>(cpu);                                            // $80:BA16  TAX
    kit_cpx16<kFlagZ | kFlagC>(cpu, 0x025C);                             // $80:BA17  CPX #$025C
    if (kit_branch(cpu, 0x80B9A1, !cpu->flag_z)) goto block_B9A1;        // $80:BA1A  BNE $B9A1

    KIT_BLOCK(0x80BA1C, kit_cycles(kW16, kW16, {0xA5, 0x65, 0x85, 0xA5, 0x7D, 0x9D, 0xAB, 0x60}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80BA1C, 0x4C))); // $80:BA1C  LDA $4C
    kit_adc16<kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80BA1C, 0x51))); // $80:BA1E  ADC $51
    kit_wr16(cpu, kit_dp_c(cpu, 0x80BA1C, 0x51), cpu->a);                // $80:BA20  STA $51
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80BA1C, 0x4E))); // $80:BA22  LDA $4E
    kit_adc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x80BA1C, 0x04FD))); // $80:BA24  ADC $04FD,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0500), cpu->a);                       // $80:BA27  STA $0500,X
    kit_plb(cpu);                                                        // $80:BA2A  PLB
    KIT_RTS(0x80BA2B);                                                   // $80:BA2B  RTS
}
