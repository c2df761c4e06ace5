// Animation rate of animation 3 from the X speed's magnitude m:
// (m >> 2) + (m >> 3) - $0020, at least $0060. The bound is a sign test, so
// the wrapped results of m below $0058 are raised to it too. Leaves
// dp $76 = m >> 2.
//
// Bytes reconstructed from the routine's steps; the block addresses and
// cycle counts fix them.
//
// extent: $BF:AB04-$AB24, the routine's stated addresses
// free bytes: $BF:AB0F $BF:AB13 $76 direct page, not absolute $0076 (shortest)
// stated at: $BF:AB04 block
// stated at: $BF:AB09 block
// stated at: $BF:AB0D block
// stated at: $BF:AB1E block
// stated at: $BF:AB21 block
// stated at: $BF:AB24 RTS
//
// precision: reconstructed
//
//   $BF:AB04  BD 89 0E     LDA $0E89,X  // cycles 7
//   $BF:AB07  10 04        BPL $AB0D
//   $BF:AB09  49 FF FF     EOR #$FFFF  // cycles 5
//   $BF:AB0C  1A           INC A
//   $BF:AB0D  4A           LSR A  // cycles 26
//   $BF:AB0E  4A           LSR A
//   $BF:AB0F  85 76        STA $76
//   $BF:AB11  4A           LSR A
//   $BF:AB12  18           CLC
//   $BF:AB13  65 76        ADC $76
//   $BF:AB15  38           SEC
//   $BF:AB16  E9 20 00     SBC #$0020
//   $BF:AB19  C9 60 00     CMP #$0060
//   $BF:AB1C  10 03        BPL $AB21
//   $BF:AB1E  A9 60 00     LDA #$0060  // cycles 3
//   $BF:AB21  9D 39 11     STA $1139,X  // cycles 12
//   $BF:AB24  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFAB04_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFAB04_M0X0", 0xBFAB04);

    KIT_BLOCK(0xBFAB04, kit_cycles(kW16, kW16, {0xBD, 0x10}));
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFAB04, 0x0E89))); // $BF:AB04  LDA $0E89,X
    if (kit_branch(cpu, 0xBFAB04, !cpu->flag_n)) goto block_AB0D;        // $BF:AB07  BPL $AB0D

    KIT_BLOCK(0xBFAB09, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:AB09  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $BF:AB0C  INC A

block_AB0D:
    KIT_BLOCK(0xBFAB0D, kit_cycles(kW16, kW16, {0x4A, 0x4A, 0x85, 0x4A, 0x18, 0x65, 0x38, 0xE9, 0xC9, 0x10}));
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BF:AB0D  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BF:AB0E  LSR A
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFAB0D, 0x76), cpu->a);                // $BF:AB0F  STA $76
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BF:AB11  LSR A
    kit_clc(cpu);                                                        // $BF:AB12  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFAB0D, 0x76))); // $BF:AB13  ADC $76
    kit_sec(cpu);                                                        // $BF:AB15  SEC
    kit_sbc16<kFlagV>(cpu, 0x0020);                                      // $BF:AB16  SBC #$0020
    kit_cmp16(cpu, 0x0060);                                              // $BF:AB19  CMP #$0060
    if (kit_branch(cpu, 0xBFAB0D, !cpu->flag_n)) goto block_AB21;        // $BF:AB1C  BPL $AB21

    KIT_BLOCK(0xBFAB1E, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0x0060);                                              // $BF:AB1E  LDA #$0060

block_AB21:
    KIT_BLOCK(0xBFAB21, kit_cycles(kW16, kW16, {0x9D, 0x60}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x1139), cpu->a);                       // $BF:AB21  STA $1139,X
    KIT_RTS(0xBFAB24);                                                   // $BF:AB24  RTS
}
