// Script callback: on ground contact (bit 0 of $12A5,X set) the vertical
// speed $0EF1,X becomes $0400; otherwise nothing changes.
//
// Bytes reconstructed from the routine's steps.
//
// free bytes: $BE:BC64-$BC66 AND #$0001 for "test bit 0" (mnemonic)
// free bytes: $BE:BC67-$BC68 BEQ to a last RTL for "clear: return" (shortest)
//
// precision: reconstructed
//
//   $BE:BC61  BD A5 12     LDA $12A5,X
//   $BE:BC64  29 01 00     AND #$0001
//   $BE:BC67  F0 06        BEQ $BC6F
//   $BE:BC69  A9 00 04     LDA #$0400
//   $BE:BC6C  9D F1 0E     STA $0EF1,X
//   $BE:BC6F  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BEBC61_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BEBC61_M0X0", 0xBEBC61);

    KIT_BLOCK(0xBEBC61, kit_cycles(kW16, kW16, {0xBD, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEBC61, 0x12A5))); // $BE:BC61  LDA $12A5,X
    kit_and16(cpu, 0x0001);                                              // $BE:BC64  AND #$0001
    if (kit_branch(cpu, 0xBEBC61, cpu->flag_z)) goto block_BC6F;         // $BE:BC67  BEQ $BC6F

    KIT_BLOCK(0xBEBC69, kit_cycles(kW16, kW16, {0xA9, 0x9D}));
    kit_lda16(cpu, 0x0400);                                              // $BE:BC69  LDA #$0400
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $BE:BC6C  STA $0EF1,X

block_BC6F:
    KIT_BLOCK(0xBEBC6F, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBEBC6F);                                                   // $BE:BC6F  RTL
}
