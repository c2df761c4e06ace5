// Script callback: when bit 0 of the hero's event word of this frame (dp
// $BA) is set, bit 4 of its HeroFlags word is cleared and the hero falls
// back (tail jump to CODE_BE9C96, whose RTL returns to the call command);
// otherwise nothing changes.
//
// Bytes reconstructed from the routine's steps; its RTL at $BE:973D, the
// block at $BE:973E and the jump at $BE:9749 fix the instruction lengths.
//
// free bytes: $BE:9736 $BA direct page, not absolute $00BA (shortest)
// free bytes: $BE:973E $84 direct page, not absolute $0084 (shortest)
// stated at: $BE:973D RTL
// stated at: $BE:973E block
// stated at: $BE:9749 JMP CODE_BE9C96
//
// precision: reconstructed
//
//   $BE:9736  A5 BA        LDA $BA
//   $BE:9738  29 01 00     AND #$0001
//   $BE:973B  D0 01        BNE $973E
//   $BE:973D  6B           RTL
//   $BE:973E  A4 84        LDY $84
//   $BE:9740  B9 99 16     LDA $1699,Y
//   $BE:9743  29 EF FF     AND #$FFEF
//   $BE:9746  99 99 16     STA $1699,Y
//   $BE:9749  4C 96 9C     JMP $9C96
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int bank_BE_9736_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("bank_BE_9736_M0X0", 0xBE9736);

    KIT_BLOCK(0xBE9736, kit_cycles(kW16, kW16, {0xA5, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBE9736, 0xBA))); // $BE:9736  LDA $BA
    kit_and16(cpu, 0x0001);                                              // $BE:9738  AND #$0001
    if (kit_branch(cpu, 0xBE9736, !cpu->flag_z)) goto block_973E;        // $BE:973B  BNE $973E

    KIT_BLOCK(0xBE973D, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBE973D);                                                   // $BE:973D  RTL

block_973E:
    KIT_BLOCK(0xBE973E, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0x29, 0x99, 0x4C}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBE973E, 0x84))); // $BE:973E  LDY $84
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBE973E, 0x1699))); // $BE:9740  LDA $1699,Y
    kit_and16(cpu, 0xFFEF);                                              // $BE:9743  AND #$FFEF
    kit_wr16(cpu, kit_abs_y(cpu, 0x1699), cpu->a);                       // $BE:9746  STA $1699,Y
    KIT_JMP(lbl::CODE_BE9C96, 0xBE9749);                                 // $BE:9749  JMP $9C96
}
