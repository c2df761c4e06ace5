// Hero fall-back: by bit 2 of the hero's HeroFlags word ($1699 +
// HeroIndex) the hero goes on in CODE_BE9CB8 (bit 2 set: animation 2) or
// in CODE_BE9CA0, which starts at the next byte (bit 2 clear: bit 9
// cleared, animation 1). Both are tail transfers: the chosen routine's RTL
// returns to this routine's caller.
//
// Bytes reconstructed from the routine's steps; the next label ($BE:9CA0)
// fixes their length. One block: both exits are tail jumps.
//
// free bytes: $BE:9C96 $84 direct page, not absolute $0084 (shortest)
// stated at: $BE:9C96 block
//
// precision: reconstructed
//
//   $BE:9C96  A4 84        LDY $84
//   $BE:9C98  B9 99 16     LDA $1699,Y
//   $BE:9C9B  29 04 00     AND #$0004
//   $BE:9C9E  D0 18        BNE $9CB8
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BE9C96_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BE9C96_M0X0", 0xBE9C96);

    KIT_BLOCK(0xBE9C96, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0x29, 0xD0}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBE9C96, 0x84))); // $BE:9C96  LDY $84
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBE9C96, 0x1699))); // $BE:9C98  LDA $1699,Y
    kit_and16(cpu, 0x0004);                                              // $BE:9C9B  AND #$0004
    if (kit_branch(cpu, 0xBE9C96, !cpu->flag_z)) KIT_JMP(lbl::CODE_BE9CB8, 0xBE9C9E); // $BE:9C9E  BNE $9CB8
    KIT_JMP(lbl::CODE_BE9CA0, 0xBE9C9E);                                 // falls into $BE:9CA0
}
