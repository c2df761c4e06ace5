// Script callback: the target speed $0F25,X becomes $0400 by facing, the
// body of CODE_BEC346; $0E89,X keeps its value.
//
// Bytes reconstructed from the routine's steps.
//
// free bytes: $BE:B962-$B966 BIT $0C69,X / BVC for "test bit 14" with A still needed (mnemonic)
// free bytes: $BE:B96A INC A for the "add 1" of the negation, as in bank_BE_AECF, whose extent forces it (stated)
//
// precision: reconstructed
//
//   $BE:B95F  A9 00 04     LDA #$0400
//   $BE:B962  3C 69 0C     BIT $0C69,X
//   $BE:B965  50 04        BVC $B96B
//   $BE:B967  49 FF FF     EOR #$FFFF
//   $BE:B96A  1A           INC A
//   $BE:B96B  9D 25 0F     STA $0F25,X
//   $BE:B96E  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BEB95F_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BEB95F_M0X0", 0xBEB95F);

    KIT_BLOCK(0xBEB95F, kit_cycles(kW16, kW16, {0xA9, 0x3C, 0x50}));
    kit_lda16<kNoFlags>(cpu, 0x0400);                                   // $BE:B95F  LDA #$0400
    kit_bit16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEB95F, 0x0C69))); // $BE:B962  BIT $0C69,X
    if (kit_branch(cpu, 0xBEB95F, !cpu->flag_v)) goto block_B96B;       // $BE:B965  BVC $B96B

    KIT_BLOCK(0xBEB967, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                   // $BE:B967  EOR #$FFFF
    kit_inc_a16(cpu);                                                   // $BE:B96A  INC A

block_B96B:
    KIT_BLOCK(0xBEB96B, kit_cycles(kW16, kW16, {0x9D, 0x6B}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), cpu->a);                      // $BE:B96B  STA $0F25,X
    KIT_RTL(0xBEB96E);                                                  // $BE:B96E  RTL
}
