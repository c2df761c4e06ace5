// Staged palette row of scene modes 2, 5 and 6 (PaletteStagingRow, built
// from the ROM row at $B9:A2FC). In scene mode 2 at entrance 54 or 61 while
// bit 9 of GameStateFlags is clear, every channel of every colour is raised
// by 4 and held at 31 (the brightened row); in every other case of the three
// modes every channel is lowered by k and held at 0, k = 0-4 rising and
// falling with FrameCounter (the pulsing row: two folded phases summed and
// divided by 32, rounded half up on odd frames). Any other scene mode
// returns at once. The pulsing path leaves k in the byte at dp $4C, which
// CODE_80B891 reads next in two frame routines. DB is $80 at exit on both
// palette paths (PEA $80B9 / PLB / PLB).
//
// stated at: $80:B788 block
// stated at: $80:B78F block
// stated at: $80:B794 block
// stated at: $80:B799 block
// stated at: $80:B799 RTS
// stated at: $80:B79A block
// stated at: $80:B79D block
// stated at: $80:B7A4 block
// stated at: $80:B7A9 block
// stated at: $80:B7AB block
// stated at: $80:B7B3 block
// stated at: $80:B7B6 PLB
// stated at: $80:B7BA block
// stated at: $80:B7C9 block
// stated at: $80:B7CC block
// stated at: $80:B7DD block
// stated at: $80:B7E0 block
// stated at: $80:B7F1 block
// stated at: $80:B7F4 block
// stated at: $80:B7FE block
// stated at: $80:B7FF RTS
// stated at: $80:B800 block
// stated at: $80:B80E block
// stated at: $80:B811 block
// stated at: $80:B821 block
// stated at: $80:B824 block
// stated at: $80:B830 block
// stated at: $80:B83C block
// stated at: $80:B843 block
// stated at: $80:B853 PLB
// stated at: $80:B857 block
// stated at: $80:B862 block
// stated at: $80:B865 block
// stated at: $80:B872 block
// stated at: $80:B875 block
// stated at: $80:B882 block
// stated at: $80:B885 block
// stated at: $80:B88F block
// stated at: $80:B890 RTS
//
// precision: instruction
//
//   $80:B788  A5 32        LDA $32
//   $80:B78A  C9 02 00     CMP #$0002
//   $80:B78D  F0 0E        BEQ $B79D
//   $80:B78F  C9 05 00     CMP #$0005
//   $80:B792  F0 06        BEQ $B79A
//   $80:B794  C9 06 00     CMP #$0006
//   $80:B797  F0 01        BEQ $B79A
//   $80:B799  60           RTS
//   $80:B79A  4C 00 B8     JMP $B800
//   $80:B79D  A5 3E        LDA $3E
//   $80:B79F  C9 36 00     CMP #$0036
//   $80:B7A2  F0 07        BEQ $B7AB
//   $80:B7A4  C9 3D 00     CMP #$003D
//   $80:B7A7  F0 02        BEQ $B7AB
//   $80:B7A9  D0 55        BNE $B800
//   $80:B7AB  AD 79 05     LDA $0579
//   $80:B7AE  29 00 02     AND #$0200
//   $80:B7B1  D0 4D        BNE $B800
//   $80:B7B3  F4 B9 80     PEA $80B9
//   $80:B7B6  AB           PLB
//   $80:B7B7  A2 1E 00     LDX #$001E
//   $80:B7BA  BD FC A2     LDA $A2FC,X
//   $80:B7BD  29 1F 00     AND #$001F
//   $80:B7C0  18           CLC
//   $80:B7C1  69 04 00     ADC #$0004
//   $80:B7C4  C9 1F 00     CMP #$001F
//   $80:B7C7  90 03        BCC $B7CC
//   $80:B7C9  A9 1F 00     LDA #$001F
//   $80:B7CC  85 6C        STA $6C
//   $80:B7CE  BD FC A2     LDA $A2FC,X
//   $80:B7D1  29 E0 03     AND #$03E0
//   $80:B7D4  18           CLC
//   $80:B7D5  69 80 00     ADC #$0080
//   $80:B7D8  C9 E0 03     CMP #$03E0
//   $80:B7DB  90 03        BCC $B7E0
//   $80:B7DD  A9 E0 03     LDA #$03E0
//   $80:B7E0  04 6C        TSB $6C
//   $80:B7E2  BD FC A2     LDA $A2FC,X
//   $80:B7E5  29 00 7C     AND #$7C00
//   $80:B7E8  18           CLC
//   $80:B7E9  69 00 10     ADC #$1000
//   $80:B7EC  C9 00 7C     CMP #$7C00
//   $80:B7EF  90 03        BCC $B7F4
//   $80:B7F1  A9 00 7C     LDA #$7C00
//   $80:B7F4  05 6C        ORA $6C
//   $80:B7F6  9F 00 00 7F  STA $7F:0000,X
//   $80:B7FA  CA           DEX
//   $80:B7FB  CA           DEX
//   $80:B7FC  10 BC        BPL $B7BA
//   $80:B7FE  AB           PLB
//   $80:B7FF  60           RTS
//   $80:B800  A5 28        LDA $28
//   $80:B802  4A           LSR A
//   $80:B803  4A           LSR A
//   $80:B804  85 4E        STA $4E
//   $80:B806  29 7F 00     AND #$007F
//   $80:B809  89 40 00     BIT #$0040
//   $80:B80C  F0 03        BEQ $B811
//   $80:B80E  49 7F 00     EOR #$007F
//   $80:B811  85 4C        STA $4C
//   $80:B813  A5 4E        LDA $4E
//   $80:B815  18           CLC
//   $80:B816  65 28        ADC $28
//   $80:B818  4A           LSR A
//   $80:B819  29 7F 00     AND #$007F
//   $80:B81C  89 40 00     BIT #$0040
//   $80:B81F  F0 03        BEQ $B824
//   $80:B821  49 7F 00     EOR #$007F
//   $80:B824  18           CLC
//   $80:B825  65 4C        ADC $4C
//   $80:B827  85 4C        STA $4C
//   $80:B829  A5 28        LDA $28
//   $80:B82B  89 01 00     BIT #$0001
//   $80:B82E  F0 0C        BEQ $B83C
//   $80:B830  A5 4C        LDA $4C
//   $80:B832  4A           LSR A
//   $80:B833  4A           LSR A
//   $80:B834  4A           LSR A
//   $80:B835  4A           LSR A
//   $80:B836  4A           LSR A
//   $80:B837  69 00 00     ADC #$0000
//   $80:B83A  80 07        BRA $B843
//   $80:B83C  A5 4C        LDA $4C
//   $80:B83E  4A           LSR A
//   $80:B83F  4A           LSR A
//   $80:B840  4A           LSR A
//   $80:B841  4A           LSR A
//   $80:B842  4A           LSR A
//   $80:B843  85 4C        STA $4C
//   $80:B845  EB           XBA
//   $80:B846  0A           ASL A
//   $80:B847  0A           ASL A
//   $80:B848  85 50        STA $50
//   $80:B84A  EB           XBA
//   $80:B84B  0A           ASL A
//   $80:B84C  0A           ASL A
//   $80:B84D  0A           ASL A
//   $80:B84E  85 4E        STA $4E
//   $80:B850  F4 B9 80     PEA $80B9
//   $80:B853  AB           PLB
//   $80:B854  A2 1E 00     LDX #$001E
//   $80:B857  BD FC A2     LDA $A2FC,X
//   $80:B85A  29 1F 00     AND #$001F
//   $80:B85D  38           SEC
//   $80:B85E  E5 4C        SBC $4C
//   $80:B860  10 03        BPL $B865
//   $80:B862  A9 00 00     LDA #$0000
//   $80:B865  85 6C        STA $6C
//   $80:B867  BD FC A2     LDA $A2FC,X
//   $80:B86A  29 E0 03     AND #$03E0
//   $80:B86D  38           SEC
//   $80:B86E  E5 4E        SBC $4E
//   $80:B870  10 03        BPL $B875
//   $80:B872  A9 00 00     LDA #$0000
//   $80:B875  04 6C        TSB $6C
//   $80:B877  BD FC A2     LDA $A2FC,X
//   $80:B87A  29 00 7C     AND #$7C00
//   $80:B87D  38           SEC
//   $80:B87E  E5 50        SBC $50
//   $80:B880  10 03        BPL $B885
//   $80:B882  A9 00 00     LDA #$0000
//   $80:B885  05 6C        ORA $6C
//   $80:B887  9F 00 00 7F  STA $7F:0000,X
//   $80:B88B  CA           DEX
//   $80:B88C  CA           DEX
//   $80:B88D  10 C8        BPL $B857
//   $80:B88F  AB           PLB
//   $80:B890  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80B788_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80B788_M0X0", 0x80B788);

    KIT_BLOCK(0x80B788, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B788, 0x32))); // $80:B788  LDA $32
    kit_cmp16<kFlagZ>(cpu, 0x0002);                                      // $80:B78A  CMP #$0002
    if (kit_branch(cpu, 0x80B788, cpu->flag_z)) goto block_B79D;         // $80:B78D  BEQ $B79D

    KIT_BLOCK(0x80B78F, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16(cpu, 0x0005);                                              // $80:B78F  CMP #$0005
    if (kit_branch(cpu, 0x80B78F, cpu->flag_z)) goto block_B79A;         // $80:B792  BEQ $B79A

    KIT_BLOCK(0x80B794, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16(cpu, 0x0006);                                              // $80:B794  CMP #$0006
    if (kit_branch(cpu, 0x80B794, cpu->flag_z)) goto block_B79A;         // $80:B797  BEQ $B79A

    KIT_BLOCK(0x80B799, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x80B799);                                                   // $80:B799  RTS

block_B79A:
    KIT_BLOCK(0x80B79A, kit_cycles(kW16, kW16, {0x4C}));
    goto block_B800;                                                     // $80:B79A  JMP $B800

block_B79D:
    KIT_BLOCK(0x80B79D, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B79D, 0x3E))); // $80:B79D  LDA $3E
    kit_cmp16<kFlagZ>(cpu, 0x0036);                                      // $80:B79F  CMP #$0036
    if (kit_branch(cpu, 0x80B79D, cpu->flag_z)) goto block_B7AB;         // $80:B7A2  BEQ $B7AB

    KIT_BLOCK(0x80B7A4, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ>(cpu, 0x003D);                                      // $80:B7A4  CMP #$003D
    if (kit_branch(cpu, 0x80B7A4, cpu->flag_z)) goto block_B7AB;         // $80:B7A7  BEQ $B7AB

    KIT_BLOCK(0x80B7A9, kit_cycles(kW16, kW16, {0xD0}));
    if (kit_branch(cpu, 0x80B7A9, !cpu->flag_z)) goto block_B800;        // $80:B7A9  BNE $B800

block_B7AB:
    KIT_BLOCK(0x80B7AB, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579)));       // $80:B7AB  LDA $0579
    kit_and16<kFlagZ>(cpu, 0x0200);                                      // $80:B7AE  AND #$0200
    if (kit_branch(cpu, 0x80B7AB, !cpu->flag_z)) goto block_B800;        // $80:B7B1  BNE $B800

    KIT_BLOCK(0x80B7B3, kit_cycles(kW16, kW16, {0xF4, 0xAB, 0xA2}));
    kit_pea(cpu, 0x80B9);                                                // $80:B7B3  PEA $80B9
    kit_plb<kNoFlags>(cpu);                                              // $80:B7B6  PLB
    kit_ldx16<kNoFlags>(cpu, 0x001E);                                    // $80:B7B7  LDX #$001E

block_B7BA:
    KIT_BLOCK(0x80B7BA, kit_cycles(kW16, kW16, {0xBD, 0x29, 0x18, 0x69, 0xC9, 0x90}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x80B7BA, 0xA2FC))); // $80:B7BA  LDA $A2FC,X
    kit_and16<kNoFlags>(cpu, 0x001F);                                    // $80:B7BD  AND #$001F
    kit_clc(cpu);                                                        // $80:B7C0  CLC
    kit_adc16<kNoFlags>(cpu, 0x0004);                                    // $80:B7C1  ADC #$0004
    kit_cmp16<kFlagC>(cpu, 0x001F);                                      // $80:B7C4  CMP #$001F
    if (kit_branch(cpu, 0x80B7BA, !cpu->flag_c)) goto block_B7CC;        // $80:B7C7  BCC $B7CC

    KIT_BLOCK(0x80B7C9, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16<kNoFlags>(cpu, 0x001F);                                    // $80:B7C9  LDA #$001F

block_B7CC:
    KIT_BLOCK(0x80B7CC, kit_cycles(kW16, kW16, {0x85, 0xBD, 0x29, 0x18, 0x69, 0xC9, 0x90}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x80B7CC, 0x6C), cpu->a);                // $80:B7CC  STA $6C
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x80B7CC, 0xA2FC))); // $80:B7CE  LDA $A2FC,X
    kit_and16<kNoFlags>(cpu, 0x03E0);                                    // $80:B7D1  AND #$03E0
    kit_clc(cpu);                                                        // $80:B7D4  CLC
    kit_adc16<kNoFlags>(cpu, 0x0080);                                    // $80:B7D5  ADC #$0080
    kit_cmp16<kFlagC>(cpu, 0x03E0);                                      // $80:B7D8  CMP #$03E0
    if (kit_branch(cpu, 0x80B7CC, !cpu->flag_c)) goto block_B7E0;        // $80:B7DB  BCC $B7E0

    KIT_BLOCK(0x80B7DD, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16<kNoFlags>(cpu, 0x03E0);                                    // $80:B7DD  LDA #$03E0

block_B7E0:
    KIT_BLOCK(0x80B7E0, kit_cycles(kW16, kW16, {0x04, 0xBD, 0x29, 0x18, 0x69, 0xC9, 0x90}));
    kit_tsb16<kNoFlags>(cpu, kit_dp_c(cpu, 0x80B7E0, 0x6C));             // $80:B7E0  TSB $6C
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x80B7E0, 0xA2FC))); // $80:B7E2  LDA $A2FC,X
    kit_and16<kNoFlags>(cpu, 0x7C00);                                    // $80:B7E5  AND #$7C00
    kit_clc(cpu);                                                        // $80:B7E8  CLC
    kit_adc16<kFlagV>(cpu, 0x1000);                                      // $80:B7E9  ADC #$1000
    kit_cmp16<kFlagC>(cpu, 0x7C00);                                      // $80:B7EC  CMP #$7C00
    if (kit_branch(cpu, 0x80B7E0, !cpu->flag_c)) goto block_B7F4;        // $80:B7EF  BCC $B7F4

    KIT_BLOCK(0x80B7F1, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16<kNoFlags>(cpu, 0x7C00);                                    // $80:B7F1  LDA #$7C00

block_B7F4:
    KIT_BLOCK(0x80B7F4, kit_cycles(kW16, kW16, {0x05, 0x9F, 0xCA, 0xCA, 0x10}));
    kit_ora16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B7F4, 0x6C))); // $80:B7F4  ORA $6C
    kit_wr16(cpu, kit_long_x(cpu, 0x7F0000), cpu->a);                    // $80:B7F6  STA $7F:0000,X
    kit_dex16<kNoFlags>(cpu);                                            // $80:B7FA  DEX
    kit_dex16<kFlagN>(cpu);                                              // $80:B7FB  DEX
    if (kit_branch(cpu, 0x80B7F4, !cpu->flag_n)) goto block_B7BA;        // $80:B7FC  BPL $B7BA

    KIT_BLOCK(0x80B7FE, kit_cycles(kW16, kW16, {0xAB, 0x60}));
    kit_plb(cpu);                                                        // $80:B7FE  PLB
    KIT_RTS(0x80B7FF);                                                   // $80:B7FF  RTS

block_B800:
    KIT_BLOCK(0x80B800, kit_cycles(kW16, kW16, {0xA5, 0x4A, 0x4A, 0x85, 0x29, 0x89, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B800, 0x28))); // $80:B800  LDA $28
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:B802  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:B803  LSR A
    kit_wr16(cpu, kit_dp_c(cpu, 0x80B800, 0x4E), cpu->a);                // $80:B804  STA $4E
    kit_and16<kNoFlags>(cpu, 0x007F);                                    // $80:B806  AND #$007F
    kit_bit_imm16(cpu, 0x0040);                                          // $80:B809  BIT #$0040
    if (kit_branch(cpu, 0x80B800, cpu->flag_z)) goto block_B811;         // $80:B80C  BEQ $B811

    KIT_BLOCK(0x80B80E, kit_cycles(kW16, kW16, {0x49}));
    kit_eor16<kNoFlags>(cpu, 0x007F);                                    // $80:B80E  EOR #$007F

block_B811:
    KIT_BLOCK(0x80B811, kit_cycles(kW16, kW16, {0x85, 0xA5, 0x18, 0x65, 0x4A, 0x29, 0x89, 0xF0}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x80B811, 0x4C), cpu->a);                // $80:B811  STA $4C
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B811, 0x4E))); // $80:B813  LDA $4E
    kit_clc(cpu);                                                        // $80:B815  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B811, 0x28))); // $80:B816  ADC $28
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:B818  LSR A
    kit_and16<kNoFlags>(cpu, 0x007F);                                    // $80:B819  AND #$007F
    kit_bit_imm16(cpu, 0x0040);                                          // $80:B81C  BIT #$0040
    if (kit_branch(cpu, 0x80B811, cpu->flag_z)) goto block_B824;         // $80:B81F  BEQ $B824

    KIT_BLOCK(0x80B821, kit_cycles(kW16, kW16, {0x49}));
    kit_eor16<kNoFlags>(cpu, 0x007F);                                    // $80:B821  EOR #$007F

block_B824:
    KIT_BLOCK(0x80B824, kit_cycles(kW16, kW16, {0x18, 0x65, 0x85, 0xA5, 0x89, 0xF0}));
    kit_clc(cpu);                                                        // $80:B824  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B824, 0x4C))); // $80:B825  ADC $4C
    kit_wr16(cpu, kit_dp_c(cpu, 0x80B824, 0x4C), cpu->a);                // $80:B827  STA $4C
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B824, 0x28))); // $80:B829  LDA $28
    kit_bit_imm16(cpu, 0x0001);                                          // $80:B82B  BIT #$0001
    if (kit_branch(cpu, 0x80B824, cpu->flag_z)) goto block_B83C;         // $80:B82E  BEQ $B83C

    KIT_BLOCK(0x80B830, kit_cycles(kW16, kW16, {0xA5, 0x4A, 0x4A, 0x4A, 0x4A, 0x4A, 0x69, 0x80}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B830, 0x4C))); // $80:B830  LDA $4C
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:B832  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:B833  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:B834  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:B835  LSR A
    kit_lsr_a16<kFlagC>(cpu);                                            // $80:B836  LSR A
    kit_adc16(cpu, 0x0000);                                              // $80:B837  ADC #$0000
    goto block_B843;                                                     // $80:B83A  BRA $B843

block_B83C:
    KIT_BLOCK(0x80B83C, kit_cycles(kW16, kW16, {0xA5, 0x4A, 0x4A, 0x4A, 0x4A, 0x4A}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B83C, 0x4C))); // $80:B83C  LDA $4C
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:B83E  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:B83F  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:B840  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:B841  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:B842  LSR A

block_B843:
    KIT_BLOCK(0x80B843, kit_cycles(kW16, kW16, {0x85, 0xEB, 0x0A, 0x0A, 0x85, 0xEB, 0x0A, 0x0A, 0x0A, 0x85, 0xF4, 0xAB, 0xA2}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x80B843, 0x4C), cpu->a);                // $80:B843  STA $4C
    kit_xba<kNoFlags>(cpu);                                              // $80:B845  XBA
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:B846  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:B847  ASL A
    kit_wr16(cpu, kit_dp_c(cpu, 0x80B843, 0x50), cpu->a);                // $80:B848  STA $50
    kit_xba<kNoFlags>(cpu);                                              // $80:B84A  XBA
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:B84B  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:B84C  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:B84D  ASL A
    kit_wr16(cpu, kit_dp_c(cpu, 0x80B843, 0x4E), cpu->a);                // $80:B84E  STA $4E
    kit_pea(cpu, 0x80B9);                                                // $80:B850  PEA $80B9
    kit_plb<kNoFlags>(cpu);                                              // $80:B853  PLB
    kit_ldx16<kNoFlags>(cpu, 0x001E);                                    // $80:B854  LDX #$001E

block_B857:
    KIT_BLOCK(0x80B857, kit_cycles(kW16, kW16, {0xBD, 0x29, 0x38, 0xE5, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x80B857, 0xA2FC))); // $80:B857  LDA $A2FC,X
    kit_and16<kNoFlags>(cpu, 0x001F);                                    // $80:B85A  AND #$001F
    kit_sec(cpu);                                                        // $80:B85D  SEC
    kit_sbc16<kFlagN>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B857, 0x4C))); // $80:B85E  SBC $4C
    if (kit_branch(cpu, 0x80B857, !cpu->flag_n)) goto block_B865;        // $80:B860  BPL $B865

    KIT_BLOCK(0x80B862, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $80:B862  LDA #$0000

block_B865:
    KIT_BLOCK(0x80B865, kit_cycles(kW16, kW16, {0x85, 0xBD, 0x29, 0x38, 0xE5, 0x10}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x80B865, 0x6C), cpu->a);                // $80:B865  STA $6C
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x80B865, 0xA2FC))); // $80:B867  LDA $A2FC,X
    kit_and16<kNoFlags>(cpu, 0x03E0);                                    // $80:B86A  AND #$03E0
    kit_sec(cpu);                                                        // $80:B86D  SEC
    kit_sbc16<kFlagN>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B865, 0x4E))); // $80:B86E  SBC $4E
    if (kit_branch(cpu, 0x80B865, !cpu->flag_n)) goto block_B875;        // $80:B870  BPL $B875

    KIT_BLOCK(0x80B872, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $80:B872  LDA #$0000

block_B875:
    KIT_BLOCK(0x80B875, kit_cycles(kW16, kW16, {0x04, 0xBD, 0x29, 0x38, 0xE5, 0x10}));
    kit_tsb16<kNoFlags>(cpu, kit_dp_c(cpu, 0x80B875, 0x6C));             // $80:B875  TSB $6C
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x80B875, 0xA2FC))); // $80:B877  LDA $A2FC,X
    kit_and16<kNoFlags>(cpu, 0x7C00);                                    // $80:B87A  AND #$7C00
    kit_sec(cpu);                                                        // $80:B87D  SEC
    kit_sbc16<kFlagN | kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B875, 0x50))); // $80:B87E  SBC $50
    if (kit_branch(cpu, 0x80B875, !cpu->flag_n)) goto block_B885;        // $80:B880  BPL $B885

    KIT_BLOCK(0x80B882, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $80:B882  LDA #$0000

block_B885:
    KIT_BLOCK(0x80B885, kit_cycles(kW16, kW16, {0x05, 0x9F, 0xCA, 0xCA, 0x10}));
    kit_ora16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B885, 0x6C))); // $80:B885  ORA $6C
    kit_wr16(cpu, kit_long_x(cpu, 0x7F0000), cpu->a);                    // $80:B887  STA $7F:0000,X
    kit_dex16<kNoFlags>(cpu);                                            // $80:B88B  DEX
    kit_dex16<kFlagN>(cpu);                                              // $80:B88C  DEX
    if (kit_branch(cpu, 0x80B885, !cpu->flag_n)) goto block_B857;        // $80:B88D  BPL $B857

    KIT_BLOCK(0x80B88F, kit_cycles(kW16, kW16, {0xAB, 0x60}));
    kit_plb(cpu);                                                        // $80:B88F  PLB
    KIT_RTS(0x80B890);                                                   // $80:B890  RTS
}
