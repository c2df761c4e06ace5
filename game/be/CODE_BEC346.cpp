// Script callback: the target speed $0F25,X becomes $0400 by facing: A =
// $0400, two's complement ($FC00) while bit 14 of $0C69,X is set, stored.
// The body of CODE_BEB95F and CODE_BEC85D too.
//
// Bytes reconstructed from the routine's steps.
//
// free bytes: $BE:C349-$C34D BIT $0C69,X / BVC for "test bit 14" with A still needed (mnemonic)
// free bytes: $BE:C351 INC A for the "add 1" of the negation, as in bank_BE_AECF, whose extent forces it (stated)
//
// precision: reconstructed
//
//   $BE:C346  A9 00 04     LDA #$0400
//   $BE:C349  3C 69 0C     BIT $0C69,X
//   $BE:C34C  50 04        BVC $C352
//   $BE:C34E  49 FF FF     EOR #$FFFF
//   $BE:C351  1A           INC A
//   $BE:C352  9D 25 0F     STA $0F25,X
//   $BE:C355  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BEC346_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BEC346_M0X0", 0xBEC346);

    KIT_BLOCK(0xBEC346, kit_cycles(kW16, kW16, {0xA9, 0x3C, 0x50}));
    kit_lda16<kNoFlags>(cpu, 0x0400);                                   // $BE:C346  LDA #$0400
    kit_bit16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEC346, 0x0C69))); // $BE:C349  BIT $0C69,X
    if (kit_branch(cpu, 0xBEC346, !cpu->flag_v)) goto block_C352;       // $BE:C34C  BVC $C352

    KIT_BLOCK(0xBEC34E, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                   // $BE:C34E  EOR #$FFFF
    kit_inc_a16(cpu);                                                   // $BE:C351  INC A

block_C352:
    KIT_BLOCK(0xBEC352, kit_cycles(kW16, kW16, {0x9D, 0x6B}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), cpu->a);                      // $BE:C352  STA $0F25,X
    KIT_RTL(0xBEC355);                                                  // $BE:C355  RTL
}
