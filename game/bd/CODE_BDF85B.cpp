// One-sided vertical window test of the current sprite, carry clear inside:
// d = YReference + 64 - y (kept in dp $76); with a negative Y speed the
// sprite is outside when camera y + 352 - d is negative, otherwise when
// camera y - d is not negative. The bytes are reconstructed from the
// routine's steps.
//
// free bytes: $BD:F85B $82 direct page, not absolute $0082 (shortest)
// free bytes: $BD:F85D $4A direct page, not absolute $004A (shortest)
// free bytes: $BD:F867 $BD:F875 $BD:F880 $76 direct page, not absolute $0076 (shortest)
// stated at: $BD:F85B block
// stated at: $BD:F86E block
// stated at: $BD:F879 block
// stated at: $BD:F87A RTS
// stated at: $BD:F87B block
// stated at: $BD:F87C RTS
// stated at: $BD:F87D block
// stated at: $BD:F884 block
// stated at: $BD:F885 RTS
//
// precision: reconstructed
//
//   $BD:F85B  A6 82        LDX $82  // cycles 31
//   $BD:F85D  A5 4A        LDA $4A
//   $BD:F85F  18           CLC
//   $BD:F860  69 40 00     ADC #$0040
//   $BD:F863  38           SEC
//   $BD:F864  FD C1 0B     SBC $0BC1,X
//   $BD:F867  85 76        STA $76
//   $BD:F869  BD F1 0E     LDA $0EF1,X
//   $BD:F86C  10 0F        BPL $F87D
//   $BD:F86E  AD 95 08     LDA $0895  // cycles 16
//   $BD:F871  18           CLC
//   $BD:F872  69 60 01     ADC #$0160
//   $BD:F875  C5 76        CMP $76
//   $BD:F877  30 02        BMI $F87B
//   $BD:F879  18           CLC  // cycles 8
//   $BD:F87A  60           RTS
//   $BD:F87B  38           SEC
//   $BD:F87C  60           RTS
//   $BD:F87D  AD 95 08     LDA $0895
//   $BD:F880  C5 76        CMP $76
//   $BD:F882  10 F7        BPL $F87B
//   $BD:F884  18           CLC
//   $BD:F885  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BDF85B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BDF85B_M0X0", 0xBDF85B);

    KIT_BLOCK(0xBDF85B, kit_cycles(kW16, kW16, {0xA6, 0xA5, 0x18, 0x69, 0x38, 0xFD, 0x85, 0xBD, 0x10}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDF85B, 0x82))); // $BD:F85B  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDF85B, 0x4A))); // $BD:F85D  LDA $4A
    kit_clc(cpu);                                                        // $BD:F85F  CLC
    kit_adc16<kNoFlags>(cpu, 0x0040);                                    // $BD:F860  ADC #$0040
    kit_sec(cpu);                                                        // $BD:F863  SEC
    kit_sbc16<kFlagV>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBDF85B, 0x0BC1))); // $BD:F864  SBC $0BC1,X
    kit_wr16(cpu, kit_dp_c(cpu, 0xBDF85B, 0x76), cpu->a);                // $BD:F867  STA $76
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBDF85B, 0x0EF1))); // $BD:F869  LDA $0EF1,X
    if (kit_branch(cpu, 0xBDF85B, !cpu->flag_n)) goto block_F87D;        // $BD:F86C  BPL $F87D

    KIT_BLOCK(0xBDF86E, kit_cycles(kW16, kW16, {0xAD, 0x18, 0x69, 0xC5, 0x30}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0895)));       // $BD:F86E  LDA $0895
    kit_clc(cpu);                                                        // $BD:F871  CLC
    kit_adc16<kFlagV>(cpu, 0x0160);                                      // $BD:F872  ADC #$0160
    kit_cmp16<kFlagN | kFlagZ>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDF86E, 0x76))); // $BD:F875  CMP $76
    if (kit_branch(cpu, 0xBDF86E, cpu->flag_n)) goto block_F87B;         // $BD:F877  BMI $F87B

    KIT_BLOCK(0xBDF879, kit_cycles(kW16, kW16, {0x18, 0x60}));
    kit_clc(cpu);                                                        // $BD:F879  CLC
    KIT_RTS(0xBDF87A);                                                   // $BD:F87A  RTS

block_F87B:
    KIT_BLOCK(0xBDF87B, kit_cycles(kW16, kW16, {0x38, 0x60}));
    kit_sec(cpu);                                                        // $BD:F87B  SEC
    KIT_RTS(0xBDF87C);                                                   // $BD:F87C  RTS

block_F87D:
    KIT_BLOCK(0xBDF87D, kit_cycles(kW16, kW16, {0xAD, 0xC5, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0895)));       // $BD:F87D  LDA $0895
    kit_cmp16<kFlagN | kFlagZ>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDF87D, 0x76))); // $BD:F880  CMP $76
    if (kit_branch(cpu, 0xBDF87D, !cpu->flag_n)) goto block_F87B;        // $BD:F882  BPL $F87B

    KIT_BLOCK(0xBDF884, kit_cycles(kW16, kW16, {0x18, 0x60}));
    kit_clc(cpu);                                                        // $BD:F884  CLC
    KIT_RTS(0xBDF885);                                                   // $BD:F885  RTS
}
