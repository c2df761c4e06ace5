// Single timed bunch state: waiting. Animation, lifetime tick (over:
// removed), touch test (touched: CODE_BFD811); else RTL. No group test.
//
// free bytes: none
// stated at: $BF:D801 block
// stated at: $BF:D801 JSL Anim_Advance
// stated at: $BF:D805 block
// stated at: $BF:D805 JSL CODE_BFD834
// stated at: $BF:D809 block
// stated at: $BF:D80B block
// stated at: $BF:D80B JSR CODE_BFD814
// stated at: $BF:D80E block
// stated at: $BF:D810 block
// stated at: $BF:D810 RTL
//
// precision: reconstructed
//
// Bytes reconstructed from the routine's steps; its blocks, call sites
// and return ($D810) fix every instruction length.
//
//   $BF:D801  22 E1 80 BE  JSL $BE:80E1
//   $BF:D805  22 34 D8 BF  JSL $BF:D834
//   $BF:D809  30 B9        BMI $D7C4
//   $BF:D80B  20 14 D8     JSR $D814
//   $BF:D80E  B0 01        BCS $D811
//   $BF:D810  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFD801_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFD801_M0X0", 0xBFD801);

    KIT_BLOCK(0xBFD801, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xBFD801);                                // $BF:D801  JSL $BE:80E1

    KIT_BLOCK(0xBFD805, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFD834, 0xBFD805);                                 // $BF:D805  JSL $BF:D834

    KIT_BLOCK(0xBFD809, kit_cycles(kW16, kW16, {0x30}));
    if (kit_branch(cpu, 0xBFD809, cpu->flag_n)) KIT_JMP(lbl::CODE_BFD7C4, 0xBFD809); // $BF:D809  BMI $D7C4

    KIT_BLOCK(0xBFD80B, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFD814, 0xBFD80B);                                 // $BF:D80B  JSR $D814

    KIT_BLOCK(0xBFD80E, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBFD80E, cpu->flag_c)) KIT_JMP(lbl::CODE_BFD811, 0xBFD80E); // $BF:D80E  BCS $D811

    KIT_BLOCK(0xBFD810, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFD810);                                                   // $BF:D810  RTL
}
