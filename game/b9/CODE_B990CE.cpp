// Starts song A, whose sample set is in place: CurrentSongNumber = A, the data
// set through CODE_8AB1C6, SongPlayingFlag = 1, then command $00FE to the
// sound CPU (APU_SubmitCommand with 8-bit A).
//
// Bytes reconstructed from the routine's steps and call sites.
//
// free bytes: none
// stated at: $B9:90D1 JSL CODE_8AB1C6
// stated at: $B9:90E0 JSL APU_SubmitCommand
// stated at: $B9:90E6 RTL
//
// precision: reconstructed
//
//   $B9:90CE  8D 23 05     STA $0523
//   $B9:90D1  22 C6 B1 8A  JSL $8A:B1C6
//   $B9:90D5  A9 01 00     LDA #$0001
//   $B9:90D8  8D 1D 05     STA $051D
//   $B9:90DB  E2 20        SEP #$20
//   $B9:90DD  A2 FE 00     LDX #$00FE
//   $B9:90E0  22 AA B1 8A  JSL $8A:B1AA
//   $B9:90E4  C2 30        REP #$30
//   $B9:90E6  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B990CE_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B990CE_M0X0", 0xB990CE);

    KIT_BLOCK(0xB990CE, kit_cycles(kW16, kW16, {0x8D, 0x22}));
    kit_wr16(cpu, kit_abs(cpu, 0x0523), cpu->a); // $B9:90CE  STA $0523
    KIT_JSL(lbl::CODE_8AB1C6, 0xB990D1);         // $B9:90D1  JSL $8A:B1C6

    KIT_BLOCK(0xB990D5, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xE2}) + kit_cycles(kW8, kW16, {0xA2, 0x22}));
    kit_lda16(cpu, 0x0001);                      // $B9:90D5  LDA #$0001
    kit_wr16(cpu, kit_abs(cpu, 0x051D), cpu->a); // $B9:90D8  STA $051D
    kit_sep(cpu, 0x20);                          // $B9:90DB  SEP #$20
    kit_ldx16(cpu, 0x00FE);                      // $B9:90DD  LDX #$00FE
    KIT_JSL(lbl::APU_SubmitCommand, 0xB990E0);   // $B9:90E0  JSL $8A:B1AA

    KIT_BLOCK(0xB990E4, kit_cycles(kW8, kW16, {0xC2}) + kit_cycles(kW16, kW16, {0x6B}));
    kit_rep(cpu, 0x30);                          // $B9:90E4  REP #$30
    KIT_RTL(0xB990E6);                           // $B9:90E6  RTL
}
