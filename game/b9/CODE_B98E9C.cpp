// Display handler of a BG2 scroll split at vertical scroll $00EC: writes
// BG2VOFS $EC then $00 and branches to the shared channel-1 set-up
// CODE_B98EB6.
//
// Bytes reconstructed from the routine's steps; its block addresses fix the
// instruction lengths.
//
// free bytes: $B9:8EA8 BRA, not JMP (shortest)
//
// precision: reconstructed
//
//   $B9:8E9C  E2 20        SEP #$20
//   $B9:8E9E  A9 EC        LDA #$EC
//   $B9:8EA0  8D 10 21     STA $2110
//   $B9:8EA3  9C 10 21     STZ $2110
//   $B9:8EA6  C2 20        REP #$20
//   $B9:8EA8  80 0C        BRA $8EB6
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B98E9C_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B98E9C_M0X0", 0xB98E9C);

    KIT_BLOCK(0xB98E9C, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xA9, 0x8D, 0x9C, 0xC2}) + kit_cycles(kW16, kW16, {0x80}));
    kit_sep(cpu, 0x20);                         // $B9:8E9C  SEP #$20
    kit_lda8(cpu, 0xEC);                        // $B9:8E9E  LDA #$EC
    kit_wr8(cpu, kit_abs(cpu, 0x2110), cpu->a); // $B9:8EA0  STA $2110
    kit_wr8(cpu, kit_abs(cpu, 0x2110), 0);      // $B9:8EA3  STZ $2110
    kit_rep(cpu, 0x20);                         // $B9:8EA6  REP #$20
    KIT_JMP(lbl::CODE_B98EB6, 0xB98EA8);        // $B9:8EA8  BRA $8EB6
}
