// X target speed toward the facing (per-frame routine): A = $0200, negated
// while bit 14 of $0C69,X is set, into $0F25,X. Long return.
//
// Bytes reconstructed from the routine's steps. The next label's address
// fixes the length: 16 bytes, which the test of bit 14 with BIT and the
// negation with INC A fill exactly.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BE:8E7A  A9 00 02     LDA #$0200
//   $BE:8E7D  3C 69 0C     BIT $0C69,X
//   $BE:8E80  50 04        BVC $8E86
//   $BE:8E82  49 FF FF     EOR #$FFFF
//   $BE:8E85  1A           INC A
//   $BE:8E86  9D 25 0F     STA $0F25,X
//   $BE:8E89  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BE8E7A_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BE8E7A_M0X0", 0xBE8E7A);

    KIT_BLOCK(0xBE8E7A, kit_cycles(kW16, kW16, {0xA9, 0x3C, 0x50}));
    kit_lda16<kNoFlags>(cpu, 0x0200);                                   // $BE:8E7A  LDA #$0200
    kit_bit16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBE8E7A, 0x0C69))); // $BE:8E7D  BIT $0C69,X
    if (kit_branch(cpu, 0xBE8E7A, !cpu->flag_v)) goto block_8E86;       // $BE:8E80  BVC $8E86

    KIT_BLOCK(0xBE8E82, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                   // $BE:8E82  EOR #$FFFF
    kit_inc_a16(cpu);                                                   // $BE:8E85  INC A

block_8E86:
    KIT_BLOCK(0xBE8E86, kit_cycles(kW16, kW16, {0x9D, 0x6B}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), cpu->a);                      // $BE:8E86  STA $0F25,X
    KIT_RTL(0xBE8E89);                                                  // $BE:8E89  RTL
}
