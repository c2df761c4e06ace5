// Half tyre, state 2: after the launch the animation steps and the countdown
// $1375 goes down by one each frame; when it reaches 0 the tyre is back in
// state 0. A countdown of 0 on entry wraps to $FFFF and keeps state 2.
//
// Bytes assembled from the routine's steps; its block addresses fix every
// length (the branch over the RTL is a BEQ to the state's clear).
//
// extent: $BF:DDA9-$DDB8, the routine's stated addresses
// free bytes: $BF:DDAD $82 direct page, not absolute $0082 (shortest)
// stated at: $BF:DDA9 block
// stated at: $BF:DDA9 JSL Anim_Advance
// stated at: $BF:DDAD block
// stated at: $BF:DDB4 block
// stated at: $BF:DDB5 block
//
// precision: reconstructed
//
//   $BF:DDA9  22 E1 80 BE  JSL $BE:80E1
//   $BF:DDAD  A6 82        LDX $82
//   $BF:DDAF  DE 75 13     DEC $1375,X
//   $BF:DDB2  F0 01        BEQ $DDB5
//   $BF:DDB4  6B           RTL
//   $BF:DDB5  9E 29 10     STZ $1029,X
//   $BF:DDB8  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFDDA9_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFDDA9_M0X0", 0xBFDDA9);

    KIT_BLOCK(0xBFDDA9, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xBFDDA9);                                // $BF:DDA9  JSL $BE:80E1

    KIT_BLOCK(0xBFDDAD, kit_cycles(kW16, kW16, {0xA6, 0xDE, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFDDAD, 0x82))); // $BF:DDAD  LDX $82
    kit_dec16(cpu, kit_abs_x(cpu, 0x1375));                              // $BF:DDAF  DEC $1375,X
    if (kit_branch(cpu, 0xBFDDAD, cpu->flag_z)) goto block_DDB5;         // $BF:DDB2  BEQ $DDB5

    KIT_BLOCK(0xBFDDB4, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFDDB4);                                                   // $BF:DDB4  RTL

block_DDB5:
    KIT_BLOCK(0xBFDDB5, kit_cycles(kW16, kW16, {0x9E, 0x6B}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), 0);                            // $BF:DDB5  STZ $1029,X
    KIT_RTL(0xBFDDB8);                                                   // $BF:DDB8  RTL
}
