// Slot search of CODE_BCC81E: from the slot offset in Y upward in steps of 2,
// the first slot whose type word $0D45,Y equals A (zero flag set), or Y =
// $0034 with the zero flag clear when none below $0034 does.
//
// Bytes reconstructed from the routine's steps; its address, its block and
// call addresses and the next routine's address fix their lengths.
//
// free bytes: none
// stated at: $BC:C874 CMP
// stated at: $BC:C879 INY
// stated at: $BC:C880 REP
// stated at: $BC:C882 RTS
//
// precision: reconstructed
//
//   $BC:C874  D9 45 0D     CMP $0D45,Y
//   $BC:C877  F0 09        BEQ $C882
//   $BC:C879  C8           INY
//   $BC:C87A  C8           INY
//   $BC:C87B  C0 34 00     CPY #$0034
//   $BC:C87E  D0 F4        BNE $C874
//   $BC:C880  C2 02        REP #$02
//   $BC:C882  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCC874_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCC874_M0X0", 0xBCC874);

block_C874:
    KIT_BLOCK(0xBCC874, kit_cycles(kW16, kW16, {0xD9, 0xF0}));
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBCC874, 0x0D45))); // $BC:C874  CMP $0D45,Y
    if (kit_branch(cpu, 0xBCC874, cpu->flag_z)) goto block_C882;        // $BC:C877  BEQ $C882

    KIT_BLOCK(0xBCC879, kit_cycles(kW16, kW16, {0xC8, 0xC8, 0xC0, 0xD0}));
    kit_iny16<kNoFlags>(cpu);                                           // $BC:C879  INY
    kit_iny16<kNoFlags>(cpu);                                           // $BC:C87A  INY
    kit_cpy16(cpu, 0x0034);                                             // $BC:C87B  CPY #$0034
    if (kit_branch(cpu, 0xBCC879, !cpu->flag_z)) goto block_C874;       // $BC:C87E  BNE $C874

    KIT_BLOCK(0xBCC880, kit_cycles(kW16, kW16, {0xC2}));
    kit_rep(cpu, 0x02);                                                 // $BC:C880  REP #$02

block_C882:
    KIT_BLOCK(0xBCC882, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBCC882);                                                  // $BC:C882  RTS
}
