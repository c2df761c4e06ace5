// Hero callback: song $19 (a long call of CODE_B99036, which leaves the NMI
// off), then NMITIMEN = $81 by one 8-bit store (SEP #$20 / REP #$20 around
// it). Long return.
//
// Bytes reconstructed from the routine's steps. Its steps name the width
// changes and the store.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BE:8B73  A9 19 00     LDA #$0019
//   $BE:8B76  22 36 90 B9  JSL $B9:9036
//   $BE:8B7A  E2 20        SEP #$20
//   $BE:8B7C  A9 81        LDA #$81
//   $BE:8B7E  8D 00 42     STA $4200
//   $BE:8B81  C2 20        REP #$20
//   $BE:8B83  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int bank_BE_8B73_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("bank_BE_8B73_M0X0", 0xBE8B73);

    KIT_BLOCK(0xBE8B73, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0019);                     // $BE:8B73  LDA #$0019
    KIT_JSL(lbl::CODE_B99036, 0xBE8B76);        // $BE:8B76  JSL $B9:9036

    KIT_BLOCK(0xBE8B7A, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xA9, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0x6B}));
    kit_sep(cpu, 0x20);                         // $BE:8B7A  SEP #$20
    kit_lda8(cpu, 0x81);                        // $BE:8B7C  LDA #$81
    kit_wr8(cpu, kit_abs(cpu, 0x4200), cpu->a); // $BE:8B7E  STA $4200
    kit_rep(cpu, 0x20);                         // $BE:8B81  REP #$20
    KIT_RTL(0xBE8B83);                          // $BE:8B83  RTL
}
