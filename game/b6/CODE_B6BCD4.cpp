// Revealed item, speed step: y speed + $FFC0, floored at $FA00 once the
// sum is negative (unsigned compare); X = the slot, A = the new speed.
//
// Bytes reconstructed from the routine's steps; the block addresses fix the
// instruction lengths.
//
// free bytes: $B6:BCD4 $82 direct page, not absolute $0082 (shortest)
// stated at: $B6:BCDF block
// stated at: $B6:BCE4 block
// stated at: $B6:BCE7 block
//
// precision: reconstructed
//
//   $B6:BCD4  A6 82        LDX $82
//   $B6:BCD6  A9 C0 FF     LDA #$FFC0
//   $B6:BCD9  18           CLC
//   $B6:BCDA  7D F1 0E     ADC $0EF1,X
//   $B6:BCDD  10 08        BPL $BCE7
//   $B6:BCDF  C9 00 FA     CMP #$FA00
//   $B6:BCE2  B0 03        BCS $BCE7
//   $B6:BCE4  A9 00 FA     LDA #$FA00
//   $B6:BCE7  9D F1 0E     STA $0EF1,X
//   $B6:BCEA  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6BCD4_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6BCD4_M0X0", 0xB6BCD4);

    KIT_BLOCK(0xB6BCD4, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x18, 0x7D, 0x10}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6BCD4, 0x82))); // $B6:BCD4  LDX $82
    kit_lda16<kNoFlags>(cpu, 0xFFC0);                                    // $B6:BCD6  LDA #$FFC0
    kit_clc(cpu);                                                        // $B6:BCD9  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6BCD4, 0x0EF1)));  // $B6:BCDA  ADC $0EF1,X
    if (kit_branch(cpu, 0xB6BCD4, !cpu->flag_n)) goto block_BCE7;        // $B6:BCDD  BPL $BCE7

    KIT_BLOCK(0xB6BCDF, kit_cycles(kW16, kW16, {0xC9, 0xB0}));
    kit_cmp16(cpu, 0xFA00);                                              // $B6:BCDF  CMP #$FA00
    if (kit_branch(cpu, 0xB6BCDF, cpu->flag_c)) goto block_BCE7;         // $B6:BCE2  BCS $BCE7

    KIT_BLOCK(0xB6BCE4, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0xFA00);                                              // $B6:BCE4  LDA #$FA00

block_BCE7:
    KIT_BLOCK(0xB6BCE7, kit_cycles(kW16, kW16, {0x9D, 0x60}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $B6:BCE7  STA $0EF1,X
    KIT_RTS(0xB6BCEA);                                                   // $B6:BCEA  RTS
}
