// Wide fixed-margin window test of the current sprite, carry clear inside:
// L = camera x - 128, R = L + 512 (a bound L of $FC00 or more is a wrapped
// bound: x from 0 to L passes), then the band d = YReference + 32 - y (kept
// in dp $76) with camera y - d negative and camera y + 288 - d not negative.
// The bytes are reconstructed from the routine's steps.
//
// free bytes: $BD:F7D4 $82 direct page, not absolute $0082 (shortest)
// free bytes: $BD:F7ED $4A direct page, not absolute $004A (shortest)
// free bytes: $BD:F7F7 $BD:F7FC $BD:F804 $76 direct page, not absolute $0076 (shortest)
// free bytes: $BD:F814 BRA, not JMP (shortest)
// stated at: $BD:F7D4 block
// stated at: $BD:F7DF block
// stated at: $BD:F7E4 block
// stated at: $BD:F7ED block
// stated at: $BD:F800 block
// stated at: $BD:F808 block
// stated at: $BD:F809 RTS
// stated at: $BD:F80A block
// stated at: $BD:F80F block
// stated at: $BD:F814 block
// stated at: $BD:F816 block
// stated at: $BD:F817 RTS
//
// precision: reconstructed
//
//   $BD:F7D4  A6 82        LDX $82
//   $BD:F7D6  AD 8B 08     LDA $088B
//   $BD:F7D9  38           SEC
//   $BD:F7DA  E9 80 00     SBC #$0080
//   $BD:F7DD  30 2B        BMI $F80A
//   $BD:F7DF  DD 19 0B     CMP $0B19,X
//   $BD:F7E2  B0 32        BCS $F816
//   $BD:F7E4  18           CLC
//   $BD:F7E5  69 00 02     ADC #$0200
//   $BD:F7E8  DD 19 0B     CMP $0B19,X
//   $BD:F7EB  90 29        BCC $F816
//   $BD:F7ED  A5 4A        LDA $4A
//   $BD:F7EF  18           CLC
//   $BD:F7F0  69 20 00     ADC #$0020
//   $BD:F7F3  38           SEC
//   $BD:F7F4  FD C1 0B     SBC $0BC1,X
//   $BD:F7F7  85 76        STA $76
//   $BD:F7F9  AD 95 08     LDA $0895
//   $BD:F7FC  C5 76        CMP $76
//   $BD:F7FE  10 16        BPL $F816
//   $BD:F800  18           CLC
//   $BD:F801  69 20 01     ADC #$0120
//   $BD:F804  C5 76        CMP $76
//   $BD:F806  30 0E        BMI $F816
//   $BD:F808  18           CLC
//   $BD:F809  60           RTS
//   $BD:F80A  C9 00 FC     CMP #$FC00
//   $BD:F80D  90 D0        BCC $F7DF
//   $BD:F80F  DD 19 0B     CMP $0B19,X
//   $BD:F812  90 02        BCC $F816
//   $BD:F814  80 CE        BRA $F7E4
//   $BD:F816  38           SEC
//   $BD:F817  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BDF7D4_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BDF7D4_M0X0", 0xBDF7D4);

    KIT_BLOCK(0xBDF7D4, kit_cycles(kW16, kW16, {0xA6, 0xAD, 0x38, 0xE9, 0x30}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDF7D4, 0x82))); // $BD:F7D4  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));       // $BD:F7D6  LDA $088B
    kit_sec(cpu);                                                        // $BD:F7D9  SEC
    kit_sbc16<kFlagN | kFlagV>(cpu, 0x0080);                             // $BD:F7DA  SBC #$0080
    if (kit_branch(cpu, 0xBDF7D4, cpu->flag_n)) goto block_F80A;         // $BD:F7DD  BMI $F80A

block_F7DF:
    KIT_BLOCK(0xBDF7DF, kit_cycles(kW16, kW16, {0xDD, 0xB0}));
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBDF7DF, 0x0B19)));  // $BD:F7DF  CMP $0B19,X
    if (kit_branch(cpu, 0xBDF7DF, cpu->flag_c)) goto block_F816;         // $BD:F7E2  BCS $F816

block_F7E4:
    KIT_BLOCK(0xBDF7E4, kit_cycles(kW16, kW16, {0x18, 0x69, 0xDD, 0x90}));
    kit_clc(cpu);                                                        // $BD:F7E4  CLC
    kit_adc16<kFlagV>(cpu, 0x0200);                                      // $BD:F7E5  ADC #$0200
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBDF7E4, 0x0B19)));  // $BD:F7E8  CMP $0B19,X
    if (kit_branch(cpu, 0xBDF7E4, !cpu->flag_c)) goto block_F816;        // $BD:F7EB  BCC $F816

    KIT_BLOCK(0xBDF7ED, kit_cycles(kW16, kW16, {0xA5, 0x18, 0x69, 0x38, 0xFD, 0x85, 0xAD, 0xC5, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDF7ED, 0x4A))); // $BD:F7ED  LDA $4A
    kit_clc(cpu);                                                        // $BD:F7EF  CLC
    kit_adc16<kNoFlags>(cpu, 0x0020);                                    // $BD:F7F0  ADC #$0020
    kit_sec(cpu);                                                        // $BD:F7F3  SEC
    kit_sbc16<kFlagV>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBDF7ED, 0x0BC1))); // $BD:F7F4  SBC $0BC1,X
    kit_wr16(cpu, kit_dp_c(cpu, 0xBDF7ED, 0x76), cpu->a);                // $BD:F7F7  STA $76
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0895)));       // $BD:F7F9  LDA $0895
    kit_cmp16<kFlagN | kFlagZ>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDF7ED, 0x76))); // $BD:F7FC  CMP $76
    if (kit_branch(cpu, 0xBDF7ED, !cpu->flag_n)) goto block_F816;        // $BD:F7FE  BPL $F816

    KIT_BLOCK(0xBDF800, kit_cycles(kW16, kW16, {0x18, 0x69, 0xC5, 0x30}));
    kit_clc(cpu);                                                        // $BD:F800  CLC
    kit_adc16<kFlagV>(cpu, 0x0120);                                      // $BD:F801  ADC #$0120
    kit_cmp16<kFlagN | kFlagZ>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDF800, 0x76))); // $BD:F804  CMP $76
    if (kit_branch(cpu, 0xBDF800, cpu->flag_n)) goto block_F816;         // $BD:F806  BMI $F816

    KIT_BLOCK(0xBDF808, kit_cycles(kW16, kW16, {0x18, 0x60}));
    kit_clc(cpu);                                                        // $BD:F808  CLC
    KIT_RTS(0xBDF809);                                                   // $BD:F809  RTS

block_F80A:
    KIT_BLOCK(0xBDF80A, kit_cycles(kW16, kW16, {0xC9, 0x90}));
    kit_cmp16<kFlagC>(cpu, 0xFC00);                                      // $BD:F80A  CMP #$FC00
    if (kit_branch(cpu, 0xBDF80A, !cpu->flag_c)) goto block_F7DF;        // $BD:F80D  BCC $F7DF

    KIT_BLOCK(0xBDF80F, kit_cycles(kW16, kW16, {0xDD, 0x90}));
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBDF80F, 0x0B19)));  // $BD:F80F  CMP $0B19,X
    if (kit_branch(cpu, 0xBDF80F, !cpu->flag_c)) goto block_F816;        // $BD:F812  BCC $F816

    KIT_BLOCK(0xBDF814, kit_cycles(kW16, kW16, {0x80}));
    goto block_F7E4;                                                     // $BD:F814  BRA $F7E4

block_F816:
    KIT_BLOCK(0xBDF816, kit_cycles(kW16, kW16, {0x38, 0x60}));
    kit_sec(cpu);                                                        // $BD:F816  SEC
    KIT_RTS(0xBDF817);                                                   // $BD:F817  RTS
}
