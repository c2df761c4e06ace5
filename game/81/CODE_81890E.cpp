// Builds one tilemap row of a column-ordered level map (metatile set in the
// map's bank) into TilemapBuildScratch ($0A2D, 36 words: tile row t of nine
// metatiles from the camera's map column) and continues into CODE_818A18,
// which stores the 33 words of the view's columns in the section's row ring.
//
// Returns at once (A = camera y & $FFF8) while the camera's 8-pixel row
// equals $08A7, the row the last upload recorded. Otherwise the row is the
// camera y when $1A5B says the camera moves up, else camera y + $00E0; the
// metatile row is masked to 0-15. Flips: bit 14 reverses the tile columns
// and XORs $4000, bit 15 takes the mirrored tile row 3 - t and XORs $8000.
//
// Before the build the host may start a camera shift (the wider view's two
// passes, the tail running the builder again); while a shift is under way
// the routine holds the scheduler's barrier, so no block yields until camera
// x is restored: host_ask stream_shift_begin 0 (the main layer) and hold_if
// stream_shift_active at $81:891A, before that block's yield test.
//
// The both-flips block ($89EF) returns to the loop by JMP: a branch
// cannot reach back that far, and its 41 bytes fill the space to the next
// routine.
//
// stated at: $81:890E block
// stated at: $81:8919 block
// stated at: $81:8919 RTL
// stated at: $81:891A block
// stated at: $81:892A block
// stated at: $81:892F block
// stated at: $81:8936 block
// stated at: $81:895E block
// stated at: $81:8962 block
// stated at: $81:8967 block
// stated at: $81:8981 block
// stated at: $81:8996 block
// stated at: $81:899A block
// stated at: $81:89C2 block
// stated at: $81:89C7 block
// stated at: $81:89EF block
//
// precision: instruction
//
//   $81:890E  AD 95 08     LDA $0895  // cycles 15
//   $81:8911  29 F8 FF     AND #$FFF8
//   $81:8914  CD A7 08     CMP $08A7
//   $81:8917  D0 01        BNE $891A
//   $81:8919  6B           RTL  // cycles 6
//   $81:891A  AD 8B 08     LDA $088B  // cycles 25
//                          // host_ask stream_shift_begin 0  // hold_if stream_shift_active
//   $81:891D  29 E0 FF     AND #$FFE0
//   $81:8920  18           CLC
//   $81:8921  65 D3        ADC $D3
//   $81:8923  85 4C        STA $4C
//   $81:8925  AD 5B 1A     LDA $1A5B
//   $81:8928  10 05        BPL $892F
//   $81:892A  AD 95 08     LDA $0895  // cycles 8
//   $81:892D  80 07        BRA $8936
//   $81:892F  AD 95 08     LDA $0895  // cycles 10
//   $81:8932  18           CLC
//   $81:8933  69 E0 00     ADC #$00E0
//   $81:8936  A8           TAY  // cycles 67
//   $81:8937  29 E0 01     AND #$01E0
//   $81:893A  4A           LSR A
//   $81:893B  4A           LSR A
//   $81:893C  4A           LSR A
//   $81:893D  4A           LSR A
//   $81:893E  65 4C        ADC $4C
//   $81:8940  85 4C        STA $4C
//   $81:8942  98           TYA
//   $81:8943  29 18 00     AND #$0018
//   $81:8946  6D 11 1B     ADC $1B11
//   $81:8949  85 4E        STA $4E
//   $81:894B  98           TYA
//   $81:894C  29 18 00     AND #$0018
//   $81:894F  49 18 00     EOR #$0018
//   $81:8952  6D 11 1B     ADC $1B11
//   $81:8955  85 50        STA $50
//   $81:8957  A5 D5        LDA $D5
//   $81:8959  48           PHA
//   $81:895A  AB           PLB
//   $81:895B  A2 2D 0A     LDX #$0A2D
//   $81:895E  B2 4C        LDA ($4C)  // cycles 8
//   $81:8960  30 60        BMI $89C2
//   $81:8962  89 00 40     BIT #$4000  // cycles 5
//   $81:8965  D0 33        BNE $899A
//   $81:8967  0A           ASL A  // cycles 51
//   $81:8968  0A           ASL A
//   $81:8969  0A           ASL A
//   $81:896A  0A           ASL A
//   $81:896B  0A           ASL A
//   $81:896C  65 4E        ADC $4E
//   $81:896E  A8           TAY
//   $81:896F  B9 00 00     LDA $0000,Y
//   $81:8972  95 00        STA $00,X
//   $81:8974  B9 02 00     LDA $0002,Y
//   $81:8977  95 02        STA $02,X
//   $81:8979  B9 04 00     LDA $0004,Y
//   $81:897C  95 04        STA $04,X
//   $81:897E  B9 06 00     LDA $0006,Y
//   $81:8981  95 06        STA $06,X  // cycles 32
//   $81:8983  A5 4C        LDA $4C
//   $81:8985  18           CLC
//   $81:8986  69 20 00     ADC #$0020
//   $81:8989  85 4C        STA $4C
//   $81:898B  8A           TXA
//   $81:898C  18           CLC
//   $81:898D  69 08 00     ADC #$0008
//   $81:8990  AA           TAX
//   $81:8991  C9 75 0A     CMP #$0A75
//   $81:8994  D0 C8        BNE $895E
//   $81:8996  AB           PLB  // cycles 7
//   $81:8997  4C 18 8A     JMP $8A18
//   $81:899A  0A           ASL A  // cycles 66
//   $81:899B  0A           ASL A
//   $81:899C  0A           ASL A
//   $81:899D  0A           ASL A
//   $81:899E  0A           ASL A
//   $81:899F  65 4E        ADC $4E
//   $81:89A1  A8           TAY
//   $81:89A2  B9 06 00     LDA $0006,Y
//   $81:89A5  49 00 40     EOR #$4000
//   $81:89A8  95 00        STA $00,X
//   $81:89AA  B9 04 00     LDA $0004,Y
//   $81:89AD  49 00 40     EOR #$4000
//   $81:89B0  95 02        STA $02,X
//   $81:89B2  B9 02 00     LDA $0002,Y
//   $81:89B5  49 00 40     EOR #$4000
//   $81:89B8  95 04        STA $04,X
//   $81:89BA  B9 00 00     LDA $0000,Y
//   $81:89BD  49 00 40     EOR #$4000
//   $81:89C0  80 BF        BRA $8981
//   $81:89C2  89 00 40     BIT #$4000  // cycles 5
//   $81:89C5  D0 28        BNE $89EF
//   $81:89C7  0A           ASL A  // cycles 66
//   $81:89C8  0A           ASL A
//   $81:89C9  0A           ASL A
//   $81:89CA  0A           ASL A
//   $81:89CB  0A           ASL A
//   $81:89CC  65 50        ADC $50
//   $81:89CE  A8           TAY
//   $81:89CF  B9 00 00     LDA $0000,Y
//   $81:89D2  49 00 80     EOR #$8000
//   $81:89D5  95 00        STA $00,X
//   $81:89D7  B9 02 00     LDA $0002,Y
//   $81:89DA  49 00 80     EOR #$8000
//   $81:89DD  95 02        STA $02,X
//   $81:89DF  B9 04 00     LDA $0004,Y
//   $81:89E2  49 00 80     EOR #$8000
//   $81:89E5  95 04        STA $04,X
//   $81:89E7  B9 06 00     LDA $0006,Y
//   $81:89EA  49 00 80     EOR #$8000
//   $81:89ED  80 92        BRA $8981
//   $81:89EF  0A           ASL A  // cycles 66
//   $81:89F0  0A           ASL A
//   $81:89F1  0A           ASL A
//   $81:89F2  0A           ASL A
//   $81:89F3  0A           ASL A
//   $81:89F4  65 50        ADC $50
//   $81:89F6  A8           TAY
//   $81:89F7  B9 06 00     LDA $0006,Y
//   $81:89FA  49 00 C0     EOR #$C000
//   $81:89FD  95 00        STA $00,X
//   $81:89FF  B9 04 00     LDA $0004,Y
//   $81:8A02  49 00 C0     EOR #$C000
//   $81:8A05  95 02        STA $02,X
//   $81:8A07  B9 02 00     LDA $0002,Y
//   $81:8A0A  49 00 C0     EOR #$C000
//   $81:8A0D  95 04        STA $04,X
//   $81:8A0F  B9 00 00     LDA $0000,Y
//   $81:8A12  49 00 C0     EOR #$C000
//   $81:8A15  4C 81 89     JMP $8981
#include "host_calls.h"
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_81890E_M0X0(RecompCpu* cpu) {
    KitBarrierHold routine_hold_;                                        // hold_if: up from its site until the routine returns
    KIT_PROLOGUE("CODE_81890E_M0X0", 0x81890E);

    KIT_BLOCK(0x81890E, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xCD, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0895)));       // $81:890E  LDA $0895
    kit_and16<kNoFlags>(cpu, 0xFFF8);                                    // $81:8911  AND #$FFF8
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x08A7)));                 // $81:8914  CMP $08A7
    if (kit_branch(cpu, 0x81890E, !cpu->flag_z)) goto block_891A;        // $81:8917  BNE $891A

    KIT_BLOCK(0x818919, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0x818919);                                                   // $81:8919  RTL

block_891A:
    kit_host_value(cpu, host_call::stream_shift_begin, 0);               // host_ask stream_shift_begin
    if (kit_host_value(cpu, host_call::stream_shift_active, 0)) routine_hold_.enter(); // hold_if stream_shift_active
    KIT_BLOCK(0x81891A, kit_cycles(kW16, kW16, {0xAD, 0x29, 0x18, 0x65, 0x85, 0xAD, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));       // $81:891A  LDA $088B
    kit_and16<kNoFlags>(cpu, 0xFFE0);                                    // $81:891D  AND #$FFE0
    kit_clc(cpu);                                                        // $81:8920  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x81891A, 0xD3))); // $81:8921  ADC $D3
    kit_wr16(cpu, kit_dp_c(cpu, 0x81891A, 0x4C), cpu->a);                // $81:8923  STA $4C
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1A5B)));         // $81:8925  LDA $1A5B
    if (kit_branch(cpu, 0x81891A, !cpu->flag_n)) goto block_892F;        // $81:8928  BPL $892F

    KIT_BLOCK(0x81892A, kit_cycles(kW16, kW16, {0xAD, 0x80}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0895)));                 // $81:892A  LDA $0895
    goto block_8936;                                                     // $81:892D  BRA $8936

block_892F:
    KIT_BLOCK(0x81892F, kit_cycles(kW16, kW16, {0xAD, 0x18, 0x69}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0895)));       // $81:892F  LDA $0895
    kit_clc(cpu);                                                        // $81:8932  CLC
    kit_adc16<kNoFlags>(cpu, 0x00E0);                                    // $81:8933  ADC #$00E0

block_8936:
    KIT_BLOCK(0x818936, kit_cycles(kW16, kW16, {0xA8, 0x29, 0x4A, 0x4A, 0x4A, 0x4A, 0x65, 0x85, 0x98, 0x29, 0x6D, 0x85, 0x98, 0x29, 0x49, 0x6D, 0x85, 0xA5, 0x48, 0xAB, 0xA2}));
    kit_tay16<kNoFlags>(cpu);                                            // $81:8936  TAY
    kit_and16<kNoFlags>(cpu, 0x01E0);                                    // $81:8937  AND #$01E0
    kit_lsr_a16<kNoFlags>(cpu);                                          // $81:893A  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $81:893B  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $81:893C  LSR A
    kit_lsr_a16<kFlagC>(cpu);                                            // $81:893D  LSR A
    kit_adc16<kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x818936, 0x4C))); // $81:893E  ADC $4C
    kit_wr16(cpu, kit_dp_c(cpu, 0x818936, 0x4C), cpu->a);                // $81:8940  STA $4C
    kit_tya16<kNoFlags>(cpu);                                            // $81:8942  TYA
    kit_and16<kNoFlags>(cpu, 0x0018);                                    // $81:8943  AND #$0018
    kit_adc16<kFlagC>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1B11)));         // $81:8946  ADC $1B11
    kit_wr16(cpu, kit_dp_c(cpu, 0x818936, 0x4E), cpu->a);                // $81:8949  STA $4E
    kit_tya16<kNoFlags>(cpu);                                            // $81:894B  TYA
    kit_and16<kNoFlags>(cpu, 0x0018);                                    // $81:894C  AND #$0018
    kit_eor16<kNoFlags>(cpu, 0x0018);                                    // $81:894F  EOR #$0018
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1B11)));       // $81:8952  ADC $1B11
    kit_wr16(cpu, kit_dp_c(cpu, 0x818936, 0x50), cpu->a);                // $81:8955  STA $50
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x818936, 0xD5))); // $81:8957  LDA $D5
    kit_pha16(cpu);                                                      // $81:8959  PHA
    kit_plb<kNoFlags>(cpu);                                              // $81:895A  PLB
    kit_ldx16<kNoFlags>(cpu, 0x0A2D);                                    // $81:895B  LDX #$0A2D

block_895E:
    KIT_BLOCK(0x81895E, kit_cycles(kW16, kW16, {0xB2, 0x30}));
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_dp_ind_c(cpu, 0x81895E, 0x4C))); // $81:895E  LDA ($4C)
    if (kit_branch(cpu, 0x81895E, cpu->flag_n)) goto block_89C2;         // $81:8960  BMI $89C2

    KIT_BLOCK(0x818962, kit_cycles(kW16, kW16, {0x89, 0xD0}));
    kit_bit_imm16(cpu, 0x4000);                                          // $81:8962  BIT #$4000
    if (kit_branch(cpu, 0x818962, !cpu->flag_z)) goto block_899A;        // $81:8965  BNE $899A

    KIT_BLOCK(0x818967, kit_cycles(kW16, kW16, {0x0A, 0x0A, 0x0A, 0x0A, 0x0A, 0x65, 0xA8, 0xB9, 0x95, 0xB9, 0x95, 0xB9, 0x95, 0xB9}));
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:8967  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:8968  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:8969  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:896A  ASL A
    kit_asl_a16<kFlagC>(cpu);                                            // $81:896B  ASL A
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x818967, 0x4E))); // $81:896C  ADC $4E
    kit_tay16<kNoFlags>(cpu);                                            // $81:896E  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x818967, 0x0000))); // $81:896F  LDA $0000,Y
    kit_wr16(cpu, kit_dp_x_c(cpu, 0x818967, 0x00), cpu->a);              // $81:8972  STA $00,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x818967, 0x0002))); // $81:8974  LDA $0002,Y
    kit_wr16(cpu, kit_dp_x_c(cpu, 0x818967, 0x02), cpu->a);              // $81:8977  STA $02,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x818967, 0x0004))); // $81:8979  LDA $0004,Y
    kit_wr16(cpu, kit_dp_x_c(cpu, 0x818967, 0x04), cpu->a);              // $81:897C  STA $04,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x818967, 0x0006))); // $81:897E  LDA $0006,Y

block_8981:
    KIT_BLOCK(0x818981, kit_cycles(kW16, kW16, {0x95, 0xA5, 0x18, 0x69, 0x85, 0x8A, 0x18, 0x69, 0xAA, 0xC9, 0xD0}));
    kit_wr16(cpu, kit_dp_x_c(cpu, 0x818981, 0x06), cpu->a);              // $81:8981  STA $06,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x818981, 0x4C))); // $81:8983  LDA $4C
    kit_clc(cpu);                                                        // $81:8985  CLC
    kit_adc16<kNoFlags>(cpu, 0x0020);                                    // $81:8986  ADC #$0020
    kit_wr16(cpu, kit_dp_c(cpu, 0x818981, 0x4C), cpu->a);                // $81:8989  STA $4C
    kit_txa16<kNoFlags>(cpu);                                            // $81:898B  TXA
    kit_clc(cpu);                                                        // $81:898C  CLC
    kit_adc16<kFlagV>(cpu, 0x0008);                                      // $81:898D  ADC #$0008
    kit_tax16<kNoFlags>(cpu);                                            // $81:8990  TAX
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0A75);                             // $81:8991  CMP #$0A75
    if (kit_branch(cpu, 0x818981, !cpu->flag_z)) goto block_895E;        // $81:8994  BNE $895E

    KIT_BLOCK(0x818996, kit_cycles(kW16, kW16, {0xAB, 0x4C}));
    kit_plb(cpu);                                                        // $81:8996  PLB
    KIT_JMP(lbl::CODE_818A18, 0x818997);                                 // $81:8997  JMP $8A18

block_899A:
    KIT_BLOCK(0x81899A, kit_cycles(kW16, kW16, {0x0A, 0x0A, 0x0A, 0x0A, 0x0A, 0x65, 0xA8, 0xB9, 0x49, 0x95, 0xB9, 0x49, 0x95, 0xB9, 0x49, 0x95, 0xB9, 0x49, 0x80}));
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:899A  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:899B  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:899C  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:899D  ASL A
    kit_asl_a16<kFlagC>(cpu);                                            // $81:899E  ASL A
    kit_adc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x81899A, 0x4E))); // $81:899F  ADC $4E
    kit_tay16<kNoFlags>(cpu);                                            // $81:89A1  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x81899A, 0x0006))); // $81:89A2  LDA $0006,Y
    kit_eor16<kNoFlags>(cpu, 0x4000);                                    // $81:89A5  EOR #$4000
    kit_wr16(cpu, kit_dp_x_c(cpu, 0x81899A, 0x00), cpu->a);              // $81:89A8  STA $00,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x81899A, 0x0004))); // $81:89AA  LDA $0004,Y
    kit_eor16<kNoFlags>(cpu, 0x4000);                                    // $81:89AD  EOR #$4000
    kit_wr16(cpu, kit_dp_x_c(cpu, 0x81899A, 0x02), cpu->a);              // $81:89B0  STA $02,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x81899A, 0x0002))); // $81:89B2  LDA $0002,Y
    kit_eor16<kNoFlags>(cpu, 0x4000);                                    // $81:89B5  EOR #$4000
    kit_wr16(cpu, kit_dp_x_c(cpu, 0x81899A, 0x04), cpu->a);              // $81:89B8  STA $04,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x81899A, 0x0000))); // $81:89BA  LDA $0000,Y
    kit_eor16(cpu, 0x4000);                                              // $81:89BD  EOR #$4000
    goto block_8981;                                                     // $81:89C0  BRA $8981

block_89C2:
    KIT_BLOCK(0x8189C2, kit_cycles(kW16, kW16, {0x89, 0xD0}));
    kit_bit_imm16(cpu, 0x4000);                                          // $81:89C2  BIT #$4000
    if (kit_branch(cpu, 0x8189C2, !cpu->flag_z)) goto block_89EF;        // $81:89C5  BNE $89EF

    KIT_BLOCK(0x8189C7, kit_cycles(kW16, kW16, {0x0A, 0x0A, 0x0A, 0x0A, 0x0A, 0x65, 0xA8, 0xB9, 0x49, 0x95, 0xB9, 0x49, 0x95, 0xB9, 0x49, 0x95, 0xB9, 0x49, 0x80}));
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:89C7  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:89C8  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:89C9  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:89CA  ASL A
    kit_asl_a16<kFlagC>(cpu);                                            // $81:89CB  ASL A
    kit_adc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x8189C7, 0x50))); // $81:89CC  ADC $50
    kit_tay16<kNoFlags>(cpu);                                            // $81:89CE  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x8189C7, 0x0000))); // $81:89CF  LDA $0000,Y
    kit_eor16<kNoFlags>(cpu, 0x8000);                                    // $81:89D2  EOR #$8000
    kit_wr16(cpu, kit_dp_x_c(cpu, 0x8189C7, 0x00), cpu->a);              // $81:89D5  STA $00,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x8189C7, 0x0002))); // $81:89D7  LDA $0002,Y
    kit_eor16<kNoFlags>(cpu, 0x8000);                                    // $81:89DA  EOR #$8000
    kit_wr16(cpu, kit_dp_x_c(cpu, 0x8189C7, 0x02), cpu->a);              // $81:89DD  STA $02,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x8189C7, 0x0004))); // $81:89DF  LDA $0004,Y
    kit_eor16<kNoFlags>(cpu, 0x8000);                                    // $81:89E2  EOR #$8000
    kit_wr16(cpu, kit_dp_x_c(cpu, 0x8189C7, 0x04), cpu->a);              // $81:89E5  STA $04,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x8189C7, 0x0006))); // $81:89E7  LDA $0006,Y
    kit_eor16(cpu, 0x8000);                                              // $81:89EA  EOR #$8000
    goto block_8981;                                                     // $81:89ED  BRA $8981

block_89EF:
    KIT_BLOCK(0x8189EF, kit_cycles(kW16, kW16, {0x0A, 0x0A, 0x0A, 0x0A, 0x0A, 0x65, 0xA8, 0xB9, 0x49, 0x95, 0xB9, 0x49, 0x95, 0xB9, 0x49, 0x95, 0xB9, 0x49, 0x4C}));
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:89EF  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:89F0  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:89F1  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:89F2  ASL A
    kit_asl_a16<kFlagC>(cpu);                                            // $81:89F3  ASL A
    kit_adc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x8189EF, 0x50))); // $81:89F4  ADC $50
    kit_tay16<kNoFlags>(cpu);                                            // $81:89F6  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x8189EF, 0x0006))); // $81:89F7  LDA $0006,Y
    kit_eor16<kNoFlags>(cpu, 0xC000);                                    // $81:89FA  EOR #$C000
    kit_wr16(cpu, kit_dp_x_c(cpu, 0x8189EF, 0x00), cpu->a);              // $81:89FD  STA $00,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x8189EF, 0x0004))); // $81:89FF  LDA $0004,Y
    kit_eor16<kNoFlags>(cpu, 0xC000);                                    // $81:8A02  EOR #$C000
    kit_wr16(cpu, kit_dp_x_c(cpu, 0x8189EF, 0x02), cpu->a);              // $81:8A05  STA $02,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x8189EF, 0x0002))); // $81:8A07  LDA $0002,Y
    kit_eor16<kNoFlags>(cpu, 0xC000);                                    // $81:8A0A  EOR #$C000
    kit_wr16(cpu, kit_dp_x_c(cpu, 0x8189EF, 0x04), cpu->a);              // $81:8A0D  STA $04,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x8189EF, 0x0000))); // $81:8A0F  LDA $0000,Y
    kit_eor16(cpu, 0xC000);                                              // $81:8A12  EOR #$C000
    goto block_8981;                                                     // $81:8A15  JMP $8981
}
