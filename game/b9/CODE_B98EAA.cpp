// Display handler of a BG2 scroll split at vertical scroll $FFFF: writes
// BG2VOFS $FF twice and runs on into the shared channel-1 set-up CODE_B98EB6.
//
// Bytes reconstructed from the routine's steps; its block addresses fix the
// instruction lengths.
//
// free bytes: none
//
// precision: reconstructed
//
//   $B9:8EAA  E2 20        SEP #$20
//   $B9:8EAC  A9 FF        LDA #$FF
//   $B9:8EAE  8D 10 21     STA $2110
//   $B9:8EB1  8D 10 21     STA $2110
//   $B9:8EB4  C2 20        REP #$20
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B98EAA_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B98EAA_M0X0", 0xB98EAA);

    KIT_BLOCK(0xB98EAA, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xA9, 0x8D, 0x8D, 0xC2}));
    kit_sep(cpu, 0x20);                         // $B9:8EAA  SEP #$20
    kit_lda8(cpu, 0xFF);                        // $B9:8EAC  LDA #$FF
    kit_wr8(cpu, kit_abs(cpu, 0x2110), cpu->a); // $B9:8EAE  STA $2110
    kit_wr8(cpu, kit_abs(cpu, 0x2110), cpu->a); // $B9:8EB1  STA $2110
    kit_rep(cpu, 0x20);                         // $B9:8EB4  REP #$20
    KIT_JMP(lbl::CODE_B98EB6, 0xB98EB4);        // falls into $B9:8EB6
}
