// Hero callback: unless the state word is $55, song $12 (a long call of
// CODE_B99036, which leaves the NMI off), then NMITIMEN = $81 by one 8-bit
// store (SEP #$20 / REP #$20 around it). Long return.
//
// Bytes reconstructed from the routine's steps. Its steps name the width
// changes and the store.
//
// free bytes: $BE:891D-$891E BEQ to the last RTL for "state $55: return" (shortest)
//
// precision: reconstructed
//
//   $BE:8917  BD 29 10     LDA $1029,X
//   $BE:891A  C9 55 00     CMP #$0055
//   $BE:891D  F0 10        BEQ $892F
//   $BE:891F  A9 12 00     LDA #$0012
//   $BE:8922  22 36 90 B9  JSL $B9:9036
//   $BE:8926  E2 20        SEP #$20
//   $BE:8928  A9 81        LDA #$81
//   $BE:892A  8D 00 42     STA $4200
//   $BE:892D  C2 20        REP #$20
//   $BE:892F  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BE8917_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BE8917_M0X0", 0xBE8917);

    KIT_BLOCK(0xBE8917, kit_cycles(kW16, kW16, {0xBD, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBE8917, 0x1029))); // $BE:8917  LDA $1029,X
    kit_cmp16(cpu, 0x0055);                                              // $BE:891A  CMP #$0055
    if (kit_branch(cpu, 0xBE8917, cpu->flag_z)) goto block_892F;         // $BE:891D  BEQ $892F

    KIT_BLOCK(0xBE891F, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0012);                                              // $BE:891F  LDA #$0012
    KIT_JSL(lbl::CODE_B99036, 0xBE8922);                                 // $BE:8922  JSL $B9:9036

    KIT_BLOCK(0xBE8926, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xA9, 0x8D, 0xC2}));
    kit_sep(cpu, 0x20);                                                  // $BE:8926  SEP #$20
    kit_lda8(cpu, 0x81);                                                 // $BE:8928  LDA #$81
    kit_wr8(cpu, kit_abs(cpu, 0x4200), cpu->a);                          // $BE:892A  STA $4200
    kit_rep(cpu, 0x20);                                                  // $BE:892D  REP #$20

block_892F:
    KIT_BLOCK(0xBE892F, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBE892F);                                                   // $BE:892F  RTL
}
