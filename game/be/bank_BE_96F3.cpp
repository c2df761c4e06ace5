// Script callback: the sprite's vertical speed $0EF1,X becomes $FA00 (6
// pixels per frame downward); nothing else changes.
//
// Bytes reconstructed from the routine's steps; its RTL at $BE:96F9 fixes
// them.
//
// free bytes: none
// stated at: $BE:96F9 RTL
//
// precision: reconstructed
//
//   $BE:96F3  A9 00 FA     LDA #$FA00
//   $BE:96F6  9D F1 0E     STA $0EF1,X
//   $BE:96F9  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int bank_BE_96F3_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("bank_BE_96F3_M0X0", 0xBE96F3);

    KIT_BLOCK(0xBE96F3, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0x6B}));
    kit_lda16(cpu, 0xFA00);                        // $BE:96F3  LDA #$FA00
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a); // $BE:96F6  STA $0EF1,X
    KIT_RTL(0xBE96F9);                             // $BE:96F9  RTL
}
