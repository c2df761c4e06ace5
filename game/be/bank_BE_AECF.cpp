// Script callback: both horizontal speeds $0E89,X and $0F25,X become $0300
// by facing ($FD00 while bit 14 of $0C69,X is set), then the routine runs
// into bank_BE_AEE1: the vertical speed $0EF1,X becomes $0200.
//
// Bytes reconstructed from the routine's steps. The address of bank_BE_AEE1,
// into which it runs, fixes the length: 18 bytes, which the test of bit 14
// with BIT and the negation with INC A fill exactly.
//
// free bytes: $BE:AED2-$AED6 BIT $0C69,X / BVC for "test bit 14" with A still needed (mnemonic)
//
// precision: reconstructed
//
//   $BE:AECF  A9 00 03     LDA #$0300
//   $BE:AED2  3C 69 0C     BIT $0C69,X
//   $BE:AED5  50 04        BVC $AEDB
//   $BE:AED7  49 FF FF     EOR #$FFFF
//   $BE:AEDA  1A           INC A
//   $BE:AEDB  9D 89 0E     STA $0E89,X
//   $BE:AEDE  9D 25 0F     STA $0F25,X
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int bank_BE_AECF_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("bank_BE_AECF_M0X0", 0xBEAECF);

    KIT_BLOCK(0xBEAECF, kit_cycles(kW16, kW16, {0xA9, 0x3C, 0x50}));
    kit_lda16<kNoFlags>(cpu, 0x0300);                                   // $BE:AECF  LDA #$0300
    kit_bit16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEAECF, 0x0C69))); // $BE:AED2  BIT $0C69,X
    if (kit_branch(cpu, 0xBEAECF, !cpu->flag_v)) goto block_AEDB;       // $BE:AED5  BVC $AEDB

    KIT_BLOCK(0xBEAED7, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                   // $BE:AED7  EOR #$FFFF
    kit_inc_a16(cpu);                                                   // $BE:AEDA  INC A

block_AEDB:
    KIT_BLOCK(0xBEAEDB, kit_cycles(kW16, kW16, {0x9D, 0x9D}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), cpu->a);                      // $BE:AEDB  STA $0E89,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), cpu->a);                      // $BE:AEDE  STA $0F25,X
    KIT_JMP(lbl::bank_BE_AEE1, 0xBEAEDE);                               // falls into $BE:AEE1
}
