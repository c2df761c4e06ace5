// Script callback playing a landing sound: when the collision flags
// ($12A5,X) show ground contact with bits 4 and 12 clear (AND $1011 =
// $0001), sound $64 for the first hero's slot (X = 2) and $33 for any
// other, by a long jump into Sound_QueueSFX_Far, whose RTL ends this
// routine. Otherwise it leaves by the RTL at $BE:A736 just before it
// (listed here as a second run).
//
// Bytes reconstructed from the routine's steps; the two long jumps (at
// the addresses $BE:A74A and $BE:A751) fix the instruction lengths.
//
// free bytes: none
// stated at: $BE:A736 RTL
// stated at: $BE:A74A JML Sound_QueueSFX_Far
// stated at: $BE:A751 JML Sound_QueueSFX_Far
//
// precision: reconstructed
//
//   $BE:A737  BD A5 12     LDA $12A5,X
//   $BE:A73A  29 11 10     AND #$1011
//   $BE:A73D  C9 01 00     CMP #$0001
//   $BE:A740  D0 F4        BNE $A736
//   $BE:A742  E0 02 00     CPX #$0002
//   $BE:A745  D0 07        BNE $A74E
//   $BE:A747  A9 64 00     LDA #$0064
//   $BE:A74A  5C 09 FB BF  JML $BF:FB09
//   $BE:A74E  A9 33 00     LDA #$0033
//   $BE:A751  5C 09 FB BF  JML $BF:FB09
//
//   $BE:A736  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int bank_BE_A737_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("bank_BE_A737_M0X0", 0xBEA737);

    KIT_BLOCK(0xBEA737, kit_cycles(kW16, kW16, {0xBD, 0x29, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEA737, 0x12A5))); // $BE:A737  LDA $12A5,X
    kit_and16<kNoFlags>(cpu, 0x1011);                                    // $BE:A73A  AND #$1011
    kit_cmp16(cpu, 0x0001);                                              // $BE:A73D  CMP #$0001
    if (kit_branch(cpu, 0xBEA737, !cpu->flag_z)) goto block_A736;        // $BE:A740  BNE $A736

    KIT_BLOCK(0xBEA742, kit_cycles(kW16, kW16, {0xE0, 0xD0}));
    kit_cpx16<kFlagZ | kFlagC>(cpu, 0x0002);                             // $BE:A742  CPX #$0002
    if (kit_branch(cpu, 0xBEA742, !cpu->flag_z)) goto block_A74E;        // $BE:A745  BNE $A74E

    KIT_BLOCK(0xBEA747, kit_cycles(kW16, kW16, {0xA9, 0x5C}));
    kit_lda16(cpu, 0x0064);                                              // $BE:A747  LDA #$0064
    KIT_JML(lbl::Sound_QueueSFX_Far, 0xBEA74A);                          // $BE:A74A  JML $BF:FB09

block_A74E:
    KIT_BLOCK(0xBEA74E, kit_cycles(kW16, kW16, {0xA9, 0x5C}));
    kit_lda16(cpu, 0x0033);                                              // $BE:A74E  LDA #$0033
    KIT_JML(lbl::Sound_QueueSFX_Far, 0xBEA751);                          // $BE:A751  JML $BF:FB09

block_A736:
    KIT_BLOCK(0xBEA736, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBEA736);                                                   // $BE:A736  RTL
}
