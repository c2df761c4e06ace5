// Hero callback: state $2B, then hero animation $60 (a long call of
// Player_SetAnimation). Long return.
//
// Bytes reconstructed from the routine's steps.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BE:88FA  A9 2B 00     LDA #$002B
//   $BE:88FD  9D 29 10     STA $1029,X
//   $BE:8900  A9 60 00     LDA #$0060
//   $BE:8903  22 A4 80 BE  JSL $BE:80A4
//   $BE:8907  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BE88FA_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BE88FA_M0X0", 0xBE88FA);

    KIT_BLOCK(0xBE88FA, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xA9, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x002B);              // $BE:88FA  LDA #$002B
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a); // $BE:88FD  STA $1029,X
    kit_lda16(cpu, 0x0060);                        // $BE:8900  LDA #$0060
    KIT_JSL(lbl::Player_SetAnimation, 0xBE8903);   // $BE:8903  JSL $BE:80A4

    KIT_BLOCK(0xBE8907, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBE8907);                             // $BE:8907  RTL
}
