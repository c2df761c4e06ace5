// The partner's follow-path fill: FollowPathBuffer entries 0-15 get a
// straight path of sixteenths from the partner (slot in X) toward the
// active hero's last recorded point (PrevPathX/PrevPathY of the slot in Y),
// each step the running sum of the difference shifted right four places
// with its sign, status 0 and the animation number in A; read index 0,
// write index $20. dp $4C-$56 and $76 hold the loop's state. The bytes are
// reconstructed from the routine's steps.
//
// free bytes: $BC:B895 $BC:B8FF $76 direct page, not absolute $0076 (shortest)
// free bytes: $BC:B89E $BC:B8C5 $4C direct page, not absolute $004C (shortest)
// free bytes: $BC:B8A4 $BC:B8C2 $BC:B8C7 $54 direct page, not absolute $0054 (shortest)
// free bytes: $BC:B8AD $BC:B8E2 $4E direct page, not absolute $004E (shortest)
// free bytes: $BC:B8B3 $BC:B8DF $BC:B8E4 $56 direct page, not absolute $0056 (shortest)
// free bytes: $BC:B8B8 $BC:B8DA $50 direct page, not absolute $0050 (shortest)
// free bytes: $BC:B8BD $BC:B8F7 $52 direct page, not absolute $0052 (shortest)
// stated at: $BC:B895 block
// stated at: $BC:B8C2 block
// stated at: $BC:B909 BMI
// stated at: $BC:B90B block
// stated at: $BC:B911 RTL
//
// precision: reconstructed
//
//   $BC:B895  85 76        STA $76  // cycles 75
//   $BC:B897  B9 C1 0F     LDA $0FC1,Y
//   $BC:B89A  38           SEC
//   $BC:B89B  FD 19 0B     SBC $0B19,X
//   $BC:B89E  85 4C        STA $4C
//   $BC:B8A0  49 FF FF     EOR #$FFFF
//   $BC:B8A3  1A           INC A
//   $BC:B8A4  85 54        STA $54
//   $BC:B8A6  B9 F5 0F     LDA $0FF5,Y
//   $BC:B8A9  38           SEC
//   $BC:B8AA  FD C1 0B     SBC $0BC1,X
//   $BC:B8AD  85 4E        STA $4E
//   $BC:B8AF  49 FF FF     EOR #$FFFF
//   $BC:B8B2  1A           INC A
//   $BC:B8B3  85 56        STA $56
//   $BC:B8B5  BD 19 0B     LDA $0B19,X
//   $BC:B8B8  85 50        STA $50
//   $BC:B8BA  BD C1 0B     LDA $0BC1,X
//   $BC:B8BD  85 52        STA $52
//   $BC:B8BF  A2 00 00     LDX #$0000
//   $BC:B8C2  A5 54        LDA $54  // cycles 117
//   $BC:B8C4  18           CLC
//   $BC:B8C5  65 4C        ADC $4C
//   $BC:B8C7  85 54        STA $54
//   $BC:B8C9  C9 00 80     CMP #$8000
//   $BC:B8CC  6A           ROR A
//   $BC:B8CD  C9 00 80     CMP #$8000
//   $BC:B8D0  6A           ROR A
//   $BC:B8D1  C9 00 80     CMP #$8000
//   $BC:B8D4  6A           ROR A
//   $BC:B8D5  C9 00 80     CMP #$8000
//   $BC:B8D8  6A           ROR A
//   $BC:B8D9  18           CLC
//   $BC:B8DA  65 50        ADC $50
//   $BC:B8DC  9D 15 18     STA $1815,X
//   $BC:B8DF  A5 56        LDA $56
//   $BC:B8E1  18           CLC
//   $BC:B8E2  65 4E        ADC $4E
//   $BC:B8E4  85 56        STA $56
//   $BC:B8E6  C9 00 80     CMP #$8000
//   $BC:B8E9  6A           ROR A
//   $BC:B8EA  C9 00 80     CMP #$8000
//   $BC:B8ED  6A           ROR A
//   $BC:B8EE  C9 00 80     CMP #$8000
//   $BC:B8F1  6A           ROR A
//   $BC:B8F2  C9 00 80     CMP #$8000
//   $BC:B8F5  6A           ROR A
//   $BC:B8F6  18           CLC
//   $BC:B8F7  65 52        ADC $52
//   $BC:B8F9  9D 55 18     STA $1855,X
//   $BC:B8FC  9E 95 18     STZ $1895,X
//   $BC:B8FF  A5 76        LDA $76
//   $BC:B901  9D D5 18     STA $18D5,X
//   $BC:B904  E8           INX
//   $BC:B905  E8           INX
//   $BC:B906  E0 20 00     CPX #$0020
//   $BC:B909  30 B7        BMI $B8C2
//   $BC:B90B  9C 11 18     STZ $1811  // cycles 16
//   $BC:B90E  8E 13 18     STX $1813
//   $BC:B911  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCB895_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCB895_M0X0", 0xBCB895);

    KIT_BLOCK(0xBCB895, kit_cycles(kW16, kW16, {0x85, 0xB9, 0x38, 0xFD, 0x85, 0x49, 0x1A, 0x85, 0xB9, 0x38, 0xFD, 0x85, 0x49, 0x1A, 0x85, 0xBD, 0x85, 0xBD, 0x85, 0xA2}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xBCB895, 0x76), cpu->a);                // $BC:B895  STA $76
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBCB895, 0x0FC1))); // $BC:B897  LDA $0FC1,Y
    kit_sec(cpu);                                                        // $BC:B89A  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBCB895, 0x0B19))); // $BC:B89B  SBC $0B19,X
    kit_wr16(cpu, kit_dp_c(cpu, 0xBCB895, 0x4C), cpu->a);                // $BC:B89E  STA $4C
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BC:B8A0  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $BC:B8A3  INC A
    kit_wr16(cpu, kit_dp_c(cpu, 0xBCB895, 0x54), cpu->a);                // $BC:B8A4  STA $54
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBCB895, 0x0FF5))); // $BC:B8A6  LDA $0FF5,Y
    kit_sec(cpu);                                                        // $BC:B8A9  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBCB895, 0x0BC1))); // $BC:B8AA  SBC $0BC1,X
    kit_wr16(cpu, kit_dp_c(cpu, 0xBCB895, 0x4E), cpu->a);                // $BC:B8AD  STA $4E
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BC:B8AF  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $BC:B8B2  INC A
    kit_wr16(cpu, kit_dp_c(cpu, 0xBCB895, 0x56), cpu->a);                // $BC:B8B3  STA $56
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBCB895, 0x0B19))); // $BC:B8B5  LDA $0B19,X
    kit_wr16(cpu, kit_dp_c(cpu, 0xBCB895, 0x50), cpu->a);                // $BC:B8B8  STA $50
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBCB895, 0x0BC1))); // $BC:B8BA  LDA $0BC1,X
    kit_wr16(cpu, kit_dp_c(cpu, 0xBCB895, 0x52), cpu->a);                // $BC:B8BD  STA $52
    kit_ldx16<kNoFlags>(cpu, 0x0000);                                    // $BC:B8BF  LDX #$0000

block_B8C2:
    KIT_BLOCK(0xBCB8C2, kit_cycles(kW16, kW16, {0xA5, 0x18, 0x65, 0x85, 0xC9, 0x6A, 0xC9, 0x6A, 0xC9, 0x6A, 0xC9, 0x6A, 0x18, 0x65, 0x9D, 0xA5, 0x18, 0x65, 0x85, 0xC9, 0x6A, 0xC9, 0x6A, 0xC9, 0x6A, 0xC9, 0x6A, 0x18, 0x65, 0x9D, 0x9E, 0xA5, 0x9D, 0xE8, 0xE8, 0xE0, 0x30}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBCB8C2, 0x54))); // $BC:B8C2  LDA $54
    kit_clc(cpu);                                                        // $BC:B8C4  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBCB8C2, 0x4C))); // $BC:B8C5  ADC $4C
    kit_wr16(cpu, kit_dp_c(cpu, 0xBCB8C2, 0x54), cpu->a);                // $BC:B8C7  STA $54
    kit_cmp16<kFlagC>(cpu, 0x8000);                                      // $BC:B8C9  CMP #$8000
    kit_ror_a16<kNoFlags>(cpu);                                          // $BC:B8CC  ROR A
    kit_cmp16<kFlagC>(cpu, 0x8000);                                      // $BC:B8CD  CMP #$8000
    kit_ror_a16<kNoFlags>(cpu);                                          // $BC:B8D0  ROR A
    kit_cmp16<kFlagC>(cpu, 0x8000);                                      // $BC:B8D1  CMP #$8000
    kit_ror_a16<kNoFlags>(cpu);                                          // $BC:B8D4  ROR A
    kit_cmp16<kFlagC>(cpu, 0x8000);                                      // $BC:B8D5  CMP #$8000
    kit_ror_a16<kNoFlags>(cpu);                                          // $BC:B8D8  ROR A
    kit_clc(cpu);                                                        // $BC:B8D9  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBCB8C2, 0x50))); // $BC:B8DA  ADC $50
    kit_wr16(cpu, kit_abs_x(cpu, 0x1815), cpu->a);                       // $BC:B8DC  STA $1815,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBCB8C2, 0x56))); // $BC:B8DF  LDA $56
    kit_clc(cpu);                                                        // $BC:B8E1  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBCB8C2, 0x4E))); // $BC:B8E2  ADC $4E
    kit_wr16(cpu, kit_dp_c(cpu, 0xBCB8C2, 0x56), cpu->a);                // $BC:B8E4  STA $56
    kit_cmp16<kFlagC>(cpu, 0x8000);                                      // $BC:B8E6  CMP #$8000
    kit_ror_a16<kNoFlags>(cpu);                                          // $BC:B8E9  ROR A
    kit_cmp16<kFlagC>(cpu, 0x8000);                                      // $BC:B8EA  CMP #$8000
    kit_ror_a16<kNoFlags>(cpu);                                          // $BC:B8ED  ROR A
    kit_cmp16<kFlagC>(cpu, 0x8000);                                      // $BC:B8EE  CMP #$8000
    kit_ror_a16<kNoFlags>(cpu);                                          // $BC:B8F1  ROR A
    kit_cmp16<kFlagC>(cpu, 0x8000);                                      // $BC:B8F2  CMP #$8000
    kit_ror_a16<kNoFlags>(cpu);                                          // $BC:B8F5  ROR A
    kit_clc(cpu);                                                        // $BC:B8F6  CLC
    kit_adc16<kFlagV>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBCB8C2, 0x52))); // $BC:B8F7  ADC $52
    kit_wr16(cpu, kit_abs_x(cpu, 0x1855), cpu->a);                       // $BC:B8F9  STA $1855,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1895), 0);                            // $BC:B8FC  STZ $1895,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBCB8C2, 0x76))); // $BC:B8FF  LDA $76
    kit_wr16(cpu, kit_abs_x(cpu, 0x18D5), cpu->a);                       // $BC:B901  STA $18D5,X
    kit_inx16<kNoFlags>(cpu);                                            // $BC:B904  INX
    kit_inx16<kNoFlags>(cpu);                                            // $BC:B905  INX
    kit_cpx16(cpu, 0x0020);                                              // $BC:B906  CPX #$0020
    if (kit_branch(cpu, 0xBCB8C2, cpu->flag_n)) goto block_B8C2;         // $BC:B909  BMI $B8C2

    KIT_BLOCK(0xBCB90B, kit_cycles(kW16, kW16, {0x9C, 0x8E, 0x6B}));
    kit_wr16(cpu, kit_abs(cpu, 0x1811), 0);                              // $BC:B90B  STZ $1811
    kit_wr16(cpu, kit_abs(cpu, 0x1813), cpu->x);                         // $BC:B90E  STX $1813
    KIT_RTL(0xBCB911);                                                   // $BC:B911  RTL
}
