// NMI and timer interrupts off, automatic joypad read on: NMITIMEN = $01.
//
// Bytes reconstructed from the routine's steps.
//
// free bytes: none
//
// precision: reconstructed
//
//   $B9:9061  E2 20        SEP #$20
//   $B9:9063  A9 01        LDA #$01
//   $B9:9065  8D 00 42     STA $4200
//   $B9:9068  C2 20        REP #$20
//   $B9:906A  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B99061_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B99061_M0X0", 0xB99061);

    KIT_BLOCK(0xB99061, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xA9, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0x60}));
    kit_sep(cpu, 0x20);                         // $B9:9061  SEP #$20
    kit_lda8(cpu, 0x01);                        // $B9:9063  LDA #$01
    kit_wr8(cpu, kit_abs(cpu, 0x4200), cpu->a); // $B9:9065  STA $4200
    kit_rep(cpu, 0x20);                         // $B9:9068  REP #$20
    KIT_RTS(0xB9906A);                          // $B9:906A  RTS
}
