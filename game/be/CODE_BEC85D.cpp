// Script callback: the target speed $0F25,X becomes $0400 by facing, the
// body of CODE_BEC346.
//
// Bytes reconstructed from the routine's steps.
//
// free bytes: $BE:C860-$C864 BIT $0C69,X / BVC for "test bit 14" with A still needed (mnemonic)
// free bytes: $BE:C868 INC A for the "add 1" of the negation, as in bank_BE_AECF, whose extent forces it (stated)
//
// precision: reconstructed
//
//   $BE:C85D  A9 00 04     LDA #$0400
//   $BE:C860  3C 69 0C     BIT $0C69,X
//   $BE:C863  50 04        BVC $C869
//   $BE:C865  49 FF FF     EOR #$FFFF
//   $BE:C868  1A           INC A
//   $BE:C869  9D 25 0F     STA $0F25,X
//   $BE:C86C  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BEC85D_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BEC85D_M0X0", 0xBEC85D);

    KIT_BLOCK(0xBEC85D, kit_cycles(kW16, kW16, {0xA9, 0x3C, 0x50}));
    kit_lda16<kNoFlags>(cpu, 0x0400);                                   // $BE:C85D  LDA #$0400
    kit_bit16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEC85D, 0x0C69))); // $BE:C860  BIT $0C69,X
    if (kit_branch(cpu, 0xBEC85D, !cpu->flag_v)) goto block_C869;       // $BE:C863  BVC $C869

    KIT_BLOCK(0xBEC865, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                   // $BE:C865  EOR #$FFFF
    kit_inc_a16(cpu);                                                   // $BE:C868  INC A

block_C869:
    KIT_BLOCK(0xBEC869, kit_cycles(kW16, kW16, {0x9D, 0x6B}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), cpu->a);                      // $BE:C869  STA $0F25,X
    KIT_RTL(0xBEC86C);                                                  // $BE:C86C  RTL
}
