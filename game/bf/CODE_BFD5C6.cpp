// Letter display state: the start delay (Y = the slot). When the counter
// goes negative: the next state and the letter's sound. RTL.
//
// free bytes: none
// stated at: $BF:D5C6 block
// stated at: $BF:D5CC block
// stated at: $BF:D5CF JSR CODE_BFD717
// stated at: $BF:D5D2 block
// stated at: $BF:D5D2 RTL
//
// precision: reconstructed
//
// Bytes reconstructed from the routine's steps; its blocks, call site
// ($D5CF) and return ($D5D2) fix every instruction length.
//
//   $BF:D5C6  BB           TYX
//   $BF:D5C7  DE E9 13     DEC $13E9,X
//   $BF:D5CA  10 06        BPL $D5D2
//   $BF:D5CC  FE 29 10     INC $1029,X
//   $BF:D5CF  20 17 D7     JSR $D717
//   $BF:D5D2  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFD5C6_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFD5C6_M0X0", 0xBFD5C6);

    KIT_BLOCK(0xBFD5C6, kit_cycles(kW16, kW16, {0xBB, 0xDE, 0x10}));
    kit_tyx16<kNoFlags>(cpu);                                     // $BF:D5C6  TYX
    kit_dec16(cpu, kit_abs_x(cpu, 0x13E9));                       // $BF:D5C7  DEC $13E9,X
    if (kit_branch(cpu, 0xBFD5C6, !cpu->flag_n)) goto block_D5D2; // $BF:D5CA  BPL $D5D2

    KIT_BLOCK(0xBFD5CC, kit_cycles(kW16, kW16, {0xFE, 0x20}));
    kit_inc16(cpu, kit_abs_x(cpu, 0x1029));                       // $BF:D5CC  INC $1029,X
    KIT_JSR(lbl::CODE_BFD717, 0xBFD5CF);                          // $BF:D5CF  JSR $D717

block_D5D2:
    KIT_BLOCK(0xBFD5D2, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFD5D2);                                            // $BF:D5D2  RTL
}
