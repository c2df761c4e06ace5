// Sends the sample set of song n (A): SampleListPointer = entry n of
// SongSampleListTable ($8A:B20D, one bank-$8A address per song), then
// CODE_8AB437 sends it from SongSampleBase, which stays as it was.
//
// Bytes reconstructed from the routine's steps; the block addresses fix the
// instruction lengths.
//
// free bytes: $8A:B417 $12 direct page, not absolute $0012 (shortest)
// free bytes: $8A:B41C $14 direct page, not absolute $0014 (shortest)
// stated at: $8A:B421 block
//
// precision: reconstructed
//
//   $8A:B40F  C2 30        REP #$30
//   $8A:B411  0A           ASL A
//   $8A:B412  AA           TAX
//   $8A:B413  BF 0D B2 8A  LDA $8A:B20D,X
//   $8A:B417  85 12        STA $12
//   $8A:B419  A9 8A 00     LDA #$008A
//   $8A:B41C  85 14        STA $14
//   $8A:B41E  20 37 B4     JSR $B437
//   $8A:B421  C2 20        REP #$20
//   $8A:B423  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_8AB40F_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_8AB40F_M0X0", 0x8AB40F);

    KIT_BLOCK(0x8AB40F, kit_cycles(kW16, kW16, {0xC2, 0x0A, 0xAA, 0xBF, 0x85, 0xA9, 0x85, 0x20}));
    kit_rep(cpu, 0x30);                                                 // $8A:B40F  REP #$30
    kit_asl_a16<kFlagC>(cpu);                                           // $8A:B411  ASL A
    kit_tax16<kNoFlags>(cpu);                                           // $8A:B412  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x8AB20D))); // $8A:B413  LDA $8A:B20D,X
    kit_wr16(cpu, kit_dp_c(cpu, 0x8AB40F, 0x12), cpu->a);               // $8A:B417  STA $12
    kit_lda16(cpu, 0x008A);                                             // $8A:B419  LDA #$008A
    kit_wr16(cpu, kit_dp_c(cpu, 0x8AB40F, 0x14), cpu->a);               // $8A:B41C  STA $14
    KIT_JSR(lbl::CODE_8AB437, 0x8AB41E);                                // $8A:B41E  JSR $B437

    KIT_BLOCK(0x8AB421, kit_cycles(kW16, kW16, {0xC2, 0x6B}));
    kit_rep(cpu, 0x20);                                                 // $8A:B421  REP #$20
    KIT_RTL(0x8AB423);                                                  // $8A:B423  RTL
}
