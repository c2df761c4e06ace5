// Mount animation callback: the hero's mount plays $1D (the second hero's
// mount $85) unless it already does; A = the number and a long jump to
// CODE_BE8054, whose long return ends the callback. The hero's script goes
// on.
//
// Bytes reconstructed from the routine's steps.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BE:BB07  A9 1D 00     LDA #$001D
//   $BE:BB0A  5C 54 80 BE  JML $BE:8054
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int bank_BE_BB07_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("bank_BE_BB07_M0X0", 0xBEBB07);

    KIT_BLOCK(0xBEBB07, kit_cycles(kW16, kW16, {0xA9, 0x5C}));
    kit_lda16(cpu, 0x001D);              // $BE:BB07  LDA #$001D
    KIT_JML(lbl::CODE_BE8054, 0xBEBB0A); // $BE:BB0A  JML $BE:8054
}
