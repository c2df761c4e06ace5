// Mount animation callback: the hero's mount plays $1B (the second hero's
// mount $83) unless it already does; A = the number and a long jump to
// CODE_BE8054, whose long return ends the callback. The hero's script goes
// on.
//
// Bytes reconstructed from the routine's steps.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BE:BAF9  A9 1B 00     LDA #$001B
//   $BE:BAFC  5C 54 80 BE  JML $BE:8054
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BEBAF9_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BEBAF9_M0X0", 0xBEBAF9);

    KIT_BLOCK(0xBEBAF9, kit_cycles(kW16, kW16, {0xA9, 0x5C}));
    kit_lda16(cpu, 0x001B);              // $BE:BAF9  LDA #$001B
    KIT_JML(lbl::CODE_BE8054, 0xBEBAFC); // $BE:BAFC  JML $BE:8054
}
