// Song stop: CurrentSongNumber = 0; when a song plays, SongPlayingFlag = 0 and
// command $00FF to the sound CPU (APU_SubmitCommand with 8-bit A).
//
// Bytes reconstructed from the routine's steps and call site; the two bytes
// the steps leave before the call at $B9:90F9 are taken as REP #$10 (X stays
// 16-bit, as the steps say).
//
// free bytes: none
// stated at: $B9:90FF RTL
//
// precision: reconstructed
//
//   $B9:90E7  9C 23 05     STZ $0523
//   $B9:90EA  AD 1D 05     LDA $051D
//   $B9:90ED  F0 10        BEQ $90FF
//   $B9:90EF  9C 1D 05     STZ $051D
//   $B9:90F2  E2 20        SEP #$20
//   $B9:90F4  C2 10        REP #$10
//   $B9:90F6  A2 FF 00     LDX #$00FF
//   $B9:90F9  22 AA B1 8A  JSL $8A:B1AA
//   $B9:90FD  C2 20        REP #$20
//   $B9:90FF  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B990E7_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B990E7_M0X0", 0xB990E7);

    KIT_BLOCK(0xB990E7, kit_cycles(kW16, kW16, {0x9C, 0xAD, 0xF0}));
    kit_wr16(cpu, kit_abs(cpu, 0x0523), 0);                      // $B9:90E7  STZ $0523
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x051D)));         // $B9:90EA  LDA $051D
    if (kit_branch(cpu, 0xB990E7, cpu->flag_z)) goto block_90FF; // $B9:90ED  BEQ $90FF

    KIT_BLOCK(0xB990EF, kit_cycles(kW16, kW16, {0x9C, 0xE2}) + kit_cycles(kW8, kW16, {0xC2, 0xA2, 0x22}));
    kit_wr16(cpu, kit_abs(cpu, 0x051D), 0);                      // $B9:90EF  STZ $051D
    kit_sep(cpu, 0x20);                                          // $B9:90F2  SEP #$20
    kit_rep(cpu, 0x10);                                          // $B9:90F4  REP #$10
    kit_ldx16(cpu, 0x00FF);                                      // $B9:90F6  LDX #$00FF
    KIT_JSL(lbl::APU_SubmitCommand, 0xB990F9);                   // $B9:90F9  JSL $8A:B1AA

    KIT_BLOCK(0xB990FD, kit_cycles(kW8, kW16, {0xC2}));
    kit_rep(cpu, 0x20);                                          // $B9:90FD  REP #$20

block_90FF:
    KIT_BLOCK(0xB990FF, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB990FF);                                           // $B9:90FF  RTL
}
