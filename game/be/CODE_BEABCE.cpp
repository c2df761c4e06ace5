// Per-frame or 'jump to routine' target (reached only through the dispatch
// table): while the hero holds Down ($16ED,Y bit 10) nothing happens; on
// the first run without it, animation $55 starts by a long jump into
// Player_SetAnimation, whose RTL ends this routine.
//
// Bytes reconstructed from the routine's steps; the RTL at $BE:ABD8 fixes
// the instruction lengths.
//
// free bytes: $BE:ABCE $84 direct page, not absolute $0084 (shortest)
// stated at: $BE:ABD8 RTL
// stated at: $BE:ABDC JML
//
// precision: reconstructed
//
//   $BE:ABCE  A4 84        LDY $84
//   $BE:ABD0  B9 ED 16     LDA $16ED,Y
//   $BE:ABD3  29 00 04     AND #$0400
//   $BE:ABD6  F0 01        BEQ $ABD9
//   $BE:ABD8  6B           RTL
//   $BE:ABD9  A9 55 00     LDA #$0055
//   $BE:ABDC  5C A4 80 BE  JML $BE:80A4
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BEABCE_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BEABCE_M0X0", 0xBEABCE);

    KIT_BLOCK(0xBEABCE, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0x29, 0xF0}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBEABCE, 0x84))); // $BE:ABCE  LDY $84
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBEABCE, 0x16ED))); // $BE:ABD0  LDA $16ED,Y
    kit_and16(cpu, 0x0400);                                              // $BE:ABD3  AND #$0400
    if (kit_branch(cpu, 0xBEABCE, cpu->flag_z)) goto block_ABD9;         // $BE:ABD6  BEQ $ABD9

    KIT_BLOCK(0xBEABD8, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBEABD8);                                                   // $BE:ABD8  RTL

block_ABD9:
    KIT_BLOCK(0xBEABD9, kit_cycles(kW16, kW16, {0xA9, 0x5C}));
    kit_lda16(cpu, 0x0055);                                              // $BE:ABD9  LDA #$0055
    KIT_JML(lbl::Player_SetAnimation, 0xBEABDC);                         // $BE:ABDC  JML $BE:80A4
}
