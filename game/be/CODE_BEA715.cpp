// Script callback putting the animation rate back to $0100 ($1139,X) and,
// for a player-driven hero (bit 15 of $1271,X clear), the state word
// $1029,X back to 0. A hero moved by a state routine leaves by the RTL of
// bank_BE_A724 at $BE:A736 (listed here as a second run).
//
// Bytes reconstructed from the routine's steps; the two RTLs (at $BE:A723
// and $BE:A736) fix the instruction lengths (the state store is an STZ).
//
// free bytes: none
// stated at: $BE:A723 RTL
// stated at: $BE:A736 RTL
//
// precision: reconstructed
//
//   $BE:A715  A9 00 01     LDA #$0100
//   $BE:A718  9D 39 11     STA $1139,X
//   $BE:A71B  BD 71 12     LDA $1271,X
//   $BE:A71E  30 16        BMI $A736
//   $BE:A720  9E 29 10     STZ $1029,X
//   $BE:A723  6B           RTL
//
//   $BE:A736  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BEA715_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BEA715_M0X0", 0xBEA715);

    KIT_BLOCK(0xBEA715, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xBD, 0x30}));
    kit_lda16<kNoFlags>(cpu, 0x0100);                                   // $BE:A715  LDA #$0100
    kit_wr16(cpu, kit_abs_x(cpu, 0x1139), cpu->a);                      // $BE:A718  STA $1139,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEA715, 0x1271))); // $BE:A71B  LDA $1271,X
    if (kit_branch(cpu, 0xBEA715, cpu->flag_n)) goto block_A736;        // $BE:A71E  BMI $A736

    KIT_BLOCK(0xBEA720, kit_cycles(kW16, kW16, {0x9E, 0x6B}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), 0);                           // $BE:A720  STZ $1029,X
    KIT_RTL(0xBEA723);                                                  // $BE:A723  RTL

block_A736:
    KIT_BLOCK(0xBEA736, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBEA736);                                                  // $BE:A736  RTL
}
