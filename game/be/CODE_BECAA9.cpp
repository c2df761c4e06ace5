// Per-frame routine of a mounted hero: when its collision flags $12A5,X have
// bit 0 or bit 12 set ($12A5,X AND $1001 not 0), a long jump to CODE_BEBE4F,
// whose long return ends it; otherwise its own long return.
//
// Bytes reconstructed from the routine's steps.
//
// free bytes: $BE:CAAF-$CAB0 BEQ over the jump to the last RTL for "zero: return" (shortest)
//
// precision: reconstructed
//
//   $BE:CAA9  BD A5 12     LDA $12A5,X
//   $BE:CAAC  29 01 10     AND #$1001
//   $BE:CAAF  F0 04        BEQ $CAB5
//   $BE:CAB1  5C 4F BE BE  JML $BE:BE4F
//   $BE:CAB5  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BECAA9_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BECAA9_M0X0", 0xBECAA9);

    KIT_BLOCK(0xBECAA9, kit_cycles(kW16, kW16, {0xBD, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBECAA9, 0x12A5))); // $BE:CAA9  LDA $12A5,X
    kit_and16(cpu, 0x1001);                                              // $BE:CAAC  AND #$1001
    if (kit_branch(cpu, 0xBECAA9, cpu->flag_z)) goto block_CAB5;         // $BE:CAAF  BEQ $CAB5

    KIT_BLOCK(0xBECAB1, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::CODE_BEBE4F, 0xBECAB1);                                 // $BE:CAB1  JML $BE:BE4F

block_CAB5:
    KIT_BLOCK(0xBECAB5, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBECAB5);                                                   // $BE:CAB5  RTL
}
