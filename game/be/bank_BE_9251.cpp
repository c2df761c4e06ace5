// Animation-script routine ending a hero action: the hero animation choice CODE_BE9C96, then
// the hero's action word $16E5,Y = 0 and bit 7 of its flag word $1699,Y
// cleared.
//
// Bytes reconstructed from the routine's steps; the known block and return
// addresses and cycle counts fix the instructions.
//
// extent: $BE:9251-$9266, the routine's stated addresses
// free bytes: $BE:9255 $84 direct page, not absolute $0084 (shortest)
// stated at: $BE:9255 block
// stated at: $BE:9266 RTL
//
// precision: reconstructed
//
//   $BE:9251  22 96 9C BE  JSL $BE:9C96
//   $BE:9255  A4 84        LDY $84
//   $BE:9257  A9 00 00     LDA #$0000
//   $BE:925A  99 E5 16     STA $16E5,Y
//   $BE:925D  B9 99 16     LDA $1699,Y
//   $BE:9260  29 7F FF     AND #$FF7F
//   $BE:9263  99 99 16     STA $1699,Y
//   $BE:9266  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int bank_BE_9251_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("bank_BE_9251_M0X0", 0xBE9251);

    KIT_BLOCK(0xBE9251, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BE9C96, 0xBE9251);                                 // $BE:9251  JSL $BE:9C96

    KIT_BLOCK(0xBE9255, kit_cycles(kW16, kW16, {0xA4, 0xA9, 0x99, 0xB9, 0x29, 0x99, 0x6B}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBE9255, 0x84))); // $BE:9255  LDY $84
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $BE:9257  LDA #$0000
    kit_wr16(cpu, kit_abs_y(cpu, 0x16E5), cpu->a);                       // $BE:925A  STA $16E5,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBE9255, 0x1699))); // $BE:925D  LDA $1699,Y
    kit_and16(cpu, 0xFF7F);                                              // $BE:9260  AND #$FF7F
    kit_wr16(cpu, kit_abs_y(cpu, 0x1699), cpu->a);                       // $BE:9263  STA $1699,Y
    KIT_RTL(0xBE9266);                                                   // $BE:9266  RTL
}
