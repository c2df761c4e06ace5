// Mount animation callback: the hero's mount plays $5B (the second hero's
// mount $C3); when it already does, only a rate of 0 becomes $0100
// (CODE_BE8054, by a long call, then the routine's own long return). The
// hero's script goes on in the same step.
//
// Bytes reconstructed from the routine's steps.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BE:BC97  A9 5B 00     LDA #$005B
//   $BE:BC9A  22 54 80 BE  JSL $BE:8054
//   $BE:BC9E  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BEBC97_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BEBC97_M0X0", 0xBEBC97);

    KIT_BLOCK(0xBEBC97, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x005B);              // $BE:BC97  LDA #$005B
    KIT_JSL(lbl::CODE_BE8054, 0xBEBC9A); // $BE:BC9A  JSL $BE:8054

    KIT_BLOCK(0xBEBC9E, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBEBC9E);                   // $BE:BC9E  RTL
}
