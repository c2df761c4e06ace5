// Animation-script routine: the hero animation choice CODE_BE9C96, then
// the hero's action word $16E5,Y = 0 and bit 7 of its flag word $1699,Y
// cleared.
//
// Bytes reconstructed from the routine's steps; the known block and return
// addresses and cycle counts fix the instructions.
//
// extent: $BE:9202-$9217, the routine's stated addresses
// free bytes: $BE:9206 $84 direct page, not absolute $0084 (shortest)
// stated at: $BE:9202 JSL CODE_BE9C96
//
// precision: reconstructed
//
//   $BE:9202  22 96 9C BE  JSL $BE:9C96
//   $BE:9206  A4 84        LDY $84
//   $BE:9208  A9 00 00     LDA #$0000
//   $BE:920B  99 E5 16     STA $16E5,Y
//   $BE:920E  B9 99 16     LDA $1699,Y
//   $BE:9211  29 7F FF     AND #$FF7F
//   $BE:9214  99 99 16     STA $1699,Y
//   $BE:9217  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BE9202_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BE9202_M0X0", 0xBE9202);

    KIT_BLOCK(0xBE9202, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BE9C96, 0xBE9202);                                 // $BE:9202  JSL $BE:9C96

    KIT_BLOCK(0xBE9206, kit_cycles(kW16, kW16, {0xA4, 0xA9, 0x99, 0xB9, 0x29, 0x99, 0x6B}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBE9206, 0x84))); // $BE:9206  LDY $84
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $BE:9208  LDA #$0000
    kit_wr16(cpu, kit_abs_y(cpu, 0x16E5), cpu->a);                       // $BE:920B  STA $16E5,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBE9206, 0x1699))); // $BE:920E  LDA $1699,Y
    kit_and16(cpu, 0xFF7F);                                              // $BE:9211  AND #$FF7F
    kit_wr16(cpu, kit_abs_y(cpu, 0x1699), cpu->a);                       // $BE:9214  STA $1699,Y
    KIT_RTL(0xBE9217);                                                   // $BE:9217  RTL
}
