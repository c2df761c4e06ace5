// Graphics set-up handler: the shared sequence CODE_B98CA9, then TM = $16
// (BG2, BG3 and sprites on the main screen); RTL.
//
// Bytes reconstructed from the routine's steps; its block addresses fix the
// instruction lengths.
//
// free bytes: none
// stated at: $B9:8C60 JSR CODE_B98CA9
// stated at: $B9:8C63 block
//
// precision: reconstructed
//
//   $B9:8C60  20 A9 8C     JSR $8CA9
//   $B9:8C63  E2 20        SEP #$20
//   $B9:8C65  A9 16        LDA #$16
//   $B9:8C67  8D 2C 21     STA $212C
//   $B9:8C6A  C2 20        REP #$20
//   $B9:8C6C  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B98C60_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B98C60_M0X0", 0xB98C60);

    KIT_BLOCK(0xB98C60, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B98CA9, 0xB98C60);        // $B9:8C60  JSR $8CA9

    KIT_BLOCK(0xB98C63, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xA9, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0x6B}));
    kit_sep(cpu, 0x20);                         // $B9:8C63  SEP #$20
    kit_lda8(cpu, 0x16);                        // $B9:8C65  LDA #$16
    kit_wr8(cpu, kit_abs(cpu, 0x212C), cpu->a); // $B9:8C67  STA $212C
    kit_rep(cpu, 0x20);                         // $B9:8C6A  REP #$20
    KIT_RTL(0xB98C6C);                          // $B9:8C6C  RTL
}
