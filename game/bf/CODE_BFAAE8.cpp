// Animation rate from the X speed: (m >> 1) + (m >> 2) of its magnitude m,
// at least $00C0 (a sign test on the difference). Leaves dp $76 = m >> 1.
//
// Bytes reconstructed from the routine's steps; the block addresses and
// cycle counts fix them.
//
// free bytes: $BF:AAF2 $BF:AAF6 $76 direct page, not absolute $0076 (shortest)
// stated at: $BF:AAE8 block
// stated at: $BF:AAED block
// stated at: $BF:AAF1 block
// stated at: $BF:AAF1 LSR
// stated at: $BF:AAFD block
// stated at: $BF:AB00 block
// stated at: $BF:AB03 RTS
//
// precision: reconstructed
//
//   $BF:AAE8  BD 89 0E     LDA $0E89,X  // cycles 7
//   $BF:AAEB  10 04        BPL $AAF1
//   $BF:AAED  49 FF FF     EOR #$FFFF  // cycles 5
//   $BF:AAF0  1A           INC A
//   $BF:AAF1  4A           LSR A  // cycles 19
//   $BF:AAF2  85 76        STA $76
//   $BF:AAF4  4A           LSR A
//   $BF:AAF5  18           CLC
//   $BF:AAF6  65 76        ADC $76
//   $BF:AAF8  C9 C0 00     CMP #$00C0
//   $BF:AAFB  10 03        BPL $AB00
//   $BF:AAFD  A9 C0 00     LDA #$00C0  // cycles 3
//   $BF:AB00  9D 39 11     STA $1139,X  // cycles 12
//   $BF:AB03  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFAAE8_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFAAE8_M0X0", 0xBFAAE8);

    KIT_BLOCK(0xBFAAE8, kit_cycles(kW16, kW16, {0xBD, 0x10}));
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFAAE8, 0x0E89))); // $BF:AAE8  LDA $0E89,X
    if (kit_branch(cpu, 0xBFAAE8, !cpu->flag_n)) goto block_AAF1;        // $BF:AAEB  BPL $AAF1

    KIT_BLOCK(0xBFAAED, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:AAED  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $BF:AAF0  INC A

block_AAF1:
    KIT_BLOCK(0xBFAAF1, kit_cycles(kW16, kW16, {0x4A, 0x85, 0x4A, 0x18, 0x65, 0xC9, 0x10}));
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BF:AAF1  LSR A
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFAAF1, 0x76), cpu->a);                // $BF:AAF2  STA $76
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BF:AAF4  LSR A
    kit_clc(cpu);                                                        // $BF:AAF5  CLC
    kit_adc16<kFlagV>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFAAF1, 0x76))); // $BF:AAF6  ADC $76
    kit_cmp16(cpu, 0x00C0);                                              // $BF:AAF8  CMP #$00C0
    if (kit_branch(cpu, 0xBFAAF1, !cpu->flag_n)) goto block_AB00;        // $BF:AAFB  BPL $AB00

    KIT_BLOCK(0xBFAAFD, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0x00C0);                                              // $BF:AAFD  LDA #$00C0

block_AB00:
    KIT_BLOCK(0xBFAB00, kit_cycles(kW16, kW16, {0x9D, 0x60}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x1139), cpu->a);                       // $BF:AB00  STA $1139,X
    KIT_RTS(0xBFAB03);                                                   // $BF:AB03  RTS
}
