// Script callback: while the link word $1375,X is 0, a long jump to
// CODE_B5804C with Y = $8A09 (a sprite from $B5:8A09), whose long return
// ends the callback; otherwise the long return.
//
// Bytes reconstructed from the routine's steps. The next label's address
// fixes the length.
//
// free bytes: $BE:DE2C-$DE2D BNE to the last RTL for "not 0: return" (shortest)
//
// precision: reconstructed
//
//   $BE:DE29  BD 75 13     LDA $1375,X
//   $BE:DE2C  D0 07        BNE $DE35
//   $BE:DE2E  A0 09 8A     LDY #$8A09
//   $BE:DE31  5C 4C 80 B5  JML $B5:804C
//   $BE:DE35  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int bank_BE_DE29_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("bank_BE_DE29_M0X0", 0xBEDE29);

    KIT_BLOCK(0xBEDE29, kit_cycles(kW16, kW16, {0xBD, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEDE29, 0x1375))); // $BE:DE29  LDA $1375,X
    if (kit_branch(cpu, 0xBEDE29, !cpu->flag_z)) goto block_DE35;       // $BE:DE2C  BNE $DE35

    KIT_BLOCK(0xBEDE2E, kit_cycles(kW16, kW16, {0xA0, 0x5C}));
    kit_ldy16(cpu, 0x8A09);                                             // $BE:DE2E  LDY #$8A09
    KIT_JML(lbl::CODE_B5804C, 0xBEDE31);                                // $BE:DE31  JML $B5:804C

block_DE35:
    KIT_BLOCK(0xBEDE35, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBEDE35);                                                  // $BE:DE35  RTL
}
