// Animation rate from the X speed: m + (m >> 2) of its magnitude m, at
// least $00A0. The bound is a sign test on the difference, so sums of $80A0
// and more read as below it. Leaves dp $76 = m.
//
// Bytes reconstructed from the routine's steps; the block addresses and
// cycle counts fix them.
//
// free bytes: $BF:AB6F $BF:AB74 $76 direct page, not absolute $0076 (shortest)
// stated at: $BF:AB66 block
// stated at: $BF:AB6B block
// stated at: $BF:AB6F block
// stated at: $BF:AB7B block
// stated at: $BF:AB7E block
// stated at: $BF:AB81 RTS
//
// precision: reconstructed
//
//   $BF:AB66  BD 89 0E     LDA $0E89,X  // cycles 7
//   $BF:AB69  10 04        BPL $AB6F
//   $BF:AB6B  49 FF FF     EOR #$FFFF  // cycles 5
//   $BF:AB6E  1A           INC A
//   $BF:AB6F  85 76        STA $76  // cycles 19
//   $BF:AB71  4A           LSR A
//   $BF:AB72  4A           LSR A
//   $BF:AB73  18           CLC
//   $BF:AB74  65 76        ADC $76
//   $BF:AB76  C9 A0 00     CMP #$00A0
//   $BF:AB79  10 03        BPL $AB7E
//   $BF:AB7B  A9 A0 00     LDA #$00A0  // cycles 3
//   $BF:AB7E  9D 39 11     STA $1139,X  // cycles 12
//   $BF:AB81  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFAB66_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFAB66_M0X0", 0xBFAB66);

    KIT_BLOCK(0xBFAB66, kit_cycles(kW16, kW16, {0xBD, 0x10}));
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFAB66, 0x0E89))); // $BF:AB66  LDA $0E89,X
    if (kit_branch(cpu, 0xBFAB66, !cpu->flag_n)) goto block_AB6F;        // $BF:AB69  BPL $AB6F

    KIT_BLOCK(0xBFAB6B, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:AB6B  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $BF:AB6E  INC A

block_AB6F:
    KIT_BLOCK(0xBFAB6F, kit_cycles(kW16, kW16, {0x85, 0x4A, 0x4A, 0x18, 0x65, 0xC9, 0x10}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFAB6F, 0x76), cpu->a);                // $BF:AB6F  STA $76
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BF:AB71  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BF:AB72  LSR A
    kit_clc(cpu);                                                        // $BF:AB73  CLC
    kit_adc16<kFlagV>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFAB6F, 0x76))); // $BF:AB74  ADC $76
    kit_cmp16(cpu, 0x00A0);                                              // $BF:AB76  CMP #$00A0
    if (kit_branch(cpu, 0xBFAB6F, !cpu->flag_n)) goto block_AB7E;        // $BF:AB79  BPL $AB7E

    KIT_BLOCK(0xBFAB7B, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0x00A0);                                              // $BF:AB7B  LDA #$00A0

block_AB7E:
    KIT_BLOCK(0xBFAB7E, kit_cycles(kW16, kW16, {0x9D, 0x60}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x1139), cpu->a);                       // $BF:AB7E  STA $1139,X
    KIT_RTS(0xBFAB81);                                                   // $BF:AB81  RTS
}
