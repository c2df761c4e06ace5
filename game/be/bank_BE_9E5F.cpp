// Script callback: clears bit 9 of the hero's HeroFlags word ($1699 +
// HeroIndex), every other bit kept.
//
// Bytes reconstructed from the routine's steps; its RTL at $BE:9E6A fixes
// the instruction lengths.
//
// free bytes: $BE:9E5F $84 direct page, not absolute $0084 (shortest)
// stated at: $BE:9E6A RTL
//
// precision: reconstructed
//
//   $BE:9E5F  A4 84        LDY $84
//   $BE:9E61  B9 99 16     LDA $1699,Y
//   $BE:9E64  29 FF FD     AND #$FDFF
//   $BE:9E67  99 99 16     STA $1699,Y
//   $BE:9E6A  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int bank_BE_9E5F_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("bank_BE_9E5F_M0X0", 0xBE9E5F);

    KIT_BLOCK(0xBE9E5F, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0x29, 0x99, 0x6B}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBE9E5F, 0x84))); // $BE:9E5F  LDY $84
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBE9E5F, 0x1699))); // $BE:9E61  LDA $1699,Y
    kit_and16(cpu, 0xFDFF);                                              // $BE:9E64  AND #$FDFF
    kit_wr16(cpu, kit_abs_y(cpu, 0x1699), cpu->a);                       // $BE:9E67  STA $1699,Y
    KIT_RTL(0xBE9E6A);                                                   // $BE:9E6A  RTL
}
