// Animation rate from the X speed: (m >> 2) + (m >> 3) of its magnitude m,
// at least $0060 (a sign test on the difference). Leaves dp $76 = m >> 2.
//
// Bytes reconstructed from the routine's steps; the block addresses and
// cycle counts fix them.
//
// free bytes: $BF:AB54 $BF:AB58 $76 direct page, not absolute $0076 (shortest)
// stated at: $BF:AB49 block
// stated at: $BF:AB4E block
// stated at: $BF:AB52 block
// stated at: $BF:AB52 LSR
// stated at: $BF:AB5F block
// stated at: $BF:AB62 block
// stated at: $BF:AB65 RTS
//
// precision: reconstructed
//
//   $BF:AB49  BD 89 0E     LDA $0E89,X  // cycles 7
//   $BF:AB4C  10 04        BPL $AB52
//   $BF:AB4E  49 FF FF     EOR #$FFFF  // cycles 5
//   $BF:AB51  1A           INC A
//   $BF:AB52  4A           LSR A  // cycles 21
//   $BF:AB53  4A           LSR A
//   $BF:AB54  85 76        STA $76
//   $BF:AB56  4A           LSR A
//   $BF:AB57  18           CLC
//   $BF:AB58  65 76        ADC $76
//   $BF:AB5A  C9 60 00     CMP #$0060
//   $BF:AB5D  10 03        BPL $AB62
//   $BF:AB5F  A9 60 00     LDA #$0060  // cycles 3
//   $BF:AB62  9D 39 11     STA $1139,X  // cycles 12
//   $BF:AB65  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFAB49_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFAB49_M0X0", 0xBFAB49);

    KIT_BLOCK(0xBFAB49, kit_cycles(kW16, kW16, {0xBD, 0x10}));
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFAB49, 0x0E89))); // $BF:AB49  LDA $0E89,X
    if (kit_branch(cpu, 0xBFAB49, !cpu->flag_n)) goto block_AB52;        // $BF:AB4C  BPL $AB52

    KIT_BLOCK(0xBFAB4E, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:AB4E  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $BF:AB51  INC A

block_AB52:
    KIT_BLOCK(0xBFAB52, kit_cycles(kW16, kW16, {0x4A, 0x4A, 0x85, 0x4A, 0x18, 0x65, 0xC9, 0x10}));
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BF:AB52  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BF:AB53  LSR A
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFAB52, 0x76), cpu->a);                // $BF:AB54  STA $76
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BF:AB56  LSR A
    kit_clc(cpu);                                                        // $BF:AB57  CLC
    kit_adc16<kFlagV>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFAB52, 0x76))); // $BF:AB58  ADC $76
    kit_cmp16(cpu, 0x0060);                                              // $BF:AB5A  CMP #$0060
    if (kit_branch(cpu, 0xBFAB52, !cpu->flag_n)) goto block_AB62;        // $BF:AB5D  BPL $AB62

    KIT_BLOCK(0xBFAB5F, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0x0060);                                              // $BF:AB5F  LDA #$0060

block_AB62:
    KIT_BLOCK(0xBFAB62, kit_cycles(kW16, kW16, {0x9D, 0x60}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x1139), cpu->a);                       // $BF:AB62  STA $1139,X
    KIT_RTS(0xBFAB65);                                                   // $BF:AB65  RTS
}
