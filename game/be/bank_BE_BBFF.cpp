// Script callback, at least 16 left on the hero countdown: Y = HeroIndex;
// when the hero's $16D5 - $0010 has bit 15 set (words $0000-$000F and
// $8010-$FFFF), $16D5 becomes $0010.
//
// Bytes reconstructed from the routine's steps. The next label's address
// fixes them: 17 bytes, which leave room for the difference's sign only from
// a compare.
//
// free bytes: $BE:BC04-$BC06 CMP #$0010 for "subtract $0010, bit 15 of the difference", the subtraction itself out of the space up to bank_BE_BC10 (stated)
// free bytes: $BE:BBFF-$BC00 LDY $84 direct page, which the fixed length takes (stated)
//
// precision: reconstructed
//
//   $BE:BBFF  A4 84        LDY $84
//   $BE:BC01  B9 D5 16     LDA $16D5,Y
//   $BE:BC04  C9 10 00     CMP #$0010
//   $BE:BC07  10 06        BPL $BC0F
//   $BE:BC09  A9 10 00     LDA #$0010
//   $BE:BC0C  99 D5 16     STA $16D5,Y
//   $BE:BC0F  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int bank_BE_BBFF_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("bank_BE_BBFF_M0X0", 0xBEBBFF);

    KIT_BLOCK(0xBEBBFF, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0xC9, 0x10}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBEBBFF, 0x84))); // $BE:BBFF  LDY $84
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBEBBFF, 0x16D5))); // $BE:BC01  LDA $16D5,Y
    kit_cmp16(cpu, 0x0010);                                              // $BE:BC04  CMP #$0010
    if (kit_branch(cpu, 0xBEBBFF, !cpu->flag_n)) goto block_BC0F;        // $BE:BC07  BPL $BC0F

    KIT_BLOCK(0xBEBC09, kit_cycles(kW16, kW16, {0xA9, 0x99}));
    kit_lda16(cpu, 0x0010);                                              // $BE:BC09  LDA #$0010
    kit_wr16(cpu, kit_abs_y(cpu, 0x16D5), cpu->a);                       // $BE:BC0C  STA $16D5,Y

block_BC0F:
    KIT_BLOCK(0xBEBC0F, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBEBC0F);                                                   // $BE:BC0F  RTL
}
