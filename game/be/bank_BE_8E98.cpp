// Event 4 to the carried sprite: Y = HeroIndex, A = $16F5,Y; when not 0, X =
// A and $1595,X = 4. Long return.
//
// Bytes reconstructed from the routine's steps. The next label's address
// fixes the length, which they fill exactly.
//
// free bytes: $BE:8E98-$8E99 LDY $84 direct page, which the fixed length takes (stated)
//
// precision: reconstructed
//
//   $BE:8E98  A4 84        LDY $84
//   $BE:8E9A  B9 F5 16     LDA $16F5,Y
//   $BE:8E9D  F0 07        BEQ $8EA6
//   $BE:8E9F  AA           TAX
//   $BE:8EA0  A9 04 00     LDA #$0004
//   $BE:8EA3  9D 95 15     STA $1595,X
//   $BE:8EA6  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int bank_BE_8E98_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("bank_BE_8E98_M0X0", 0xBE8E98);

    KIT_BLOCK(0xBE8E98, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0xF0}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBE8E98, 0x84))); // $BE:8E98  LDY $84
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBE8E98, 0x16F5)));  // $BE:8E9A  LDA $16F5,Y
    if (kit_branch(cpu, 0xBE8E98, cpu->flag_z)) goto block_8EA6;         // $BE:8E9D  BEQ $8EA6

    KIT_BLOCK(0xBE8E9F, kit_cycles(kW16, kW16, {0xAA, 0xA9, 0x9D}));
    kit_tax16<kNoFlags>(cpu);                                            // $BE:8E9F  TAX
    kit_lda16(cpu, 0x0004);                                              // $BE:8EA0  LDA #$0004
    kit_wr16(cpu, kit_abs_x(cpu, 0x1595), cpu->a);                       // $BE:8EA3  STA $1595,X

block_8EA6:
    KIT_BLOCK(0xBE8EA6, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBE8EA6);                                                   // $BE:8EA6  RTL
}
