// Terrain handler 2, for row-ordered maps (the geometry of handler 3) whose
// shapes may hang from a cell's top (shape numbers with bit 5 set, read by
// its own lookup CODE_81828A). From the point's cell it looks at up to two
// cells below or one above, comparing the inverted bit of the point's cell
// with the first cell below and the cell above; it ends as the other
// handlers do, except that a surface y of $01FF is returned as it is.
// The lookups are called from the sites the description states: the
// point's cell from $81:8197, the cells below from $81:81CD and $81:8204,
// the cell above from $81:8258.
//
// The bytes are reconstructed from the routine's steps; they fill its range
// up to the next label, and the four lookups land on their stated call
// sites, which fix the forms below. The set-up and the finish take the forms
// of handler 3 (CODE_81831B), whose steps the description gives in the same
// words; the lookup returns the flags of its own limit test, so each test of
// its answer sets them again.
// free bytes: $81:8168 LDA $4C for x: with it the first lookup lands on its stated site (stated)
// free bytes: $81:819A-$81A3 PHA, LDA $9C, STA $9E, AND #$0020 for the copy and the kind test, r1 kept on the stack (stated)
// free bytes: $81:81AC-$81AE JMP to the cell above, out of a branch's reach (stated)
// free bytes: $81:81AF-$81B3 TAY, ORA $96 for the upright point cell's surface, CLC, ADC on the inverted one's (stated)
// free bytes: $81:81D0-$81DA PHA, the kind test, PLA on both paths (stated)
// free bytes: $81:8207-$820E CMP #$0000, BMI, TAY, ORA $96 for the second cell below, as handler 3's third lookup (stated)
// free bytes: $81:8214-$8219 AND #$003F, TAX, TRB $9C: s itself clears its bits (stated)
// free bytes: $81:825B-$826D PHA, the tests of a4, PLA on both paths; the inverted cell above runs on into the plain one's sum (stated)
// extent: $81:8168-$8289, the routine's stated addresses, up to the next label CODE_81828A
// stated at: $81:8197 JSR CODE_81828A
// stated at: $81:81CD JSR CODE_81828A
// stated at: $81:8204 JSR CODE_81828A
// stated at: $81:8258 JSR CODE_81828A
//
// precision: reconstructed
//
//   $81:8168  A5 4C        LDA $4C
//   $81:816A  29 1F 00     AND #$001F
//   $81:816D  85 98        STA $98
//   $81:816F  64 9C        STZ $9C
//   $81:8171  BD C1 0B     LDA $0BC1,X
//   $81:8174  29 E0 FF     AND #$FFE0
//   $81:8177  85 96        STA $96
//   $81:8179  A5 4C        LDA $4C
//   $81:817B  29 E0 FF     AND #$FFE0
//   $81:817E  4A           LSR A
//   $81:817F  4A           LSR A
//   $81:8180  4A           LSR A
//   $81:8181  4A           LSR A
//   $81:8182  85 4C        STA $4C
//   $81:8184  BD C1 0B     LDA $0BC1,X
//   $81:8187  49 FF FF     EOR #$FFFF
//   $81:818A  18           CLC
//   $81:818B  69 00 70     ADC #$7000
//   $81:818E  29 E0 FF     AND #$FFE0
//   $81:8191  0A           ASL A
//   $81:8192  0A           ASL A
//   $81:8193  18           CLC
//   $81:8194  65 4C        ADC $4C
//   $81:8196  A8           TAY
//   $81:8197  20 8A 82     JSR $828A
//   $81:819A  48           PHA
//   $81:819B  A5 9C        LDA $9C
//   $81:819D  85 9E        STA $9E
//   $81:819F  29 20 00     AND #$0020
//   $81:81A2  D0 10        BNE $81B4
//   $81:81A4  68           PLA
//   $81:81A5  30 18        BMI $81BF
//   $81:81A7  C9 1F 00     CMP #$001F
//   $81:81AA  D0 03        BNE $81AF
//   $81:81AC  4C 4E 82     JMP $824E
//   $81:81AF  A8           TAY
//   $81:81B0  05 96        ORA $96
//   $81:81B2  80 5B        BRA $820F
//   $81:81B4  68           PLA
//   $81:81B5  F0 08        BEQ $81BF
//   $81:81B7  30 06        BMI $81BF
//   $81:81B9  A8           TAY
//   $81:81BA  18           CLC
//   $81:81BB  65 96        ADC $96
//   $81:81BD  80 50        BRA $820F
//   $81:81BF  A5 96        LDA $96
//   $81:81C1  38           SEC
//   $81:81C2  E9 20 00     SBC #$0020
//   $81:81C5  85 96        STA $96
//   $81:81C7  98           TYA
//   $81:81C8  18           CLC
//   $81:81C9  69 80 00     ADC #$0080
//   $81:81CC  A8           TAY
//   $81:81CD  20 8A 82     JSR $828A
//   $81:81D0  48           PHA
//   $81:81D1  A5 9C        LDA $9C
//   $81:81D3  45 9E        EOR $9E
//   $81:81D5  29 20 00     AND #$0020
//   $81:81D8  F0 13        BEQ $81ED
//   $81:81DA  68           PLA
//   $81:81DB  A5 9C        LDA $9C
//   $81:81DD  29 1F 00     AND #$001F
//   $81:81E0  D0 63        BNE $8245
//   $81:81E2  A0 00 00     LDY #$0000
//   $81:81E5  A5 96        LDA $96
//   $81:81E7  18           CLC
//   $81:81E8  69 20 00     ADC #$0020
//   $81:81EB  80 22        BRA $820F
//   $81:81ED  68           PLA
//   $81:81EE  30 06        BMI $81F6
//   $81:81F0  A8           TAY
//   $81:81F1  18           CLC
//   $81:81F2  65 96        ADC $96
//   $81:81F4  80 19        BRA $820F
//   $81:81F6  A5 96        LDA $96
//   $81:81F8  38           SEC
//   $81:81F9  E9 20 00     SBC #$0020
//   $81:81FC  85 96        STA $96
//   $81:81FE  98           TYA
//   $81:81FF  18           CLC
//   $81:8200  69 80 00     ADC #$0080
//   $81:8203  A8           TAY
//   $81:8204  20 8A 82     JSR $828A
//   $81:8207  C9 00 00     CMP #$0000
//   $81:820A  30 39        BMI $8245
//   $81:820C  A8           TAY
//   $81:820D  05 96        ORA $96
//   $81:820F  48           PHA
//   $81:8210  A5 9C        LDA $9C
//   $81:8212  85 4C        STA $4C
//   $81:8214  29 3F 00     AND #$003F
//   $81:8217  AA           TAX
//   $81:8218  14 9C        TRB $9C
//   $81:821A  BD 09 84     LDA $8409,X
//   $81:821D  29 1F 80     AND #$801F
//   $81:8220  10 08        BPL $822A
//   $81:8222  C0 0F 00     CPY #$000F
//   $81:8225  F0 05        BEQ $822C
//   $81:8227  29 1F 00     AND #$001F
//   $81:822A  04 9C        TSB $9C
//   $81:822C  A5 9E        LDA $9E
//   $81:822E  29 7F 00     AND #$007F
//   $81:8231  C9 45 00     CMP #$0045
//   $81:8234  F0 05        BEQ $823B
//   $81:8236  C9 41 00     CMP #$0041
//   $81:8239  D0 05        BNE $8240
//   $81:823B  A9 20 00     LDA #$0020
//   $81:823E  04 9C        TSB $9C
//   $81:8240  68           PLA
//   $81:8241  AE AB 08     LDX $08AB
//   $81:8244  6B           RTL
//   $81:8245  A9 C0 FF     LDA #$FFC0
//   $81:8248  64 9C        STZ $9C
//   $81:824A  AE AB 08     LDX $08AB
//   $81:824D  6B           RTL
//   $81:824E  A5 9E        LDA $9E
//   $81:8250  85 4C        STA $4C
//   $81:8252  98           TYA
//   $81:8253  38           SEC
//   $81:8254  E9 80 00     SBC #$0080
//   $81:8257  A8           TAY
//   $81:8258  20 8A 82     JSR $828A
//   $81:825B  48           PHA
//   $81:825C  A5 9C        LDA $9C
//   $81:825E  F0 0E        BEQ $826E
//   $81:8260  45 9E        EOR $9E
//   $81:8262  29 20 00     AND #$0020
//   $81:8265  F0 07        BEQ $826E
//   $81:8267  68           PLA
//   $81:8268  18           CLC
//   $81:8269  69 20 00     ADC #$0020
//   $81:826C  80 12        BRA $8280
//   $81:826E  68           PLA
//   $81:826F  10 0F        BPL $8280
//   $81:8271  A5 4C        LDA $4C
//   $81:8273  85 9C        STA $9C
//   $81:8275  A0 1F 00     LDY #$001F
//   $81:8278  A5 96        LDA $96
//   $81:827A  18           CLC
//   $81:827B  69 1F 00     ADC #$001F
//   $81:827E  80 8F        BRA $820F
//   $81:8280  A8           TAY
//   $81:8281  18           CLC
//   $81:8282  69 20 00     ADC #$0020
//   $81:8285  18           CLC
//   $81:8286  65 96        ADC $96
//   $81:8288  80 85        BRA $820F
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_818168_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_818168_M0X0", 0x818168);

    KIT_BLOCK(0x818168, kit_cycles(kW16, kW16, {0xA5, 0x29, 0x85, 0x64, 0xBD, 0x29, 0x85, 0xA5, 0x29, 0x4A, 0x4A, 0x4A, 0x4A, 0x85, 0xBD, 0x49, 0x18, 0x69, 0x29, 0x0A, 0x0A, 0x18, 0x65, 0xA8, 0x20}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x818168, 0x4C))); // $81:8168  LDA $4C
    kit_and16<kNoFlags>(cpu, 0x001F);                                    // $81:816A  AND #$001F
    kit_wr16(cpu, kit_dp_c(cpu, 0x818168, 0x98), cpu->a);                // $81:816D  STA $98
    kit_wr16(cpu, kit_dp_c(cpu, 0x818168, 0x9C), 0);                     // $81:816F  STZ $9C
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x818168, 0x0BC1))); // $81:8171  LDA $0BC1,X
    kit_and16<kNoFlags>(cpu, 0xFFE0);                                    // $81:8174  AND #$FFE0
    kit_wr16(cpu, kit_dp_c(cpu, 0x818168, 0x96), cpu->a);                // $81:8177  STA $96
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x818168, 0x4C))); // $81:8179  LDA $4C
    kit_and16<kNoFlags>(cpu, 0xFFE0);                                    // $81:817B  AND #$FFE0
    kit_lsr_a16<kNoFlags>(cpu);                                          // $81:817E  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $81:817F  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $81:8180  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $81:8181  LSR A
    kit_wr16(cpu, kit_dp_c(cpu, 0x818168, 0x4C), cpu->a);                // $81:8182  STA $4C
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x818168, 0x0BC1))); // $81:8184  LDA $0BC1,X
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $81:8187  EOR #$FFFF
    kit_clc(cpu);                                                        // $81:818A  CLC
    kit_adc16<kNoFlags>(cpu, 0x7000);                                    // $81:818B  ADC #$7000
    kit_and16<kNoFlags>(cpu, 0xFFE0);                                    // $81:818E  AND #$FFE0
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:8191  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:8192  ASL A
    kit_clc(cpu);                                                        // $81:8193  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x818168, 0x4C))); // $81:8194  ADC $4C
    kit_tay16(cpu);                                                      // $81:8196  TAY
    KIT_JSR(lbl::CODE_81828A, 0x818197);                                 // $81:8197  JSR $828A

    KIT_BLOCK(0x81819A, kit_cycles(kW16, kW16, {0x48, 0xA5, 0x85, 0x29, 0xD0}));
    kit_pha16(cpu);                                                      // $81:819A  PHA
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x81819A, 0x9C))); // $81:819B  LDA $9C
    kit_wr16(cpu, kit_dp_c(cpu, 0x81819A, 0x9E), cpu->a);                // $81:819D  STA $9E
    kit_and16<kFlagZ>(cpu, 0x0020);                                      // $81:819F  AND #$0020
    if (kit_branch(cpu, 0x81819A, !cpu->flag_z)) goto block_81B4;        // $81:81A2  BNE $81B4

    KIT_BLOCK(0x8181A4, kit_cycles(kW16, kW16, {0x68, 0x30}));
    kit_pla16<kFlagN>(cpu);                                              // $81:81A4  PLA
    if (kit_branch(cpu, 0x8181A4, cpu->flag_n)) goto block_81BF;         // $81:81A5  BMI $81BF

    KIT_BLOCK(0x8181A7, kit_cycles(kW16, kW16, {0xC9, 0xD0}));
    kit_cmp16(cpu, 0x001F);                                              // $81:81A7  CMP #$001F
    if (kit_branch(cpu, 0x8181A7, !cpu->flag_z)) goto block_81AF;        // $81:81AA  BNE $81AF

    KIT_BLOCK(0x8181AC, kit_cycles(kW16, kW16, {0x4C}));
    goto block_824E;                                                     // $81:81AC  JMP $824E

block_81AF:
    KIT_BLOCK(0x8181AF, kit_cycles(kW16, kW16, {0xA8, 0x05, 0x80}));
    kit_tay16<kNoFlags>(cpu);                                            // $81:81AF  TAY
    kit_ora16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x8181AF, 0x96)));        // $81:81B0  ORA $96
    goto block_820F;                                                     // $81:81B2  BRA $820F

block_81B4:
    KIT_BLOCK(0x8181B4, kit_cycles(kW16, kW16, {0x68, 0xF0}));
    kit_pla16(cpu);                                                      // $81:81B4  PLA
    if (kit_branch(cpu, 0x8181B4, cpu->flag_z)) goto block_81BF;         // $81:81B5  BEQ $81BF

    KIT_BLOCK(0x8181B7, kit_cycles(kW16, kW16, {0x30}));
    if (kit_branch(cpu, 0x8181B7, cpu->flag_n)) goto block_81BF;         // $81:81B7  BMI $81BF

    KIT_BLOCK(0x8181B9, kit_cycles(kW16, kW16, {0xA8, 0x18, 0x65, 0x80}));
    kit_tay16<kNoFlags>(cpu);                                            // $81:81B9  TAY
    kit_clc(cpu);                                                        // $81:81BA  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x8181B9, 0x96)));        // $81:81BB  ADC $96
    goto block_820F;                                                     // $81:81BD  BRA $820F

block_81BF:
    KIT_BLOCK(0x8181BF, kit_cycles(kW16, kW16, {0xA5, 0x38, 0xE9, 0x85, 0x98, 0x18, 0x69, 0xA8, 0x20}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x8181BF, 0x96))); // $81:81BF  LDA $96
    kit_sec(cpu);                                                        // $81:81C1  SEC
    kit_sbc16<kNoFlags>(cpu, 0x0020);                                    // $81:81C2  SBC #$0020
    kit_wr16(cpu, kit_dp_c(cpu, 0x8181BF, 0x96), cpu->a);                // $81:81C5  STA $96
    kit_tya16<kNoFlags>(cpu);                                            // $81:81C7  TYA
    kit_clc(cpu);                                                        // $81:81C8  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, 0x0080);                             // $81:81C9  ADC #$0080
    kit_tay16(cpu);                                                      // $81:81CC  TAY
    KIT_JSR(lbl::CODE_81828A, 0x8181CD);                                 // $81:81CD  JSR $828A

    KIT_BLOCK(0x8181D0, kit_cycles(kW16, kW16, {0x48, 0xA5, 0x45, 0x29, 0xF0}));
    kit_pha16(cpu);                                                      // $81:81D0  PHA
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x8181D0, 0x9C))); // $81:81D1  LDA $9C
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x8181D0, 0x9E))); // $81:81D3  EOR $9E
    kit_and16<kFlagZ>(cpu, 0x0020);                                      // $81:81D5  AND #$0020
    if (kit_branch(cpu, 0x8181D0, cpu->flag_z)) goto block_81ED;         // $81:81D8  BEQ $81ED

    KIT_BLOCK(0x8181DA, kit_cycles(kW16, kW16, {0x68, 0xA5, 0x29, 0xD0}));
    kit_pla16<kNoFlags>(cpu);                                            // $81:81DA  PLA
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x8181DA, 0x9C))); // $81:81DB  LDA $9C
    kit_and16<kFlagZ>(cpu, 0x001F);                                      // $81:81DD  AND #$001F
    if (kit_branch(cpu, 0x8181DA, !cpu->flag_z)) goto block_8245;        // $81:81E0  BNE $8245

    KIT_BLOCK(0x8181E2, kit_cycles(kW16, kW16, {0xA0, 0xA5, 0x18, 0x69, 0x80}));
    kit_ldy16<kNoFlags>(cpu, 0x0000);                                    // $81:81E2  LDY #$0000
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x8181E2, 0x96))); // $81:81E5  LDA $96
    kit_clc(cpu);                                                        // $81:81E7  CLC
    kit_adc16(cpu, 0x0020);                                              // $81:81E8  ADC #$0020
    goto block_820F;                                                     // $81:81EB  BRA $820F

block_81ED:
    KIT_BLOCK(0x8181ED, kit_cycles(kW16, kW16, {0x68, 0x30}));
    kit_pla16<kFlagN>(cpu);                                              // $81:81ED  PLA
    if (kit_branch(cpu, 0x8181ED, cpu->flag_n)) goto block_81F6;         // $81:81EE  BMI $81F6

    KIT_BLOCK(0x8181F0, kit_cycles(kW16, kW16, {0xA8, 0x18, 0x65, 0x80}));
    kit_tay16<kNoFlags>(cpu);                                            // $81:81F0  TAY
    kit_clc(cpu);                                                        // $81:81F1  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x8181F0, 0x96)));        // $81:81F2  ADC $96
    goto block_820F;                                                     // $81:81F4  BRA $820F

block_81F6:
    KIT_BLOCK(0x8181F6, kit_cycles(kW16, kW16, {0xA5, 0x38, 0xE9, 0x85, 0x98, 0x18, 0x69, 0xA8, 0x20}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x8181F6, 0x96))); // $81:81F6  LDA $96
    kit_sec(cpu);                                                        // $81:81F8  SEC
    kit_sbc16<kNoFlags>(cpu, 0x0020);                                    // $81:81F9  SBC #$0020
    kit_wr16(cpu, kit_dp_c(cpu, 0x8181F6, 0x96), cpu->a);                // $81:81FC  STA $96
    kit_tya16<kNoFlags>(cpu);                                            // $81:81FE  TYA
    kit_clc(cpu);                                                        // $81:81FF  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, 0x0080);                             // $81:8200  ADC #$0080
    kit_tay16(cpu);                                                      // $81:8203  TAY
    KIT_JSR(lbl::CODE_81828A, 0x818204);                                 // $81:8204  JSR $828A

    KIT_BLOCK(0x818207, kit_cycles(kW16, kW16, {0xC9, 0x30}));
    kit_cmp16<kFlagN | kFlagC>(cpu, 0x0000);                             // $81:8207  CMP #$0000
    if (kit_branch(cpu, 0x818207, cpu->flag_n)) goto block_8245;         // $81:820A  BMI $8245

    KIT_BLOCK(0x81820C, kit_cycles(kW16, kW16, {0xA8, 0x05}));
    kit_tay16<kNoFlags>(cpu);                                            // $81:820C  TAY
    kit_ora16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x81820C, 0x96))); // $81:820D  ORA $96

block_820F:
    KIT_BLOCK(0x81820F, kit_cycles(kW16, kW16, {0x48, 0xA5, 0x85, 0x29, 0xAA, 0x14, 0xBD, 0x29, 0x10}));
    kit_pha16(cpu);                                                      // $81:820F  PHA
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x81820F, 0x9C))); // $81:8210  LDA $9C
    kit_wr16(cpu, kit_dp_c(cpu, 0x81820F, 0x4C), cpu->a);                // $81:8212  STA $4C
    kit_and16<kNoFlags>(cpu, 0x003F);                                    // $81:8214  AND #$003F
    kit_tax16<kNoFlags>(cpu);                                            // $81:8217  TAX
    kit_trb16<kNoFlags>(cpu, kit_dp_c(cpu, 0x81820F, 0x9C));             // $81:8218  TRB $9C
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x81820F, 0x8409))); // $81:821A  LDA $8409,X
    kit_and16<kFlagN>(cpu, 0x801F);                                      // $81:821D  AND #$801F
    if (kit_branch(cpu, 0x81820F, !cpu->flag_n)) goto block_822A;        // $81:8220  BPL $822A

    KIT_BLOCK(0x818222, kit_cycles(kW16, kW16, {0xC0, 0xF0}));
    kit_cpy16<kFlagZ>(cpu, 0x000F);                                      // $81:8222  CPY #$000F
    if (kit_branch(cpu, 0x818222, cpu->flag_z)) goto block_822C;         // $81:8225  BEQ $822C

    KIT_BLOCK(0x818227, kit_cycles(kW16, kW16, {0x29}));
    kit_and16<kNoFlags>(cpu, 0x001F);                                    // $81:8227  AND #$001F

block_822A:
    KIT_BLOCK(0x81822A, kit_cycles(kW16, kW16, {0x04}));
    kit_tsb16<kNoFlags>(cpu, kit_dp_c(cpu, 0x81822A, 0x9C));             // $81:822A  TSB $9C

block_822C:
    KIT_BLOCK(0x81822C, kit_cycles(kW16, kW16, {0xA5, 0x29, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x81822C, 0x9E))); // $81:822C  LDA $9E
    kit_and16<kNoFlags>(cpu, 0x007F);                                    // $81:822E  AND #$007F
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0045);                             // $81:8231  CMP #$0045
    if (kit_branch(cpu, 0x81822C, cpu->flag_z)) goto block_823B;         // $81:8234  BEQ $823B

    KIT_BLOCK(0x818236, kit_cycles(kW16, kW16, {0xC9, 0xD0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0041);                             // $81:8236  CMP #$0041
    if (kit_branch(cpu, 0x818236, !cpu->flag_z)) goto block_8240;        // $81:8239  BNE $8240

block_823B:
    KIT_BLOCK(0x81823B, kit_cycles(kW16, kW16, {0xA9, 0x04}));
    kit_lda16<kNoFlags>(cpu, 0x0020);                                    // $81:823B  LDA #$0020
    kit_tsb16<kNoFlags>(cpu, kit_dp_c(cpu, 0x81823B, 0x9C));             // $81:823E  TSB $9C

block_8240:
    KIT_BLOCK(0x818240, kit_cycles(kW16, kW16, {0x68, 0xAE, 0x6B}));
    kit_pla16<kNoFlags>(cpu);                                            // $81:8240  PLA
    kit_ldx16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x08AB)));                 // $81:8241  LDX $08AB
    KIT_RTL(0x818244);                                                   // $81:8244  RTL

block_8245:
    KIT_BLOCK(0x818245, kit_cycles(kW16, kW16, {0xA9, 0x64, 0xAE, 0x6B}));
    kit_lda16<kNoFlags>(cpu, 0xFFC0);                                    // $81:8245  LDA #$FFC0
    kit_wr16(cpu, kit_dp_c(cpu, 0x818245, 0x9C), 0);                     // $81:8248  STZ $9C
    kit_ldx16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x08AB)));                 // $81:824A  LDX $08AB
    KIT_RTL(0x81824D);                                                   // $81:824D  RTL

block_824E:
    KIT_BLOCK(0x81824E, kit_cycles(kW16, kW16, {0xA5, 0x85, 0x98, 0x38, 0xE9, 0xA8, 0x20}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x81824E, 0x9E))); // $81:824E  LDA $9E
    kit_wr16(cpu, kit_dp_c(cpu, 0x81824E, 0x4C), cpu->a);                // $81:8250  STA $4C
    kit_tya16<kNoFlags>(cpu);                                            // $81:8252  TYA
    kit_sec(cpu);                                                        // $81:8253  SEC
    kit_sbc16<kFlagV | kFlagC>(cpu, 0x0080);                             // $81:8254  SBC #$0080
    kit_tay16(cpu);                                                      // $81:8257  TAY
    KIT_JSR(lbl::CODE_81828A, 0x818258);                                 // $81:8258  JSR $828A

    KIT_BLOCK(0x81825B, kit_cycles(kW16, kW16, {0x48, 0xA5, 0xF0}));
    kit_pha16(cpu);                                                      // $81:825B  PHA
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x81825B, 0x9C))); // $81:825C  LDA $9C
    if (kit_branch(cpu, 0x81825B, cpu->flag_z)) goto block_826E;         // $81:825E  BEQ $826E

    KIT_BLOCK(0x818260, kit_cycles(kW16, kW16, {0x45, 0x29, 0xF0}));
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x818260, 0x9E))); // $81:8260  EOR $9E
    kit_and16<kFlagZ>(cpu, 0x0020);                                      // $81:8262  AND #$0020
    if (kit_branch(cpu, 0x818260, cpu->flag_z)) goto block_826E;         // $81:8265  BEQ $826E

    KIT_BLOCK(0x818267, kit_cycles(kW16, kW16, {0x68, 0x18, 0x69, 0x80}));
    kit_pla16<kNoFlags>(cpu);                                            // $81:8267  PLA
    kit_clc(cpu);                                                        // $81:8268  CLC
    kit_adc16(cpu, 0x0020);                                              // $81:8269  ADC #$0020
    goto block_8280;                                                     // $81:826C  BRA $8280

block_826E:
    KIT_BLOCK(0x81826E, kit_cycles(kW16, kW16, {0x68, 0x10}));
    kit_pla16<kFlagN>(cpu);                                              // $81:826E  PLA
    if (kit_branch(cpu, 0x81826E, !cpu->flag_n)) goto block_8280;        // $81:826F  BPL $8280

    KIT_BLOCK(0x818271, kit_cycles(kW16, kW16, {0xA5, 0x85, 0xA0, 0xA5, 0x18, 0x69, 0x80}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x818271, 0x4C))); // $81:8271  LDA $4C
    kit_wr16(cpu, kit_dp_c(cpu, 0x818271, 0x9C), cpu->a);                // $81:8273  STA $9C
    kit_ldy16<kNoFlags>(cpu, 0x001F);                                    // $81:8275  LDY #$001F
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x818271, 0x96))); // $81:8278  LDA $96
    kit_clc(cpu);                                                        // $81:827A  CLC
    kit_adc16(cpu, 0x001F);                                              // $81:827B  ADC #$001F
    goto block_820F;                                                     // $81:827E  BRA $820F

block_8280:
    KIT_BLOCK(0x818280, kit_cycles(kW16, kW16, {0xA8, 0x18, 0x69, 0x18, 0x65, 0x80}));
    kit_tay16<kNoFlags>(cpu);                                            // $81:8280  TAY
    kit_clc(cpu);                                                        // $81:8281  CLC
    kit_adc16<kNoFlags>(cpu, 0x0020);                                    // $81:8282  ADC #$0020
    kit_clc(cpu);                                                        // $81:8285  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x818280, 0x96)));        // $81:8286  ADC $96
    goto block_820F;                                                     // $81:8288  BRA $820F
}
